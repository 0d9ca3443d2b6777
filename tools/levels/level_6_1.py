#!/usr/bin/env python3
# Writes assets/scenes/level_6_1.json: the first level of city 6, the fire city. A fire trench
# with an emitter in it, a lizard, two fire wheels turning over the path, a climb of bounce pads
# past a crate-sealed tunnel (green's star), kamikaze bats on the heights, capacitor islands over
# fire, a yard of singers to dodge, a long fire trench that the shield turns into a walk, a last
# wheel, a lizard and bats before the flag.
# Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 6-1", "level_6_1.json")
P = "prefabs/"


def ground(x):
    return lv.surface(int(x))


def named(group, stem):
    return "%s %d" % (stem, sum(1 for o in lv.groups.get(group, []) if o["name"].startswith(stem + " ")) + 1)


# A zone that wakes what it lists the first time a hero reaches it (enemies, emitters, traps).
def wake(c, paths):
    return lv.add("Wake", {"name": named("Wake", "Wake"), "position": pos(c + 0.5, ground(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 8], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


def fires(c0, w, floor, skip=()):
    for c in range(c0, c0 + w):
        if c in skip:
            continue
        lv.add("Fire", {"name": named("Fire", "Fire"), "prefab": P + "trap_fire.json", "position": pos(c + 0.5, floor + 0.5)})


# An emitter on a trench's floor puffing a fire ball straight up every `every` seconds.
def emitter(x, floor, every, speed=3):
    name = named("Emitters", "Emitter")
    lv.add("Emitters", {"name": name, "prefab": P + "pool_trap_fire_fly.json", "position": pos(x, floor + 0.2),
                        "components": [{"type": "PoolTrapFireFly", "_timePuffFire": every, "_speedFire": speed,
                                        "_timeExistFire": 2.2}]})
    return "/Emitters/" + name


# A fire wheel: a hub turning at `speed` squared degrees a second (the turner squares its speed)
# with a flame at the end of each arm. The flames carry kinematic bodies so that their trigger
# contacts follow them round.
def wheel(x, y, radius, speed, arms=2, start=0):
    name = named("Wheels", "Wheel")
    children = []
    for i in range(arms):
        a = start + i * 360.0 / arms
        children.append({"name": "Arm %d" % (i + 1), "rotation": round(a, 2), "children": [
            {"name": "Rod", "position": [round(radius / 2, 2), 0], "rotation": 90, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/rope.svg", "drawMode": "Tiled",
                 "size": [0.16, round(radius, 2)], "sortingOrder": 4}]},
            {"name": "Flame", "prefab": P + "trap_fire.json", "position": [round(radius, 2), 0],
             "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                            {"type": "BoxCollider2D", "size": [0.6, 0.6], "offset": [0, 0]},
                            {"type": "TrapFire", "_damagePerSecond": 90}]}]})
    lv.add("Wheels", {"name": name, "prefab": P + "rotate_object.json", "position": pos(x, y),
                      "components": [{"type": "RotateObject", "_speedRotaion": speed},
                                     {"type": "SpriteRenderer", "sortingOrder": 6}],
                      "children": children})
    return "/Wheels/" + name


def pad(c, h, force):
    lv.add("Pads", {"name": named("Pads", "Pad"), "prefab": P + "trap_bouncing.json", "position": pos(c + 0.5, h + 0.3),
                    "components": [{"type": "TrapBouncing", "_force": force}]})


# A capacitor on the ground at h, `tall` times the template's height (a tall one under a roof
# leaves no room to fly over it).
def capacitor(x, h, rest, on, tall=1.0):
    name = named("Capacitors", "Capacitor")
    lv.add("Capacitors", {"name": name, "prefab": P + "trap_capacitor.json", "position": pos(x, h + 0.8 * tall + 0.05),
                          "scale": [1, tall],
                          "components": [{"type": "TrapCapacitor", "_damage": 35, "_timeWaitAttack": rest,
                                          "_timeAttack": on}]})
    return "/Capacitors/" + name


def leg(x, y, action, speed, wait=0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def lizard(x0, x1, h, pause=3.0, speed=1.2):
    """A lizard walking from x0 to x1 and back, spitting every `pause` seconds; the pause is
    fixed so the lizard is where it was whichever way the level was entered."""
    name = named("Enemies", "Lizard")
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_lizard.json", "position": pos(x0, h + 0.35),
                       "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                           leg(0, 0, "Move", speed, 0.3), leg(x1 - x0, 0, "Move", speed, 0.3)]},
                           {"type": "EnemyLizard", "_limitTimeAttack": [pause, pause]}]})
    return "/Enemies/" + name


def singer(x, h, reach=2):
    name = named("Enemies", "Singer")
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_singer.json", "position": pos(x, h + 0.54),
                       "components": [{"type": "SpriteRenderer", "flipX": True},
                                      {"type": "EnemySinger", "_rangeAction": reach}]})
    return "/Enemies/" + name


# A kamikaze bat: it drifts about its post, and one that sees a hero ahead of it flies at it and
# bursts. It starts facing left, toward the hero coming.
def bat(x, y):
    name = named("Enemies", "Bat")
    lv.add("Enemies", {"name": name, "prefab": P + "enemy_bat_hug_boom.json", "position": pos(x, y), "rotation": 180,
                       "components": [{"type": "EnemyBatHugBoom", "_rangeAction": 0.4, "_damage": 20,
                                       "_rangeDamage": 1.2}]})
    return "/Enemies/" + name


def crate(x, y):
    # only green breaks one, by walking into it
    return lv.add("Crates", {"name": named("Crates", "Crate"), "prefab": P + "box_break.json", "position": pos(x, y)})


# ---- terrain: column ranges in the comments ----------------------------------------------------
lv.flat(0, 12)           # 2-13 start: bullets
TRENCH1 = lv.width
lv.flat(-1, 6)           # 14-19 the first fire trench, an emitter in its middle
lv.flat(0, 12)           # 20-31 the lizard
lv.half_up(0)            # 32-33
lv.flat(1, 12)           # 34-45 checkpoint 1
WHEELS = lv.width
lv.flat(1, 20)           # 46-65 two fire wheels over the path
lv.flat(1, 4)            # 66-69 checkpoint 2
PAD1 = lv.width
lv.flat(0, 1)            # 70 the first pad's dip
lv.flat(3, 4)            # 71-74 the ledge
PAD2 = lv.width
lv.flat(2, 1)            # 75 the second pad's dip
lv.flat(3, 1)            # 76
SHELF = lv.width
lv.flat(3, 13)           # 77-89 the tunnel under the shelf (crates at its mouth, star 2 at its end)
lv.flat(6, 13)           # 90-102 the heights: two kamikaze bats
lv.flat(6, 5)            # 103-107 checkpoint 3
lv.dn(6, 3)              # 108-110 down to 3
lv.flat(3, 3)            # 111-113
ISLES = lv.width
lv.flat(2, 2)            # 114-115 fire
lv.flat(3, 5)            # 116-120 island 1
lv.flat(2, 2)            # 121-122 fire
lv.flat(3, 5)            # 123-127 island 2
lv.flat(2, 2)            # 128-129 fire
lv.flat(3, 5)            # 130-134 island 3
lv.flat(2, 2)            # 135-136 fire
lv.flat(3, 5)            # 137-141 health
YARD = lv.width
lv.flat(3, 18)           # 142-159 the singers' yard
lv.half_dn(3)            # 160-161
lv.flat(2, 8)            # 162-169 checkpoint 4, the shield
LONG = lv.width
lv.flat(1, 18)           # 170-187 the long fire trench with its stepping stones
lv.flat(2, 6)            # 188-193 health
lv.half_dn(2)            # 194-195
lv.flat(1, 6)            # 196-201
LAST = lv.width
lv.flat(1, 16)           # 202-217 checkpoint 5, the last wheel, a lizard
lv.flat(1, 16)           # 218-233 the last bats
lv.flat(1, 10)           # 234-243 the flag

# ---- A: the start, the first fire trench with an emitter ---------------------------------------
lv.on(4, "Bullet"); lv.on(6, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold"); lv.on(11, "Gold")
fires(TRENCH1, 6, -1, skip=(TRENCH1 + 3,))
wake(6, [emitter(TRENCH1 + 3.5, -1, 2.0)])
for x, y in ((TRENCH1 + 1, 2.2), (TRENCH1 + 2.3, 2.8), (TRENCH1 + 4.7, 2.8), (TRENCH1 + 6, 2.2)):
    lv.item("Gold", x, y)
lv.item("Star", TRENCH1 + 3.5, 3.7)              # star 1, high in the emitter's column

# ---- B: the lizard ------------------------------------------------------------------------------
wake(20, [lizard(30, 24, 0, 3.0)])
lv.on(22, "Gold"); lv.on(23, "Gold")

# ---- C: checkpoint 1, two fire wheels -------------------------------------------------------------
lv.checkpoint(36)
lv.on(38, "Bullet")
wheel(WHEELS + 6.5, 3.4, 1.7, 6, 2, 0)
wheel(WHEELS + 14.5, 3.4, 1.7, 6.5, 2, 90)
for c in (WHEELS + 2, WHEELS + 3, WHEELS + 10, WHEELS + 11, WHEELS + 18, WHEELS + 19):
    lv.on(c, "Gold")

# ---- D: checkpoint 2, the climb of pads; the crates seal the tunnel under the shelf ---------------
lv.checkpoint(67)
pad(PAD1, 0, 12.5)
pad(PAD2, 2, 12.5)
lv.tiles_at(SHELF, SHELF + 13, 6, "P")          # the shelf over the tunnel, the climb's top
# Two crates in the mouth; a stone over the inner one leaves no room above it, so nothing but a
# green hero walking into them opens the tunnel.
lv.tiles_at(SHELF + 1, SHELF + 2, 5, "S")
crate(SHELF + 0.5, 3.5)
crate(SHELF + 1.5, 3.5)
for c in range(SHELF + 4, SHELF + 11, 2):
    lv.on(c, "Gold")
lv.item("Star", SHELF + 12, 3.9)                 # star 2: only green opens the tunnel
for c in (SHELF + 4, SHELF + 5, SHELF + 8, SHELF + 9):
    lv.item("Gold", c + 0.5, 6.8)

# ---- E: the heights: kamikaze bats ----------------------------------------------------------------
wake(SHELF + 8, [bat(96.5, 6.75), bat(101.5, 6.75)])
lv.on(92, "Bullet")
lv.checkpoint(105)

# ---- F: the capacitor islands over fire ------------------------------------------------------------
for c0 in (ISLES, ISLES + 7, ISLES + 14, ISLES + 21):
    fires(c0, 2, 2)
TALL = 1.6                                       # 2.56 high: 0.44 under the roof
# Each island has two tiles of standing room before its capacitor and one after it.
caps = [capacitor(ISLES + 5, 3, 2.5, 1.2, TALL), capacitor(ISLES + 12, 3, 2.0, 1.2, TALL),
        capacitor(ISLES + 19, 3, 3.0, 1.2, TALL)]
wake(ISLES - 6, caps)
lv.tiles_at(ISLES, ISLES + 23, 7, "S")          # the roof: each island's capacitor must be passed through
for h in range(8, levelkit.TOP):                 # and a wall from its start to the ceiling: no way over it
    lv.tiles_at(ISLES, ISLES + 1, h, "S")
lv.on(ISLES + 25, "Hp")

# ---- G: the singers' yard ----------------------------------------------------------------------
wake(YARD - 2, [singer(YARD + 7.5, 3), singer(YARD + 13.5, 3)])
lv.on(YARD + 1, "Bullet")
for c in (YARD + 4, YARD + 10, YARD + 16):
    lv.on(c, "Gold")

# ---- H: checkpoint 4, the shield, the long fire trench ---------------------------------------------
lv.checkpoint(163)
lv.on(167, "Shield")
STONES = (LONG + 3, LONG + 4, LONG + 8, LONG + 9, LONG + 13, LONG + 14)
fires(LONG, 18, 1, skip=STONES)
for c in STONES:
    lv.tiles_at(c, c + 1, 2, "S")
emi = [emitter(LONG + 6.5, 1, 1.6), emitter(LONG + 11.5, 1, 1.6)]
wake(162, emi)
lv.item("Star", LONG + 1.5, 1.9)                 # star 3, down in the fire
for x in (LONG + 6.5, LONG + 16.5):
    lv.item("Gold", x, 1.9)
lv.on(LONG + 20, "Hp")

# ---- I: checkpoint 5, the last wheel, a lizard, the last bats, the flag ---------------------------
lv.checkpoint(LAST + 2)
lv.on(LAST + 3, "Bullet")
wheel(LAST + 8.5, 3.4, 1.7, 7, 2, 30)
wake(LAST + 2, [lizard(LAST + 18, LAST + 13, 1, 2.5)])
wake(LAST + 12, [bat(LAST + 21.5, 1.75), bat(LAST + 25.5, 1.75)])
for c in (LAST + 19, LAST + 28, LAST + 29):
    lv.on(c, "Gold")
lv.on(LAST + 33, "Hp")
lv.flag(LAST + 37)
lv.write()
