#!/usr/bin/env python3
# Writes assets/scenes/level_4_1.json: the first level of city 4, the reaching traps. Red
# beams swing down from roofs like barrier arms and burn while they rest on a hero; blue beams
# only light the way (they hurt no one) and come on with their checkpoint, standing up from the
# floor where it is safe to wait in the crusher run; fire emitters puff at a fixed rhythm, up
# out of a pit or along the floor of a low tunnel; the laser robots patrol the flats between.
# Run from the repository root; the JSON it writes is what ships.
import levelkit

lv = levelkit.Level("Level 4-1", "level_4_1.json")
SWEEP = "prefabs/trap_laze_rotation.json"
FIXED = "prefabs/trap_laze.json"
HAND = "prefabs/trap_giant_hand.json"
FIRE = "prefabs/pool_trap_fire_fly.json"
ROBOT = "prefabs/enemy_robot_laze.json"
ROOF = 5  # the crusher runs' roof: underside 4, the hands resting under it

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 30)           # 2-31 start: bullets, the first barrier arm under its roof
lv.flat(0, 16)           # 32-47 the first robot's walk
lv.pit(3)                # 48-50 the fire pit: an emitter below puffs up through the leap
lv.flat(0, 10)           # 51-60 checkpoint 1, which switches on the crusher run
lv.flat(0, 26)           # 61-86 the crusher run under its roof
lv.flat(0, 24)           # 87-110 two robots
lv.flat(0, 10)           # 111-120 checkpoint 2
lv.flat(0, 22)           # 121-142 the low tunnel: fire along its floor (red hovers over it)
lv.flat(0, 10)           # 143-152 checkpoint 3, the shield
lv.flat(0, 24)           # 153-176 the gallery of three arms
lv.flat(0, 14)           # 177-190 a robot past the gallery
lv.flat(0, 10)           # 191-200 checkpoint 4
lv.flat(0, 18)           # 201-218 the double gate: two arms out of step
lv.flat(0, 20)           # 219-238 the second crusher run: three hands, closer and quicker
lv.flat(0, 12)           # 239-250 the energy and the high ledge (blue's double jump)
lv.flat(0, 10)           # 251-260 the last robot
lv.pit(4)                # 261-264 the wide fire pit: two emitters out of step
lv.flat(0, 8)            # 265-272 the far bank
lv.flat(0, 20)           # 273-292 the last pocket: two arms, fire falling between them
lv.flat(0, 12)           # 293-304 the flag


# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


# A barrier arm: a red beam hanging from a roof whose underside is at `under`, swinging up
# towards the way the hero comes from and down again. `phase` turns it on its way already.
def arm(name, x, under, speed=45, sweep=-90, start=180):
    return lv.add("Beams", {"name": name, "prefab": SWEEP, "position": levelkit.pos(x, under - 0.2),
                            "rotation": start,
                            "components": [{"type": "TrapLazeRotation", "_angleLaze": sweep,
                                            "_speedAngleLaze": speed, "_heightMaxLaze": under + 0.4}]})


# A blue beam standing up from the floor: a safe place to wait, lit once its checkpoint is taken.
def marker(name, x, height):
    return lv.add("Beams", {"name": name, "prefab": FIXED, "position": levelkit.pos(x, ground(x) + 0.02),
                            "components": [{"type": "TrapLaze", "_heightMaxLaze": height}]})


def hand(name, x, under, speed):
    # Its bottom rests `under - 1.1` over the floor and slams down onto the floor.
    top = under - 1.1
    return lv.add("Crushers", {"name": name, "prefab": HAND, "position": levelkit.pos(x, top),
                               "components": [{"type": "TrapGiantHand", "_lenghtMove": top - ground(x),
                                               "_speedMove": speed}]})


def emitter(name, x, y, angle, every, life=2, speed=3, puff=(0, 0.25)):
    return lv.add("Fire", {"name": name, "prefab": FIRE, "position": levelkit.pos(x, y),
                           "components": [{"type": "PoolTrapFireFly", "_anglePuffFire": angle,
                                           "_timePuffFire": every, "_timeExistFire": life,
                                           "_speedFire": speed}],
                           "children": [{"name": "PointPuff", "position": list(puff)}]})


def robot(name, x):
    return lv.add("Enemies", {"name": name, "prefab": ROBOT, "position": levelkit.pos(x, ground(x) + 0.54)})


# A crusher run under a stone roof over columns c0 .. c1 - 1 (underside ROOF - 1): its hands
# (name, x, speed) and the blue beams on the safe spots between them (name, x), all switched
# on by the zone `wake_name` at column `wake_col`.
def crusher_run(wake_name, wake_col, c0, c1, hands, marks):
    lv.tiles_at(c0, c1, ROOF, "S")
    for n, x, s in hands:
        hand(n, x, ROOF - 1, s)
    for n, x in marks:
        marker(n, x, ROOF - 1)
    wake(wake_name, wake_col, ["/Crushers/" + n for n, _, _ in hands] + ["/Beams/" + n for n, _ in marks])


# A zone that switches on what it lists the first time a hero reaches it.
def wake(name, x, paths):
    return lv.add("Wake", {"name": name, "position": levelkit.pos(x + 0.5, ground(x) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# ---- A: the start and the first barrier arm ---------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(10, "Gold"); lv.on(11, "Gold")
lv.tiles_at(16, 27, 4, "S")                      # the roof the arm hangs from (underside 3)
arm("Arm 1", 22.5, 3, speed=30, sweep=-100)
lv.on(20, "Gold"); lv.on(24, "Gold"); lv.on(25, "Gold")

# ---- B: the first robot, the fire pit ---------------------------------------------------------
wake("Wake Robot 1", 30, ["/Enemies/Robot 1"])
robot("Robot 1", 40.5)
lv.on(34, "Bullet")
lv.on(44, "Gold"); lv.on(45, "Gold")
emitter("Pit Fire 1", 49.5, -1.6, 90, 1.0, life=2.2)
lv.item("Star", 49.5, 2.2)                       # star 1, over the pit where the fire rises

# ---- C: checkpoint 1, the crusher run ---------------------------------------------------------
lv.checkpoint(54)
crusher_run("Wake Run", 54, 62, 86,
            [("Hand 1", 66.5, 2.5), ("Hand 2", 71.5, 3.5), ("Hand 3", 76.5, 2), ("Hand 4", 81.5, 3)],
            [("Safe 1", 64), ("Safe 2", 69), ("Safe 3", 74), ("Safe 4", 79), ("Safe 5", 84)])
lv.on(58, "Hp")
lv.item("Star", 76.5, 0.7)                       # star 2, under the slowest hand
for x in (64, 69, 74, 79, 84):
    lv.item("Gold", x, 1.6)

# ---- D: two robots on the flat ----------------------------------------------------------------
wake("Wake Robots", 88, ["/Enemies/Robot 2", "/Enemies/Robot 3"])
lv.on(89, "Bullet")
robot("Robot 2", 97.5)
robot("Robot 3", 104.5)
lv.on(100, "Gold"); lv.on(101, "Gold"); lv.on(107, "Gold")

# ---- E: checkpoint 2, the low tunnel: fire balls along its floor -----------------------------
lv.checkpoint(113)
wake("Wake Tunnel", 113, ["/Fire/Tunnel Fire"])
lv.on(116, "Hp")
lv.tiles_at(123, 142, 3, "S")                    # underside 2: no jumping over the fire in here
# At the far end, puffing back along the floor: the balls pass under the red hero's hover.
emitter("Tunnel Fire", 141.5, 0.2, 180, 0.9, life=6.2, puff=(-0.3, 0))
for x in (126, 129, 132, 135, 138):
    lv.item("Gold", x + 0.5, 1.5)

# ---- F: checkpoint 3, the shield, the gallery of three arms -----------------------------------
lv.checkpoint(146)
lv.on(149, "Shield")
lv.tiles_at(155, 175, 4, "S")
arm("Gallery 1", 159.5, 3, speed=40)
arm("Gallery 2", 164.5, 3, speed=40, start=90, sweep=90)
arm("Gallery 3", 169.5, 3, speed=40)
for x in (158, 161, 163, 166, 168, 171):
    lv.item("Gold", x + 0.5, 0.8)

# ---- G: a robot past the gallery ------------------------------------------------------------
wake("Wake Robot 5", 176, ["/Enemies/Robot 5"])
robot("Robot 5", 186.5)
lv.on(180, "Bullet"); lv.on(183, "Gold"); lv.on(184, "Gold")

# ---- H: checkpoint 4, the double gate, the second crusher run ---------------------------------
lv.checkpoint(194)
lv.on(196, "Hp"); lv.on(198, "Bullet")
lv.tiles_at(203, 217, 4, "S")
arm("Gate 1", 207.5, 3, speed=30, sweep=-100)
arm("Gate 2", 213.5, 3, speed=30, sweep=100, start=80)
lv.item("Gold", 210.5, 0.8); lv.item("Gold", 211.5, 0.8)
crusher_run("Wake Run 2", 194, 220, 238,
            [("Hand 5", 223.5, 3.5), ("Hand 6", 227.5, 4.5), ("Hand 7", 231.5, 3.5), ("Hand 8", 235.5, 5)],
            [("Safe 6", 221.5), ("Safe 7", 225.5), ("Safe 8", 229.5), ("Safe 9", 233.5), ("Safe 10", 237.5)])
for x in (221.5, 225.5, 229.5, 233.5, 237.5):
    lv.item("Gold", x, 1.6)

# ---- I: the energy and the high ledge, the last robot, the wide fire pit ---------------------
lv.on(240, "Energy")
lv.tiles_at(246, 249, 4, "P")                    # four up: only blue's air jump gets there
lv.item("Star", 247.5, 4.9)                      # star 3
wake("Wake Last", 248, ["/Enemies/Robot 4", "/Fire/Pit Fire 2", "/Fire/Pit Fire 3"])
robot("Robot 4", 256.5)
emitter("Pit Fire 2", 262, -1.6, 90, 1.2, life=2.2)
emitter("Pit Fire 3", 264, -1.6, 90, 0.9, life=2.2)
lv.on(268, "Gold"); lv.on(269, "Gold")

# ---- J: the last pocket: an arm, fire falling from the roof between, a second arm ------------
lv.tiles_at(275, 292, 4, "S")
arm("Last 1", 279.5, 3, speed=30, sweep=-100)
arm("Last 2", 288.5, 3, speed=30, sweep=100, start=80)
# Hanging from the roof, puffing straight down into the pocket between the arms.
emitter("Roof Fire", 284, 2.9, 270, 1.3, life=1.2, puff=(0, -0.25))
wake("Wake Pocket", 272, ["/Fire/Roof Fire"])
lv.item("Gold", 282.5, 0.8); lv.item("Gold", 285.5, 0.8)
lv.on(295, "Hp")
lv.flag(298)

wake("Wake Pit", 30, ["/Fire/Pit Fire 1"])
lv.write()
