#!/usr/bin/env python3
# Writes assets/scenes/level_2_1.json, the first level of city 2: moving platforms and boxes,
# met one at a time and then together. Run from the repository root.
import levelkit

lv = levelkit.Level("Level 2-1", "level_2_1.json")
P = "prefabs/"


# Fly legs through `points` (local); `wait` is the pause at each point, one for all or one each.
def path(points, stype="Loop", wait=1.0, speed=2.0):
    waits = wait if isinstance(wait, list) else [wait] * len(points)
    return {"type": "ObjectMovePath", "_stypeMove": stype,
            "_listPointMoveEditor": [{"localTarget": list(p), "actionMove": "Fly", "speedMove": speed, "timeWait": w}
                                     for p, w in zip(points, waits)]}


def lift(name, x, y, points, **kw):
    # a platform on a path, dormant until its checkpoint's zone switches it on
    return lv.add("Platforms", {"name": name, "prefab": P + "platform_move.json", "position": levelkit.pos(x, y),
                                "components": [path(points, **kw)]})


def ride(name, x, y, points, **kw):
    return lv.add("Platforms", {"name": name, "prefab": P + "platform_move_collision.json",
                                "position": levelkit.pos(x, y), "components": [path(points, **kw)]})


def named(group, prefix):
    return "%s %d" % (prefix, len([o for o in lv.groups.get(group, []) if o["name"].startswith(prefix)]) + 1)


def crumbling(x, y, wait=2.0):
    n = len(lv.groups.get("Crumbling", [])) + 1
    return lv.add("Crumbling", {"name": "Crumble %d" % n, "prefab": P + "platform_flash.json",
                                "position": levelkit.pos(x, y),
                                "components": [{"type": "PlatformFlash", "_timeWaitFlash": wait}]})


def crate(x, y):
    # only green breaks one, by walking into it
    return lv.add("Boxes", {"name": named("Boxes", "Crate"), "prefab": P + "box_break.json", "position": levelkit.pos(x, y)})


def pushable(x, y):
    # only green pushes one
    return lv.add("Boxes", {"name": named("Boxes", "Box"), "prefab": P + "box_move_push.json",
                            "position": levelkit.pos(x, y)})


def spinner(x, y, speed=10):
    n = len(lv.groups.get("Spinners", [])) + 1
    return lv.add("Spinners", {"name": "Spinner %d" % n, "layer": "Ground", "prefab": P + "rotate_object.json",
                               "position": levelkit.pos(x, y),
                               "components": [{"type": "RotateObject", "_speedRotaion": speed}]})


def activation(name, c, targets):
    # the zone that switches its platforms on as the hero passes it, a few tiles before their pit
    return lv.add("Activations", {"name": name, "position": levelkit.pos(c + 0.5, lv.surface(c) + 1),
                                  "components": [{"type": "BoxCollider2D", "size": [1, 6], "offset": [0, 2],
                                                  "isTrigger": True},
                                                 {"type": "CheckPointActivited",
                                                  "_listObjectActivited": [{"ref": "/Platforms/" + t} for t in targets]}]})


# ---- terrain ------------------------------------------------------------------------------
lv.flat(0, 16)            # 2-17 start: checkpoint 1, the lift's zone
LIFT = lv.width
lv.pit(10)                # 18-27 the lift's pit
lv.flat(0, 12)            # 28-39 checkpoint 2
RIDE = lv.width
lv.pit(12)                # 40-51 the ride's pit: it moves only under a walker
lv.flat(0, 12)            # 52-63 checkpoint 3
T0 = lv.width
lv.flat(0, 8)             # 64-71 the tunnel: crates, the gear, then a box
lv.flat(0, 9)             # 72-80
T1 = lv.width
lv.flat(0, 7)             # 81-87 out of the tunnel: green pushes the box to the wall
WALL2 = lv.width
lv.flat(2, 18)            # 88-105 checkpoint 4, the energy, the high ledge
lv.dn(2, 2)               # 106-107
lv.flat(0, 4)             # 108-111 checkpoint 5
C0 = lv.width
lv.pit(12)                # 112-123 the crumbling run
lv.flat(0, 8)             # 124-131 checkpoint 6
L0 = lv.width
lv.pit(10)                # 132-141 the closed loop, up to the bank
lv.flat(3, 10)            # 142-151 the high bank, checkpoint 7
S0 = lv.width
lv.pit(16)                # 152-167 crumbling, the shuttle, crumbling again
lv.flat(3, 8)             # 168-175
lv.dn(3, 3)               # 176-178
G0 = lv.width
lv.flat(0, 16)            # 179-194 the spinners to hop
E0 = lv.width
lv.pit(2)                 # 195-196 the elevator's shaft
lv.flat(4, 14)            # 197-210 the cliff top: checkpoint 8, crates under a low roof
R2 = lv.width
lv.pit(11)                # 211-221 the second ride, for green
lv.flat(4, 6)             # 222-227 checkpoint 9
lv.dn(4, 4)               # 228-231
F0 = lv.width
lv.flat(0, 18)            # 232-249 the flag

# the tunnel: a rock from the roof (y 2) to the ceiling
for c in range(T0, T1):
    for h in range(3, 12):
        lv.tiles_at(c, c + 1, h, "S")
# the high ledge over the energy run: blue's double jump
LEDGE = WALL2 + 11
lv.tiles_at(LEDGE, LEDGE + 3, 5, "P")

# ---- objects ------------------------------------------------------------------------------
lv.checkpoint(13)
activation("Lift Zone", LIFT - 3, ["Lift"])
lift("Lift", LIFT + 1, -0.25, [(0, 0), (8, 0)], wait=[1, 1], speed=2)
lv.item("Star", LIFT + 10.3, 2.2)  # where the lift sets the hero down
lv.checkpoint(36)
ride("Ride", RIDE + 1, -0.25, [(0, 0), (10, 0)], wait=[0.3, 1.5], speed=2)
lv.checkpoint(RIDE + 13)  # at once: a ride left on the far side does not come back
crate(T0 + 2.5, 0.5)
crate(T0 + 3.5, 0.5)
pushable(T0 + 5.5, 0.5)
lv.checkpoint(WALL2 + 2)
lv.on(WALL2 + 6, "Energy")
lv.item("Star", LEDGE + 1.5, 5.9)
lv.checkpoint(C0 - 3)
for i in range(6):
    crumbling(C0 + 1 + 2 * i, -0.25)
# a slab over the run (y 2 to 3) with a notch holding the star: only a hop straight up from
# the run reaches it, and a walker's hop breaks the platform it leaves
for c in range(C0 - 1, C0 + 13):
    if c not in (C0 + 6, C0 + 7):
        lv.tiles_at(c, c + 1, 3, "S")
lv.item("Star", C0 + 7, 2.6)
lv.checkpoint(L0 - 4)
activation("Loop Zone", L0 - 4, ["Loop"])
lift("Loop", L0 + 1, -0.25, [(0, 0), (8, 0), (8, 3), (0, 3)], stype="ClosedLoop", wait=[1, 0.5, 1, 0.5])
# the last pit: the shuttle between two crumbling pairs, all at the bank's height
lv.checkpoint(S0 - 7)
activation("Shuttle Zone", S0 - 2, ["Shuttle"])
crumbling(S0 + 1, 2.75)
crumbling(S0 + 3, 2.75)
lift("Shuttle", S0 + 5, 2.75, [(0, 0), (6, 0)], wait=[1, 1], speed=2)
crumbling(S0 + 13, 2.75)
crumbling(S0 + 15, 2.75)
# spinners: one in the rock, solid ones to hop on the last flat
spinner(T0 + 2, 4.5)  # a gear turning in the face of the tunnel's rock
for c in (G0 + 5, G0 + 12):
    spinner(c + 0.5, 0.5, 6)["components"].append({"type": "CircleCollider2D", "radius": 0.42})
activation("Elevator Zone", E0 - 3, ["Elevator"])
lift("Elevator", E0 + 1, -0.25, [(0, 0), (0, 4)], wait=[1, 1], speed=1.5)
lv.checkpoint(E0 + 3)
for c in range(E0 + 5, E0 + 11):   # a low roof (y 6) over the crates, rock up to the ceiling
    for h in range(7, 12):
        lv.tiles_at(c, c + 1, h, "S")
crate(E0 + 7.5, 4.5)
crate(E0 + 8.5, 4.5)
ride("Ride 2", R2 + 1, 3.75, [(0, 0), (9, 0)], wait=[0.3, 1.5], speed=1.5)
lv.checkpoint(R2 + 12)
lv.flag(F0 + 13)

# ---- pickups: gold on the lines the heroes take ---------------------------------------------
for c in (6, 7, 8, 11, 12):
    lv.on(c, "Gold")
for x in (21, 23, 25):                       # carried through by the lift
    lv.item("Gold", x, 0.8)
lv.item("Gold", 31, 2.3)                     # on the leap off the lift
for c in (32, 33):
    lv.on(c, "Gold")
for x in (44, 46, 48):                       # and by the ride
    lv.item("Gold", x, 0.8)
for c in (54, 55):
    lv.on(c, "Gold")
for c in (T0 + 9, T0 + 10, T0 + 11):         # in the tunnel, behind the crates
    lv.on(c, "Gold")
for c in (WALL2 + 3, WALL2 + 4):
    lv.on(c, "Gold")
for x in (C0 + 2, C0 + 4, C0 + 8, C0 + 10):  # over the crumbling run
    lv.item("Gold", x, 0.8)
lv.item("Gold", L0 + 9.2, 2.2)               # on the loop's climb
lv.on(L0 + 13, "Hp")                         # after the loop, before the last pits
for x in (S0 + 7, S0 + 9, S0 + 11):          # on the shuttle
    lv.item("Gold", x, 3.8)
for c in (G0 + 5, G0 + 12):                  # over the spinners, on the hops
    lv.item("Gold", c + 0.5, 2.0)
for c in (E0 + 3, E0 + 4, E0 + 9, E0 + 10):
    lv.on(c, "Gold")
for x in (R2 + 3, R2 + 5, R2 + 7):           # on the second ride
    lv.item("Gold", x, 4.8)
for c in (F0 + 3, F0 + 4, F0 + 5):
    lv.on(c, "Gold")
lv.write()
