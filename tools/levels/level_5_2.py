#!/usr/bin/env python3
# Writes assets/scenes/level_5_2.json: the second level of city 5, the works. Beams and robots
# riding path movers: a gate of two sweeping beams with a blue marker between them, a ferry
# that carries the hero across a pit under a sweeping beam, a robot bat over a yard with a saw
# on its beat, a corridor where capacitors and crushers take turns, a crumbling run with a saw
# in its surface under a beam and a bat (red's hover), a stair of half slopes to a plateau
# (blue's walk), a room behind a crate wall under the plateau's end (green's walk, star 3) and a
# lift rising past a beam to the last bat and robot and the flag. Run from the repository root;
# the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 5-2", "level_5_2.json")
P = "prefabs/"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 20)           # 2-21 start: bullets, the first laser robot, checkpoint 1
lv.flat(0, 16)           # 22-37 the beam gate: two sweeping beams, a blue marker between
FERRY = lv.width
lv.pit(12)               # 38-49 the ferry's pit, a sweeping beam over its middle
lv.flat(0, 10)           # 50-59 checkpoint 2, bullets
YARD = lv.width
lv.flat(0, 22)           # 60-81 the yard: a robot bat over it, a saw on its beat
WORKS = lv.width
lv.flat(0, 24)           # 82-105 the works: capacitors and crushers under a low roof
lv.flat(0, 10)           # 106-115 health, checkpoint 3
CRUMBLE = lv.width
lv.pit(14)               # 116-129 the crumbling run: a saw in it, a beam and a bat over it
lv.flat(0, 12)           # 130-141 health, the second laser robot
STAIR = lv.width
lv.half_up(0)            # 142-151 the slope stair: two flights of two half slopes, a landing
lv.half_up(1)
lv.flat(2, 2)
lv.half_up(2)
lv.half_up(3)
PLATEAU = lv.width
lv.flat(4, 16)           # 152-167 the plateau: a saw on a loop, the third laser robot
ROOM = lv.width
lv.flat(0, 8)            # 168-175 the room under the plateau's end, behind a crate wall
lv.flat(0, 12)           # 176-187 checkpoint 4
LIFT = lv.width
lv.pit(10)               # 188-197 the lift's pit: a beam sweeps the lift's line
lv.flat(2, 12)           # 198-209 the last bat
lv.flat(2, 16)           # 210-225 the last laser robot, health, the flag


# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


def point(x, y, speed, wait=0.0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": "Fly", "speedMove": speed, "timeWait": wait}


def path(points, kind="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": kind, "_listPointMoveEditor": points}


def named(group, prefix):
    return "%s %d" % (prefix, len(lv.groups.get(group, [])) + 1)


# A zone that wakes what it lists the first time a hero reaches it.
def wake(name, x, paths):
    return lv.add("Wake", {"name": name, "position": pos(x + 0.5, ground(x) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 8], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# A beam hanging from a roof whose underside is `under` over `floor`: it points straight down and
# swings `sweep` degrees toward +x and back. Straight down its end is 0.75 over the floor, in
# every hero's body; swung out past about 34 degrees it passes over their heads. The emitter
# hangs 0.15 under the roof (nearer, its edge rays start inside the roof once it swings).
def sweep(name, x, floor, under, sweep_deg=60, speed=30):
    y = under - 0.15
    lv.add("Beams", {"name": name, "prefab": P + "trap_laze_rotation.json", "position": pos(x, floor + y),
                     "rotation": 180,
                     "components": [{"type": "TrapLazeRotation", "_angleLaze": sweep_deg,
                                     "_speedAngleLaze": speed, "_heightMaxLaze": round(y - 0.75, 2)}]})
    return "/Beams/" + name


# A blue beam standing from the floor to the roof: harmless, it marks where a hero may wait.
def marker(name, x, height):
    lv.add("Beams", {"name": name, "prefab": P + "trap_laze.json", "position": pos(x, ground(x) + 0.02),
                     "components": [{"type": "TrapLaze", "_heightMaxLaze": height}]})
    return "/Beams/" + name


def robot(name, x, reach=1.5):
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_robot_laze.json", "position": pos(x, ground(x) + 0.54),
                       "components": [{"type": "SpriteRenderer", "flipX": True},
                                      {"type": "EnemyRobotLaze", "_rangeAction": reach}]})
    return "/Enemies/" + name


# A robot bat flying back and forth `span` to the left of its post, `h` over the ground there.
def bat(name, x, h, span, speed=1.2, y=None):
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_robot_bat.json",
                       "position": pos(x, (ground(x) if y is None else y) + h),
                       "components": [path([point(0, 0, speed), point(-span, 0, speed)])]})
    return "/Enemies/" + name


def saw(x, y, points, kind="Loop"):
    name = named("Saws", "Saw")
    lv.add("Saws", {"name": name, "prefab": P + "trap_saw.json", "position": pos(x, y),
                    "components": [path(points, kind)]})
    return "/Saws/" + name


def capacitor(x, rest, on):
    name = named("Capacitors", "Capacitor")
    lv.add("Capacitors", {"name": name, "prefab": P + "trap_capacitor.json", "position": pos(x, ground(x) + 0.85),
                          "components": [{"type": "TrapCapacitor", "_timeWaitAttack": rest, "_timeAttack": on}]})
    return "/Capacitors/" + name


# A hand resting under a roof whose underside is `under` over the floor and slamming onto it.
def hand(x, under, speed):
    name = named("Crushers", "Hand")
    floor = ground(x)
    top = floor + under - 1.1
    lv.add("Crushers", {"name": name, "prefab": P + "trap_giant_hand.json", "position": pos(x, top),
                        "components": [{"type": "TrapGiantHand", "_lenghtMove": round(top - floor, 2),
                                        "_speedMove": speed}]})
    return "/Crushers/" + name


def platform(name, x, y, points, prefab="platform_move.json"):
    lv.add("Platforms", {"name": name, "prefab": P + prefab, "position": pos(x, y),
                         "components": [path(points)]})
    return "/Platforms/" + name


def crumbling(x, wait=1.5):
    name = named("Crumbling", "Crumble")
    lv.add("Crumbling", {"name": name, "prefab": P + "platform_flash.json", "position": pos(x, -0.25),
                         "components": [{"type": "PlatformFlash", "_timeWaitFlash": wait}]})


def crate(x, y):
    # only green breaks one, by walking into it
    lv.add("Boxes", {"name": named("Boxes", "Crate"), "prefab": P + "box_break.json", "position": pos(x, y)})


# ---- A: the start and the first laser robot ----------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(10, "Gold"); lv.on(11, "Gold"); lv.on(12, "Gold")
wake("Wake Robot 1", 8, [robot("Robot 1", 19.5)])
lv.on(16, "Gold"); lv.on(17, "Gold")
lv.checkpoint(21)

# ---- B: the beam gate: two sweeping beams under one roof, a blue marker between ----------------
# The marker stands where a hero waits for the second beam to swing high after passing the first.
lv.tiles_at(24, 37, 5, "S")                      # the roof: underside 4 over the floor
sweep("Sweep 1", 26.5, 0, 4)
sweep("Sweep 2", 33.5, 0, 4, speed=36)
wake("Wake Gate", 20, [marker("Marker 1", 30, 4)])
lv.on(29, "Gold"); lv.on(31, "Gold"); lv.on(36, "Gold")

# ---- C: the ferry: a platform carries the hero over the pit, under a beam ----------------------
# The ferry waits at the near bank until a hero comes to the lip, and sets off two seconds
# later; a beam hangs from a roof over the pit's middle and sweeps a quarter turn. The ferry
# passes under the beam's reach in about a second, and the beam is high for two and a half of
# its four: the player steps up to the lip as the beam swings back down from its high point,
# and rides under it on its next swing. After that the ferry shuttles on its own; its beat
# (about 9 s) drifts against the beam's by about a second a trip, so one trip in two or three
# crosses clear.
lv.tiles_at(FERRY + 3, FERRY + 9, 5, "S")
sweep("Sweep 3", FERRY + 6, 0, 4, sweep_deg=90, speed=45)
wake("Wake Ferry", FERRY - 1, [platform("Ferry", FERRY + 1, -0.25,
                                        [point(0, 0, 3, 1), point(10, 0, 3, 1.4)])])
lv.item("Gold", FERRY + 3, 0.8); lv.item("Gold", FERRY + 9, 0.8)
lv.item("Star", FERRY + 6, 1.0)                  # star 1, on the ferry's line under the beam

# ---- D: checkpoint 2 ---------------------------------------------------------------------------
lv.checkpoint(52)
lv.on(54, "Bullet"); lv.on(56, "Bullet")

# ---- E: the yard: a robot bat looping over it, a saw on its beat along the floor ---------------
wake("Wake Yard", YARD, [bat("Bat 1", YARD + 9.5, 2.8, 4), saw(YARD + 19.5, 0.45, [point(0, 0, 2.2, 0.4),
                                                                                  point(-7, 0, 2.2, 0.4)])])
lv.on(YARD + 3, "Gold"); lv.on(YARD + 4, "Gold")
lv.item("Gold", YARD + 14.5, 2.2); lv.item("Gold", YARD + 16.5, 2.2)   # over the saw, on the jump

# ---- F: the works: capacitors and crushers take turns under a low roof -------------------------
# A capacitor under a roof two over the floor (no jumping it), then a hand under a roof three
# up; the hero passes a capacitor between discharges and waits in the gap for the hand to rise.
W = WORKS
lv.tiles_at(W + 2, W + 7, 3, "S")
lv.tiles_at(W + 7, W + 12, 4, "S")
lv.tiles_at(W + 12, W + 17, 3, "S")
lv.tiles_at(W + 17, W + 22, 4, "S")
works = [capacitor(W + 4.5, 2, 1), hand(W + 9.5, 3, 1.2), capacitor(W + 14.5, 1.6, 1.2), hand(W + 19.5, 3, 1.4)]
works += [marker("Marker 2", W + 11.5, 3), marker("Marker 3", W + 21.5, 3)]
wake("Wake Works", W - 3, works)
lv.on(W + 7, "Gold"); lv.on(W + 12, "Gold"); lv.on(W + 17, "Gold")

# ---- G: health, checkpoint 3 --------------------------------------------------------------------
lv.on(108, "Hp")
lv.checkpoint(110)
lv.on(112, "Bullet")

# ---- H: the crumbling run: a saw in it, a beam and a bat over it --------------------------------
# Seven crumbling platforms bridge the pit; a walker that jumps leaves its platform and it falls
# away under it. A bat loops over the run's start at jump height and a beam sweeps its middle:
# red hovers, stops for the beam and jumps for the star with the platform whole under it.
C = CRUMBLE
for i in range(7):
    crumbling(C + 1 + 2 * i)
lv.tiles_at(C + 6, C + 11, 5, "S")
# A saw runs the length of the run in its surface, its blade's top 0.4 over the platforms: under
# red's hover, in a walker's way (a walker hops it, and each hop drops a platform behind).
wake("Wake Run", C - 4, [bat("Bat 2", C + 5.5, 2.6, 3),
                         saw(C + 12, -0.02, [point(0, 0, 2.0, 0.3), point(-10, 0, 2.0, 0.3)])])
sweep("Sweep 4", C + 8.5, 0, 4)
lv.item("Gold", C + 2, 0.8); lv.item("Gold", C + 4, 0.8); lv.item("Gold", C + 12, 0.8)
lv.item("Star", C + 6.5, 2.2)                    # star 2: over the run, a jump from a platform

# ---- I: health, the second laser robot ----------------------------------------------------------
lv.on(131, "Hp")
wake("Wake Robot 2", 130, [robot("Robot 2", 139.5)])

# ---- J: the slope stair to the plateau, the saw on its loop and the third robot -----------------
lv.on(STAIR + 2, "Gold", dy=1.0); lv.on(STAIR + 5, "Gold"); lv.on(STAIR + 8, "Gold", dy=1.0)
lv.on(PLATEAU + 2, "Gold")
wake("Wake Plateau", PLATEAU, [saw(PLATEAU + 4.5, 4.45, [point(0, 0, 2.2), point(2, 0, 2.2), point(2, 2.6, 2.2),
                                                         point(0, 2.6, 2.2)], "ClosedLoop"),
                               robot("Robot 3", PLATEAU + 14.5)])
lv.on(PLATEAU + 9, "Gold"); lv.on(PLATEAU + 10, "Gold")

# ---- K: the room under the plateau's end, behind a crate wall (star 3) --------------------------
lv.tiles_at(ROOM, ROOM + 8, 3, "S")
lv.tiles_at(ROOM, ROOM + 8, 4, "S")
crate(ROOM + 6.5, 0.5); crate(ROOM + 7.5, 0.5)
lv.item("Star", ROOM + 1.5, 0.8)
lv.item("Gold", ROOM + 3.5, 0.8); lv.item("Gold", ROOM + 4.5, 0.8)

# ---- L: checkpoint 4 ----------------------------------------------------------------------------
lv.checkpoint(180)
lv.on(182, "Hp"); lv.on(184, "Bullet")

# ---- M: the lift: it rises from the near bank to the far bank's height past a sweeping beam ---
# Like the ferry it waits for a hero at the lip and sets off two seconds later. The beam is short
# enough to leave the pit's floor alone and long enough to sweep the rider.
wake("Wake Lift", LIFT - 1, [platform("Lift", LIFT + 1, -0.25, [point(0, 0, 2.2, 1), point(8, 2, 2.2, 1.2)])])
lv.tiles_at(LIFT + 3, LIFT + 8, 6, "S")
lv.add("Beams", {"name": "Sweep 5", "prefab": P + "trap_laze_rotation.json", "position": pos(LIFT + 5.5, 4.85),
                 "rotation": 180, "components": [{"type": "TrapLazeRotation", "_angleLaze": 90,
                                                  "_speedAngleLaze": 45, "_heightMaxLaze": 3.65}]})
lv.item("Gold", LIFT + 3.5, 1.4); lv.item("Gold", LIFT + 7.5, 2.4)

# ---- N: the last bat and robot, the flag --------------------------------------------------------
lv.on(LIFT + 12, "Bullet")
wake("Wake Last", LIFT + 10, [bat("Bat 3", LIFT + 19.5, 2.6, 4), robot("Robot 4", LIFT + 26.5)])
lv.on(LIFT + 15, "Gold"); lv.on(LIFT + 16, "Gold"); lv.on(LIFT + 22, "Gold"); lv.on(LIFT + 23, "Gold")
lv.on(LIFT + 29, "Hp")
lv.flag(LIFT + 32)
lv.write()
