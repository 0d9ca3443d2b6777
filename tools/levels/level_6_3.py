#!/usr/bin/env python3
# Writes assets/scenes/level_6_3.json: the citadel, the last ordinary level before the fire
# demon. A tour of the whole game in harder pairs: a laser robot on the start flat and two fogs
# by a pool a bird flies over, a fire trench; a ferry over a wide pit under a beam sweeping from
# the citadel's gate; a row of bombs whose chain breaks a super rock, a road rock, a robot bat
# and a singer, a crumbling bridge over a moat with a fog at its end; the big circle rolling
# after the hero through a tunnel of pools; green's crates and box under the keep, with a star
# over the wall; and a last yard of a fog, a singer and a robot, a second pool with a bird and
# a second gate's beam before the flag.
# Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 6-3", "level_6_3.json")
P = "prefabs/"
ROCK = P + "trap_road_rock.json"
SUPER = P + "trap_super_rock.json"
BOMB = P + "trap_boom.json"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 20)           # 2-21 start: bullets, the first laser robot
lv.flat(0, 12)           # 22-33 two fogs
POOL1 = lv.width
lv.pit(3)                # 34-36 the first pool, a bird crossing over it
lv.flat(0, 3)            # 37-39 an island
FIRE = lv.width
lv.flat(-1, 6)           # 40-45 the fire trench: red's glide, blue's leap
CP1 = lv.width + 2
lv.flat(0, 10)           # 46-55 checkpoint 1
FERRY = lv.width
lv.pit(12)               # 56-67 the ferry's pit, into the first gate
CP2 = lv.width + 6
lv.flat(0, 8)            # 68-75 the beam's sweep over the far lip, checkpoint 2
lv.half_up(0)            # 76-77
BOMBS = lv.width
lv.flat(1, 12)           # 78-89 the row of bombs, the super rock in the tunnel mouth
TUNNEL = lv.width
lv.flat(1, 10)           # 90-99 the tunnel and its road rock
lv.flat(1, 12)           # 100-111 a robot bat, a singer
BRIDGE = lv.width
lv.pit(12)               # 112-123 the crumbling bridge over the moat
lv.flat(1, 8)            # 124-131 a fog guarding the far end
lv.half_dn(1)            # 132-133
CP3 = lv.width + 3
lv.flat(0, 8)            # 134-141 checkpoint 3
lv.half_up(0)            # 142-143 up to the chase
lv.half_up(1)            # 144-145
CHASE = lv.width
lv.flat(2, 10)           # 146-155 the circle's shelf above, its wake zone at the far end
lv.dn(2, 1)
lv.flat(1, 5)
POOL2 = lv.width
lv.pit(2)                # the chase's first pool
lv.flat(1, 5)
lv.dn(1, 1)
lv.flat(0, 5)
POOL3 = lv.width
lv.pit(3)                # its second pool, star 2 over it
lv.flat(0, 4)
DROP = lv.width
lv.pit(4)                # the circle ends here
CP4 = lv.width + 3
lv.flat(0, 10)           # checkpoint 4
CRATES = lv.width
lv.flat(0, 10)           # the crates' tunnel under the keep
YARD = lv.width
lv.flat(0, 12)           # the box, the wall, star 3 over it
LAST = lv.width
lv.flat(0, 14)           # the last yard: a fog, a singer, a robot
POOL4 = lv.width
lv.pit(4)                # the last pool, a bird over it
HALL = lv.width
lv.flat(0, 22)           # the last gate's beam, the flag


# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


def leg(x, y, speed, wait=0, action="Fly"):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def enemy(name, prefab, x, dy, components=None, group="Enemies"):
    o = {"name": name, "prefab": P + prefab, "position": pos(x, ground(x) + dy)}
    if components:
        o["components"] = components
    lv.add(group, o)
    return "/%s/%s" % (group, name)


def robot(name, x, reach=1.5):
    return enemy(name, "enemy_robot_laze.json", x, 0.54, [
        {"type": "SpriteRenderer", "flipX": True},
        {"type": "EnemyRobotLaze", "_rangeAction": reach}])


def fog(name, x):
    return enemy(name, "enemy_fog.json", x, 0.33)


def singer(name, x):
    return enemy(name, "enemy_singer.json", x, 0.54)


def bird(name, x0, x1, y, speed=1.8, wait=0.3):
    # a flyer crossing a pool at a leaping hero's height, back and forth
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_bird_fly.json", "position": pos(x0, y),
                       "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                           leg(0, 0, speed, wait), leg(x1 - x0, 0, speed, wait)]}]})
    return "/Enemies/" + name


def bat(name, x, y, span):
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_robot_bat.json", "position": pos(x, y),
                       "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                           leg(0, 0, 1.2, 0.3), leg(span, 0, 1.2, 0.3)]}]})
    return "/Enemies/" + name


def rock(name, x, prefab=ROCK):
    return lv.add("Explosives", {"name": name, "prefab": prefab, "position": pos(x, ground(x) + 0.75)})


# Bombs sit 0.4 over the ground with a circle of 0.36 so that red's shot from its hover meets
# them as the walkers' shots do.
def bomb(name, x):
    return lv.add("Explosives", {"name": name, "prefab": BOMB, "position": pos(x, ground(x) + 0.4),
                                 "components": [{"type": "CircleCollider2D", "radius": 0.36}]})


def water(c0, w, h):
    """A pool over the pit c0 .. c0 + w - 1 between banks at h: it kills (the kill zone under
    it takes an untouchable hero); its surface sits a little below the banks."""
    n = len([o for o in lv.groups.get("Water", []) if o["name"].startswith("Water")]) + 1
    x = c0 + w / 2
    lv.add("Water", {"name": "Water %d" % n, "prefab": P + "trap_water.json", "position": pos(x, h - 0.75),
                     "components": [{"type": "BoxCollider2D", "size": [w, 0.8], "offset": [0, -0.1]},
                                    {"type": "SpriteRenderer", "size": [w, 1]}]})
    lv.add("Water", {"name": "Deep %d" % n, "position": pos(x, h - 3.25), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/tile_water.svg", "sortingOrder": 4, "drawMode": "Tiled",
         "size": [w, 3.9], "color": "#2470B0FF"}]})


def fires(c0, w, floor):
    for c in range(c0, c0 + w):
        n = len(lv.groups.get("Fire", [])) + 1
        lv.add("Fire", {"name": "Fire %d" % n, "prefab": P + "trap_fire.json", "position": pos(c + 0.5, floor + 0.5)})


# A beam hung under a gate's lintel, sweeping from straight down to `angle` degrees to the right
# and back; at `length` it reaches a hero only near straight down.
def sweep(name, x, y, speed, angle=70, length=4.4):
    return lv.add("Traps Reach", {"name": name, "prefab": P + "trap_laze_rotation.json",
                                  "position": pos(x, y), "rotation": 180,
                                  "components": [{"type": "TrapLazeRotation", "_angleLaze": angle,
                                                  "_speedAngleLaze": speed, "_heightMaxLaze": length}]})


# A gate: a lintel whose underside is `under` over the ground, and a wall on it up to the
# ceiling, so nothing goes over it.
def gate(c0, c1, under):
    for h in range(under + 1, levelkit.TOP):
        lv.tiles_at(c0, c1, h, "S")


def circle(x, y, points):
    """A big circle rolling its path once. Its body is dynamic without gravity: a kinematic body
    placed step by step meets no hero that has fallen asleep standing still. Every leg keeps it
    clear of the ground, so it pushes nothing but heroes."""
    lv.add("Circles", {"name": "Circle", "prefab": P + "trap_big_circle.json", "position": pos(x, y),
                       "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
                                      {"type": "ObjectMovePath", "_listPointMoveEditor": points}]})
    return "/Circles/Circle"


def crate(x, y):
    # only green breaks one, by walking into it
    n = len([o for o in lv.groups.get("Boxes", []) if o["name"].startswith("Crate")]) + 1
    return lv.add("Boxes", {"name": "Crate %d" % n, "prefab": P + "box_break.json", "position": pos(x, y)})


def pushable(x, y):
    # only green pushes it
    return lv.add("Boxes", {"name": "Box", "prefab": P + "box_move_push.json", "position": pos(x, y)})


# A zone that wakes what it lists the first time a hero reaches it.
def wake(name, c, paths):
    return lv.add("Wake", {"name": name, "position": pos(c + 0.5, ground(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 8], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# ---- A: the start flat, the laser robot, two fogs by the pool, the bird over it --------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold")
wake("Wake Robot 1", 6, [robot("Robot 1", 16.5)])
lv.on(13, "Gold"); lv.on(20, "Gold"); lv.on(21, "Gold")
wake("Wake Fogs", 19, [fog("Fog 1", 27.5), fog("Fog 2", 31.5)])
lv.on(24, "Bullet")
water(POOL1, 3, 0)
wake("Wake Bird 1", 28, [bird("Bird 1", POOL1 - 1, POOL1 + 5, 2.0)])
lv.item("Star", POOL1 + 1.5, 3.6)                # star 1, high on the leap over the pool
fires(FIRE, 6, -1)
lv.item("Gold", FIRE + 2.5, 2.0); lv.item("Gold", FIRE + 3.5, 2.0)

# ---- B: checkpoint 1, the ferry and the gate's sweeping beam ------------------------------------
# The ferry shuttles over a twelve-tile pit into a gate whose wall goes up to the ceiling, so
# red cannot fly over it. A beam hangs from the lintel over the far lip and sweeps from straight
# down to the right and back: the ferry waits at the far end, left of the beam, longer than a
# sweep, and the rider steps off behind the beam as it swings away and walks out from under
# the lintel before it comes back. It reaches a hero only near straight down.
lv.checkpoint(CP1)
lv.on(CP1 + 2, "Hp")
lv.on(CP1 + 4, "Gold"); lv.on(CP1 + 5, "Gold")
gate(FERRY + 7, FERRY + 16, 5)
lv.add("Platforms", {"name": "Ferry", "prefab": P + "platform_move.json", "position": pos(FERRY + 1, -0.25),
                     "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                         leg(0, 0, 2.0, 1.5), leg(10, 0, 2.0, 3.6)]}]})
wake("Wake Ferry", FERRY - 4, ["/Platforms/Ferry"])
sweep("Sweep 1", FERRY + 12.6, 4.9, 40, length=4.6)
lv.item("Gold", FERRY + 3.5, 0.9); lv.item("Gold", FERRY + 9.5, 0.9)

# ---- C: checkpoint 2, the row of bombs whose chain breaks the super rock, the tunnel ---------
lv.checkpoint(CP2)
lv.on(CP2 + 2, "Hp")
lv.on(BOMBS + 2, "Bullet")
bomb("Chain 1", BOMBS + 7.5)
bomb("Chain 2", BOMBS + 9)
bomb("Chain 3", BOMBS + 10.5)
rock("Super Rock", TUNNEL + 0.5, SUPER)
lv.tiles_at(TUNNEL, TUNNEL + 10, 4, "S")         # the tunnel: the rocks cannot be jumped
gate(TUNNEL, TUNNEL + 2, 3)                      # nor flown over: a wall on its mouth
rock("Road Rock", TUNNEL + 5.5)
lv.on(TUNNEL + 3, "Gold"); lv.on(TUNNEL + 4, "Gold"); lv.on(TUNNEL + 7, "Gold"); lv.on(TUNNEL + 8, "Gold")
wake("Wake Bat", TUNNEL + 6, [bat("Bat 1", TUNNEL + 18, 1.8, -3), singer("Singer 1", TUNNEL + 15.5)])

# ---- C2: the crumbling bridge over the moat, a fog guarding its far end ----------------------
# Six crumbling platforms span a twelve-tile moat; each gives way as a walker leaves it and
# comes back 2 s later, so a walker crosses it only going on: a hop in place, to shoot or to
# duck the fog's leap, drops it into the moat. Red hovers over the bridge and leaves it whole.
# A fog waits on the far bank and comes to the lip as a hero comes: red stops on the bridge and
# jump-shoots it; a walker meets it at the end of its run.
water(BRIDGE, 12, 1)
for i in range(6):
    lv.add("Crumbling", {"name": "Crumble %d" % (i + 1), "prefab": P + "platform_flash.json",
                         "position": pos(BRIDGE + 1 + 2 * i, 0.75)})
wake("Wake Fog Bridge", BRIDGE - 2, [fog("Fog Bridge", BRIDGE + 15.5)])
for c in (BRIDGE + 3, BRIDGE + 6, BRIDGE + 9):
    lv.item("Gold", c + 0.5, 1.8)
# coins in the moat under the bridge, out of any hero's reach: the magnet on the bank pulls them in
lv.on(BRIDGE - 5, "Magnet")
for i in range(5):
    lv.item("Gold", BRIDGE + 2 + 2 * i, 0.2)

# ---- D: checkpoint 3, the circle chase through the pools ----------------------------------------
lv.checkpoint(CP3)
lv.on(CP3 + 2, "Hp"); lv.on(CP3 + 4, "Gold")
lv.tiles_at(CHASE + 1, CHASE + 5, 5, "S")        # the circle's shelf
# the tunnel the circle chases through: three above its floor, too low to hop the circle
lv.tiles_at(CHASE + 8, CHASE + 11, 6, "S")
gate(CHASE + 8, CHASE + 10, 5)                   # a wall on the tunnel's mouth: red cannot fly over the chase
lv.tiles_at(CHASE + 11, CHASE + 24, 5, "S")
lv.tiles_at(CHASE + 24, DROP, 4, "S")
# The circle's centre keeps 0.95 over flat ground and its legs down the steps run parallel to
# them, clear of every corner.
cx, cy = CHASE + 2.5, 5.95
ROLL = 4.2
track = [(cx, cy, 4), (CHASE + 5.5, cy, 4), (CHASE + 8, 2.95, 0), (CHASE + 10.35, 2.95, 0),
         (CHASE + 11.35, 1.95, 0), (CHASE + 23.35, 1.95, 0), (CHASE + 24.35, 0.95, 0), (DROP + 1.5, 0.95, 4),
         (DROP + 2, -1, 0)]
wake("Wake Circle", CHASE + 5, [circle(cx, cy, [leg(x - cx, y - cy, sp if sp else ROLL) for x, y, sp in track])])
water(POOL2, 2, 1)
water(POOL3, 3, 0)
lv.on(CHASE + 13, "Gold"); lv.on(CHASE + 20, "Gold")
lv.item("Star", POOL3 + 1.5, 2.2)                # star 2, over the second pool, on the run

# ---- E: checkpoint 4, green's crates and box under the keep --------------------------------------
lv.checkpoint(CP4)
lv.on(CP4 + 2, "Hp"); lv.on(CP4 + 4, "Bullet")
# the crates' tunnel: a roof two clear above the floor, a wall on it up to the ceiling
lv.tiles_at(CRATES + 1, CRATES + 9, 3, "S")
gate(CRATES + 1, CRATES + 3, 3)
crate(CRATES + 1.5, 0.5)
crate(CRATES + 2.5, 0.5)
lv.on(CRATES + 5, "Gold"); lv.on(CRATES + 6, "Gold")
crate(CRATES + 8.5, 0.5)
# the yard: green pushes the box to the wall; star 3 hangs over the wall, a leap from the box's top
pushable(YARD + 3.5, 0.5)
lv.tiles_at(YARD + 9, YARD + 11, 1, "S")
lv.item("Star", YARD + 10.2, 2.8)                # star 3, off the way over: green's box
lv.on(YARD + 2, "Gold")

# ---- F: the last yard, the last pool and the last gate ----------------------------------------------
lv.on(LAST + 1, "Bullet")
wake("Wake Last", LAST + 1, [fog("Fog 3", LAST + 7.5), singer("Singer 2", LAST + 10.5), robot("Robot 2", LAST + 13)])
water(POOL4, 4, 0)
wake("Wake Bird 2", LAST + 6, [bird("Bird 2", POOL4 - 1, POOL4 + 6, 2.0, 2.0)])
lv.item("Gold", POOL4 + 1.5, 2.4); lv.item("Gold", POOL4 + 2.5, 2.4)
lv.on(HALL + 2, "Hp")
gate(HALL + 6, HALL + 12, 5)
sweep("Sweep 2", HALL + 8.5, 4.9, 36)
lv.on(HALL + 14, "Gold"); lv.on(HALL + 15, "Gold")
lv.flag(HALL + 19)
lv.write()
