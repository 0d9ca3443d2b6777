#!/usr/bin/env python3
# Writes assets/scenes/level_1_4.json: city 1's boss level. A run of pits, slopes and crates
# (four checkpoints, three stars, a high road, a crate under a low roof, a stair to a height
# with pits) leads under a stone arch into the ninja's arena; the gate drops
# out of the arch behind the hero and the fight is the level's end: the ninja's death finishes
# it, so the level has no flag. Run from the repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos


lv = levelkit.BossLevel("Level 1-4", "level_1_4.json")
lv.flat(0, 14)           # 2-15 start: bullets, then a crate a shot opens
lv.half_up(0)            # 16-17
lv.flat(1, 6)            # 18-23
lv.pit(2)                # 24-25 star 1 over the pit, on the jump
lv.flat(1, 8)            # 26-33
lv.half_up(1)            # 34-35
lv.flat(2, 6)            # 36-41
lv.pit(3)                # 42-44
lv.flat(2, 10)           # 45-54 checkpoint 1
lv.flat(3, 3)            # 55-57 up the hill: the high road starts on its top
lv.flat(4, 3)            # 58-60
lv.flat(2, 8)            # 61-68 down again, under the high road's platform
lv.pit(3)                # 69-71
lv.flat(2, 3)            # 72-74
lv.half_dn(2)            # 75-76
lv.flat(1, 10)           # 77-86
lv.half_up(1)            # 87-88 the climb to the heights
lv.flat(2, 4)            # 89-92
lv.half_up(2)            # 93-94
lv.flat(3, 5)            # 95-99
lv.pit(3)                # 100-102 three pits on the height, two islands between
lv.flat(3, 4)            # 103-106
lv.pit(4)                # 107-110
lv.flat(3, 4)            # 111-114
lv.pit(3)                # 115-117
lv.flat(3, 5)            # 118-122 checkpoint 2
lv.half_dn(3)            # 123-124 down into the valley
ROOF = lv.width
lv.flat(2, 12)           # 125-136 a crate under a low roof: nothing jumps it, a shot opens it
lv.pit(3)                # 137-139 two pits round a stepping stone
lv.flat(2, 4)            # 140-143
lv.pit(3)                # 144-146
lv.flat(2, 6)            # 147-152 checkpoint 3, health
STAIR = lv.width
lv.flat(3, 4)            # 153-156 a stair of one-tile steps four wide (green's run-up)
lv.flat(4, 4)            # 157-160
lv.flat(5, 4)            # 161-164
lv.pit(4)                # 165-168 three pits on the top, four-tile islands between
lv.flat(5, 4)            # 169-172
lv.pit(4)                # 173-176
lv.flat(5, 4)            # 177-180
lv.pit(4)                # 181-184
lv.flat(5, 6)            # 185-190
lv.dn(5, 2)              # 191-192
lv.flat(3, 10)           # 193-202 a crate on the flat, shot open
D = lv.width - 123       # the columns this stretch added: everything after it moves on by D
lv.dn(3, 2)              # down to the last flat
lv.flat(1, 10)           # a crate holding bullets, shot open
lv.pit(4)                # the last pit: red's glide, blue's leap
lv.flat(1, 6)            # checkpoint 4, health and bullets for the fight
lv.half_dn(1)
lv.flat(0, 6)
GATE = lv.width          # the arch the gate drops out of
lv.flat(0, 1)
ARENA0 = lv.width        # the arena's floor runs to the right wall
lv.flat(0, 26)
ARENA1 = lv.width        # the right wall starts here

# the high road: a platform one above the hill's top, a leap away from it; the low road walks
# under it (two clear above the ground) and leaves it two tiles before the pit
lv.tiles_at(64, 67, 5)
# the valley's low roof, two clear over the floor, over the crate
lv.tiles_at(ROOF + 3, ROOF + 10, 5, "S")
# the arch: stone from 4 above the arena floor to the ceiling; the gate waits inside it
for h in range(5, levelkit.TOP):
    lv.tiles_at(GATE, GATE + 1, h, "S")

lv.checkpoint(47)
lv.checkpoint(120)
lv.checkpoint(149)
lv.checkpoint(141 + D)
lv.flag(lv.width - 1)  # required by the kit, dropped by BossLevel

# ---- pickups ---------------------------------------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(9, "Gold"); lv.on(10, "Gold")
lv.crate(13.5, 0.5)
lv.on(20, "Gold"); lv.on(21, "Gold")
lv.item("Star", 25.0, 3.0)                 # over the first pit, on the jump
lv.on(29, "Gold"); lv.on(30, "Gold")
lv.on(38, "Gold"); lv.on(39, "Gold")
lv.item("Gold", 43.5, 4.3)
lv.on(51, "Gold"); lv.on(52, "Gold")
lv.item("Gold", 56.0, 4.3); lv.item("Gold", 59.2, 5.7)   # up the hill, on the jumps
lv.item("Gold", 61.0, 6.6); lv.item("Gold", 62.6, 7.2)   # the leap to the high road
lv.item("Star", 66.3, 5.8)                 # the high road's end: off the obvious path
lv.on(62, "Gold"); lv.on(63, "Gold")
lv.item("Gold", 70.5, 3.6)
lv.on(73, "Bullet")
lv.on(80, "Gold"); lv.on(81, "Gold")
lv.on(90, "Gold"); lv.on(91, "Gold")
lv.on(97, "Gold"); lv.on(98, "Gold")
for x, y in ((101.5, 5.0), (109.0, 5.0), (117.5, 4.9)):   # over the pits on the height, on the leaps' arcs
    lv.item("Gold", x, y)
lv.item("Bullet", 104.5, 5.0)             # on the leap from the first island
lv.item("Gold", 120.1, 5.2); lv.on(121, "Gold")
lv.on(ROOF + 1, "Bullet")
lv.crate(ROOF + 6.5, 2.5, "items_gold.json")   # under the roof: shot open, its coin kept
lv.on(ROOF + 8, "Gold"); lv.on(ROOF + 9, "Gold")
lv.item("Gold", 138.5, 4.3); lv.item("Gold", 145.5, 4.3)   # over the pits, on the jumps
lv.on(150, "Hp")
lv.on(STAIR + 2, "Gold")
lv.item("Gold", STAIR + 6.5, 5.4); lv.item("Gold", STAIR + 10.5, 6.9)   # on the jumps up the stair
lv.item("Gold", 167.0, 8.5); lv.item("Gold", 175.0, 8.0); lv.item("Gold", 183.0, 7.3)   # over the pits on the top
lv.on(187, "Gold"); lv.on(188, "Gold")
lv.on(194, "Bullet")
lv.crate(199.5, 3.5, "items_gold.json")
lv.on(201, "Gold")
lv.crate(130.5 + D, 1.5, "items_bullet.json")
lv.on(132 + D, "Gold"); lv.on(133 + D, "Gold")
lv.item("Gold", 136.5 + D, 3.3); lv.item("Gold", 137.5 + D, 3.3)
lv.on(142 + D, "Hp")
lv.item("Star", 149.5 + D, 2.4)            # one jump above the last flat, before the arch
lv.item("Bullet", 151.3 + D, 2.6)         # on the way down from the star

# ---- the arena -------------------------------------------------------------------------------
lv.arena(GATE, ARENA0, ARENA1, "BossNinja", 1.2)
lv.add("Arena", {"name": "BossNinja", "prefab": "prefabs/boss_ninja.json", "position": pos(ARENA1 - 5.5, 1.2),
                 "components": [{"type": "BossNinja", "_hp": 200, "_goldReward": 100,
                                 "_timeWaitAttack": 0.8, "_timeWaitNextStatus": [1.5, 2.5],
                                 "_guiMapBoss": {"ref": "/BossHealth/Bar"}}]})
lv.arena_drops(ARENA0, (6, 8))
lv.write(levelkit.boss_extras())
