#!/usr/bin/env python3
# Writes assets/scenes/level_1_3.json. The terrain is a column profile; the level's shared
# furniture (managers, camera, music, roster, pools, UI) is taken from Level 1-2 so the three
# levels of the city stay alike. Run from the repository root; the JSON it writes is what ships.
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BASE = os.path.join(ROOT, "assets", "scenes", "level_1_2.json")
OUT = os.path.join(ROOT, "assets", "scenes", "level_1_3.json")
ROWS = 18
GROUND_ROW = 12  # the row whose top is y = 0 (origin y is -6)

# ---- terrain --------------------------------------------------------------------------------
# Each column: ("g", h) ground whose surface is at y = h; ("up", h) a slope from h to h + 1;
# ("dn", h) a slope from h to h - 1; ("ua"/"ub", h) half slopes h -> h + .5 -> h + 1;
# ("pit", 0) a pit with spikes and a kill zone.
cols = []


def flat(h, w):
    cols.extend([("g", h)] * w)


def pit(w):
    cols.extend([("pit", 0)] * w)


def up(h, n):
    for i in range(n):
        cols.append(("up", h + i))


def dn(h, n):
    for i in range(n):
        cols.append(("dn", h - i))


def half_up(h):
    cols.extend([("ua", h), ("ub", h)])


def half_dn(h):
    cols.extend([("dc", h), ("dd", h)])


WALL = 2
flat(0, WALL)            # 0-1 left wall
flat(0, 16)              # 2-17 start: a bullet, then a crate that a shot opens
half_up(0)               # 18-19
flat(1, 6)               # 20-25
pit(2)                   # 26-27 pit A
flat(1, 6)               # 28-33 the magnet
pit(4)                   # 34-37 the magnet pit: coins strung low over it
flat(1, 8)               # 38-45 checkpoint 1, the energy
flat(1, 12)              # 46-57 under the high ledge (blue's double jump)
half_up(1)               # 58-63 the long climb
half_up(2)
half_up(3)
flat(4, 2)               # 64-65
pit(3)                   # 66-68 pit on the height
flat(4, 4)               # 69-72
dn(4, 3)                 # 73-75 down to h1
flat(1, 10)              # 76-85 checkpoint 2, the healing pillar, health
pit(3)                   # 86-88
flat(1, 3)               # 89-91 stepping stone
pit(3)                   # 92-94
flat(1, 12)              # 95-106 the crate under the low roof (green's push), shield
half_up(1)               # 107-108
flat(2, 6)               # 109-114 checkpoint 3, power
pit(5)                   # 115-119 the wide pit: red's glide
flat(2, 4)               # 120-123
half_dn(2)               # 124-125
flat(1, 6)               # 126-131
pit(3)                   # 132-134 three pits between two small islands
flat(1, 4)               # 135-138
pit(3)                   # 139-141
flat(1, 4)               # 142-145
pit(3)                   # 146-148
flat(1, 7)               # 149-155 checkpoint 4
flat(2, 4)               # 156-159 the stone stair
flat(3, 4)               # 160-163
flat(4, 4)               # 164-167
pit(4)                   # 168-171 drop to the lower bank
flat(3, 3)               # 172-174
dn(3, 2)                 # 175-176
flat(1, 6)               # 177-182
half_up(1)               # 183-184
flat(2, 5)               # 185-189
half_dn(2)               # 190-191
flat(1, 4)               # 192-195
pit(22)                  # 196-217 the long pit round two floating platforms
flat(1, 6)               # 218-223 checkpoint 5
half_dn(1)               # 224-225 down into the hollow
flat(0, 6)               # 226-231
half_up(0)               # 232-233
half_up(1)               # 234-235
flat(2, 4)               # 236-239
pit(3)                   # 240-242
flat(2, 4)               # 243-246
half_dn(2)               # 247-248
flat(1, 8)               # 249-256 checkpoint 6; green takes over and walks into the crate
flat(2, 5)               # 257-261 green's stair: one-tile steps, each with a run-up
flat(3, 5)               # 262-266
flat(4, 6)               # 267-272 the top; red takes over
pit(4)                   # 273-276 chained pits on the height: red's glide
flat(4, 4)               # 277-280
pit(4)                   # 281-284
flat(4, 4)               # 285-288
pit(4)                   # 289-292
flat(4, 4)               # 293-296
dn(4, 3)                 # 297-299 down to the last flat
flat(1, 10)              # 300-309 a breather before the last flat
LAST = len(cols)
flat(1, 10)              # 310-319 the last star over the flat
flat(1, 8)               # 320-327 the flag
flat(1, WALL)            # 328-329 right wall
W = len(cols)

grid = [[" "] * W for _ in range(ROWS)]


def put(r, c, ch):
    if 0 <= r < ROWS:
        grid[r][c] = ch


def fill_from(r, c):
    for rr in range(r, ROWS):
        put(rr, c, "F")


# The height of a column's surface at its left (side 0) or right (side 1) border.
RISE = {"g": (0, 0), "up": (0, 1), "ua": (0, 0.5), "ub": (0.5, 1), "dn": (0, -1), "dc": (0, -0.5), "dd": (-0.5, -1)}


def border(col, side):
    kind, h = col
    return -99 if kind == "pit" else h + RISE[kind][side]


pits = []
for c, (kind, h) in enumerate(cols):
    if kind == "pit":
        put(14, c, "^")
        for rr in range(15, ROWS):
            put(rr, c, "f")
        if not pits or pits[-1][1] != c - 1:
            pits.append([c, c])
        else:
            pits[-1][1] = c
        continue
    top = GROUND_ROW - h
    if kind == "g":
        # an edge tile wherever the ground next to it is lower: a pit or the foot of a step
        ch = "T"
        if c > 0 and border(cols[c - 1], 1) < h:
            ch = "L"
        elif c + 1 < W and border(cols[c + 1], 0) < h:
            ch = "R"
        put(top, c, ch)
        fill_from(top + 1, c)
    elif kind in ("up", "ua", "ub"):
        put(top - 1, c, {"up": "/", "ua": "a", "ub": "b"}[kind])
        fill_from(top, c)
    elif kind in ("dn", "dc", "dd"):
        put(top, c, {"dn": "\\", "dc": "c", "dd": "d"}[kind])
        fill_from(top + 1, c)

# the walls at both ends
for c in list(range(WALL)) + list(range(W - WALL, W)):
    for r in range(1, ROWS):
        put(r, c, "F")
    put(1, c, "L" if c % 2 == 0 else "R")

# the high ledge over the energy run: only a double jump reaches it
for c in range(48, 51):
    put(GROUND_ROW - 4, c, "P")
# the floating platforms in the long pit, level with the banks: a platform higher up would sit
# behind the hero buttons just when the jump onto it has to be made
for c in list(range(200, 205)) + list(range(209, 214)):
    put(GROUND_ROW - 1, c, "P")
# the low roof over the crate: nothing jumps it, the crate must be opened
for c in range(97, 104):
    put(GROUND_ROW - 4, c, "S")

rows = ["".join(r) for r in grid]

# ---- objects --------------------------------------------------------------------------------
base = json.load(open(BASE))
objs = {o["name"]: o for o in base["objects"]}
scene = {"scene": "Level 1-3", "objects": []}


def pos(x, y):
    return [round(x, 2), round(y, 2)]


def singletons():
    o = copy.deepcopy(objs["Singletons"])
    lc = o["components"][0]
    lc["levelLoadingCurrent"] = "Level 1-3"
    lc["_levelInCity"] = ["Level 1-1", "Level 1-2", "Level 1-3"]
    return o


def background():
    o = copy.deepcopy(objs["Background"])
    mid = W / 2
    for ch, extra in zip(o["children"], (WALL * 40, WALL * 30)):
        ch["position"][0] = mid
        ch["components"][0]["size"][0] = round(W * 1.65 if ch["name"] == "Far" else W * 1.44, 1)
    return o


def ground():
    o = copy.deepcopy(objs["Ground"])
    o["components"][0]["rows"] = rows
    return o


# The walls' top: a ceiling there closes the level, out of the camera's reach.
CEILING = 11


def bounds():
    return {"name": "Bounds", "children": [
        {"name": "Ceiling", "layer": "Ground", "position": pos(W / 2, CEILING + 0.5),
         "components": [{"type": "BoxCollider2D", "size": [W, 1]}]}]}


def kill_zones():
    ch = []
    for i, (a, b) in enumerate(pits, 1):
        w = b - a + 1
        ch.append({"name": "KillZone %d" % i, "position": pos(a + w / 2, -2.7),
                   "components": [{"type": "BoxCollider2D", "size": [w, 0.6000000000000001]},
                                  {"type": "TrapDie"}]})
    return {"name": "Traps", "children": ch}


def surface(c):
    kind, h = cols[c]
    return h


def checkpoints():
    ch = []
    for i, c in enumerate(CHECKPOINTS, 1):
        p = pos(c + 0.5, surface(c) + 1)
        ch.append({"name": "Post %d" % i, "position": p,
                   "components": [{"type": "SpriteRenderer", "sprite": "sprites/checkpoint_active.svg",
                                   "sortingOrder": 1}]})
        ch.append({"name": "Revival %d" % i, "position": p,
                   "components": [{"type": "BoxCollider2D", "size": [1, 6], "offset": [0, 2], "isTrigger": True},
                                  {"type": "LocaltionRevivalHero"}],
                   "children": [{"name": "Post", "components": [
                       {"type": "SpriteRenderer", "sprite": "sprites/checkpoint_inactive.svg", "sortingOrder": 2}]}]})
    fx = FLAG + 0.5
    ch.append({"name": "Flag", "position": pos(fx, surface(FLAG) + 1.5),
               "components": [{"type": "SpriteRenderer", "sprite": "sprites/finish_flag.svg", "sortingOrder": 1}]})
    # from the flag to the right wall and from the ground to the ceiling: no hero gets past it
    fy = surface(FLAG) + 2
    inner = W - WALL
    ch.append({"name": "FinishLine", "tag": "Finish", "position": pos(fx, fy),
               "components": [{"type": "BoxCollider2D", "size": [round(inner - (fx - 0.5), 2), round(CEILING - surface(FLAG), 2)],
                               "offset": [round((fx - 0.5 + inner) / 2 - fx, 2), round((surface(FLAG) + CEILING) / 2 - fy, 2)],
                               "isTrigger": True},
                              {"type": "CheckPointFinishGame"}]})
    return {"name": "CheckPoints", "children": ch}


CHECKPOINTS = [40, 78, 110, 151, 220, 251]
FLAG = LAST + 14

KIND = {
    "Gold": ("items_gold.json", "ItemsGold", "_goldPluss", 5),
    "Bullet": ("items_bullet.json", "ItemsBullet", "_bulletPluss", 5),
    "Hp": ("items_hp.json", "ItemsHp", "hpPluss", 30),
    "Magnet": ("items_magnet.json", "ItemsMagnet", "_timeEffect", 10),
    "Energy": ("items_energy.json", "ItemsEnergy", "_timeEffect", 10),
    "Shield": ("items_shield.json", "ItemsShield", "_timeEffect", 10),
    "Power": ("items_power.json", "ItemsPower", "_timeEffect", 10),
    "Star": ("items_star.json", None, None, None),
}
counts = {}
pickups = []


def item(kind, x, y):
    counts[kind] = counts.get(kind, 0) + 1
    prefab, comp, field, value = KIND[kind]
    o = {"name": "%s %d" % (kind, counts[kind]), "prefab": "prefabs/" + prefab, "position": pos(x, y)}
    if comp:
        o["components"] = [{"type": comp, field: value}]
    pickups.append(o)


def on(c, kind, dy=0.8, dx=0.5):
    item(kind, c + dx, surface(c) + dy)


# start: bullets before the crate
on(6, "Bullet")
on(8, "Gold"); on(9, "Gold")
# the rise
on(22, "Gold", 0.8); on(23, "Gold", 0.8)
on(27, "Gold", 2.4, 0.0)                       # over pit A, on the jump
on(31, "Magnet", 1.5)
for x in (34.6, 35.6, 36.6, 37.6):             # strung low over the magnet pit, out of reach
    item("Gold", x, 0.45)
on(44, "Energy", 0.8)
item("Star", 49.5, 4.9)                        # the high star on the ledge: blue's double jump
on(53, "Gold"); on(54, "Gold")
on(64, "Gold"); on(65, "Gold")
item("Star", 67.5, 6.3)                        # over the pit on the height
on(80, "Hp", 0.8)
item("Bullet", 90.5, 4.3)                       # over the stepping stone, on a long jump's arc
on(111, "Shield")
on(105, "Gold"); on(106, "Gold")
on(113, "Power")
item("Gold", 116.5, 4.3); item("Gold", 118.5, 4.3)
on(128, "Gold"); on(129, "Gold")
item("Gold", 136.5, 2.6); item("Gold", 143.5, 2.6)    # over the islands
on(150, "Hp")
on(157, "Gold"); on(161, "Gold"); on(165, "Gold")
item("Gold", 169.3, 5.9); item("Gold", 170.9, 6.1)     # down the drop
on(179, "Bullet")
on(187, "Gold"); on(188, "Gold")
item("Gold", 198.5, 3.1); item("Gold", 207.5, 3.1); item("Gold", 216.5, 3.1)  # on the leaps
on(228, "Hp"); on(229, "Gold"); on(230, "Gold")
on(237, "Gold"); item("Gold", 243.7, 3.8)
on(259, "Gold"); on(260, "Gold")              # green's stair
on(264, "Gold"); on(265, "Gold")
on(269, "Gold"); on(270, "Gold")
for x in (274.5, 282.5, 290.5):                # over the chained pits, on the glides' arcs
    item("Gold", x, 5.5)
    item("Gold", x + 1, 5.9)
on(301, "Gold"); on(305, "Gold"); on(306, "Gold")
on(LAST + 3, "Gold"); on(LAST + 4, "Gold")
item("Star", LAST + 6.5, 3.2)                  # the last star, one jump above the flat

containers = [
    {"name": "Crate 1", "prefab": "prefabs/trap_contain_items.json", "position": pos(13.5, 0.5),
     "children": [{"name": "PointItemsAppear", "position": [0, 0.7]}]},
    {"name": "Crate 2", "prefab": "prefabs/trap_contain_items.json", "position": pos(100.5, 1.5),
     "components": [{"type": "TrapContainItems", "_itemsContain": {"template": "prefabs/items_bullet.json"}}],
     "children": [{"name": "PointItemsAppear", "position": [0, 0.7]}]},
    {"name": "Crate 3", "prefab": "prefabs/trap_contain_items.json", "position": pos(254.5, 1.5),
     "children": [{"name": "PointItemsAppear", "position": [0, 0.7]}]},
]
pillar = {"name": "Pillar 1", "prefab": "prefabs/pillar_healing.json", "position": pos(82.5, 2.0)}


def player_manager():
    o = copy.deepcopy(objs["PlayerManager"])
    for ch in o["children"]:
        if ch["name"] == "LimitCamera":
            ch["position"] = pos(W / 2, 3.55)
            ch["components"][0]["size"] = [round(W - 17.8, 2), 3.9]
    return o


for name in ("Singletons",):
    scene["objects"].append(singletons())
for name in ("GameLevelManager", "Music", "Main Camera"):
    scene["objects"].append(copy.deepcopy(objs[name]))
scene["objects"].append(background())
scene["objects"].append(ground())
scene["objects"].append(bounds())
scene["objects"].append(kill_zones())
scene["objects"].append(checkpoints())
scene["objects"].append({"name": "Pickups", "children": pickups})
scene["objects"].append({"name": "Crates", "children": containers})
scene["objects"].append({"name": "Pillars", "children": [pillar]})
scene["objects"].append(player_manager())
for name in ("PoolBulletHero", "PoolEffectGameSystem", "UI"):
    scene["objects"].append(copy.deepcopy(objs[name]))

with open(OUT, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print("\n".join("%2d %s" % (i, r) for i, r in enumerate(rows)))
print("width", W, "pits", pits)
