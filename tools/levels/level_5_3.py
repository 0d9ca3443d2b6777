#!/usr/bin/env python3
# Writes assets/scenes/level_5_3.json: the quarry, city 5's last ordinary level before the
# burrower's arena. A walker on the start flat, a fog guarding an island between two pits,
# monkeys on ropes over the row of bombs whose chain alone breaks the super rock in a tunnel
# mouth, road rocks on the climb out of the pit floor, the big circle rolling down the quarry's
# slopes after the hero into a low tunnel with a walker in it, a blasting gallery whose timed
# bombs open its super rocks one after another, a crate tunnel with a box that green pushes to
# the foot of a wall, monkeys over two pits, a wide pit to a ledge a fog guards, and a last
# fuse whose chain opens the tunnel to the flag.
# Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.Level("Level 5-3", "level_5_3.json")
ROCK = "prefabs/trap_road_rock.json"
SUPER = "prefabs/trap_super_rock.json"
BOMB = "prefabs/trap_boom.json"
TIMER = "prefabs/trap_boom_timer.json"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 16)           # 2-17 start: bullets, the first walker
lv.pit(3)                # 18-20
lv.flat(0, 4)            # 21-24 the island a fog guards
lv.pit(3)                # 25-27
lv.flat(0, 12)           # 28-39 checkpoint 1
lv.flat(0, 22)           # 40-61 the ropes, the row of bombs, the super rock in the tunnel mouth
lv.flat(0, 10)           # 62-71 the tunnel, then out
lv.half_up(0)            # 72-73
lv.flat(1, 6)            # 74-79 the first road rock
lv.half_up(1)            # 80-81
lv.flat(2, 6)            # 82-87 the second road rock
lv.half_up(2)            # 88-89
lv.flat(3, 24)           # 90-113 checkpoint 2, the energy, the high ledge, the circle's shelf
SLOPES = lv.width
lv.half_dn(3)            # 114-115 the quarry's slopes the circle rolls down
lv.flat(2, 4)            # 116-119
lv.half_dn(2)            # 120-121
lv.flat(1, 4)            # 122-125
lv.half_dn(1)            # 126-127
TUNNEL = lv.width
lv.flat(0, 18)           # 128-145 the low tunnel, a walker in it
lv.pit(4)                # 146-149 the circle ends here
BANK = lv.width
lv.flat(0, 12)           # 150-161 checkpoint 3 lights the gallery's fuses
GALLERY = lv.width
lv.flat(0, 30)           # 162-191 the blasting gallery, then out
CRATES = lv.width
lv.flat(0, 8)            # 192-199 the crate tunnel: two crates, then the box
lv.flat(0, 7)            # 200-206 out of it: green pushes the box to the wall
WALL = lv.width
lv.flat(2, 16)           # 207-222 checkpoint 4 on the wall's top, a fog
lv.half_dn(2)            # 223-224
LAST = lv.width
lv.flat(1, 6)            # 225-230 the last walker
ROPES = lv.width
lv.pit(4)                # 231-234 a monkey on a rope over each of two pits
lv.flat(1, 5)            # 235-239
lv.pit(4)                # 240-243
CP5 = lv.width
lv.flat(1, 10)           # 244-253 checkpoint 5
lv.pit(5)                # 254-258 the wide pit: red's glide, blue's leap
LEDGE = lv.width
lv.flat(1, 5)            # 259-263 the ledge the last fog guards
lv.pit(3)                # 264-266
FUSE = lv.width
lv.flat(1, 16)           # 267-282 the last fuse, its chain, the super rock in the last tunnel
FLAG = lv.width
lv.flat(1, 14)           # 283-296 the flag

# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


def rock(name, x, prefab=ROCK):
    return lv.add("Explosives", {"name": name, "prefab": prefab, "position": pos(x, ground(x) + 0.75)})


# Bombs sit 0.4 over the ground with a circle of 0.36 so that red's shot from its hover meets
# them as the walkers' shots do (as in Level 3-3).
def bomb(name, x, prefab=BOMB, **fields):
    o = {"name": name, "prefab": prefab, "position": pos(x, ground(x) + 0.4),
         "components": [{"type": "CircleCollider2D", "radius": 0.36}]}
    if fields:
        o["components"].append(dict({"type": "TrapBoomTimer" if prefab == TIMER else "TrapBoom"}, **fields))
    return lv.add("Explosives", o)


def leg(x, y, action, speed, wait=0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": action, "speedMove": speed, "timeWait": wait}


def enemy(name, prefab, x, y, path=None):
    o = {"name": name, "prefab": "prefabs/" + prefab, "position": pos(x, y)}
    if path:
        o["components"] = [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": path}]
    return lv.add("Enemies", o)


def walker(name, x0, x1, speed=1.5, wait=0.4):
    h = ground(x0)
    return enemy(name, "enemy_move_land_no_attack.json", x0, h + 0.4,
                 [leg(0, 0, "Move", speed, wait), leg(x1 - x0, 0, "Move", speed, wait)])


def fog(name, x):
    return enemy(name, "enemy_fog.json", x, ground(x) + 0.33)


def climber(name, x, y0, y1, top, speed=1.5, wait_low=0.3, wait_high=1.0, start_high=False):
    """A monkey on a rope hanging from the shelf whose underside is at `top`, going from y0 up
    to y1 and back (or, started high, from y1 down and back)."""
    lv.add("Ropes", {"name": "Rope of " + name, "position": pos(x, (y0 - 0.3 + top) / 2), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/rope.svg", "drawMode": "Tiled",
         "size": [0.2, round(top - y0 + 0.3, 2)], "sortingOrder": 7}]})
    if start_high:
        return enemy(name, "enemy_monkey_climbing_rope.json", x, y1,
                     [leg(0, 0, "Fly", speed, wait_high), leg(0, y0 - y1, "Fly", speed, wait_low)])
    return enemy(name, "enemy_monkey_climbing_rope.json", x, y0,
                 [leg(0, 0, "Fly", speed, wait_low), leg(0, y1 - y0, "Fly", speed, wait_high)])


# A zone that wakes what it lists the first time a hero reaches it (enemies, traps, fuses).
def wake(name, c, paths):
    return lv.add("Wake", {"name": name, "position": pos(c + 0.5, ground(c) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


def crate(x, y):
    # only green breaks one, by walking into it
    n = len([o for o in lv.groups.get("Boxes", []) if o["name"].startswith("Crate")]) + 1
    return lv.add("Boxes", {"name": "Crate %d" % n, "prefab": "prefabs/box_break.json", "position": pos(x, y)})


def solid(c0, c1, h0, h1):
    # stone from the tile whose top is h0 up to the one whose top is h1
    for h in range(h0, h1 + 1):
        lv.tiles_at(c0, c1, h, "S")


# ---- A: the start flat and its walker ----------------------------------------------------------
lv.on(5, "Bullet")
lv.on(7, "Gold"); lv.on(8, "Gold")
wake("Wake Walker 1", 6, ["/Enemies/Walker 1"])
walker("Walker 1", 11.5, 16.5)
lv.on(13, "Gold"); lv.on(14, "Gold")

# ---- B: the island between two pits, a fog on it ------------------------------------------------
# The fog wanders its four tiles; shot from the near lip it cannot reach the hero, landed on
# beside it, it lashes.
wake("Wake Fog 1", 14, ["/Enemies/Fog 1"])
fog("Fog 1", 23)
lv.item("Gold", 19.5, 2.2)
lv.item("Star", 28.4, 2.3)                      # star 1, high on the second leap

# ---- C: checkpoint 1, the monkeys over the way to the row of bombs -------------------------------
# Two monkeys climb ropes hung from a stone shelf over the flat; a shot along the floor meets a
# monkey on its way down, so the player shoots the monkeys or passes under them as they wait at
# the top. Beyond, three bombs in a row lead to the super rock in the tunnel mouth: the first
# one's blast reaches only the second, the last one's the rock, and no shot breaks it.
lv.checkpoint(30)
lv.on(34, "Bullet")
lv.tiles_at(42, 51, 5, "S")
wake("Wake Climbers", 34, ["/Enemies/Climber 1", "/Enemies/Climber 2"])
climber("Climber 1", 44.5, 0.6, 3.4, 4)
climber("Climber 2", 48.5, 0.6, 3.4, 4, speed=1.2)
lv.on(46, "Gold"); lv.on(47, "Gold")
bomb("Chain 1", 53.5)
bomb("Chain 2", 55)
bomb("Chain 3", 56.5)
rock("Super Rock 1", 58.5, SUPER)
lv.tiles_at(58, 68, 3, "S")                      # the tunnel: the rock cannot be jumped
for c in (61, 62, 65, 66):
    lv.on(c, "Gold")

# ---- D: the climb out of the pit floor: a road rock on each step --------------------------------
rock("Road Rock 1", 78.5)
rock("Road Rock 2", 86.5)
lv.on(75, "Gold"); lv.on(76, "Gold"); lv.on(83, "Gold"); lv.on(84, "Gold")

# ---- E: checkpoint 2, the energy, the high ledge, the circle's chase down the slopes --------------
lv.checkpoint(91)
lv.on(92, "Energy")
lv.tiles_at(98, 101, 7, "P")                      # 4 over the flat: blue's energised air jump
lv.item("Star", 99.5, 7.9)                       # star 2, off the path
# The circle waits in plain view on a shelf over the flat's end and starts as the hero passes
# under it: it drops behind the hero and rolls after it down the three slopes into the low
# tunnel, where no one jumps over it, and falls into the pit at the tunnel's end. Its centre
# keeps 0.95 over the flats and 1.1 over the slopes' corners, clear of the ground.
SHELF = 106
lv.tiles_at(SHELF, SHELF + 5, 6, "S")
wake_circle = SHELF + 5
cx, cy = SHELF + 4, 6.95
ROLL = 3.6
PIT = TUNNEL + 18
track = [(cx, cy), (SHELF + 5.5, cy), (SHELF + 7.2, 3.95)]
for i, h in enumerate((3, 2, 1)):                # each slope two columns down by one, then a flat
    x0 = SLOPES + 6 * i
    track += [(x0 - 0.3, h + 0.95), (x0, h + 1.1), (x0 + 2, h + 0.1), (x0 + 2.3, h - 0.05)]
track += [(PIT + 1.5, 0.95), (PIT + 2, -1)]
lv.add("Circles", {"name": "Circle", "prefab": "prefabs/trap_big_circle.json", "position": pos(cx, cy),
                   "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
                                  {"type": "ObjectMovePath", "_listPointMoveEditor": [
                                      leg(x - cx, y - cy, "Fly", ROLL) for x, y in track]}]})
lv.tiles_at(TUNNEL + 2, PIT - 2, 4, "S")         # the low tunnel: roof 3 over the floor
wake("Wake Circle", wake_circle, ["/Circles/Circle", "/Enemies/Walker 2"])
walker("Walker 2", TUNNEL + 9.5, TUNNEL + 14.5, speed=1.2)
for c in (SLOPES + 2, SLOPES + 3, SLOPES + 8, SLOPES + 9, TUNNEL + 4, TUNNEL + 5, TUNNEL + 6):
    lv.on(c, "Gold")
lv.item("Gold", PIT + 1.5, 2.0)                      # on the leap over the pit

# ---- F: checkpoint 3 lights the gallery's fuses -----------------------------------------------------
# Under the gallery's low roof two timed bombs stand against super rocks that close it; the
# checkpoint lights both, the second later than the first, with a walker between them. A shot
# sets a fuse off at once.
lv.checkpoint(BANK + 2)
lv.on(BANK + 4, "Hp")
lv.on(BANK + 6, "Bullet")
G = GALLERY
lv.tiles_at(G, G + 26, 3, "S")
bomb("Fuse 1", G + 6.5, TIMER, _timeWaitExplosion=6)
rock("Super Rock 2", G + 8.5, SUPER)
wake("Wake Walker 3", BANK + 8, ["/Enemies/Walker 3"])
walker("Walker 3", G + 11.5, G + 15.5, speed=1.0)
bomb("Fuse 2", G + 18.5, TIMER, _timeWaitExplosion=12)
rock("Super Rock 3", G + 20.5, SUPER)
wake("Wake Fuses", BANK + 2, ["/Explosives/Fuse 1", "/Explosives/Fuse 2"])
for c in (G + 2, G + 3, G + 10, G + 16, G + 23, G + 24):
    lv.on(c, "Gold")

# ---- G: the crate tunnel and the box: green's way up the wall -----------------------------------
# Stone from 2 over the floor to the ceiling: two crates at the mouth that only green breaks by
# walking into them, then a box filling the tunnel that only green pushes, out to the foot of
# the two-tile wall, where it is the step up.
solid(CRATES, CRATES + 8, 3, 11)
crate(CRATES + 0.5, 0.5)
crate(CRATES + 1.5, 0.5)
lv.add("Boxes", {"name": "Box", "prefab": "prefabs/box_move_push.json", "position": pos(CRATES + 4.5, 0.5)})
lv.item("Star", CRATES + 3, 0.8)                 # star 3, behind the crates
lv.on(CRATES - 2, "Gold")
for c in (CRATES + 9, CRATES + 10, CRATES + 11):
    lv.on(c, "Gold")

# ---- H: checkpoint 4 on the wall's top, a fog, the last walker -------------------------------------
lv.checkpoint(WALL + 2)
lv.on(WALL + 4, "Hp")
lv.on(WALL + 6, "Bullet")
wake("Wake Fog 2", WALL + 4, ["/Enemies/Fog 2", "/Enemies/Walker 4"])
fog("Fog 2", WALL + 11.5)
walker("Walker 4", LAST + 1.5, LAST + 4.5, speed=1.2)
lv.on(WALL + 9, "Gold"); lv.on(WALL + 10, "Gold")

# ---- I: the monkeys over the pits ----------------------------------------------------------------
# Each rope hangs from a stone slab 4 over the lips (low enough to stay below the hero buttons);
# the monkey climbs from below the lips to just under the slab and waits there: the leap goes
# under it while it is up (or a shot from the lip takes it on its way down).
for i, c in enumerate((ROPES, ROPES + 9)):
    lv.tiles_at(c, c + 4, 6, "S")
    climber("Climber %d" % (i + 3), c + 2, 0.8, 4.5, 5, speed=1.6, wait_low=0.4, wait_high=1.4, start_high=i == 1)
wake("Wake Climbers 2", LAST, ["/Enemies/Climber 3", "/Enemies/Climber 4"])
lv.item("Gold", ROPES + 2, 2.6); lv.item("Gold", ROPES + 11, 2.6)

# ---- J: checkpoint 5, the wide pit to the ledge the last fog guards --------------------------------
lv.checkpoint(CP5 + 2)
lv.on(CP5 + 4, "Hp")
lv.on(CP5 + 6, "Bullet")
wake("Wake Fog 3", CP5 + 2, ["/Enemies/Fog 3"])
fog("Fog 3", LEDGE + 2.5)
for x, y in ((LEDGE - 3.5, 3.2), (LEDGE - 1.5, 3.4), (LEDGE + 0.5, 2.8)):  # on the glide's arc
    lv.item("Gold", x, y)
lv.item("Gold", FUSE - 1.5, 2.6)

# ---- K: the last fuse: landing lights it; its chain opens the last tunnel ----------------------------
# The fuse burns 4 s two bombs away from the super rock; a walker waits in the tunnel beyond
# and comes out when it opens.
wake("Wake Fuse 3", FUSE, ["/Explosives/Fuse 3", "/Enemies/Walker 5"])
bomb("Fuse 3", FUSE + 6.5, TIMER, _timeWaitExplosion=4)
bomb("Chain 4", FUSE + 8)
bomb("Chain 5", FUSE + 9.5)
rock("Super Rock 4", FUSE + 11.5, SUPER)
lv.tiles_at(FUSE + 11, FLAG + 2, 4, "S")
walker("Walker 5", FUSE + 13.5, FLAG + 1.5, speed=1.2)
lv.on(FUSE + 2, "Gold"); lv.on(FUSE + 3, "Gold")
lv.on(FLAG + 4, "Hp")
lv.on(FLAG + 6, "Gold"); lv.on(FLAG + 7, "Gold")
lv.flag(FLAG + 10)
lv.write()
