#!/usr/bin/env python3
# Writes assets/scenes/level_5_1.json: the first level of city 5, water and air. A lift over a
# water gap with bats waiting over it; a crumbling run over the water under a flyer, a lizard
# spitting along it from the far bank; a high road over a ride, reached by blue's energised
# double jump; a box green pushes to a wall with a lizard on top; a lift under a ring of birds
# with a hawk shooting across the gap; a crumbling pair with a flyer bobbing between them; a
# ride with bats over it and a lizard at its far end; a last crumbling run under a crossing
# flyer. Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

P = "prefabs/"
lv = levelkit.Level("Level 5-1", "level_5_1.json")
WAKES = []  # (column, [object paths]): zones that wake their objects when a hero walks in


def wake(c, *paths):
    WAKES.append((c, list(paths)))


def leg(x, y, speed, wait=0, action="Fly"):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def path(points, kind="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": kind, "_listPointMoveEditor": points}


def named(group, stem):
    return "%s %d" % (stem, sum(1 for o in lv.groups.get(group, []) if o["name"].startswith(stem)) + 1)


# ---- water ------------------------------------------------------------------------------------
def water(c0, w, h=0):
    """A pool filling the pit c0 .. c0 + w - 1 between banks at h, its surface a little below
    them: it kills; the kit's kill zone under it takes a hero it spares."""
    n = len(lv.groups.get("Water", [])) // 2 + 1
    x = c0 + w / 2
    lv.add("Water", {"name": "Water %d" % n, "prefab": P + "trap_water.json", "position": pos(x, h - 0.75),
                     "components": [{"type": "BoxCollider2D", "size": [w, 0.8], "offset": [0, -0.1]},
                                    {"type": "SpriteRenderer", "size": [w, 1]}]})
    deep = h - 1.25 + 6  # down to the grid's floor
    lv.add("Water", {"name": "Deep %d" % n, "position": pos(x, h - 1.25 - deep / 2), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/tile_water.svg", "sortingOrder": 4, "drawMode": "Tiled",
         "size": [w, deep], "color": "#2470B0FF"}]})


# ---- platforms --------------------------------------------------------------------------------
def lift(x, y, points, kind="Loop"):
    name = named("Platforms", "Lift")
    lv.add("Platforms", {"name": name, "prefab": P + "platform_move.json", "position": pos(x, y),
                         "components": [path(points, kind)]})
    return "/Platforms/" + name


def ride(x, y, points):
    # moves only while a walker stands on it: red hovers over it and goes nowhere
    name = named("Platforms", "Ride")
    lv.add("Platforms", {"name": name, "prefab": P + "platform_move_collision.json", "position": pos(x, y),
                         "components": [path(points)]})
    return "/Platforms/" + name


def crumble(x, y, wait=2.0):
    # breaks when a walker steps off it and comes back `wait` seconds later; red's hover never
    # touches it
    name = named("Crumbling", "Crumble")
    lv.add("Crumbling", {"name": name, "prefab": P + "platform_flash.json", "position": pos(x, y),
                         "components": [{"type": "PlatformFlash", "_timeWaitFlash": wait}]})
    return "/Crumbling/" + name


def box(x, y):
    # only green pushes it
    name = named("Boxes", "Box")
    lv.add("Boxes", {"name": name, "prefab": P + "box_move_push.json", "position": pos(x, y)})
    return "/Boxes/" + name


# ---- enemies ----------------------------------------------------------------------------------
def enemy(group, prefab, stem, x, y, comps):
    name = named(group, stem)
    lv.add(group, {"name": name, "prefab": P + prefab + ".json", "position": pos(x, y), "components": comps})
    return "/%s/%s" % (group, name)


def flyer(x, y, dx, dy, speed, rest_near, rest_far):
    return enemy("Flyers", "enemy_bird_fly", "Flyer", x, y, [path([leg(0, 0, speed, rest_near), leg(dx, dy, speed, rest_far)])])


def lizard(x0, x1, h, pause, speed=1.0):
    """A lizard walking x0 to x1 and back, spitting along its bank every `pause` seconds of its
    walk. The pause is fixed, not drawn, so the spits come where they came the first time
    whichever way the level was entered. Its beat stops short of any edge: it has no eye for one."""
    return enemy("Lizards", "enemy_lizard", "Lizard", x0, h + 0.35, [
        path([leg(0, 0, speed, 0.3, "Move"), leg(x1 - x0, 0, speed, 0.3, "Move")]),
        {"type": "EnemyLizard", "_limitTimeAttack": [pause, pause]}])


def bat(x, y, wander=0.3, look=180):
    # waits, drifting a little about its post, until it sees a hero ahead of it, then dives
    return enemy("Bats", "enemy_bat_hug_boom", "Bat", x, y, [
        {"type": "EnemyBatHugBoom", "_rangeAction": wander, "_viewDirection": look}])


def hawk(x, y, left, right, every=2.0):
    # flies its beat and shoots level along its height every `every` seconds of flight
    return enemy("Hawks", "enemy_bird_fly_attack_bullet", "Hawk", x, y, [
        path([leg(0, 0, 1.4, 0.2), leg(left - x, 0, 1.4, 0.2), leg(right - x, 0, 1.4, 0.2)], "ClosedLoop"),
        {"type": "EnemyBirdFlyAttackBullet", "_timeAttack": every}])


def ring(x, y, radius, count, speed):
    return enemy("Rings", "enemy_bird_fly_circle", "Ring", x, y, [
        {"type": "EnemyBirdFlyCircle", "_radiusCircle": radius, "_numberEnemy": count, "_speedRotation": speed}])


# ---- terrain ----------------------------------------------------------------------------------
lv.flat(0, 14)           # 2-15 start: bullets
POOL = lv.width
lv.pit(4)                # 16-19 the first pool, a flyer bobbing over it
BANK1 = lv.width
lv.flat(0, 12)           # 20-31 a lizard on the near bank
LIFT1 = lv.width
lv.pit(12)               # 32-43 the lift over the water, two bats over it
CP1 = lv.width + 2
lv.flat(0, 10)           # 44-53 checkpoint 1
RUN = lv.width
lv.pit(16)               # 54-69 the crumbling run over the water
FAR = lv.width
lv.flat(0, 12)           # 70-81 the far bank, its lizard spitting down the run
lv.half_up(0)            # 82-83
CP2 = lv.width + 1
lv.flat(1, 10)           # 84-93 checkpoint 2, health, the energy
RIDE = lv.width
lv.pit(14)               # 94-107 the ride over the water; the high road over it
YARD = lv.width
lv.flat(1, 14)           # 108-121 the box's yard
CP3 = YARD + 2           # past the ride: one left at the far bank is never needed again
TOP = lv.width
lv.flat(3, 10)           # 122-131 the wall's top, a lizard's walk
LIFT2 = lv.width
lv.pit(12)               # 132-143 the last lift, through a ring of birds, a hawk across the gap
END = lv.width
lv.flat(3, 8)            # 144-151 health, bullets
GAP = lv.width
lv.pit(10)               # 152-161 two crumbling platforms, a flyer bobbing between them
lv.flat(3, 6)            # 162-167
lv.half_dn(3)            # 168-169
LAST = lv.width
lv.flat(2, 16)           # 170-185 two lizards, checkpoint 4
CP4 = LAST + 13
RIDE2 = lv.width
lv.pit(14)               # 186-199 the last ride, bats over it, a lizard spitting along it
FIN = lv.width
CP5 = FIN + 1            # past the last ride, before the last run
lv.flat(2, 12)           # 200-211 checkpoint 5, health
RUN2 = lv.width
lv.pit(12)               # 212-223 the last crumbling run, a flyer crossing over it
END2 = lv.width
lv.flat(2, 14)           # 224-237 the flag

# ---- A: the first pool, the near bank's lizard, the lift and its bats --------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(10, "Gold"); lv.on(11, "Gold")
water(POOL, 4)
f1 = flyer(POOL + 2, 0.7, 0, 2.1, 1.4, 1.2, 1.2)
lv.item("Gold", POOL + 2, 2.6)
l1 = lizard(BANK1 + 9.5, BANK1 + 3.5, 0, 3.0)   # walking at the hero: jumped head-on
wake(8, f1, l1)
lv.on(BANK1 + 1, "Gold"); lv.on(BANK1 + 10, "Gold")
water(LIFT1, 12)
lift1 = lift(LIFT1 + 1, -0.25, [leg(0, 0, 1.5, 1), leg(10, 0, 1.5, 1)])
b1 = bat(LIFT1 + 6.5, 0.95, 0.1)
b2 = bat(LIFT1 + 10, 0.95, 0.1)
wake(LIFT1 - 1, lift1, b1, b2)
lv.item("Gold", LIFT1 + 3, 0.9); lv.item("Gold", LIFT1 + 5, 0.9)
lv.item("Star", LIFT1 + 10, 2.3)      # star 1: on the leap off the lift, once the bats are gone

# ---- B: checkpoint 1, the crumbling run ------------------------------------------------------
lv.checkpoint(CP1)
lv.on(CP1 + 2, "Hp")
lv.on(CP1 + 4, "Bullet")
water(RUN, 16)
# three platforms: red's glide from the bank lands on the middle one, its next on the far bank;
# the walkers hop all three and cannot stop on the way back
for x in (RUN + 2, RUN + 6.5, RUN + 11.5):
    crumble(x, -0.25)
f2 = flyer(RUN + 3, 2.3, 10, 0, 1.6, 0.4, 0.4)
l2 = lizard(FAR + 9.5, FAR + 2.5, 0, 2.5)
wake(CP1 + 4, f2, l2)
lv.item("Star", RUN + 6.5, 2.6)       # star 2: over the middle platform, red's hop in place
for x in (RUN + 4, RUN + 13.5):
    lv.item("Gold", x, 2.0)

# ---- C: checkpoint 2, the energy, the ride and the high road ----------------------------------
lv.checkpoint(CP2)
lv.on(CP2 + 1, "Hp")
lv.on(CP2 + 3, "Energy")
water(RIDE, 14, 1)
ride1 = ride(RIDE + 1, 0.75, [leg(0, 0, 1.6, 0.5), leg(12, 0, 1.6, 0.5)])
lv.tiles_at(RIDE + 1, RIDE + 12, 4, "P")    # the high road: blue's energised double jump
lv.item("Star", RIDE + 9, 4.9)              # star 3, off the low road
for x in (RIDE + 2, RIDE + 5):
    lv.item("Gold", x, 4.8)
b3 = bat(RIDE + 6, 2.0, 0.15)
b4 = bat(RIDE + 10, 2.0, 0.15)
wake(CP2 + 1, b3, b4)

# ---- D: the box to the wall, the lizard on top -------------------------------------------------
# a stone lip at the yard's mouth: the box cannot be pushed back into the water
lv.tiles_at(YARD, YARD + 1, 2, "S")
lv.checkpoint(CP3)
box(YARD + 5.5, 1.5)
lv.on(YARD + 2, "Gold"); lv.on(YARD + 8, "Gold")
# it wakes as a hero tops the wall, at the far end of its walk: the hero has its first pause
# to shoot it before it spits
l3 = lizard(TOP + 8.5, TOP + 2.5, 3, 2.5)
wake(TOP, l3)

# ---- E: the last lift, through the ring, the hawk ---------------------------------------------
water(LIFT2, 12, 3)
lift2 = lift(LIFT2 + 1, 2.75, [leg(0, 0, 1.3, 1), leg(10, 0, 1.3, 1)])
r1 = ring(LIFT2 + 6, 5.55, 1.0, 4, 60)
h1 = hawk(END + 4, 3.95, END + 1, END + 6, 2.5)
wake(TOP + 9, lift2)
wake(LIFT2 + 5, h1)   # in the rider's reach before its first shot
lv.on(END + 2, "Hp")
lv.on(END + 5, "Bullet")

# ---- F: the last crumbling pair, the lizards before the flag ---------------------------------
water(GAP, 10, 3)
crumble(GAP + 3, 2.75)
crumble(GAP + 7, 2.75)
f3 = flyer(GAP + 5, 3.8, 0, 1.8, 1.2, 2.0, 1.0)  # bobbing in the middle gap, low enough to shoot
wake(END + 4, f3)
for x in (GAP + 3, GAP + 7):
    lv.item("Gold", x, 4.2)
l4 = lizard(LAST + 3.5, LAST + 6.5, 2, 3.0)
l5 = lizard(LAST + 10.5, LAST + 7.5, 2, 3.5)
wake(GAP + 10, l4, l5)
lv.on(LAST + 2, "Gold"); lv.on(LAST + 3, "Gold")

# ---- G: checkpoint 4, the last ride: a walker on it shoots the bats as they dive and the far
# bank's lizard before it spits; red, which never touches a ride, crosses on its own -----------
lv.checkpoint(CP4)
lv.on(CP4 - 2, "Bullet")
water(RIDE2, 14, 2)
ride2 = ride(RIDE2 + 1, 1.75, [leg(0, 0, 1.2, 0.5), leg(12, 0, 1.2, 0.5)])
b5 = bat(RIDE2 + 6, 2.65, 0.1)
b6 = bat(RIDE2 + 10, 2.65, 0.1)
l6 = lizard(FIN + 7.5, FIN + 2.5, 2, 3.5)
wake(CP4 + 1, b5, b6)
wake(RIDE2 + 9, l6)   # once the rider is in reach of it: a spit from further off could not be stopped
lv.item("Gold", RIDE2 + 4, 3.4); lv.item("Gold", RIDE2 + 8, 3.4)
lv.checkpoint(CP5)
lv.on(FIN + 4, "Hp")
lv.on(FIN + 8, "Gold"); lv.on(FIN + 9, "Gold")

# ---- H: the last crumbling run under a crossing flyer ------------------------------------------
water(RUN2, 12, 2)
for x in (RUN2 + 2, RUN2 + 6, RUN2 + 10):
    crumble(x, 1.75)
f4 = flyer(RUN2 + 1, 4.3, 10, 0, 1.6, 1.5, 1.5)
wake(FIN + 6, f4)
for x in (RUN2 + 4, RUN2 + 8):
    lv.item("Gold", x, 3.9)
lv.on(END2 + 3, "Gold"); lv.on(END2 + 4, "Gold"); lv.on(END2 + 5, "Gold")
lv.flag(END2 + 9)

# ---- the wake zones ---------------------------------------------------------------------------
for i, (c, paths) in enumerate(WAKES, 1):
    lv.add("Wakes", {"name": "Wake %d" % i, "position": pos(c + 0.5, 5),
                     "components": [{"type": "BoxCollider2D", "size": [1, 12], "isTrigger": True},
                                    {"type": "CheckPointActivited",
                                     "_listObjectActivited": [{"ref": p} for p in paths]}]})

lv.write()
