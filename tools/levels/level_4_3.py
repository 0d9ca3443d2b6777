#!/usr/bin/env python3
# Writes assets/scenes/level_4_3.json: the last ordinary level of city 4, where its beams,
# bombs and robots come together. A laser robot on the start flat, a road rock in a low
# tunnel, a pit with a fire emitter in it, a run of three crushers under a low roof, a row of
# bombs whose chain opens a super rock, a hall of sweeping beams hung from its roof, the robots
# and a singer, a moving platform over a fire pit, a fuse that checkpoint 4 lights whose chain
# opens the last tunnel while the hero stands back, a second and slower crusher run, the wide
# pit, and a last hall of three sweeping beams before the flag.
# Run from the repository root; the JSON it writes is what ships.
import levelkit

lv = levelkit.Level("Level 4-3", "level_4_3.json")
ROCK = "prefabs/trap_road_rock.json"
SUPER = "prefabs/trap_super_rock.json"
BOMB = "prefabs/trap_boom.json"
TIMER = "prefabs/trap_boom_timer.json"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 20)           # 2-21 start: bullets, the first laser robot
lv.flat(0, 12)           # 22-33 the low tunnel and its road rock
lv.pit(4)                # 34-37 the fire pit: an emitter puffs up through the jump
lv.flat(0, 8)            # 38-45 checkpoint 1
lv.flat(0, 22)           # 46-67 the crusher run under a low roof
lv.flat(0, 6)            # 68-73 health
lv.half_up(0)            # 74-75
lv.flat(1, 14)           # 76-89 checkpoint 2, the row of bombs, the super rock in the tunnel mouth
lv.flat(1, 10)           # 90-99 the tunnel
lv.flat(1, 10)           # 100-109 the robot bat
lv.pit(3)                # 110-112
lv.flat(1, 30)           # 113-142 checkpoint 3, the hall of sweeping beams
lv.flat(1, 14)           # 143-156 the second laser robot and a singer
lv.flat(1, 6)            # 157-162 the energy
lv.flat(1, 14)           # 163-176 the high ledge (blue's double jump, star 2)
lv.pit(10)               # 177-186 the platform over the fire pit (star 3 over its far end)
lv.flat(1, 12)           # 187-198 checkpoint 4 lights the fuse of the last chain
lv.flat(1, 16)           # 199-214 the last tunnel, a second bat beyond
lv.flat(1, 8)            # 215-222 a singer
lv.flat(1, 10)           # 223-232 checkpoint 5
lv.flat(1, 22)           # 233-254 the second crusher run
lv.flat(1, 6)            # 255-260
lv.pit(5)                # 261-265 the wide pit: red's glide, blue's leap
lv.flat(1, 14)           # 266-279 the third laser robot and the last singer
lv.flat(1, 10)           # 280-289 a bomb against the last road rock
lv.flat(1, 24)           # 290-313 the last hall: three sweeping beams
lv.flat(1, 12)           # 314-325 the flag


# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


def rock(name, x, prefab=ROCK, y=None):
    return lv.add("Explosives", {"name": name, "prefab": prefab,
                                 "position": levelkit.pos(x, (ground(x) if y is None else y) + 0.75)})


# Bombs sit 0.4 over the ground with a circle of 0.36 so that red's shot from its hover meets
# them as the walkers' shots do (as in Level 3-3).
def bomb(name, x, y=None, prefab=BOMB, **fields):
    o = {"name": name, "prefab": prefab, "position": levelkit.pos(x, (ground(x) if y is None else y) + 0.4),
         "components": [{"type": "CircleCollider2D", "radius": 0.36}]}
    if fields:
        o["components"].append(dict({"type": "TrapBoomTimer" if prefab == TIMER else "TrapBoom"}, **fields))
    return lv.add("Explosives", o)


def enemy(name, prefab, x, dy, components=None):
    o = {"name": name, "prefab": "prefabs/" + prefab, "position": levelkit.pos(x, ground(x) + dy)}
    if components:
        o["components"] = components
    return lv.add("Enemies", o)


def robot(name, x, reach=1.5):
    return enemy(name, "enemy_robot_laze.json", x, 0.54, [
        {"type": "SpriteRenderer", "flipX": True},
        {"type": "EnemyRobotLaze", "_rangeAction": reach}])


def bat(name, x, y, span):
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/enemy_robot_bat.json", "position": levelkit.pos(x, y),
                              "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                                  {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.2, "timeWait": 0.3},
                                  {"localTarget": [span, 0], "actionMove": "Fly", "speedMove": 1.2, "timeWait": 0.3}]}]})


# A beam hung from a roof whose underside is 6 over the floor, sweeping from straight down to 70
# degrees to the right and back; it is long enough to reach the floor only near straight down.
def sweep(name, x, speed):
    return lv.add("Traps Reach", {"name": name, "prefab": "prefabs/trap_laze_rotation.json",
                                  "position": levelkit.pos(x, ground(x) + 5.9), "rotation": 180,
                                  "components": [{"type": "TrapLazeRotation", "_angleLaze": 70,
                                                  "_speedAngleLaze": speed, "_heightMaxLaze": 6}]})


# A zone that wakes what it lists the first time a hero reaches it (enemies, traps, fuses).
def wake(name, x, paths):
    return lv.add("Wake", {"name": name, "position": levelkit.pos(x + 0.5, ground(x) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# ---- A: the start flat, the first laser robot, the road rock in the low tunnel ---------------
lv.on(5, "Bullet")
lv.on(8, "Gold"); lv.on(9, "Gold")
wake("Wake Robot 1", 6, ["/Enemies/Robot 1"])
robot("Robot 1", 16.5)
lv.on(13, "Gold"); lv.on(20, "Gold"); lv.on(21, "Gold")
lv.tiles_at(25, 33, 3, "S")                      # the tunnel's roof, too low to jump the rock
rock("Road Rock 1", 27.5)
lv.on(29, "Gold"); lv.on(30, "Gold"); lv.on(31, "Gold")

# ---- B: the fire pit: fire balls rise through the jump every 1.5 s ---------------------------
wake("Wake Fire 1", 24, ["/Traps Reach/Fire Pit 1"])
lv.add("Traps Reach", {"name": "Fire Pit 1", "prefab": "prefabs/pool_trap_fire_fly.json", "position": [36, -0.8]})
lv.item("Star", 36, 2.9)                         # star 1, high on the leap over the fire

# ---- C: checkpoint 1, the crusher run ----------------------------------------------------------
# Three hands hang from a low roof (no way over them) and slam down to just over the floor,
# each at its own speed, so their rhythms drift and the hero waits between them. A fixed beam
# under each hand's edge measures the gap left below it.
lv.checkpoint(40)
lv.on(42, "Bullet")
lv.tiles_at(48, 64, 5, "S")
HANDS = ((51, 1.6), (56, 1.9), (61, 1.3))
for i, (c, speed) in enumerate(HANDS, 1):
    lv.add("Traps Reach", {"name": "Hand %d" % i, "prefab": "prefabs/trap_giant_hand.json", "position": [c + 0.5, 3.05],
                           "components": [{"type": "TrapGiantHand", "_lenghtMove": 2.5, "_speedMove": speed}]})
    lv.add("Traps Reach", {"name": "Gauge %d" % i, "prefab": "prefabs/trap_laze.json", "position": [c + 0.85, 0.1]})
wake("Wake Hands", 40, ["/Traps Reach/Hand %d" % i for i in (1, 2, 3)] +
     ["/Traps Reach/Gauge %d" % i for i in (1, 2, 3)])
for c in (53, 54, 58, 59):                       # the resting places between the hands
    lv.on(c, "Gold")
lv.on(70, "Hp")

# ---- D: checkpoint 2, the row of three bombs that opens the super rock ---------------------------
lv.checkpoint(78)
lv.on(80, "Bullet")
bomb("Chain A1", 84.5)
bomb("Chain A2", 86)
bomb("Chain A3", 87.5)
rock("Super Rock 1", 89.5, SUPER)
lv.tiles_at(89, 99, 4, "S")                      # the tunnel: the rock cannot be jumped
lv.on(92, "Gold"); lv.on(93, "Gold"); lv.on(96, "Gold"); lv.on(97, "Gold")

# ---- E: the robot bat over the flat, the pit ---------------------------------------------------
wake("Wake Bat 1", 96, ["/Enemies/Bat 1"])
bat("Bat 1", 107, 1.8, -3)
lv.item("Gold", 111.5, 3)

# ---- F: checkpoint 3, the hall of sweeping beams ------------------------------------------------
# Two beams hang from the hall's roof and sweep from straight down to 70 degrees to the right
# and back. Only the part of the sweep near straight down reaches a hero; the way through is
# to follow a beam as it swings away.
lv.checkpoint(115)
lv.on(117, "Hp")
lv.tiles_at(119, 141, 8, "S")
for i, x in enumerate((123.5, 132.5), 1):
    sweep("Sweep %d" % i, x, 40)
for c in (127, 128, 129, 136, 137, 138):
    lv.on(c, "Gold")

# ---- G: the second laser robot and a singer ------------------------------------------------------
wake("Wake Robot 2", 141, ["/Enemies/Robot 2", "/Enemies/Singer 1"])
robot("Robot 2", 150.5)
enemy("Singer 1", "enemy_singer.json", 154.5, 0.54)
lv.on(145, "Bullet")
lv.on(159, "Energy")

# ---- H: the high ledge over the flat: blue's energised double jump ------------------------------
lv.tiles_at(168, 171, 5, "P")
lv.item("Star", 169.5, 5.9)                      # star 2, off the path
lv.on(173, "Gold"); lv.on(174, "Gold")

# ---- I: the moving platform over the fire pit ---------------------------------------------------
# The platform shuttles across the middle of the ten-tile pit while an emitter puffs fire up
# past its far end: ride, and leap off when a fire ball has passed. Star 3 hangs in the fire's
# column, on that leap.
wake("Wake Fire 2", 172, ["/Traps Reach/Fire Pit 2", "/Platforms/Ferry"])
lv.add("Platforms", {"name": "Ferry", "prefab": "prefabs/platform_move.json", "position": [179.5, 0.75],
                     "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 0.8},
                         {"localTarget": [4, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1.6}]}]})
lv.add("Traps Reach", {"name": "Fire Pit 2", "prefab": "prefabs/pool_trap_fire_fly.json", "position": [185.5, -0.8],
                       "components": [{"type": "PoolTrapFireFly", "_timePuffFire": 2}]})
lv.item("Gold", 178.5, 2); lv.item("Gold", 181.5, 2)
lv.item("Star", 185.5, 3.3)                      # star 3, in the fire's column

# ---- J: checkpoint 4 lights the fuse: its chain opens the last tunnel ----------------------------
lv.checkpoint(189)
lv.on(190, "Bullet")
wake("Wake Fuse", 189, ["/Explosives/Fuse"])
bomb("Fuse", 195.5, prefab=TIMER, _timeWaitExplosion=6)
bomb("Chain B1", 197)
bomb("Chain B2", 198.5)
rock("Super Rock 2", 200, SUPER)
lv.tiles_at(199, 209, 4, "S")                    # the last tunnel's roof
rock("Road Rock 2", 205.5)
lv.on(202, "Gold"); lv.on(203, "Gold"); lv.on(207, "Gold"); lv.on(208, "Gold")

# ---- K: the second bat, the last singer, the flag ------------------------------------------------
wake("Wake Last", 205, ["/Enemies/Bat 2", "/Enemies/Singer 2"])
bat("Bat 2", 216, 1.8, -3)
enemy("Singer 2", "enemy_singer.json", 220.5, 0.54)
lv.on(212, "Hp")

# ---- L: checkpoint 5, the second crusher run: three hands closer together -----------------------
lv.checkpoint(225)
lv.on(227, "Hp"); lv.on(229, "Bullet")
lv.tiles_at(235, 251, 6, "S")
for i, (c, speed) in enumerate(((237, 1.0), (242, 0.8), (247, 1.2)), 4):
    lv.add("Traps Reach", {"name": "Hand %d" % i, "prefab": "prefabs/trap_giant_hand.json", "position": [c + 0.5, 4.05],
                           "components": [{"type": "TrapGiantHand", "_lenghtMove": 2.5, "_speedMove": speed}]})
    lv.add("Traps Reach", {"name": "Gauge %d" % i, "prefab": "prefabs/trap_laze.json", "position": [c + 0.85, 1.1]})
wake("Wake Hands 2", 225, ["/Traps Reach/Hand %d" % i for i in (4, 5, 6)] +
     ["/Traps Reach/Gauge %d" % i for i in (4, 5, 6)])
for c in (239, 240, 244, 245):
    lv.on(c, "Gold")

# ---- M: the wide pit, the third robot and the last singer, the last rock, the flag ----------------
lv.on(257, "Gold"); lv.on(258, "Gold")
for x, y in ((261.5, 3.2), (263.5, 3.4), (265.5, 2.8)):  # on the glide's arc
    lv.item("Gold", x, y)
wake("Wake Robot 3", 264, ["/Enemies/Robot 3", "/Enemies/Singer 3"])
robot("Robot 3", 273.5)
enemy("Singer 3", "enemy_singer.json", 276.5, 0.54)
lv.on(268, "Bullet")
bomb("Bomb 1", 284.5)
rock("Road Rock 3", 285.5)
lv.on(287, "Gold"); lv.on(288, "Gold")

# ---- N: the last hall: three sweeping beams, each at its own pace --------------------------------
lv.tiles_at(292, 313, 8, "S")
for i, (x, speed) in enumerate(((296.5, 40), (303.5, 50), (310.5, 34)), 3):
    sweep("Sweep %d" % i, x, speed)
for c in (299, 300, 306, 307):
    lv.on(c, "Gold")
lv.on(316, "Hp")
lv.on(318, "Gold"); lv.on(319, "Gold")
lv.flag(321)
lv.write()
