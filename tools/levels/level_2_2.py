#!/usr/bin/env python3
# Writes assets/scenes/level_2_2.json: city 2's trap level. Water pools to leap, fire trenches
# to glide or jump, saws on their paths, a corridor of capacitors under a low roof, a bounce pad
# to a high road over the fire, and a big circle rolling after the hero. Run from the
# repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 2-2", "level_2_2.json")
SWITCHES = []  # (column, [object paths]): zones that wake the traps when a hero walks in


def switch(c, *paths):
    SWITCHES.append((c, list(paths)))


# ---- trap helpers -----------------------------------------------------------------------------
def water(c0, w, h):
    """A pool over the pit c0 .. c0 + w - 1 between banks at h: it kills (the kill zone under
    it takes an untouchable hero); its surface sits a little below the banks."""
    n = len(lv.groups.get("Water", [])) + 1
    x = c0 + w / 2
    lv.add("Water", {"name": "Water %d" % n, "prefab": "prefabs/trap_water.json", "position": pos(x, h - 0.75),
                     "components": [{"type": "BoxCollider2D", "size": [w, 0.8], "offset": [0, -0.1]},
                                    {"type": "SpriteRenderer", "size": [w, 1]}]})
    lv.add("Water", {"name": "Deep %d" % n, "position": pos(x, h - 3.25), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/tile_water.svg", "sortingOrder": 4, "drawMode": "Tiled",
         "size": [w, 3.9], "color": "#2470B0FF"}]})


def fires(c0, w, floor):
    for c in range(c0, c0 + w):
        n = len(lv.groups.get("Fire", [])) + 1
        lv.add("Fire", {"name": "Fire %d" % n, "prefab": "prefabs/trap_fire.json", "position": pos(c + 0.5, floor + 0.5)})


def capacitor(x, h, rest, on):
    n = len(lv.groups.get("Capacitors", [])) + 1
    lv.add("Capacitors", {"name": "Capacitor %d" % n, "prefab": "prefabs/trap_capacitor.json",
                          "position": pos(x, h + 0.85),
                          "components": [{"type": "TrapCapacitor", "_damage": 30, "_timeWaitAttack": rest, "_timeAttack": on}]})
    return "/Capacitors/Capacitor %d" % n


def point(x, y, speed, wait=0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": "Fly", "speedMove": speed, "timeWait": wait}


def saw(x, y, points, kind="Loop"):
    n = len(lv.groups.get("Saws", [])) + 1
    lv.add("Saws", {"name": "Saw %d" % n, "prefab": "prefabs/trap_saw.json", "position": pos(x, y),
                    "components": [{"type": "ObjectMovePath", "_stypeMove": kind, "_listPointMoveEditor": points}]})
    return "/Saws/Saw %d" % n


def circle(x, y, points):
    """A big circle rolling its path once. Its body is dynamic without gravity: a kinematic body
    placed step by step meets no hero that has fallen asleep standing still. Every leg keeps it
    clear of the ground, so it pushes nothing but heroes."""
    n = len(lv.groups.get("Circles", [])) + 1
    lv.add("Circles", {"name": "Circle %d" % n, "prefab": "prefabs/trap_big_circle.json", "position": pos(x, y),
                       "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
                                      {"type": "ObjectMovePath", "_listPointMoveEditor": points}]})
    return "/Circles/Circle %d" % n


def pad(c, h):
    n = len(lv.groups.get("Pads", [])) + 1
    lv.add("Pads", {"name": "Pad %d" % n, "prefab": "prefabs/trap_bouncing.json", "position": pos(c + 0.5, h + 0.3),
                    "components": [{"type": "TrapBouncing", "_force": 13}]})


# ---- terrain --------------------------------------------------------------------------------
lv.flat(0, 14)           # 2-15 start
lv.pit(3)                # 16-18 the first pool
lv.flat(0, 14)           # 19-32 the ground saw
lv.flat(-1, 6)           # 33-38 the first fire trench
lv.flat(0, 10)           # 39-48 checkpoint 1
CORR = lv.width
lv.flat(0, 19)           # 49-67 the capacitor corridor
lv.flat(0, 10)           # 68-77 health
SAWPIT = lv.width
lv.pit(3)                # 78-80 the saw pit
lv.flat(0, 8)            # 81-88
POOL2 = lv.width
lv.pit(3)                # 89-91 the pools round an island
lv.flat(0, 3)            # 92-94
lv.pit(3)                # 95-97
CP2 = lv.width + 2
lv.flat(0, 7)            # 98-104 checkpoint 2
PAD = lv.width
lv.flat(-1, 1)           # the bounce pad, in a dip a walking hero drops into
lv.flat(0, 2)
FIRE = lv.width
for i in range(4):       # four fire trenches between three-tile banks, under the high road
    lv.flat(-1, 6)
    if i < 3:
        lv.flat(0, 3)
FIRE_END = lv.width
CP3 = lv.width + 3
lv.flat(0, 10)           # checkpoint 3
lv.half_up(0)            # up to the chase
lv.half_up(1)
CHASE = lv.width
lv.flat(2, 10)           # the circle's shelf above, the switch at its far end
lv.dn(2, 1)
lv.flat(1, 5)
POOL4 = lv.width
lv.pit(2)
lv.flat(1, 5)
lv.dn(1, 1)
lv.flat(0, 5)
POOL5 = lv.width
lv.pit(3)
lv.flat(0, 4)
DROP = lv.width
lv.pit(4)                # the circle ends here
CP4 = lv.width + 4
lv.flat(0, 10)           # checkpoint 4, health
ISLES = lv.width
lv.pit(3)                # three pools between two islands, each a step higher, a capacitor on
lv.flat(1, 2)            # each: the next one stands above the hero buttons, in view
lv.pit(3)
lv.flat(2, 2)
lv.pit(3)
lv.flat(2, 3)
lv.dn(2, 2)
LOOP = lv.width
lv.flat(0, 12)           # the saw on its closed loop
POOL6 = lv.width
lv.pit(3)                # the second circle ends in this pool
CP5 = lv.width + 1
lv.flat(0, 5)            # checkpoint 5, the energy
FOX = lv.width
lv.flat(-1, 2)           # the foxhole the circle rolls over
lv.flat(0, 6)
lv.half_up(0)            # the hill the second circle waits on
lv.half_up(1)
HILL = lv.width
lv.flat(2, 6)
lv.dn(2, 2)
lv.flat(0, 3)
STONES = lv.width
for i in range(3):       # a fire trench with two stepping stones
    lv.flat(-1, 4)
    if i < 2:
        lv.flat(0, 3)
CP6 = lv.width + 3
lv.flat(0, 8)            # checkpoint 6
GATE = lv.width
lv.flat(0, 26)           # the last corridor: four capacitors and a saw between them
LAST = lv.width
lv.flat(0, 14)
lv.flag(LAST + 10)

# ---- objects --------------------------------------------------------------------------------
lv.on(8, "Gold"); lv.on(9, "Gold")
water(16, 3, 0)
s1 = saw(24.5, 0.5, [point(0, 0, 2.5, 0.4), point(6, 0, 2.5, 0.4)])
switch(12, s1)
fires(33, 6, -1)
lv.item("Gold", 35.5, 2.2); lv.item("Gold", 36.5, 2.2)

lv.checkpoint(41)
lv.tiles_at(CORR, CORR + 19, 3, "S")   # the low roof: nothing jumps a capacitor
caps = [capacitor(CORR + 3.5, 0, 3, 1), capacitor(CORR + 8.5, 0, 2, 1.5), capacitor(CORR + 13.5, 0, 1.5, 1.5)]
switch(43, *caps)
for c in (CORR + 6, CORR + 11, CORR + 16):
    lv.on(c, "Gold")
lv.on(CORR + 21, "Hp")

lv.tiles_at(SAWPIT - 1, SAWPIT + 4, 4, "S")   # a roof over the saw pit: no flying over the blade
s2 = saw(SAWPIT + 1.5, -1.6, [point(0, 0, 2.2, 0.6), point(0, 4.0, 2.2, 1.2)])
switch(SAWPIT - 8, s2)
lv.item("Star", SAWPIT + 1.5, 1.8)
water(POOL2, 3, 0)
water(POOL2 + 6, 3, 0)
lv.item("Gold", POOL2 + 1.5, 2.0); lv.item("Gold", POOL2 + 7.5, 2.0)

lv.checkpoint(CP2)
pad(PAD, -1)
lv.tiles_at(PAD + 3, FIRE_END, 4, "P")   # the high road over the fire, clear of the throw
for i in range(4):
    fires(FIRE + 9 * i, 6, -1)
for i in range(4):
    lv.item("Gold", FIRE + 9 * i + 2.5, 4.8)
lv.item("Star", FIRE + 16.5, 4.8)

lv.checkpoint(CP3)
lv.tiles_at(CHASE + 1, CHASE + 5, 5, "S")   # the circle's shelf


def track(pts, x0, y0, speed):
    return [point(x - x0, y - y0, sp if sp else speed) for x, y, sp in pts]


# the tunnel the circle chases through: three above its floor, too low to hop the circle
lv.tiles_at(CHASE + 8, CHASE + 11, 6, "S")
lv.tiles_at(CHASE + 11, CHASE + 24, 5, "S")
lv.tiles_at(CHASE + 24, DROP, 4, "S")
# The circle's centre keeps 0.95 over flat ground and its legs down the slopes run parallel to
# them, clear of every corner.
cx, cy = CHASE + 2.5, 5.95
ROLL = 4.0
c1 = circle(cx, cy, track([(cx, cy, 4), (CHASE + 5.5, cy, 4), (CHASE + 8, 2.95, 0),
                           (CHASE + 10.35, 2.95, 0), (CHASE + 11.35, 1.95, 0), (CHASE + 23.35, 1.95, 0),
                           (CHASE + 24.35, 0.95, 0), (DROP + 1.5, 0.95, 4), (DROP + 2, -1, 0)], cx, cy, ROLL))
switch(CHASE + 5, c1)
water(POOL4, 2, 1)
lv.on(CHASE + 13, "Gold"); lv.on(CHASE + 20, "Gold")
water(POOL5, 3, 0)
lv.item("Star", POOL5 + 1.5, 2.2)

lv.checkpoint(CP4)
lv.on(CP4 + 2, "Hp")
for i in range(3):
    water(ISLES + 5 * i, 3, min(i, 2))
isle_caps = [capacitor(ISLES + 4, 1, 2.5, 1), capacitor(ISLES + 9, 2, 2, 1)]
switch(CP4 + 1, *isle_caps)
s3 = saw(LOOP + 5.5, 0.5, [point(0, 0, 2.5), point(1.5, 0, 2.5), point(1.5, 2.8, 2.5), point(0, 2.8, 2.5)], "ClosedLoop")
switch(CP4 + 1, s3)
water(POOL6, 3, 0)
lv.checkpoint(CP5)
lv.on(CP5 + 2, "Energy")
hx, hy = HILL + 1.5, 2.95
c2 = circle(hx, hy, track([(hx, hy, 0), (HILL - 0.16, 2.95, 0), (HILL - 4.16, 0.95, 0), (POOL6 + 2, 0.95, 0),
                           (POOL6 + 1.5, -1, 0)], hx, hy, 3.0))
switch(FOX - 1, c2)
lv.on(HILL + 2, "Gold"); lv.on(HILL + 3, "Gold")
lv.on(LOOP + 2, "Gold")
for i in range(3):
    fires(STONES + 7 * i, 4, -1)
for x in (STONES + 2, STONES + 9, STONES + 16):   # on the leaps, above the hero buttons
    lv.item("Gold", x, 2.3)
lv.checkpoint(CP6)
lv.on(CP6 + 2, "Hp")
lv.tiles_at(GATE, GATE + 10, 3, "S")
lv.tiles_at(GATE + 10, GATE + 17, 4, "S")   # higher over the saw, so that it can be jumped
lv.tiles_at(GATE + 17, GATE + 26, 3, "S")
gate = [capacitor(GATE + 3.5, 0, 2, 1), capacitor(GATE + 8.5, 0, 2.5, 1.5),
        capacitor(GATE + 18.5, 0, 1.5, 1), capacitor(GATE + 22.5, 0, 3, 1.5)]
s4 = saw(GATE + 11.5, 0.5, [point(0, 0, 2, 0.3), point(4, 0, 2, 0.3)])
switch(CP6 + 1, s4, *gate)
lv.on(GATE + 6, "Gold"); lv.on(GATE + 20, "Gold")
lv.item("Gold", GATE + 12.5, 2.0)   # on the leap over the saw
lv.on(LAST + 4, "Gold"); lv.on(LAST + 5, "Gold")

# ---- the switches ---------------------------------------------------------------------------
for i, (c, paths) in enumerate(SWITCHES, 1):
    lv.add("Switches", {"name": "Switch %d" % i, "position": pos(c + 0.5, lv.surface(c) + 3),
                        "components": [{"type": "BoxCollider2D", "size": [1, 8], "isTrigger": True},
                                       {"type": "CheckPointActivited",
                                        "_listObjectActivited": [{"ref": p} for p in paths]}]})

lv.write()
