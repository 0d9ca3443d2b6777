#!/usr/bin/env python3
# Writes assets/scenes/level_4_4.json: city 4's boss level. A run over a pit and onto a block, a
# checkpoint before a second pit under a sweeping beam, a laser robot, a row of bombs that opens a
# tunnel, the wide pit, a hall of beams, a fuse whose chain opens the last tunnel and a singer,
# then the inventor's arena: the gate drops behind the hero and the inventor rises from its hatch. Run from the repository root; the
# JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.BossLevel("Level 4-4", "level_4_4.json", music="sounds/music_boss.wav")

# ---- the run ------------------------------------------------------------------------------------
lv.flat(0, 12)              # cols 2 .. 13: the start, bullets strung ahead
for c in (7, 9, 11):
    lv.on(c, "Bullet")
lv.on(13, "Gold")
lv.pit(2)                   # cols 14 .. 15: the first leap, star 1 over it
lv.item("Star", 15.0, 2.1)
lv.item("Bullet", 13.6, 2.0)
lv.flat(0, 3)               # cols 16 .. 18
lv.flat(1, 4)               # cols 19 .. 22: a block to jump onto; star 2 over the leap off it
lv.item("Star", 23.5, 2.75)
for c in (19, 20, 22):
    lv.on(c, "Gold")
lv.flat(0, 3)               # cols 23 .. 25
lv.item("Bullet", 25.5, 2.7)   # on the arc of the leap off the block
lv.checkpoint(26)
lv.flat(0, 5)               # cols 26 .. 30: the checkpoint, the hp for the way back
lv.on(28, "Hp")
# A sweeping beam hung high over the checkpoint's flat, pointing down: it ends about a hero's
# height over the floor, so a hero walks under it, but the leap off the block and the jump over
# the second pit must be timed to its sweep.
lv.add("Beams", {"name": "Beam 1", "prefab": "prefabs/trap_laze_rotation.json", "position": pos(27.5, 6.3),
                 "rotation": 180,
                 "components": [{"type": "TrapLazeRotation", "_damagePerSecond": 40, "_angleLaze": 35,
                                 "_speedAngleLaze": 40}]})
lv.pit(2)                   # cols 31 .. 32: the second leap, star 3 over it
lv.item("Star", 32.0, 2.1)
P = "prefabs/"


def wake(name, c, paths):
    # wakes what it lists the first time a hero reaches column c
    return lv.add("Wake", {"name": name, "position": pos(c + 0.5, lv.surface(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# Bombs sit 0.4 over the ground with a circle of 0.36 so that red's shot from its hover meets them.
def bomb(name, x, prefab="trap_boom.json", **fields):
    o = {"name": name, "prefab": P + prefab, "position": pos(x, 0.4),
         "components": [{"type": "CircleCollider2D", "radius": 0.36}]}
    if fields:
        o["components"].append(dict({"type": "TrapBoomTimer"}, **fields))
    return lv.add("Explosives", o)


# A beam hung from the hall's roof, sweeping from straight down to 40 degrees right and back; it
# ends `clear` over the floor at straight down.
def hung_beam(name, x, speed, clear):
    return lv.add("Beams", {"name": name, "prefab": P + "trap_laze_rotation.json", "position": pos(x, 6),
                            "rotation": 180,
                            "components": [{"type": "TrapLazeRotation", "_damagePerSecond": 40, "_angleLaze": 40,
                                            "_speedAngleLaze": speed, "_heightMaxLaze": round(6 - clear, 2)}]})


lv.flat(0, 14)              # cols 33 .. 46: a laser robot on the flat, shot from afar
wake("Wake Robot 1", 34, ["/Enemies/Robot 1"])
lv.add("Enemies", {"name": "Robot 1", "prefab": P + "enemy_robot_laze.json", "position": pos(43.5, 0.54),
                   "components": [{"type": "SpriteRenderer", "flipX": True},
                                  {"type": "EnemyRobotLaze", "_rangeAction": 1.5}]})
lv.on(35, "Bullet"); lv.on(37, "Bullet")
lv.flat(0, 12)              # cols 47 .. 58: a row of bombs before a super rock in a tunnel's mouth
bomb("Chain 1", 50.5); bomb("Chain 2", 52); bomb("Chain 3", 53.5)
lv.add("Explosives", {"name": "Super Rock 1", "prefab": P + "trap_super_rock.json", "position": pos(55.5, 0.75)})
lv.tiles_at(55, 65, 3, "S")
lv.flat(0, 10)              # cols 59 .. 68: the tunnel
for c in (59, 60, 62, 63):
    lv.on(c, "Gold")
lv.checkpoint(70)
lv.flat(0, 8)               # cols 69 .. 76: checkpoint 2, health
lv.on(72, "Hp"); lv.on(74, "Bullet")
lv.pit(5)                   # cols 77 .. 81: the wide pit: red's leap, coins on its arc
for x in (78.5, 80.5):
    lv.item("Gold", x, 2.6)
lv.flat(0, 18)              # cols 82 .. 99: the beam hall
lv.tiles_at(84, 98, 7, "S")
hung_beam("Beam 2", 88.5, 45, 0.9)   # down to a hero's head: walked under as it leans away
hung_beam("Beam 3", 95.5, 55, 1.8)   # down to a jumper's head only
lv.on(91, "Gold"); lv.on(92, "Gold")
lv.checkpoint(101)
lv.flat(0, 12)              # cols 100 .. 111: checkpoint 3 lights the fuse of the last chain
lv.on(102, "Hp")
wake("Wake Fuse", 101, ["/Explosives/Fuse"])
bomb("Fuse", 107.5, prefab="trap_boom_timer.json", _timeWaitExplosion=6)
bomb("Chain 4", 109)
lv.add("Explosives", {"name": "Super Rock 2", "prefab": P + "trap_super_rock.json", "position": pos(110.5, 0.75)})
lv.tiles_at(110, 114, 3, "S")
lv.flat(0, 8)               # cols 112 .. 119: a singer before the arena, bullets
wake("Wake Singer", 112, ["/Enemies/Singer"])
lv.add("Enemies", {"name": "Singer", "prefab": P + "enemy_singer.json", "position": pos(118.5, 0.54)})
for c in (113, 114, 115):
    lv.on(c, "Bullet")
lv.flat(0, 20)              # cols 120 .. 139: a second laser robot, a second row of bombs and its rock
wake("Wake Robot 2", 120, ["/Enemies/Robot 2"])
lv.add("Enemies", {"name": "Robot 2", "prefab": P + "enemy_robot_laze.json", "position": pos(127.5, 0.54),
                   "components": [{"type": "SpriteRenderer", "flipX": True},
                                  {"type": "EnemyRobotLaze", "_rangeAction": 1.5}]})
bomb("Chain 5", 133.5); bomb("Chain 6", 135)
lv.add("Explosives", {"name": "Super Rock 3", "prefab": P + "trap_super_rock.json", "position": pos(137, 0.75)})
lv.tiles_at(137, 140, 3, "S")
lv.on(130, "Gold"); lv.on(131, "Gold")
ARENA0 = lv.width
lv.flat(0, 28)              # cols 140 .. 167: the arena
ARENA1 = lv.width
lv.flag(ARENA1 - 1)         # the kit needs one; the boss's death finishes the level instead

# ---- the arena ---------------------------------------------------------------------------------
GATE_X = ARENA0 + 1.5
ENTRANCE_X = ARENA0 + 3.5
LEFT, RIGHT = ARENA0, ARENA1  # the arena floor spans x = LEFT .. RIGHT
MID = (LEFT + RIGHT) / 2
lv.arena(ARENA0, ARENA0, ARENA1, "BossCogwell", 1.2, entrance_x=ENTRANCE_X, gate_x=GATE_X, view_y=1.7, music=False)
arena = [
    {"name": "BossCogwell", "prefab": "prefabs/boss_inventor.json", "position": pos(RIGHT - 6, 1.3),
     "components": [{"type": "BossCogwell", "_hp": 440, "_goldReward": 300,
                     "_guiMapBoss": {"ref": "/BossHealth/Bar"}}]},
    {"name": "Drops", "position": pos(MID + 1, 1.4), "components": [
        {"type": "InitItemsMapBoss", "_sizeBox": [RIGHT - LEFT - 10, 1], "_centerBox": [0, 0],
         "_listItemsInitMapBoss": [
             {"_objItems": {"template": "prefabs/items_bullet.json"}, "_limitTimeWait": [3, 5]},
             {"_objItems": {"template": "prefabs/items_hp.json"}, "_limitTimeWait": [8, 12]}]}]},
]
for o in arena:
    lv.add("Arena", o)
lv.add("BossHealth", {"name": "Bar", "prefab": "prefabs/boss_health_bar.json",
                      "children": [{"name": "Bar", "components": [
                          {"type": "Image", "sprite": "sprites/boss_inventor_health_back.svg"}]}]})

# A boss level ends with the boss (no finish line); the health bar is a root screen.
lv.write(roots=("BossHealth",))
