#!/usr/bin/env python3
# Writes assets/scenes/level_2_4.json: city 2's boss level. A run over city 2's objects (a lift
# over a pit, a fire trench, crates that only green breaks, a box green pushes to a wall, a saw
# on its beat, a crumbling run, a capacitor corridor, a pool, fire between stepping stones, a
# second lift, a ride) with three checkpoints and three stars leads under a stone arch into
# the howler's arena; the gate drops out of the arch behind the hero and the fight is the
# level's end: the howler's death finishes it, so the level has no flag. Run from the
# repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

P = "prefabs/"

lv = levelkit.BossLevel("Level 2-4", "level_2_4.json")


def point(x, y, speed, wait=0):
    return {"localTarget": [round(x, 2), round(y, 2)], "actionMove": "Fly", "speedMove": speed, "timeWait": wait}


def lift(name, x, y, points, kind="Loop"):
    # a platform on a path, dormant until its zone switches it on
    return lv.add("Platforms", {"name": name, "prefab": P + "platform_move.json", "position": pos(x, y),
                                "components": [{"type": "ObjectMovePath", "_stypeMove": kind,
                                                "_listPointMoveEditor": points}]})


def activation(name, c, targets):
    # the zone that switches its objects on as the hero passes it
    return lv.add("Activations", {"name": name, "position": pos(c + 0.5, lv.surface(c) + 1),
                                  "components": [{"type": "BoxCollider2D", "size": [1, 6], "offset": [0, 2],
                                                  "isTrigger": True},
                                                 {"type": "CheckPointActivited",
                                                  "_listObjectActivited": [{"ref": t} for t in targets]}]})


def fires(c0, w, floor):
    for c in range(c0, c0 + w):
        n = len(lv.groups.get("Fire", [])) + 1
        lv.add("Fire", {"name": "Fire %d" % n, "prefab": P + "trap_fire.json", "position": pos(c + 0.5, floor + 0.5)})


def saw(x, y, points):
    n = len(lv.groups.get("Saws", [])) + 1
    lv.add("Saws", {"name": "Saw %d" % n, "prefab": P + "trap_saw.json", "position": pos(x, y),
                    "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop", "_listPointMoveEditor": points}]})
    return "/Saws/Saw %d" % n


def ride(name, x, y, points):
    # a platform that moves only while a walker stands on it
    return lv.add("Platforms", {"name": name, "prefab": P + "platform_move_collision.json", "position": pos(x, y),
                                "components": [{"type": "ObjectMovePath", "_stypeMove": "Loop",
                                                "_listPointMoveEditor": points}]})


def crumbling(x, y, wait=2.0):
    n = len(lv.groups.get("Crumbling", [])) + 1
    return lv.add("Crumbling", {"name": "Crumble %d" % n, "prefab": P + "platform_flash.json", "position": pos(x, y),
                                "components": [{"type": "PlatformFlash", "_timeWaitFlash": wait}]})


def capacitor(x, h, rest, on):
    n = len(lv.groups.get("Capacitors", [])) + 1
    lv.add("Capacitors", {"name": "Capacitor %d" % n, "prefab": P + "trap_capacitor.json", "position": pos(x, h + 0.85),
                          "components": [{"type": "TrapCapacitor", "_damage": 30, "_timeWaitAttack": rest,
                                          "_timeAttack": on}]})
    return "/Capacitors/Capacitor %d" % n


def water(c0, w, h):
    # a pool over the pit c0 .. c0 + w - 1 between banks at h, its kill zone under it
    n = len(lv.groups.get("Water", [])) + 1
    x = c0 + w / 2
    lv.add("Water", {"name": "Water %d" % n, "prefab": P + "trap_water.json", "position": pos(x, h - 0.75),
                     "components": [{"type": "BoxCollider2D", "size": [w, 0.8], "offset": [0, -0.1]},
                                    {"type": "SpriteRenderer", "size": [w, 1]}]})
    lv.add("Water", {"name": "Deep %d" % n, "position": pos(x, h - 3.25), "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/tile_water.svg", "sortingOrder": 4, "drawMode": "Tiled",
         "size": [w, 3.9], "color": "#2470B0FF"}]})


def breakable(x, y):
    # only green breaks one, by walking into it
    n = len(lv.groups.get("Boxes", [])) + 1
    return lv.add("Boxes", {"name": "Crate %d" % n, "prefab": P + "box_break.json", "position": pos(x, y)})


def pushable(x, y):
    # only green pushes one
    return lv.add("Boxes", {"name": "Box", "prefab": P + "box_move_push.json", "position": pos(x, y)})


# ---- terrain --------------------------------------------------------------------------------
lv.flat(0, 12)           # 2-13 start: bullets
lv.pit(2)                # 14-15 a first hop
lv.flat(0, 8)            # 16-23 the lift's bank
LIFT = lv.width
lv.pit(8)                # 24-31 the lift's pit
CP1 = lv.width + 2
lv.flat(0, 8)            # 32-39 checkpoint 1
FIRE = lv.width
lv.flat(-1, 2)           # 40-41 the fire trench
lv.flat(0, 7)            # 42-48
TUNNEL = lv.width
lv.flat(0, 10)           # 49-58 the crates' tunnel under a low roof
YARD = lv.width
lv.flat(0, 12)           # 59-70 the box, the ledge of star 2
SAW = lv.width
lv.flat(0, 10)           # 71-80 the saw's beat
CP2 = lv.width + 2
lv.flat(0, 6)            # 81-86 checkpoint 2
CRUMBLE = lv.width
lv.pit(12)               # 87-98 the crumbling run: six platforms level with the banks
lv.flat(0, 5)            # 99-103
CORR = lv.width
lv.flat(0, 16)           # 104-119 the capacitor corridor under a low roof
lv.flat(0, 4)            # 120-123 health
POOL = lv.width
lv.pit(3)                # 124-126 a pool
lv.flat(0, 6)            # 127-132
STONES = lv.width
for i in range(3):       # 133-147 three fire trenches one deep between three-tile stepping stones
    lv.flat(-1, 3)
    if i < 2:
        lv.flat(0, 3)
lv.flat(0, 6)            # 148-153
LIFT2 = lv.width
lv.pit(10)               # 154-163 a second lift
lv.flat(0, 6)            # 164-169
RIDE = lv.width
lv.pit(10)               # 170-179 the ride's pit: it moves only under a walker
CP3 = lv.width + 2
lv.flat(0, 8)            # 180-187 checkpoint 3, health and bullets for the fight
GATE = lv.width          # 188 the arch the gate drops out of
lv.flat(0, 1)
ARENA0 = lv.width        # 189: the arena's floor runs to the right wall
lv.flat(0, 26)           # 189-214
ARENA1 = lv.width        # 215: the right wall starts here

# the tunnel: a low roof two clear above the floor, a wall on it up to the ceiling: no way over
lv.tiles_at(TUNNEL + 1, TUNNEL + 9, 3, "S")
for h in range(4, levelkit.TOP):
    lv.tiles_at(TUNNEL + 1, TUNNEL + 3, h, "S")
# the corridor's roof, two clear over the floor: no capacitor can be jumped
lv.tiles_at(CORR, CORR + 16, 3, "S")
# the yard's wall stops the box: the box makes a step up to it
lv.tiles_at(YARD + 9, YARD + 11, 1, "S")
# the arch: stone from 4 above the arena floor to the ceiling; the gate waits inside it
for h in range(5, levelkit.TOP):
    lv.tiles_at(GATE, GATE + 1, h, "S")

lv.checkpoint(CP1)
lv.checkpoint(CP2)
lv.checkpoint(CP3)
lv.flag(lv.width - 1)  # required by the kit, dropped by BossLevel

# ---- the run -------------------------------------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold")
lv.item("Star", 14.8, 1.8)                  # star 1 over the hop, on the jump
lv.on(18, "Gold"); lv.on(19, "Gold")
activation("Lift Zone", LIFT - 4, ["/Platforms/Lift"])
lift("Lift", LIFT + 1, -0.25, [point(0, 0, 2, 1), point(6, 0, 2, 1)])
lv.item("Gold", LIFT + 3, 0.8); lv.item("Gold", LIFT + 5, 0.8); lv.item("Gold", LIFT + 7, 0.8)   # on the ride
lv.on(CP1 + 3, "Gold"); lv.on(CP1 + 4, "Gold")
fires(FIRE, 2, -1)
lv.item("Gold", FIRE + 1.0, 2.0)            # over the fire, on the jump
lv.on(FIRE + 5, "Gold")
# the crates fill the tunnel's mouth: green walks through them, the others switch
breakable(TUNNEL + 1.5, 0.5)
breakable(TUNNEL + 2.5, 0.5)
lv.on(TUNNEL + 5, "Gold"); lv.on(TUNNEL + 6, "Gold")
breakable(TUNNEL + 8.5, 0.5)
# the yard: green pushes the box to the wall; star 2 hangs over the wall, a jump from the box's top
pushable(YARD + 3.5, 0.5)
lv.on(YARD + 2, "Gold")
lv.item("Star", YARD + 10.2, 2.8)           # star 2, high over the wall: off the way over
lv.on(YARD + 12 - 1, "Bullet")
# the saw walks its beat along the floor towards the hero: jump it as it comes
s1 = saw(SAW + 8.5, 0.5, [point(0, 0, 2.0, 0.5), point(-6, 0, 2.0, 0.5)])
activation("Saw Zone", SAW - 3, [s1])
lv.item("Gold", SAW + 4, 2.2)
# the crumbling run: a walker crumbles each platform as it walks off it (whole again 2 s later),
# so it keeps going; red's hover never touches them
for i in range(6):
    crumbling(CRUMBLE + 1 + 2 * i, -0.25)
for c in (CRUMBLE + 3, CRUMBLE + 6, CRUMBLE + 9):
    lv.item("Gold", c, 0.8)
# the corridor: two capacitors whose rhythms differ, switched on at checkpoint 2; the hero waits
# close before each for its discharge to end
caps = [capacitor(CORR + 4.5, 0, 3, 1), capacitor(CORR + 10.5, 0, 2, 1.5)]
activation("Corridor Zone", CP2, caps)
for c in (CORR + 7, CORR + 8, CORR + 13, CORR + 14):
    lv.on(c, "Gold")
lv.on(CORR + 18, "Hp")
water(POOL, 3, 0)
lv.item("Gold", POOL + 1.5, 2.2)            # over the pool, on the jump
# the stepping stones: a hop from each to the next over the fire
for i in range(3):
    fires(STONES + 6 * i, 3, -1)
lv.item("Gold", STONES + 1.5, 2.0); lv.item("Gold", STONES + 7.5, 2.0); lv.item("Gold", STONES + 13.5, 2.0)
lv.on(STONES + 16, "Hp")
activation("Lift 2 Zone", LIFT2 - 4, ["/Platforms/Lift 2"])
lift("Lift 2", LIFT2 + 1, -0.25, [point(0, 0, 1.5, 1), point(8, 0, 1.5, 1)])
lv.item("Gold", LIFT2 + 4, 0.8); lv.item("Gold", LIFT2 + 6, 0.8)
# the ride over the last pit: it waits at the near bank and carries a walker over
ride("Ride", RIDE + 1, -0.25, [point(0, 0, 2.0, 0.3), point(8, 0, 2.0, 1.5)])
for c in (RIDE + 3, RIDE + 5, RIDE + 7):
    lv.item("Gold", c, 0.8)
lv.on(CP3 + 1, "Hp")
lv.on(CP3 + 3, "Bullet"); lv.on(CP3 + 4, "Bullet")
lv.item("Star", CP3 + 4.6, 2.3)             # star 3, one jump above the last flat, before the arch

# ---- the arena -------------------------------------------------------------------------------
lv.arena(GATE, ARENA0, ARENA1, "BossHowler", 1.4)
lv.add("Arena", {"name": "BossHowler", "prefab": P + "boss_howler.json", "position": pos(ARENA1 - 5.5, 1.25),
                 "components": [{"type": "BossHowler", "_hp": 300, "_goldReward": 150,
                                 "_guiMapBoss": {"ref": "/BossHealth/Bar"},
                                 "_limitFly": {"ref": "/Arena/FlyBox"}}]})
# the bats keep to the arena's air, above a walking hero's head and under the ceiling of the view
lv.add("Arena", {"name": "FlyBox", "position": pos((ARENA0 + ARENA1) / 2, 2.8),
                 "components": [{"type": "LimitFlyEnemyBossHowler", "_sizeBox": [ARENA1 - ARENA0 - 4, 2.4],
                                 "_centerBox": [0, 0]}]})
lv.arena_drops(ARENA0, (5, 7))
lv.write(levelkit.boss_extras("sprites/boss_howler_health_back.svg"))
