#!/usr/bin/env python3
# Writes assets/scenes/level_2_3.json: the first enemies. Walkers to shoot or jump, lizard yards
# to stomp (their bullets pay for the shooting ahead), a gallery of flyers under a low roof that
# red's hover shot clears, climbers on ropes to time, a ring of birds and a row of kamikazes,
# then everything together before the flag. Run from the repository root; the JSON it writes is
# what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 2-3", "level_2_3.json")
WAKES = []  # (column, [object paths]): zones that wake the enemies when a hero walks in


def wake(c, *paths):
    WAKES.append((c, list(paths)))


def leg(x, y, action, speed, wait=0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def enemy(group, prefab, name, x, y, path=None, fields=None, kind="Loop"):
    comps = []
    if path:
        comps.append({"type": "ObjectMovePath", "_stypeMove": kind, "_listPointMoveEditor": path})
    if fields:
        comps.append(fields)
    o = {"name": name, "prefab": "prefabs/%s.json" % prefab, "position": pos(x, y)}
    if comps:
        o["components"] = comps
    lv.add(group, o)
    return "/%s/%s" % (group, name)


def walker(x0, x1, h, speed=1.5, wait=0.4):
    n = len(lv.groups.get("Walkers", [])) + 1
    return enemy("Walkers", "enemy_move_land_no_attack", "Walker %d" % n, x0, h + 0.4,
                 [leg(0, 0, "Move", speed, wait), leg(x1 - x0, 0, "Move", speed, wait)])


def lizard(x0, x1, h, speed=1.2, pause=3.0):
    """A lizard walking from x0 to x1 and back, spitting every `pause` seconds of its walk. The
    pause is fixed rather than drawn: the shared generator's state at the level's start depends
    on the way in (the world map or the level on its own), and the stomps must meet the lizards
    where they were the first time."""
    n = len(lv.groups.get("Lizards", [])) + 1
    return enemy("Lizards", "enemy_lizard", "Lizard %d" % n, x0, h + 0.35,
                 [leg(0, 0, "Move", speed, 0.3), leg(x1 - x0, 0, "Move", speed, 0.3)],
                 {"type": "EnemyLizard", "_limitTimeAttack": [pause, pause]})


def flyer(x0, x1, y, speed=1.6, wait=0.3):
    n = len(lv.groups.get("Flyers", [])) + 1
    return enemy("Flyers", "enemy_bird_fly", "Flyer %d" % n, x0, y,
                 [leg(0, 0, "Fly", speed, wait), leg(x1 - x0, 0, "Fly", speed, wait)])


def climber(x, y0, y1, top, speed=1.5, wait_low=0.3, wait_high=1.0):
    """A climber on a rope hanging from the shelf whose underside is at `top`, going from y0 up
    to y1 and back."""
    n = len(lv.groups.get("Climbers", [])) + 1
    lv.add("Ropes", {"name": "Rope %d" % n, "position": pos(x, (y0 - 0.3 + top) / 2), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/rope.svg", "drawMode": "Tiled", "size": [0.2, round(top - y0 + 0.3, 2)],
         "sortingOrder": 7}]})
    return enemy("Climbers", "enemy_monkey_climbing_rope", "Climber %d" % n, x, y0,
                 [leg(0, 0, "Fly", speed, wait_low), leg(0, y1 - y0, "Fly", speed, wait_high)])


def kamikaze(x, y):
    n = len(lv.groups.get("Kamikazes", [])) + 1
    return enemy("Kamikazes", "enemy_bird", "Kamikaze %d" % n, x, y)


def ring(x, y, radius, count, speed):
    n = len(lv.groups.get("Rings", [])) + 1
    return enemy("Rings", "enemy_bird_fly_circle", "Ring %d" % n, x, y, fields={
        "type": "EnemyBirdFlyCircle", "_radiusCircle": radius, "_numberEnemy": count, "_speedRotation": speed})


# ---- terrain --------------------------------------------------------------------------------
lv.flat(0, 16)           # 2-17 start: the bullets
WALK1 = lv.width
lv.flat(0, 16)           # 18-33 the first walker
lv.half_up(0)            # 34-35
CP1 = lv.width + 2
lv.flat(1, 12)           # 36-47 checkpoint 1
YARD1 = lv.width
lv.flat(0, 9)            # 48-56 the first lizard yard, one below the banks
lv.flat(1, 5)            # 57-61
YARD2 = lv.width
lv.flat(0, 9)            # 62-70 the second yard
CP2 = lv.width + 3
lv.flat(1, 16)           # 71-86 checkpoint 2, health, the ledge of star 1
GALLERY = lv.width
lv.flat(1, 26)           # 87-112 the flyers' gallery under a low roof
lv.flat(1, 6)            # 113-118 health
ROPES = lv.width
lv.flat(1, 10)           # 119-128 the first climber over the flat
lv.pit(3)                # 129-131 the second over the pit
lv.flat(1, 8)            # 132-139 the third
CP3 = lv.width + 2
lv.flat(1, 10)           # 140-149 checkpoint 3
RING = lv.width
lv.flat(1, 14)           # 150-163 the ring, star 2 at its centre
KAMI = lv.width
lv.flat(1, 14)           # 164-177 the kamikazes
CP4 = lv.width + 1
lv.flat(1, 5)            # 178-182 checkpoint 4
YARD3 = lv.width
lv.flat(0, 15)           # 183-197 the third yard, two lizards: blue's double stomps
lv.flat(1, 6)            # 198-203 health, bullets
RIDE = lv.width
lv.pit(12)               # 204-215 the moving platform's pit, kamikazes over the ride
CP5 = lv.width + 2
lv.flat(1, 6)            # 216-221 checkpoint 5
lv.half_dn(1)            # 222-223
MIX = lv.width
lv.flat(0, 12)           # 224-235 a walker and a lizard
lv.pit(4)                # 236-239 the pit a flyer crosses; star 3 over it
lv.flat(0, 10)           # 240-249 the last climber
LAST = lv.width
lv.flat(0, 26)           # 250-275 the small ring, two walkers, the flag
lv.flag(LAST + 23)

# ---- the start --------------------------------------------------------------------------------
lv.on(6, "Bullet"); lv.on(8, "Bullet")
lv.on(11, "Gold"); lv.on(12, "Gold")

# ---- walkers: shoot one or jump it ------------------------------------------------------------
w1 = walker(WALK1 + 6.5, WALK1 + 13.5, 0)
wake(WALK1 - 4, w1)
lv.on(WALK1 + 2, "Gold"); lv.on(WALK1 + 3, "Gold")
lv.item("Gold", WALK1 + 10, 2.2)   # over the walker, on the jump

# ---- the lizard yards: blue and green stomp, the lizards drop bullets ------------------------
lv.checkpoint(CP1)
l1 = lizard(YARD1 + 4.5, YARD1 + 12, 0, 1.2, 3.0)
l2 = lizard(YARD2 + 6.5, YARD2 + 2.5, 0, 1.2, 2.5)
wake(CP1 + 1, l1, l2)
lv.item("Gold", YARD1 + 2.5, 2.4); lv.item("Gold", YARD1 + 6.5, 2.4)
lv.item("Gold", YARD2 + 3.5, 2.4); lv.item("Gold", YARD2 + 7.5, 2.4)

# ---- the flyers' gallery: red's hover shot is level with them ------------------------------
lv.checkpoint(CP2)
lv.on(CP2 + 2, "Hp")
lv.on(CP2 + 5, "Bullet")
# the ledge of star 1, a step above the bank: the star hangs a jump above it
lv.tiles_at(CP2 + 7, CP2 + 10, 2, "P")
lv.item("Star", CP2 + 8.5, 3.6)
lv.tiles_at(GALLERY + 1, GALLERY + 25, 4, "S")   # the low roof: nothing jumps a flyer there
for h in range(5, levelkit.TOP - 1):           # and a wall on it up to the ceiling: no way over
    lv.tiles_at(GALLERY + 1, GALLERY + 3, h, "S")
f1 = flyer(GALLERY + 5.5, GALLERY + 9.5, 2.05)
f2 = flyer(GALLERY + 14.5, GALLERY + 10.5, 2.05)
f3 = flyer(GALLERY + 17.5, GALLERY + 22.5, 2.05, 2.0)
wake(CP2 + 1, f1, f2, f3)
for c in (GALLERY + 3, GALLERY + 12, GALLERY + 16, GALLERY + 24):
    lv.on(c, "Gold")
lv.on(GALLERY + 28, "Hp")

# ---- the climbers: timing under the ropes ---------------------------------------------------
lv.tiles_at(ROPES + 1, ROPES + 20, 6, "S")   # the shelf the ropes hang from
c1 = climber(ROPES + 4.5, 1.5, 4.2, 5, 1.6, 0.3, 1.2)
c2 = climber(ROPES + 11.5, 0.2, 4.2, 5, 2.0, 0.2, 1.2)   # over the pit: the leap waits for it
c3 = climber(ROPES + 17.5, 1.5, 4.2, 5, 1.8, 0.3, 1.0)
wake(ROPES - 6, c1, c2, c3)
lv.on(ROPES + 5, "Gold"); lv.on(ROPES + 9, "Gold")
lv.item("Gold", ROPES + 11.5, 3.0)
lv.on(ROPES + 14, "Gold"); lv.on(ROPES + 18, "Gold")

# ---- the ring and the kamikazes -------------------------------------------------------------
lv.checkpoint(CP3)
ring(RING + 7, 3.6, 1.6, 4, 60)
lv.item("Star", RING + 7, 3.6)          # star 2, inside the spinning ring
lv.on(RING + 2, "Gold"); lv.on(RING + 12, "Gold")
for i, x in enumerate((KAMI + 3.5, KAMI + 7.5, KAMI + 11.5)):
    kamikaze(x, 2.0)
lv.on(KAMI + 5, "Gold"); lv.on(KAMI + 9, "Gold")

# ---- the third yard and the ride ------------------------------------------------------------
lv.checkpoint(CP4)
lv.on(CP4 - 3, "Hp")
l3 = lizard(YARD3 + 2.5, YARD3 + 5.5, 0, 1.0, 3.5)
l4 = lizard(YARD3 + 12.5, YARD3 + 9.5, 0, 1.0, 3.0)
wake(CP4 + 1, l3, l4)
lv.item("Gold", YARD3 + 4, 2.6); lv.item("Gold", YARD3 + 11, 2.6)
lv.on(YARD3 + 17, "Hp")
lv.on(YARD3 + 19, "Bullet")
ride = lv.add("Platforms", {"name": "Ride", "prefab": "prefabs/platform_move.json", "position": pos(RIDE + 1, -0.25),
                            "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": [
                                leg(0, 0, "Fly", 0.9, 1.5), leg(10, 0, "Fly", 0.9, 1.5)]}]})
wake(RIDE - 2, "/Platforms/Ride")   # it sets off once a hero has come to the edge
# The ride runs a step below the banks: the kamikazes over it sit level with red's hover shot
# from the platform, under the shot from the bank and in the way of whoever rides.
for x in (RIDE + 4.5, RIDE + 7.5, RIDE + 10.5):
    kamikaze(x, 1.0)
lv.item("Gold", RIDE + 3, 0.9); lv.item("Gold", RIDE + 6, 0.9); lv.item("Gold", RIDE + 9, 0.9)

# ---- everything together ------------------------------------------------------------------------
lv.checkpoint(CP5)
lv.on(CP5 + 2, "Hp")
lv.on(CP5 + 4, "Bullet")
w2 = walker(MIX + 1.5, MIX + 5.5, 0, 1.8, 0.3)
l5 = lizard(MIX + 10.5, MIX + 7.5, 0, 1.2, 2.5)   # it has no eye for edges: its beat stops short of the pit
f4 = flyer(MIX + 10, MIX + 18, 1.9, 2.0, 0.5)
c4 = climber(MIX + 21.5, 0.5, 3.2, 5, 1.8, 0.3, 2.5)
lv.tiles_at(MIX + 20, MIX + 24, 6, "S")
wake(CP5 + 1, w2, l5, f4, c4)
lv.item("Star", MIX + 14, 2.9)          # star 3, high over the pit the flyer crosses
ring(LAST + 3, 2.2, 1.2, 3, -70)
lv.on(LAST + 2, "Gold"); lv.on(LAST + 3, "Gold")
# two walkers coming and going before the flag: a last pair of shots, or two jumps
w3 = walker(LAST + 10.5, LAST + 15.5, 0, 1.5, 0.4)
w4 = walker(LAST + 20.5, LAST + 16.5, 0, 1.5, 0.4)
wake(LAST + 6, w3, w4)
lv.on(LAST + 8, "Gold"); lv.on(LAST + 19, "Gold")

# ---- the wake zones -----------------------------------------------------------------------------
for i, (c, paths) in enumerate(WAKES, 1):
    lv.add("Wakes", {"name": "Wake %d" % i, "position": pos(c + 0.5, lv.surface(c) + 3),
                     "components": [{"type": "BoxCollider2D", "size": [1, 8], "isTrigger": True},
                                    {"type": "CheckPointActivited",
                                     "_listObjectActivited": [{"ref": p} for p in paths]}]})

lv.write()
