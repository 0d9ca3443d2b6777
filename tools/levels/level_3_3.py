#!/usr/bin/env python3
# Writes assets/scenes/level_3_3.json: the last ordinary level of city 3, explosives and rocks
# among the city's enemies. Every rock and bomb stands in plain view before it matters: a rock
# in a tunnel that a shot opens, a singer guarding a rock with a bomb beside it, a row of three
# bombs leading to a super rock, a bridge of road rocks with a timed bomb on it that its
# checkpoint lights, and a chain climbing to the super rock that shuts the high road.
# Run from the repository root; the JSON it writes is what ships.
import levelkit

lv = levelkit.Level("Level 3-3", "level_3_3.json")
ROCK = "prefabs/trap_road_rock.json"
SUPER = "prefabs/trap_super_rock.json"
BOMB = "prefabs/trap_boom.json"
TIMER = "prefabs/trap_boom_timer.json"

# ---- terrain: column ranges in the comments --------------------------------------------------
lv.flat(0, 22)           # 2-23 start: bullets, then the road rock in the first tunnel
lv.half_up(0)            # 24-25
lv.flat(1, 18)           # 26-43 the lizard's walk
lv.pit(3)                # 44-46
lv.flat(1, 30)           # 47-76 checkpoint 1; the singer by the bomb and its rock; the row of bombs
lv.flat(1, 12)           # 77-88 the super rock's tunnel
lv.pit(3)                # 89-91
lv.flat(1, 10)           # 92-101 checkpoint 2, which lights the bridge's fuse
lv.pit(10)               # 102-111 the rock bridge
lv.flat(1, 20)           # 112-131 the fogs
lv.half_up(1)            # 132-133
lv.flat(2, 12)           # 134-145 checkpoint 3
lv.flat(3, 4)            # 146-149 the stair up to the plateau
lv.flat(4, 4)            # 150-153
lv.flat(5, 4)            # 154-157
lv.flat(6, 12)           # 158-169 the plateau: three bombs to the hatch, the star room under it
lv.flat(0, 14)           # 170-183 down on the low ground: the singer pair
lv.flat(0, 24)           # 184-207 checkpoint 4, which lights the fuse by the third super rock
lv.pit(3)                # 208-210
lv.flat(0, 4)            # 211-214 an island with a fog on it
lv.pit(3)                # 215-217
lv.flat(0, 16)           # 218-233 the crate under the low roof, the energy
lv.flat(0, 12)           # 234-245 the high ledge (blue's double jump)
lv.flat(0, 14)           # 246-259 checkpoint 5, the second lizard
lv.flat(0, 14)           # 260-273 the last tunnel: a road rock, a bomb behind it, a super rock
lv.flat(0, 12)           # 274-285 a fog and a singer out of the tunnel
lv.flat(0, 6)            # 286-291
lv.pit(5)                # 292-296 the wide pit: red's glide, blue's leap
lv.flat(0, 8)            # 297-304 the singer by the last bomb and its rock
lv.flat(0, 12)           # 305-316 the flag

# ---- helpers ---------------------------------------------------------------------------------
def ground(x):
    return lv.surface(int(x))


def rock(name, x, prefab=ROCK, y=None):
    return lv.add("Explosives", {"name": name, "prefab": prefab,
                            "position": levelkit.pos(x, (ground(x) if y is None else y) + 0.75)})


# Bombs sit a little higher, with a slightly larger circle than the template's, so that the
# red hero's shot (from its hover, 0.73 over the ground) meets a bomb on the ground as the
# walkers' shots do; the template's circle tops out at 0.6 and red's shot passes over it.
def bomb(name, x, y=None, prefab=BOMB, **fields):
    o = {"name": name, "prefab": prefab, "position": levelkit.pos(x, (ground(x) if y is None else y) + 0.4),
         "components": [{"type": "CircleCollider2D", "radius": 0.36}]}
    if fields:
        o["components"].append(dict({"type": "TrapBoomTimer" if prefab == TIMER else "TrapBoom"}, **fields))
    return lv.add("Explosives", o)


def enemy(name, prefab, x, dy, **component):
    o = {"name": name, "prefab": "prefabs/" + prefab, "position": levelkit.pos(x, ground(x) + dy)}
    if component:
        o["components"] = [component]
    return lv.add("Enemies", o)


def lizard(name, x, walk):
    return enemy(name, "enemy_lizard.json", x, 0.36, type="ObjectMovePath", _stypeMove="Loop", _listPointMoveEditor=[
        {"localTarget": [0, 0], "actionMove": "Move", "speedMove": 1, "timeWait": 0.6},
        {"localTarget": [walk, 0], "actionMove": "Move", "speedMove": 1, "timeWait": 0.6}])


# A zone that wakes what it lists the first time a hero reaches it (enemies, timed fuses).
def wake(name, x, paths):
    return lv.add("Wake", {"name": name, "position": levelkit.pos(x + 0.5, ground(x) + 3),
                           "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": p} for p in paths]}]})


# ---- A: the first tunnel, a road rock a shot opens -------------------------------------------
lv.on(6, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold")
lv.tiles_at(15, 22, 3, "S")                      # the tunnel's roof, too low to jump the rock
rock("Road Rock 1", 18.5)

# ---- B: the lizard's walk --------------------------------------------------------------------
wake("Wake Lizard", 22, ["/Enemies/Lizard 1"])
lizard("Lizard 1", 33.5, 6)
lv.on(28, "Gold"); lv.on(29, "Gold")
lv.on(41, "Bullet")
lv.item("Gold", 45.5, 3.2)                       # over the pit, on the jump

# ---- C: checkpoint 1, the singer guarding a rock, a bomb beside it ------------------------------
lv.checkpoint(49)
wake("Wake Singer 1", 49, ["/Enemies/Singer 1"])
enemy("Singer 1", "enemy_singer.json", 57.5, 0.54)
bomb("Bomb 1", 59.5)
rock("Road Rock 2", 60.5)
lv.on(63, "Gold"); lv.on(64, "Gold")

# ---- D: the row of three bombs, the super rock in the tunnel mouth ---------------------------
lv.on(66, "Bullet")
bomb("Chain A1", 72.5)
bomb("Chain A2", 74)
bomb("Chain A3", 75.5)
rock("Super Rock 1", 77.5, SUPER)
lv.tiles_at(77, 87, 4, "S")                      # the tunnel: the rock cannot be jumped
lv.on(80, "Gold"); lv.on(81, "Gold"); lv.on(84, "Gold"); lv.on(85, "Gold")
lv.item("Star", 90.5, 3.4)                       # star 1, over the pit past the tunnel

# ---- E: checkpoint 2 lights the fuse of the bomb on the rock bridge --------------------------
lv.checkpoint(94)
wake("Wake Bridge", 94, ["/Explosives/Bridge Timer"])
for i, x in enumerate(range(102, 112), 1):
    rock("Bridge %d" % i, x + 0.5, y=-0.5)       # their tops level with the banks
bomb("Bridge Timer", 108.5, y=1, prefab=TIMER, _timeWaitExplosion=6.5, _rangeDamage=1.3)
lv.on(97, "Gold"); lv.on(98, "Gold")
lv.item("Gold", 104.5, 1.8); lv.item("Gold", 106.5, 1.8)

# ---- F: the fogs ---------------------------------------------------------------------------
wake("Wake Fogs", 112, ["/Enemies/Fog 1", "/Enemies/Fog 2"])
enemy("Fog 1", "enemy_fog.json", 120.5, 0.33)
enemy("Fog 2", "enemy_fog.json", 127.5, 0.33)
lv.on(116, "Bullet")
lv.on(123, "Gold"); lv.on(124, "Gold")

# ---- G: checkpoint 3, the hatch in the plateau only a chain opens ----------------------------
lv.checkpoint(136)
lv.on(138, "Hp")
lv.on(140, "Bullet")
lv.on(151, "Gold"); lv.item("Gold", 155.8, 6.8)
# Under the plateau a room (floor 3, 2 high) holds star 2. Its only way in is a one-tile shaft
# plugged by a super rock, flush with the plateau; its way out is an opening in the plateau's
# face, three over the low ground, which no jump reaches from below. Three bombs in a row lead
# to the plug: only the last one's blast reaches it.
for h in (4, 5):
    lv.tiles_at(163, 170, h, " ")
lv.tiles_at(165, 166, 6, " ")                    # the shaft
bomb("Chain B1", 161.5)
bomb("Chain B2", 163)
bomb("Chain B3", 164.5)
rock("Super Rock 2", 165.5, SUPER, y=4.5)
lv.item("Star", 167.5, 3.6)                      # star 2, in the room
lv.item("Gold", 166.5, 3.6); lv.item("Gold", 168.5, 3.6)

# ---- H: two singers on the low ground ---------------------------------------------------------
wake("Wake Singers", 170, ["/Enemies/Singer 2", "/Enemies/Singer 3"])
enemy("Singer 2", "enemy_singer.json", 176.5, 0.54)
enemy("Singer 3", "enemy_singer.json", 180.5, 0.54)
lv.on(173, "Bullet")

# ---- I: checkpoint 4 lights a fuse beside the super rock that shuts the tunnel: stand back ----
lv.checkpoint(186)
wake("Wake Tunnel", 186, ["/Explosives/Tunnel Timer", "/Enemies/Fog 3"])
lv.on(188, "Hp"); lv.on(190, "Gold"); lv.on(191, "Gold")
# The fuse sits on the roof's lip over the rock, above the hero buttons where a hero walking up
# sees it burn; its blast reaches a little further than the template's to take the rock below.
bomb("Tunnel Timer", 199.2, y=3, prefab=TIMER, _timeWaitExplosion=5, _rangeDamage=2.2)
rock("Super Rock 3", 199.5, SUPER)
lv.tiles_at(199, 207, 3, "S")                    # the tunnel's roof
lv.on(201, "Gold"); lv.on(202, "Gold"); lv.on(204, "Gold"); lv.on(205, "Gold")

# ---- J: the island, the crate under the low roof, the energy and the high ledge --------------
lv.item("Gold", 209.5, 2.2)
enemy("Fog 3", "enemy_fog.json", 212.5, 0.33)
lv.item("Gold", 216.5, 2.2)
lv.tiles_at(221, 228, 3, "S")                    # the low roof: the crate must be opened
lv.crate(224.5, 0.5, holds="items_bullet.json")
lv.on(226, "Gold"); lv.on(227, "Gold")
lv.on(231, "Energy")
lv.tiles_at(237, 240, 4, "P")                    # the high ledge: only blue's air jump reaches it
lv.item("Star", 238.5, 4.9)                      # star 3
lv.on(243, "Gold"); lv.on(244, "Gold")

# ---- K: checkpoint 5, a lizard, then the last tunnel: a shot for the road rock, a second for
# the bomb it hid, whose blast breaks the super rock behind ---------------------------------
lv.checkpoint(247)
wake("Wake Lizard 2", 247, ["/Enemies/Lizard 2"])
lizard("Lizard 2", 253.5, 4)
lv.on(249, "Bullet")
lv.tiles_at(262, 272, 3, "S")                    # the last tunnel's roof
rock("Road Rock 3", 263.5)
bomb("Bomb 2", 265)
rock("Super Rock 4", 266.5, SUPER)
lv.on(268, "Gold"); lv.on(269, "Gold"); lv.on(270, "Gold")

# ---- L: the last pair out of the tunnel, the flag ---------------------------------------------
wake("Wake Last", 270, ["/Enemies/Fog 4", "/Enemies/Singer 4"])
enemy("Fog 4", "enemy_fog.json", 278.5, 0.33)
enemy("Singer 4", "enemy_singer.json", 283.5, 0.54)
lv.on(276, "Gold"); lv.on(277, "Gold")
lv.on(287, "Gold"); lv.on(288, "Gold")
for x, y in ((292.5, 2.2), (294.5, 2.3), (296.5, 1.6)):  # on the glide's arc
    lv.item("Gold", x, y)
wake("Wake Singer 5", 288, ["/Enemies/Singer 5"])
enemy("Singer 5", "enemy_singer.json", 300.5, 0.54)
bomb("Bomb 3", 302.5)
rock("Road Rock 4", 303.5)
lv.on(306, "Hp")
lv.on(308, "Gold"); lv.on(309, "Gold")
lv.flag(311)
lv.write()
