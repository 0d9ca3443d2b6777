#!/usr/bin/env python3
# Writes assets/scenes/level_3_2.json: the fog creatures' level. Fogs patrol the slopes, a
# pack of them waits behind the first checkpoint, one stops at the lip of a gap so the hero can
# shoot it across, one leaps up at a hero on the ledge above it; walkers, flyers, a lizard and
# bats fill in between. Run from the repository root; the JSON it writes is what ships.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402

lv = levelkit.Level("Level 3-2", "level_3_2.json")

# ---- terrain (columns from 2; the left wall is 0-1) ------------------------------------------
lv.flat(0, 14)           # 2-15 start: bullets, a walker to shoot
lv.half_up(0)            # 16-19 the first slope, a fog patrolling it
lv.half_up(1)
lv.flat(2, 2)            # 20-21 a landing: slopes are short, a walk up one keeps its pace
lv.half_up(2)            # 22-23
lv.flat(3, 4)            # 24-27 the top, star 1 one jump above
lv.half_dn(3)            # 28-29
lv.flat(2, 2)            # 30-31
lv.half_dn(2)            # 32-35 the slope down, a second fog on it
lv.half_dn(1)
lv.flat(0, 4)            # 36-39
lv.flat(0, 20)           # 40-59 checkpoint 1 (41), the pack's arena
lv.half_up(0)            # 60-61
lv.flat(1, 8)            # 62-69 bullets; the lip of the gap
lv.pit(2)                # 70-71 the gap: a bat over it, star 2 on the leap
lv.flat(1, 12)           # 72-83 the fog that stops at the lip
lv.half_up(1)            # 84-85
lv.flat(2, 10)           # 86-95 checkpoint 2 (87); the ledge
lv.flat(1, 12)           # 96-107 below the ledge: the fog that leaps
lv.flat(1, 6)            # 108-113 health
lv.pit(3)                # 114-116 a pit under a flyer
lv.flat(1, 14)           # 117-130 the lizard's walk; the energy
lv.flat(1, 12)           # 131-142 under the high ledge (star 3)
lv.half_up(1)            # 143-144
lv.flat(2, 8)            # 145-152 checkpoint 3 (146)
lv.half_dn(2)            # 153-156 the valley: a fog on each side
lv.half_dn(1)
lv.flat(0, 6)            # 157-162 its floor, a bat over it
lv.half_up(0)            # 163-166
lv.half_up(1)
lv.flat(2, 8)            # 167-174 a walker and a flyer
lv.pit(3)                # 175-177
lv.flat(2, 8)            # 178-185 the last fogs
lv.half_dn(2)            # 186-187
lv.flat(1, 8)            # 188-195 health, checkpoint 4 (192), bullets
lv.flat(1, 16)           # 196-211 the second pack
lv.half_dn(1)            # 212-213
lv.flat(0, 12)           # 214-225 a lizard's walk under a bat
lv.pit(2)                # 226-227 the second gap, a fog at its far lip
lv.flat(0, 12)           # 228-239
lv.half_up(0)            # 240-243 a last slope fog
lv.half_up(1)
lv.flat(2, 8)            # 244-251
lv.half_dn(2)            # 252-253
lv.flat(1, 10)           # 254-263 health
lv.pit(3)                # 264-266 a flyer low over it
lv.flat(1, 14)           # 267-280 the last pair of fogs and a walker
lv.flat(1, 14)           # 281-294 the flag
FLAG = 290

CHECKPOINTS = [41, 87, 146, 192]
for c in CHECKPOINTS:
    lv.checkpoint(c)
lv.flag(FLAG)

# the high ledge over the lizard's walk: an energised blue's air jump reaches it
lv.tiles_at(134, 137, 4, "P")


# ---- enemies ---------------------------------------------------------------------------------
def fog(name, x, y, **fields):
    comp = {"type": "EnemyFog"}
    comp.update(fields)
    return lv.add("Fogs", {"name": name, "prefab": "prefabs/enemy_fog.json", "position": levelkit.pos(x, y),
                           "components": [comp]})


def path(points, loop="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": loop, "_listPointMoveEditor": [
        {"localTarget": list(p), "actionMove": a, "speedMove": s, "timeWait": w} for p, a, s, w in points]}


def walker(name, x, y, span, speed=1.2):
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/enemy_move_land_no_attack.json",
                              "position": levelkit.pos(x, y),
                              "components": [path([((0, 0), "Move", speed, 0.5), ((span, 0), "Move", speed, 0.5)])]})


def flyer(name, x, y, dx, dy, speed=1.5):
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/enemy_bird_fly.json", "position": levelkit.pos(x, y),
                              "components": [path([((0, 0), "Fly", speed, 0.3), ((dx, dy), "Fly", speed, 0.3)])]})


def bat(name, x, y, **fields):
    comp = {"type": "EnemyBatHugBoom"}
    comp.update(fields)
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/enemy_bat_hug_boom.json",
                              "position": levelkit.pos(x, y), "components": [comp]})


def lizard(name, x, y, span):
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/enemy_lizard.json", "position": levelkit.pos(x, y),
                              "components": [path([((0, 0), "Move", 1, 0.5), ((span, 0), "Move", 1, 0.5)])]})


# A wake zone: the hero reaching it switches its enemies on, once.
def wake(name, c, targets, height=6):
    x = c + 0.5
    return lv.add("Wake", {"name": name, "position": levelkit.pos(x, lv.surface(c) + 2),
                           "components": [{"type": "BoxCollider2D", "size": [1, height], "isTrigger": True},
                                          {"type": "CheckPointActivited",
                                           "_listObjectActivited": [{"ref": "/" + t} for t in targets],
                                           "_collider": {"ref": "."}}]})


FOG_Y = 0.34  # a fog's centre over the ground it stands on

# the start: a walker on the flat (not stompable: shot), then a fog on each slope of the hill;
# a slope fog has half the hit points, so one stomp of blue's ends it
walker("Walker 1", 10.5, 0.4, 3.5)
fog("Fog Slope 1", 18.5, 1.25 + FOG_Y, _hp=5, _rangeAction=1.5, _meleeRange=0.45)
fog("Fog Slope 2", 33.5, 1.25 + FOG_Y, _hp=5, _rangeAction=1.5, _meleeRange=0.45)
wake("Wake Start", 7, ["Enemies/Walker 1", "Fogs/Fog Slope 1", "Fogs/Fog Slope 2"])

# the pack behind checkpoint 1: asleep until the post is taken, then all three at once
PACK = ["Fog Pack 1", "Fog Pack 2", "Fog Pack 3"]
for i, x in enumerate((48.5, 51.5, 54.5)):
    fog(PACK[i], x, FOG_Y, _rangeAction=1.5)
wake("Wake Pack", CHECKPOINTS[0], ["Fogs/" + n for n in PACK])

# the gap: a bat over it, a fog on the far bank that sees the hero and comes to the lip, where
# it stops; the hero shoots it across
bat("Bat 1", 71, 3.6, _rangeAction=1)
fog("Fog Lip", 75.5, 1 + FOG_Y, _rangeAction=1.5, _viewDistance=6)
wake("Wake Gap", 63, ["Enemies/Bat 1", "Fogs/Fog Lip"])

# the ledge: the fog below it leaps at a hero at its edge
fog("Fog Leap", 97.5, 1 + FOG_Y, _hp=5, _rangeAction=1, _meleeRange=1.8)
lizard("Lizard 1", 120.5, 1.37, 5)
flyer("Flyer 1", 113.5, 1.9, 4, 0)
wake("Wake Ledge", CHECKPOINTS[1], ["Fogs/Fog Leap", "Enemies/Lizard 1", "Enemies/Flyer 1"])

# the valley after checkpoint 3: a fog on each slope, a bat over the floor
fog("Fog Valley 1", 154.5, 1.75 + FOG_Y, _hp=5, _rangeAction=1.5, _meleeRange=0.45)
fog("Fog Valley 2", 164.5, 0.75 + FOG_Y, _hp=5, _rangeAction=1.5, _meleeRange=0.45)
bat("Bat 2", 160, 3.2, _rangeAction=1)
walker("Walker 2", 169.5, 2.4, 3.5)
fog("Fog End 1", 181.5, 2 + FOG_Y, _rangeAction=1.5)
fog("Fog End 2", 184.5, 2 + FOG_Y, _rangeAction=1)
wake("Wake Valley", CHECKPOINTS[2], ["Fogs/Fog Valley 1", "Fogs/Fog Valley 2", "Enemies/Bat 2",
                                     "Enemies/Walker 2", "Fogs/Fog End 1", "Fogs/Fog End 2"])

# the second pack, behind checkpoint 4: four of them, shot as they come
PACK2 = ["Fog Pack 4", "Fog Pack 5", "Fog Pack 6", "Fog Pack 7"]
for i, x in enumerate((201.5, 204.5, 207.5, 210.5)):
    fog(PACK2[i], x, 1 + FOG_Y, _rangeAction=1.5)
lizard("Lizard 2", 216.5, 0.37, 5)
bat("Bat 3", 222, 3.0, _rangeAction=1)
fog("Fog Lip 2", 231.5, FOG_Y, _rangeAction=1.5, _viewDistance=6)
fog("Fog Slope 3", 242.5, 1.25 + FOG_Y, _hp=5, _rangeAction=1.5, _meleeRange=0.45)
wake("Wake Pack 2", CHECKPOINTS[3], ["Fogs/" + n for n in PACK2] + [
    "Enemies/Lizard 2", "Enemies/Bat 3", "Fogs/Fog Lip 2", "Fogs/Fog Slope 3"])

# the last stretch: a flyer low over the pit, shot before the leap, then two fogs and a walker
flyer("Flyer 3", 263.5, 1.9, 4, 0)
fog("Fog Last 1", 272.5, 1 + FOG_Y, _rangeAction=1.5)
fog("Fog Last 2", 276.5, 1 + FOG_Y, _rangeAction=1.5)
walker("Walker 3", 278.5, 1.4, 2.5)
wake("Wake Last", 255, ["Enemies/Flyer 3", "Fogs/Fog Last 1", "Fogs/Fog Last 2", "Enemies/Walker 3"])

# ---- pickups ---------------------------------------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")          # before the walker and the hill
lv.on(3, "Gold"); lv.on(8, "Gold")
lv.on(20, "Gold"); lv.on(26, "Gold")
lv.item("Star", 27.6, 4.9)                       # one jump above the hilltop
lv.on(36, "Gold"); lv.on(37, "Gold")
lv.on(45, "Gold"); lv.on(57, "Gold")
lv.on(58, "Hp")                                  # after the pack
lv.on(64, "Bullet"); lv.on(66, "Bullet")         # before the gap
lv.item("Star", 72.5, 3.1)                       # on the leap over the gap
lv.on(80, "Gold"); lv.on(81, "Gold")
lv.on(89, "Bullet")
lv.on(101, "Gold"); lv.on(102, "Gold")
lv.on(110, "Hp")                                 # after the leaping fog
lv.item("Gold", 115.5, 2.6)
lv.on(119, "Bullet")
lv.on(128, "Energy")                              # blue's air jump for the high ledge
lv.item("Star", 135.5, 4.8)                      # on the high ledge: off the path
lv.on(139, "Gold"); lv.on(140, "Gold")
lv.on(148, "Bullet"); lv.on(150, "Bullet")       # before the valley
lv.on(159, "Gold"); lv.on(160, "Gold")
lv.item("Gold", 176.5, 3.6)
lv.on(189, "Hp")                                 # after the last fogs
lv.on(193, "Bullet"); lv.on(195, "Bullet")       # before the second pack
lv.on(215, "Gold"); lv.on(224, "Gold")
lv.item("Gold", 228.0, 2.2)                      # on the leap over the second gap
lv.on(236, "Bullet")
lv.on(246, "Gold"); lv.on(249, "Gold")
lv.on(256, "Hp")                                 # after the last slope
lv.on(258, "Bullet"); lv.on(260, "Gold")
lv.item("Gold", 265.5, 2.6)                      # on the leap over the last pit
lv.on(283, "Hp"); lv.on(285, "Gold"); lv.on(286, "Gold")

lv.write()
