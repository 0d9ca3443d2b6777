#!/usr/bin/env python3
# Writes assets/scenes/level_5_4.json: city 5's boss level. A run through the city's objects (a
# fog before a crumbling run, a ferry under a sweeping beam, a chain of bombs that opens a
# tunnel, a fog guarding a second crumbling run, green's crate wall, a hall of sweeping beams),
# then the burrower's arena: the gate drops behind the hero and the shell grub climbs out of
# the earth. Stone floors at both ends of the arena are too hard to dig; the grub burrows only
# in the earth between them. Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.BossLevel("Level 5-4", "level_5_4.json")
P = "prefabs/"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 12)           # 2-13 the start: bullets strung ahead
lv.flat(0, 10)           # 14-23 the first fog
CRUMBLE1 = lv.width
lv.pit(8)                # 24-31 the first crumbling run
lv.flat(0, 8)            # 32-39 checkpoint 1
FERRY = lv.width
lv.pit(10)               # 40-49 the ferry's pit, the beam over its middle (star 1 high on it)
lv.flat(0, 10)           # 50-59 bullets, the row of bombs
lv.flat(0, 10)           # 60-69 the tunnel behind its super rock
lv.flat(0, 8)            # 70-77 checkpoint 2, health
CRUMBLE2 = lv.width
lv.pit(8)                # 78-85 the second crumbling run, a fog on its far bank
lv.flat(0, 10)           # 86-95 the fog's bank
lv.flat(0, 10)           # 96-105 green's crate wall under a low roof
lv.flat(0, 6)            # 106-111 checkpoint 3
lv.flat(0, 18)           # 112-129 the beam hall
lv.flat(0, 8)            # 130-137 checkpoint 4 lights the fuse
lv.flat(0, 12)           # 138-149 the fuse, its chain and the super rock in the tunnel's mouth
CRUMBLE3 = lv.width
lv.pit(10)               # 150-159 the third crumbling run, under a sweeping beam
lv.flat(0, 6)            # 160-165 health and bullets before the arena
ARENA0 = lv.width
lv.flat(0, 18)           # 166-183 the arena: as wide as the fight's fixed view
ARENA1 = lv.width
lv.flag(ARENA1 - 1)      # the kit needs one; the boss's death finishes the level instead


# ---- helpers ---------------------------------------------------------------------------------
def wake(name, c, paths):
    # wakes what it lists the first time a hero reaches column c
    return lv.add("Wake", {"name": name, "position": pos(c + 0.5, lv.surface(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# Crumbling platforms level with the banks over a pit: they break 0.6 s after a walker lands on
# one, which a walker outruns only just (blue) or not at all (green); red's hover leaves them whole.
def crumble_run(c0, n):
    for i in range(n):
        k = len(lv.groups.get("Crumbling", [])) + 1
        lv.add("Crumbling", {"name": "Crumble %d" % k, "prefab": P + "platform_flash.json",
                             "position": pos(c0 + 1 + 2 * i, -0.25),
                             "components": [{"type": "PlatformFlash", "_timeWaitFlash": 0.6}]})


def fog(name, x):
    return lv.add("Enemies", {"name": name, "prefab": P + "enemy_fog.json", "position": pos(x, 0.33)})


# Bombs sit 0.4 over the ground with a circle of 0.36 so that red's shot from its hover meets
# them as the walkers' shots do (as in Level 3-3).
def bomb(name, x):
    return lv.add("Explosives", {"name": name, "prefab": P + "trap_boom.json", "position": pos(x, 0.4),
                                 "components": [{"type": "CircleCollider2D", "radius": 0.36}]})


# A beam hung high and pointing down, sweeping from straight down to `angle` degrees to the
# right and back: it ends `clear` over the floor at straight down, so walking under it is safe
# when that is above a hero's head and a jump under it is what must be timed.
def hung_beam(name, x, y, speed, angle=35, clear=1.8):
    return lv.add("Beams", {"name": name, "prefab": P + "trap_laze_rotation.json", "position": pos(x, y),
                            "rotation": 180,
                            "components": [{"type": "TrapLazeRotation", "_damagePerSecond": 40, "_angleLaze": angle,
                                            "_speedAngleLaze": speed, "_heightMaxLaze": round(y - clear, 2)}]})


# ---- A: the start, the first fog, the first crumbling run ------------------------------------
for c in (5, 7, 9):
    lv.on(c, "Bullet")
lv.on(11, "Gold"); lv.on(12, "Gold")
fog("Fog 1", 21.5)
crumble_run(CRUMBLE1, 4)
for c in range(CRUMBLE1, CRUMBLE1 + 8, 2):      # coins at hover height along the crumbling run
    lv.item("Gold", c + 1, 1.3)

# ---- B: checkpoint 1, the ferry under the beam ------------------------------------------------
# The ferry shuttles across the pit level with its banks, waiting at each end; the beam sweeps
# over its far end. Riding and walking off under the beam are safe; star 1 hangs high over the
# far lip, on a jump off the ferry that must be made while the beam leans away.
lv.checkpoint(34)
lv.on(36, "Bullet")
wake("Wake Ferry", 32, ["/Platforms/Ferry"])
lv.add("Platforms", {"name": "Ferry", "prefab": P + "platform_move.json", "position": pos(FERRY + 1, -0.25),
                     "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1.5},
                         {"localTarget": [8, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 2.5}]}]})
hung_beam("Beam 1", FERRY + 10.5, 6.3, 35, angle=50)
lv.item("Star", FERRY + 11, 2.6)
lv.item("Gold", FERRY + 2.5, 1.3); lv.item("Gold", FERRY + 7.5, 1.3)

# ---- C: the row of bombs before the super rock ------------------------------------------------
# The first bomb shot from afar sets off the row, and the last blast breaks the rock in the
# tunnel's mouth; the tunnel's roof is too low to leap the rock.
lv.on(52, "Bullet")
bomb("Chain 1", 55.5)
bomb("Chain 2", 57)
bomb("Chain 3", 58.5)
lv.add("Explosives", {"name": "Super Rock 1", "prefab": P + "trap_super_rock.json", "position": pos(60.5, 0.75)})
lv.tiles_at(60, 70, 3, "S")
for c in (63, 64, 66, 67):
    lv.on(c, "Gold")

# ---- D: checkpoint 2, the fog over the second crumbling run ------------------------------------
# A fog waits on the far bank: shot from the lip before the run, or it meets the hero on it.
lv.checkpoint(72)
lv.on(74, "Hp")
wake("Wake Fog 2", 72, ["/Enemies/Fog 2"])
fog("Fog 2", CRUMBLE2 + 10.5)
crumble_run(CRUMBLE2, 4)
for c in range(CRUMBLE2, CRUMBLE2 + 8, 2):
    lv.item("Gold", c + 1, 1.3)

# ---- E: green's crate wall -------------------------------------------------------------------
# A crate under a roof a tile over the floor closes the way: green walks through it (shots do
# not break it) and under the roof, which red's hover does not pass. Star 2 waits behind it.
lv.tiles_at(98, 104, 2, "S")
lv.add("Boxes", {"name": "Crate", "prefab": P + "box_break.json", "position": pos(99.5, 0.5)})
lv.item("Star", 102.5, 0.8)
lv.on(101, "Gold"); lv.on(103, "Gold")

# ---- F: checkpoint 3, the beam hall -------------------------------------------------------------
# Two beams hung from the hall's roof sweep across the walk, reaching down to a hero's head:
# a hero goes under each while it leans away.
lv.checkpoint(108)
lv.on(110, "Bullet")
lv.tiles_at(114, 128, 7, "S")
hung_beam("Beam 2", 116.5, 6, 45, angle=40, clear=0.9)
hung_beam("Beam 3", 125.5, 6, 55, angle=40)
for c in (120, 121, 127):
    lv.on(c, "Gold")
lv.item("Star", 121.5, 2.4)   # star 3, over the walk between the beams: a jump timed to both

# ---- G: checkpoint 4 lights the fuse: its chain opens the last tunnel ---------------------------
# The fuse burns 6 s; a hero standing back outside its reach lets the chain open the way.
lv.checkpoint(132)
lv.on(134, "Hp")
wake("Wake Fuse", 132, ["/Explosives/Fuse"])
lv.add("Explosives", {"name": "Fuse", "prefab": P + "trap_boom_timer.json", "position": pos(141.5, 0.4),
                      "components": [{"type": "CircleCollider2D", "radius": 0.36},
                                     {"type": "TrapBoomTimer", "_timeWaitExplosion": 6}]})
bomb("Chain 4", 143)
bomb("Chain 5", 144.5)
lv.add("Explosives", {"name": "Super Rock 2", "prefab": P + "trap_super_rock.json", "position": pos(146.5, 0.75)})
lv.tiles_at(146, 150, 3, "S")
lv.on(148, "Gold"); lv.on(149, "Gold")

# ---- H: the third crumbling run, under a beam ---------------------------------------------------
# A beam sweeps over the run's middle, reaching down to a hovering hero's head: red waits on a
# platform (its hover leaves it whole) until the beam leans away, then goes under.
crumble_run(CRUMBLE3, 5)
hung_beam("Beam 4", CRUMBLE3 + 5, 6.3, 40, angle=40, clear=0.9)
for c in range(CRUMBLE3, CRUMBLE3 + 10, 2):
    lv.item("Gold", c + 1, 1.3)
lv.on(161, "Hp")
lv.on(163, "Bullet"); lv.on(164, "Bullet")

# ---- the arena -----------------------------------------------------------------------------------
# Stone floors at both ends (the gate's side, where the drops fall and a lost hero comes back,
# and the far wall); earth between them, the band the grub burrows in.
STONE_L, STONE_R = 4, 2
lv.tiles_at(ARENA0, ARENA0 + STONE_L, 0, "S")
lv.tiles_at(ARENA1 - STONE_R, ARENA1, 0, "S")
lv.arena(ARENA0, ARENA0, ARENA1, "BossShellgrub", 1.3)
lv.arena_drops(ARENA0, (8, 12))
BAND_L, BAND_R = ARENA0 + STONE_L + 1, ARENA1 - STONE_R - 1
lv.add("Arena", {"name": "BossShellgrub", "prefab": P + "boss_burrower.json", "position": pos(ARENA1 - 8, 0.95),
                 "components": [{"type": "BossShellgrub", "_hp": 200, "_goldReward": 300,
                                 "_guiMapBoss": {"ref": "/BossHealth/Bar"},
                                 "_limitMoveUnderGround": {"ref": "/Arena/Band"}}]})
lv.add("Arena", {"name": "Band", "position": pos((BAND_L + BAND_R) / 2, 0),
                 "components": [{"type": "LimitDownGroundBossShellgrub",
                                 "_localtionLeft": [-(BAND_R - BAND_L) / 2, -1.0],
                                 "_localtionRight": [(BAND_R - BAND_L) / 2, -1.0]}]})

lv.write(extra=levelkit.boss_extras("sprites/boss_burrower_health_back.svg"))
