#!/usr/bin/env python3
# Writes assets/scenes/level_4_2.json: the second level of city 4, the robots and the singer.
# Walking robots that fire their chest beams at random moments (shot from beyond the beam's
# reach, or stomped by a walker), robot bats looping high on their paths (red jumps or flies to
# their height and shoots them), singers that come at the hero and shout, cover blocks against
# the beams, and sweeping ceiling beams to pass under while they swing high. Red flies up to the
# high shelf for the third star. Run from the repository root.
import levelkit

lv = levelkit.Level("Level 4-2", "level_4_2.json")
ROBOT = "enemy_robot_laze.json"
BAT = "enemy_robot_bat.json"
SINGER = "enemy_singer.json"
BEAM = "prefabs/trap_laze_rotation.json"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 18)           # 2-19 start: bullets
lv.flat(0, 20)           # 20-39 the first walking robot
lv.flat(0, 14)           # 40-53 the first ceiling beam
lv.pit(3)                # 54-56
lv.flat(0, 10)           # 57-66 checkpoint 1, bullets
lv.flat(0, 16)           # 67-82 the first robot bat over the flat, a cover block
lv.flat(0, 12)           # 83-94 two singers
lv.half_up(0)            # 95-96
lv.flat(1, 14)           # 97-110 the second robot
lv.pit(4)                # 111-114 a bat over the pit
lv.flat(1, 10)           # 115-124 checkpoint 2, health
lv.flat(1, 18)           # 125-142 two ceiling beams in a row
lv.flat(1, 14)           # 143-156 the high shelf (star 3), a bat beside it
lv.pit(3)                # 157-159
lv.flat(1, 12)           # 160-171 checkpoint 3, health, bullets
lv.flat(1, 16)           # 172-187 the singer and the robot together
lv.half_dn(1)            # 188-189
lv.flat(0, 14)           # 190-203 the last bat and the fourth beam
lv.flat(0, 14)           # 204-217 the last robot
lv.pit(3)                # 218-220
lv.flat(0, 30)           # 221-250 the last beam, the last singer, the flag


def ground(x):
    return lv.surface(int(x))


def enemy(name, prefab, x, y, *components):
    o = {"name": name, "prefab": "prefabs/" + prefab, "position": levelkit.pos(x, y)}
    if components:
        o["components"] = list(components)
    return lv.add("Enemies", o)


def robot(name, x, **fields):
    comps = [dict({"type": "EnemyRobotLaze"}, **fields)] if fields else []
    return enemy(name, ROBOT, x, ground(x) + 0.54, *comps)


def singer(name, x):
    return enemy(name, SINGER, x, ground(x) + 0.54)


# A bat flying back and forth `span` to the left of its post at height `h` over the ground.
def bat(name, x, h, span, speed=1.2):
    return enemy(name, BAT, x, ground(x) + h,
                 {"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                     {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": speed, "timeWait": 0},
                     {"localTarget": [-span, 0], "actionMove": "Fly", "speedMove": speed, "timeWait": 0}]})


# A beam hanging from a roof whose underside is `under` over the floor: it points straight down
# and swings `sweep` degrees toward +x and back. Straight down its end is 0.75 over the floor,
# in every hero's body; swung out more than about 34 degrees it passes over their heads, so the
# floor under it is clear for a little under half of each swing. The emitter hangs 0.15 under
# the roof: the beam's edge rays start a half width to either side of it, and swung out they
# must not start inside the roof, where they would meet it at once.
def beam(name, x, under, sweep=60, speed=30):
    y = under - 0.15
    return lv.add("Beams", {"name": name, "prefab": BEAM, "position": levelkit.pos(x, ground(x) + y), "rotation": 180,
                            "components": [{"type": "TrapLazeRotation", "_angleLaze": sweep,
                                            "_speedAngleLaze": speed, "_heightMaxLaze": round(y - 0.75, 2)}]})


# A zone that wakes what it lists the first time a hero reaches it.
def wake(name, x, paths):
    return lv.add("Wake", {"name": name, "position": levelkit.pos(x + 0.5, ground(x) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": "/Enemies/" + p} for p in paths]}]})


# ---- A: the start and the first walking robot -----------------------------------------------
lv.on(6, "Bullet"); lv.on(8, "Bullet")
lv.on(11, "Gold"); lv.on(12, "Gold"); lv.on(13, "Gold")
wake("Wake Robot 1", 16, ["Robot 1"])
robot("Robot 1", 30.5)
lv.on(24, "Gold"); lv.on(25, "Gold"); lv.on(35, "Gold"); lv.on(36, "Gold")

# ---- B: the first ceiling beam, under a stone roof ------------------------------------------
lv.tiles_at(43, 51, 5, "S")                      # the roof: underside 4 over the floor
beam("Beam 1", 46.5, 4)
lv.on(44, "Gold"); lv.on(48, "Gold"); lv.on(50, "Gold")
lv.item("Star", 55.5, 2.6)                       # star 1, on the leap over the pit

# ---- C: checkpoint 1, the first robot bat over the flat, a cover block ----------------------
lv.checkpoint(59)
lv.on(61, "Bullet"); lv.on(63, "Bullet")
wake("Wake Bat 1", 62, ["Bat 1"])
lv.tiles_at(69, 70, 1, "S")                      # cover from the eyes' sweep
bat("Bat 1", 77.5, 2.8, 4)
lv.on(73, "Gold"); lv.on(74, "Gold"); lv.on(80, "Gold"); lv.on(81, "Gold")

# ---- D: two singers ---------------------------------------------------------------------------
wake("Wake Singers", 82, ["Singer 1", "Singer 2"])
singer("Singer 1", 88.5)
singer("Singer 2", 92.5)
lv.on(85, "Gold"); lv.on(86, "Gold")

# ---- E: the second robot, a bat over the pit, star 2 --------------------------------------
lv.on(98, "Hp")
wake("Wake Robot 2", 97, ["Robot 2", "Bat 2"])
robot("Robot 2", 104.5, _rangeAction=1.5)
lv.on(104, "Gold"); lv.on(107, "Gold")
bat("Bat 2", 114.5, 3.4, 3)
lv.item("Gold", 112.0, 2.8); lv.item("Star", 113.0, 3.0)          # star 2, on the leap

# ---- F: checkpoint 2, two beams in a row under one roof ---------------------------------------
lv.checkpoint(117)
lv.on(119, "Hp")
lv.tiles_at(126, 142, 5, "S")                    # the roof: underside 3 over the floor, clear of the hero buttons
beam("Beam 2", 126.5, 3)
beam("Beam 3", 136.5, 3)
lv.on(131, "Gold"); lv.on(132, "Gold"); lv.on(139, "Gold"); lv.on(140, "Gold")

# ---- G: the high shelf, four over the floor: red flies up to it, once the bat beside it is down
lv.tiles_at(145, 150, 5, "P")
lv.item("Gold", 146.5, 5.7); lv.item("Star", 148.5, 5.7)          # star 3, off the path
wake("Wake Bat 3", 141, ["Bat 3"])
bat("Bat 3", 156.5, 2.4, 4)
lv.item("Gold", 158.5, 3.0)

# ---- H: checkpoint 3, the singer and the robot together ---------------------------------------
lv.checkpoint(162)
lv.on(164, "Hp"); lv.on(166, "Bullet"); lv.on(168, "Bullet")
wake("Wake Pair", 170, ["Singer 3", "Robot 3"])
singer("Singer 3", 177.5)
robot("Robot 3", 183.0, _rangeAction=1)
lv.tiles_at(174, 175, 2, "S")                    # cover from the robot's beam
lv.on(180, "Gold"); lv.on(181, "Gold")

# ---- I: the last bat and the fourth beam ------------------------------------------------------
wake("Wake Bat 4", 189, ["Bat 4"])
bat("Bat 4", 199.5, 2.4, 4)
lv.tiles_at(200, 207, 5, "S")
beam("Beam 4", 203.5, 4)
lv.on(206, "Hp")

# ---- J: the last robot, a pit, the last beam and singer, the flag ----------------------------
wake("Wake Robot 4", 205, ["Robot 4"])
robot("Robot 4", 214.5, _rangeAction=1.5)
lv.on(209, "Gold"); lv.on(210, "Gold")
lv.item("Gold", 219.5, 2.6)
lv.tiles_at(224, 232, 5, "S")
beam("Beam 5", 227.5, 4)
wake("Wake Singer 4", 232, ["Singer 4"])
singer("Singer 4", 240.5)
lv.on(244, "Hp")
lv.flag(246)
lv.write()
