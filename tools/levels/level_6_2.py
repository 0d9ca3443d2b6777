#!/usr/bin/env python3
# Writes assets/scenes/level_6_2.json: the gauntlet of city 6. Enemies met two kinds at a time on
# ground that moves or gives way: fogs waiting on a crumbling run (red hovers it whole and shoots
# them, with the power-up's aura for any that come close), hawks beside lizards, a big circle that
# rolls down the hill over the hero in its foxhole, a robot bat over a ride that only a walker can
# take (green, pulling in the coins under it with the magnet) to a laser robot on the far bank,
# crates that only green breaks, then the last run: crumbling platforms with saws rising through
# the gaps, a fog on them and a robot bat over them. The healing pillar waits after it. Run from
# the repository root; the JSON it writes is what ships.
import levelkit

lv = levelkit.Level("Level 6-2", "level_6_2.json")
P = "prefabs/"
pos = levelkit.pos

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 20)           # 2-21 start: bullets, the first lizard
SAW1 = lv.width
lv.flat(0, 12)           # 22-33 the ground saw
lv.flat(0, 8)            # 34-41 checkpoint 1, bullets, the power-up
RUN1 = lv.width
lv.pit(14)               # 42-55 the fogs' crumbling run
lv.flat(0, 10)           # 56-65 health
HAWK = lv.width
lv.flat(0, 30)           # 66-95 a lizard and two hawks, the block, the high shelf
CP2 = lv.width + 1
lv.flat(0, 4)            # 96-99 checkpoint 2
DROP = lv.width
lv.pit(2)                # 100-101 where the circle ends
lv.flat(0, 4)            # 102-105
FOX = lv.width
lv.flat(-2, 3)           # 106-108 the foxhole
lv.half_up(-2)           # 109-112 its way out
lv.half_up(-1)
HILL = lv.width
lv.half_up(0)            # 113-114
lv.flat(1, 16)           # 115-130 the circle's perch; checkpoint 3, the magnet
RIDE = lv.width
lv.pit(13)               # 131-143 the ride, a robot bat over it
BANK = lv.width
lv.flat(1, 7)            # 144-150 checkpoint 4, the laser robot
TUN = lv.width
lv.flat(1, 8)            # 151-158 the crates' tunnel
lv.flat(1, 10)           # 159-168 checkpoint 5, bullets
RUN2 = lv.width
lv.pit(18)               # 169-186 the last run: crumbling platforms, saws in the gaps
lv.flat(1, 10)           # 187-196 checkpoint 6, the healing pillar
END = lv.width
lv.flat(1, 30)           # 197-226 a hawk, a lizard and the last robot; the flag


def ground(x):
    return lv.surface(int(x))


def point(x, y, speed, wait=0.0, action="Fly"):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def path(points, stype="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": stype, "_listPointMoveEditor": points}


def add(group, name, prefab, x, y, *components):
    o = {"name": name, "prefab": P + prefab, "position": pos(x, y)}
    if components:
        o["components"] = list(components)
    lv.add(group, o)
    return "/%s/%s" % (group, name)


def fog(name, x, y, **fields):
    return add("Fogs", name, "enemy_fog.json", x, y + 0.34, dict({"type": "EnemyFog"}, **fields))


def lizard(name, x, span):
    return add("Enemies", name, "enemy_lizard.json", x, ground(x) + 0.35,
               path([point(span, 0, 1.0, 0.5, "Move"), point(0, 0, 1.0, 0.5, "Move")]))


def hawk(name, x, y, left, right):
    return add("Enemies", name, "enemy_bird_fly_attack_bullet.json", x, y,
               path([point(0, 0, 1.4, 0.2), point(left - x, 0, 1.4, 0.2), point(right - x, 0, 1.4, 0.2)],
                    "ClosedLoop"))


def robot(name, x, **fields):
    comps = [dict({"type": "EnemyRobotLaze"}, **fields)] if fields else []
    return add("Enemies", name, "enemy_robot_laze.json", x, ground(x) + 0.54, *comps)


# A robot bat flying back and forth `span` to the left of its post (x, y).
def bat(name, x, y, span, speed=1.2):
    return add("Enemies", name, "enemy_robot_bat.json", x, y,
               path([point(0, 0, speed), point(-span, 0, speed)]))


def saw(name, x, y, points, stype="Loop"):
    return add("Saws", name, "trap_saw.json", x, y, path(points, stype))


def crumbling(x, y, wait=2.0):
    n = len(lv.groups.get("Crumbling", [])) + 1
    return add("Crumbling", "Crumble %d" % n, "platform_flash.json", x, y,
               {"type": "PlatformFlash", "_timeWaitFlash": wait})


def crate(x, y):
    # only green breaks one, by walking into it
    n = len(lv.groups.get("Crates", [])) + 1
    return add("Crates", "Crate %d" % n, "box_break.json", x, y)


WAKES = []


# A zone as tall as the level: the hero reaching column c wakes what it lists, once.
def wake(c, *paths):
    WAKES.append((c, list(paths)))


# ---- A: the start, a lizard, the ground saw -------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold"); lv.on(11, "Gold")
wake(6, lizard("Lizard 1", 16.5, 3.5))
lv.on(20, "Gold"); lv.on(21, "Gold")
# a blade running along the floor, leapt as it comes
wake(SAW1 - 2, saw("Saw 1", SAW1 + 4.5, 0.5, [point(0, 0, 2.5, 0.4), point(6, 0, 2.5, 0.4)]))
lv.item("Gold", SAW1 + 11.5, 2.2); lv.item("Gold", SAW1 + 13.2, 2.2)   # on the leap over it

# ---- B: checkpoint 1, the power-up, the fogs on the crumbling run ---------------------------
lv.checkpoint(35)
lv.on(36, "Bullet"); lv.on(38, "Bullet")
lv.on(40, "Power")
for i in range(7):
    crumbling(RUN1 + 1 + 2 * i, -0.25)
# two shots each: the power-up's aura is the quicker way through them
RUN_FOGS = [fog("Fog 1", RUN1 + 5.5, 0, _rangeAction=1.5, _hp=20), fog("Fog 2", RUN1 + 10.5, 0, _rangeAction=1.5, _hp=20)]
wake(38, *RUN_FOGS)
lv.item("Gold", RUN1 + 3, 0.9); lv.item("Gold", RUN1 + 8, 0.9); lv.item("Gold", RUN1 + 12, 0.9)
lv.item("Star", RUN1 + 7.5, 2.6)                  # the run's star, a hop over its middle
lv.on(59, "Hp")

# ---- C: a low hawk and a lizard, the block, the high hawk by the shelf ----------------------
lv.tiles_at(HAWK + 15, HAWK + 17, 1, "S")         # a block: the step up to the high hawk's height
lv.tiles_at(HAWK + 22, HAWK + 27, 5, "P")         # the shelf, four over the floor
wake(HAWK, hawk("Hawk 1", HAWK + 12, 0.85, HAWK + 8, HAWK + 14),
     lizard("Lizard 2", HAWK + 9.5, 4))
wake(HAWK + 14, hawk("Hawk 2", HAWK + 24, 3.0, HAWK + 19, HAWK + 28))
lv.on(HAWK + 2, "Gold"); lv.on(HAWK + 11, "Gold"); lv.on(HAWK + 12, "Gold")
lv.item("Gold", HAWK + 23, 5.7); lv.item("Star", HAWK + 25.5, 5.7)   # the star off the path
lv.on(HAWK + 28, "Bullet")

# ---- D: checkpoint 2, the circle down the hill over the foxhole ------------------------------
lv.checkpoint(CP2)
cx, cy = HILL + 2.5, 2.05
# its centre keeps 1.05 over the ground, flat or sloped: a half slope's normal is tilted, and at
# 0.95 over it the wheel (radius 0.9) touched the slope and stuck at its foot
circle = add("Circles", "Circle 1", "trap_big_circle.json", cx, cy,
             {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
             {"type": "TrapBigCircle", "_speedRotation": 200},   # rolling left
             path([point(0, 0, 3.0), point(HILL + 2 - cx, 0, 3.0), point(HILL - cx, 1.05 - cy, 3.0),
                   point(DROP + 1 - cx, 1.05 - cy, 3.0), point(DROP + 1 - cx, -1.3 - cy, 3.0)], "Once"))  # into the pit: gone
wake(FOX + 1, circle)                             # from inside the hole, the wheel in view
lv.item("Gold", FOX + 1.5, -1.2)
lv.on(FOX + 5, "Gold", dy=0.9)

# ---- E: checkpoint 3, the magnet, the ride under a robot bat, the robot on the far bank ------
lv.checkpoint(HILL + 5)
lv.on(HILL + 7, "Bullet"); lv.on(HILL + 8, "Bullet")
lv.on(RIDE - 1, "Magnet")
wake(HILL + 6, bat("Bat 1", RIDE + 7.5, 4.2, 4))
add("Platforms", "Ride", "platform_move_collision.json", RIDE + 1, 0.75,
    path([point(0, 0, 1.8, 0.3), point(11, 0, 1.8, 2.0)]))
for i in range(4):                                # only the magnet pulls these in
    lv.item("Gold", RIDE + 3 + 2 * i, -0.4)
wake(RIDE - 1, robot("Robot 1", BANK + 6, _rangeAction=0.5))
lv.checkpoint(BANK + 1)                           # at once: the ride stays on this side
lv.on(BANK + 2, "Hp")

# ---- F: the crates in the tunnel: green walks into them --------------------------------------
for c in range(TUN, TUN + 8):
    for h in range(4, 12):
        lv.tiles_at(c, c + 1, h, "S")
crate(TUN + 1.5, 1.5)
crate(TUN + 2.5, 1.5)
lv.on(TUN + 5, "Gold"); lv.on(TUN + 6, "Gold")
lv.checkpoint(TUN + 10)
lv.on(TUN + 12, "Bullet"); lv.on(TUN + 14, "Bullet")

# ---- G: the last run: crumbling platforms, saws rising through the gaps, a fog, a bat --------
for x in (RUN2 + 1, RUN2 + 3, RUN2 + 8, RUN2 + 10, RUN2 + 12, RUN2 + 17):
    crumbling(x, 0.75)
saws = [saw("Saw 2", RUN2 + 5.5, -1.0, [point(0, 0, 2.2, 0.8), point(0, 4.0, 2.2, 1.0)]),
        saw("Saw 3", RUN2 + 14.5, 3.0, [point(0, 0, 2.2, 0.8), point(0, -4.0, 2.2, 1.0)])]
wake(TUN + 12, *saws, fog("Fog 3", RUN2 + 9.5, 1, _rangeAction=1.5), bat("Bat 2", RUN2 + 12, 4.4, 4))
lv.item("Star", RUN2 + 5.5, 2.4)                  # the last star, on the first saw's path
lv.item("Gold", RUN2 + 10, 1.9); lv.item("Gold", RUN2 + 14.5, 2.6)

# ---- H: checkpoint 6, the pillar, the last hawk, lizard and robot, the flag ------------------
lv.checkpoint(RUN2 + 20)
lv.pillar(RUN2 + 23.5, 2.0)
lv.on(RUN2 + 26, "Hp")
wake(END + 1, hawk("Hawk 3", END + 14, 2.0, END + 10, END + 18), lizard("Lizard 3", END + 12.5, 4),
     robot("Robot 2", END + 21.5, _rangeAction=1))
lv.on(END + 6, "Gold"); lv.on(END + 7, "Gold"); lv.on(END + 16, "Gold"); lv.on(END + 17, "Gold")
lv.flag(END + 26)

for i, (c, paths) in enumerate(WAKES, 1):
    lv.add("Wake", {"name": "Wake %d" % i, "position": pos(c + 0.5, lv.surface(c) + 3),
                    "components": [{"type": "BoxCollider2D", "size": [1, 10], "isTrigger": True},
                                   {"type": "CheckPointActivited",
                                    "_listObjectActivited": [{"ref": p} for p in paths]}]})
lv.write()
