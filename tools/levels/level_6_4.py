#!/usr/bin/env python3
# Writes assets/scenes/level_6_4.json: city 6's boss level and the game's last fight. A run
# through fire, robots and singers (a laser robot on the start flat, fire beds to leap, a pit a
# fire emitter puffs through, a robot beyond a fire bed, singers under a high ledge, red's glide
# over a wide fire pit), then the fire demon's arena: the gate drops behind the hero and the
# demon rises out of its flames; at half health its ring of fireballs doubles. Run from the
# repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.BossLevel("Level 6-4", "level_6_4.json")
P = "prefabs/"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 14)           # 2-15 the start: bullets, the first laser robot
lv.flat(0, 12)           # 16-27 the first fire bed
EMIT1 = lv.width
lv.pit(4)                # 28-31 the first emitter pit
lv.flat(0, 10)           # 32-41 checkpoint 1, a singer
lv.flat(0, 14)           # 42-55 the second fire bed, a robot beyond it
lv.flat(1, 12)           # 56-67 a step up: the second robot on the height
WIDE = lv.width
lv.pit(6)                # 68-73 the wide fire pit: red's glide (star 2 over it)
lv.flat(1, 10)           # 74-83 checkpoint 2, health
lv.flat(1, 16)           # 84-99 two singers under the high ledge (star 3 on it)
EMIT2 = lv.width
lv.pit(4)                # 100-103 the second emitter pit
lv.flat(1, 14)           # 104-117 the third laser robot behind a fire bed
EMIT3 = lv.width
lv.pit(4)                # 118-121 the third emitter pit
lv.flat(1, 8)            # 122-129 checkpoint 3, health and bullets
lv.half_dn(1)            # 130-131
lv.flat(0, 6)            # 132-137 the last fire bed before the arena
ARENA0 = lv.width
lv.flat(0, 18)           # 138-155 the arena: as wide as the fight's fixed view
ARENA1 = lv.width
lv.flag(ARENA1 - 1)      # the kit needs one; the demon's death finishes the level instead


# ---- helpers ---------------------------------------------------------------------------------
def wake(name, c, paths):
    # wakes what it lists the first time a hero reaches column c
    return lv.add("Wake", {"name": name, "position": pos(c + 0.5, lv.surface(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


def fire_bed(c0, w):
    # flames on the ground, one a tile: leapt, never walked
    for c in range(c0, c0 + w):
        n = len(lv.groups.get("Fire", [])) + 1
        lv.add("Fire", {"name": "Fire %d" % n, "prefab": P + "trap_fire.json", "position": pos(c + 0.5, lv.surface(c) + 0.5)})


def emitter(name, c, every):
    # puffs a fire ball straight up out of the pit every `every` seconds
    return lv.add("Traps Reach", {"name": name, "prefab": P + "pool_trap_fire_fly.json", "position": pos(c, -0.8),
                                  "components": [{"type": "PoolTrapFireFly", "_timePuffFire": every}]})


def robot(name, x, reach=1.5):
    return lv.add("Enemies", {"name": name, "prefab": P + "enemy_robot_laze.json", "position": pos(x, lv.surface(int(x)) + 0.54),
                              "components": [{"type": "SpriteRenderer", "flipX": True},
                                             {"type": "EnemyRobotLaze", "_rangeAction": reach}]})


def singer(name, x):
    return lv.add("Enemies", {"name": name, "prefab": P + "enemy_singer.json", "position": pos(x, lv.surface(int(x)) + 0.54)})


# ---- A: the start, the first laser robot, the first fire bed, the first emitter pit ---------
for c in (4, 6, 8):
    lv.on(c, "Bullet")
wake("Wake Robot 1", 5, ["/Enemies/Robot 1"])
robot("Robot 1", 14.5)
lv.on(10, "Gold"); lv.on(11, "Gold")
fire_bed(20, 3)                                  # leapt: coins on the arc
for x in (20.5, 21.5, 22.5):
    lv.item("Gold", x, 2.2)
wake("Wake Emitter 1", 22, ["/Traps Reach/Emitter 1"])
emitter("Emitter 1", EMIT1 + 2, 1.5)
lv.item("Star", EMIT1 + 2, 2.4)                  # star 1, in the fire's column over the pit

# ---- B: checkpoint 1, a singer, a robot beyond the second fire bed -------------------------
lv.checkpoint(34)
lv.on(36, "Bullet")
wake("Wake Singer 1", 34, ["/Enemies/Singer 1", "/Enemies/Robot 3"])
singer("Singer 1", 40.5)
fire_bed(47, 4)
robot("Robot 3", 53.5)                           # beyond the flames: shot before the leap
for x in (47.5, 48.5, 49.5, 50.5):
    lv.item("Gold", x, 2.2)

# ---- C: the second robot on the step, the wide fire pit ---------------------------------------
wake("Wake Robot 2", 54, ["/Enemies/Robot 2"])
robot("Robot 2", 64.5)
lv.on(58, "Bullet")
for c in range(WIDE, WIDE + 6):                  # the pit burns: kill zone under flames
    n = len(lv.groups.get("Fire", [])) + 1
    lv.add("Fire", {"name": "Fire %d" % n, "prefab": P + "trap_fire.json", "position": pos(c + 0.5, -1.5)})
lv.item("Star", WIDE + 3, 3.3)                   # star 2, high over the pit: red's glide
for x in (WIDE + 1.5, WIDE + 4.5):
    lv.item("Gold", x, 3.2)

# ---- D: checkpoint 2, two singers under the high ledge, the second emitter pit ----------------
lv.checkpoint(76)
lv.on(78, "Hp")
lv.on(80, "Energy")                              # blue's double jump reaches the ledge's coins
wake("Wake Singers", 82, ["/Enemies/Singer 2", "/Enemies/Singer 3", "/Traps Reach/Emitter 2"])
singer("Singer 2", 91.5)
singer("Singer 3", 95.5)
lv.tiles_at(88, 92, 5, "P")                      # the high ledge, four over the floor
for x in (88.5, 89.5, 90.5, 91.5):
    lv.item("Gold", x, 5.8)
lv.on(86, "Gold"); lv.on(97, "Gold")
emitter("Emitter 2", EMIT2 + 2, 1.3)
lv.item("Star", EMIT2 + 2, 3.3)                  # star 3, in the fire's column: the leap between two balls

# ---- E: the third robot behind a fire bed, the third emitter pit --------------------------------
wake("Wake Robot 4", 104, ["/Enemies/Robot 4", "/Traps Reach/Emitter 3"])
robot("Robot 4", 115.5)
fire_bed(109, 3)
for x in (109.5, 110.5, 111.5):
    lv.item("Gold", x, 3.2)
emitter("Emitter 3", EMIT3 + 2, 1.7)
lv.item("Gold", EMIT3 + 2, 3.2)

# ---- F: checkpoint 3, the last fire bed -----------------------------------------------------------
lv.checkpoint(124)
lv.on(125, "Hp")
for c in (126, 127, 128, 129, 130, 131, 132, 133, 136, 137):   # the demon takes about sixty shots
    lv.on(c, "Bullet")
fire_bed(134, 2)

# ---- the arena -----------------------------------------------------------------------------------
lv.arena(ARENA0, ARENA0, ARENA1, "BossDemonFire", 1.6)
# The drops fall by the gate, at a hovering hero's height: the way to keep shooting is to hold
# the gate's end, where the demon's box does not reach.
lv.add("Arena", {"name": "Drops", "position": pos(ARENA0 + 3, 0.75),
                 "components": [{"type": "InitItemsMapBoss", "_sizeBox": [3, 0.1], "_centerBox": [0, 0],
                                 "_listItemsInitMapBoss": [
                                     {"_objItems": {"template": "prefabs/items_bullet.json"}, "_limitTimeWait": [3, 4]},
                                     {"_objItems": {"template": "prefabs/items_hp.json"}, "_limitTimeWait": [8, 12]}]}]})
MID = (ARENA0 + ARENA1) / 2
# The demon flies in a box low over the floor (y 1.2 to 3.8), where red's shots from the tops of
# its jumps reach it, over the arena's far two thirds: away from the gate's end where the hero
# comes back.
lv.add("Arena", {"name": "FlyBox", "position": pos(MID + 2, 2.5),
                 "components": [{"type": "LimitFlyBossDemonFire", "_sizeBox": [ARENA1 - ARENA0 - 8, 2.6],
                                 "_centerBox": [0, 0]}]})
lv.add("Arena", {"name": "BossDemonFire", "prefab": P + "boss_demon_fire.json", "position": pos(ARENA1 - 7, 2.5),
                 "components": [{"type": "BossDemonFire", "_hp": 700, "_goldReward": 500,
                                 "_guiMapBoss": {"ref": "/BossHealth/Bar"},
                                 "_limitFlyBoss": {"ref": "/Arena/FlyBox"}}]})

lv.write(extra=levelkit.boss_extras("sprites/boss_demon_fire_health_back.svg"))
