#!/usr/bin/env python3
# Writes assets/scenes/level_3_1.json: the first level of city 3, where the enemies start to
# shoot and to home in. A walker and a bobbing flyer to warm up, a lizard in a trough to stomp,
# a hawk over a flat with cover blocks, a cave of homing bats, a lizard on an island between
# two pits, a second hawk over the last climb. Run from the repository root.
import json

import levelkit

lv = levelkit.Level("Level 3-1", "level_3_1.json")

# ---- terrain --------------------------------------------------------------------------------
lv.flat(0, 14)           # 2-15 start: bullets
lv.flat(0, 16)           # 16-31 the walker's beat
lv.pit(3)                # 32-34 the flyer bobbing over the pit
lv.flat(0, 8)            # 35-42
lv.half_up(0)            # 43-44
lv.flat(1, 4)            # 45-48 the lip over the trough
lv.flat(0, 9)            # 49-57 the lizard's trough: walls at both ends turn it
lv.flat(1, 9)            # 58-66 checkpoint 1, health
lv.flat(1, 26)           # 67-92 the hawk's flat, two cover blocks
lv.flat(1, 36)           # 93-128 the bat cave under a stone roof
lv.flat(1, 6)            # 129-134 checkpoint 2, health
lv.pit(3)                # 135-137 a flyer over the pit
lv.flat(2, 4)            # 138-141 the island's high end, over the lizard's wall
lv.flat(1, 10)           # 142-151 the lizard's island
lv.pit(3)                # 152-154
lv.flat(1, 4)            # 155-158
lv.half_up(1)            # 159-160
lv.flat(2, 6)            # 161-166 checkpoint 3, bullets
lv.flat(2, 2)            # 167-168
lv.pit(10)               # 169-178 the wide pit: a moving platform and a bat over it
lv.flat(2, 4)            # 179-182 between the lifts
lv.pit(10)               # 183-192 the second lift, a flyer bobbing across its way
lv.flat(2, 4)            # 193-196
lv.flat(2, 24)           # 197-220 the second hawk, cover block
lv.half_dn(2)            # 221-222
lv.flat(1, 5)            # 223-227 the lip over the second trough
lv.flat(0, 12)           # 228-239 two lizards in the trough
lv.flat(1, 6)            # 240-245 health
lv.flat(1, 12)           # 246-257 the last walker: star 3 one jump up
lv.flat(1, 8)            # 258-265 the flag

CHECK1, CHECK2, CHECK3 = 63, 131, 163
lv.checkpoint(CHECK1)
lv.checkpoint(CHECK2)
lv.checkpoint(CHECK3)
lv.flag(260)

# cover from the first hawk's line: a block one tile high, then one two tiles high with the
# star on it (the hawk's shots pass under a hero standing up there)
lv.tiles_at(75, 77, 2, "S")
lv.tiles_at(80, 82, 2, "S")
lv.tiles_at(80, 82, 3, "S")
# the cave's roof, four tiles over the floor: the bats have room to home in, not to climb out
lv.tiles_at(97, 126, 6, "S")
# the shelf in the cave, two steps up under the roof
lv.tiles_at(108, 110, 2, "S")
lv.tiles_at(112, 116, 3, "P")
# cover on the second hawk's flat
lv.tiles_at(205, 207, 3, "S")
# the step before the first lift: from it red's shots fly at the bat's height
lv.tiles_at(165, 167, 3, "S")


# ---- enemies --------------------------------------------------------------------------------
def path(points, stype="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": stype, "_listPointMoveEditor": [
        {"localTarget": list(p), "actionMove": a, "speedMove": s, "timeWait": w} for p, a, s, w in points]}


def enemy(name, prefab, kind, x, y, fields=None, points=None, stype="Loop"):
    comps = [dict({"type": kind}, **(fields or {}))]
    if points:
        comps.append(path(points, stype))
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/%s.json" % prefab, "position": levelkit.pos(x, y),
                              "components": comps})


def walker(name, x, h, left, right, speed=1.2):
    return enemy(name, "enemy_move_land_no_attack", "EnemyMoveLandNoAttack", x, h + 0.4,
                 points=[((0, 0), "Move", speed, 0.4), ((right - x, 0), "Move", speed, 0.4), ((left - x, 0), "Move", speed, 0.4)],
                 stype="ClosedLoop")


def lizard(name, x, h, left, right, fields=None):
    return enemy(name, "enemy_lizard", "EnemyLizard", x, h + 0.35, fields,
                 points=[((right - x, 0), "Move", 1.0, 0), ((left - x, 0), "Move", 1.0, 0)])


def flyer(name, x, y, dx, dy, speed=1.2, rest=0.3, rest_far=0.3):
    return enemy(name, "enemy_bird_fly", "EnemyBirdFly", x, y,
                 points=[((0, 0), "Fly", speed, rest), ((dx, dy), "Fly", speed, rest_far)])


def hawk(name, x, y, left, right, fields=None):
    return enemy(name, "enemy_bird_fly_attack_bullet", "EnemyBirdFlyAttackBullet", x, y, fields,
                 points=[((0, 0), "Fly", 1.4, 0.2), ((left - x, 0), "Fly", 1.4, 0.2), ((right - x, 0), "Fly", 1.4, 0.2)],
                 stype="ClosedLoop")


def bat(name, x, y, rng=0.8):
    return enemy(name, "enemy_bat_hug_boom", "EnemyBatHugBoom", x, y, {"_rangeAction": rng, "_viewDirection": 0})


# Wakes the named enemies when the hero reaches column c: a full-height zone, so a hero in the
# air wakes them too.
def wake(c, names):
    n = len(lv.groups.get("Wakes", [])) + 1
    lv.add("Wakes", {"name": "Wake %d" % n, "position": levelkit.pos(c + 0.5, 5),
                     "components": [{"type": "BoxCollider2D", "size": [1, 12], "isTrigger": True},
                                    {"type": "CheckPointActivited",
                                     "_listObjectActivited": [{"ref": "/Enemies/" + e} for e in names]}]})


walker("Walker 1", 26, 0, 20, 30)
flyer("Flyer 1", 33.5, 0.7, 0, 2.2, rest=1.2)
wake(9, ["Walker 1", "Flyer 1"])

lizard("Lizard 1", 54, 0, 49.5, 56.5)
wake(37, ["Lizard 1"])

hawk("Hawk 1", 88, 3.0, 83.5, 91.5)
wake(66, ["Hawk 1"])

bat("Bat 1", 104, 3.4, 0.4)
bat("Bat 2", 117.5, 3.9, 0.5)
bat("Bat 3", 122, 3.5, 0.4)
wake(94, ["Bat 1", "Bat 2", "Bat 3"])

flyer("Flyer 2", 136.5, 1.9, 0, 2.4, 1.2, rest_far=1.6)
lizard("Lizard 2", 146, 1, 142.5, 150.5)
wake(129, ["Flyer 2", "Lizard 2"])

bat("Bat 4", 175, 3.45, 0.3)
lv.add("Platforms", {"name": "Lift 1", "prefab": "prefabs/platform_move.json", "position": [170, 1.75],
                     "components": [{"type": "ObjectMovePath", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1},
                         {"localTarget": [8, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1}]}]})
wake(164, ["Bat 4"])
wake(168, [])
lv.groups["Wakes"][-1]["components"][1]["_listObjectActivited"].append({"ref": "/Platforms/Lift 1"})

lv.add("Platforms", {"name": "Lift 2", "prefab": "prefabs/platform_move.json", "position": [184, 1.75],
                     "components": [{"type": "ObjectMovePath", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1},
                         {"localTarget": [8, 0], "actionMove": "Fly", "speedMove": 1.5, "timeWait": 1}]}]})
flyer("Flyer 3", 188, 2.6, 0, 2.0, 1.0, rest=0.8, rest_far=0.8)
wake(182, ["Flyer 3"])
lv.groups["Wakes"][-1]["components"][1]["_listObjectActivited"].append({"ref": "/Platforms/Lift 2"})

hawk("Hawk 2", 216, 3.7, 208.5, 220)
wake(195, ["Hawk 2"])

lizard("Lizard 3", 233, 0, 228.5, 238.5)
lizard("Lizard 4", 238, 0, 228.5, 238.5)
wake(217, ["Lizard 3", "Lizard 4"])

walker("Walker 2", 252, 1, 247, 257)
wake(240, ["Walker 2"])

# ---- pickups ----------------------------------------------------------------------------------
lv.on(5, "Bullet"); lv.on(7, "Bullet")
lv.on(11, "Gold"); lv.on(12, "Gold")
lv.item("Gold", 33.5, 2.6)                   # over the pit, on the jump
lv.on(38, "Gold"); lv.on(39, "Gold")
lv.on(46, "Gold"); lv.on(47, "Gold")
lv.on(62, "Hp")
lv.on(67, "Bullet")
lv.on(72, "Gold"); lv.on(73, "Gold")
lv.item("Star", 81, 4.0)                     # star 1 on the high block, over the hawk's line
lv.on(86, "Gold"); lv.on(87, "Gold")
lv.on(94, "Bullet")
lv.on(100, "Gold"); lv.on(101, "Gold")
lv.item("Star", 114.5, 3.9)                  # star 2 on the cave's shelf, by the high bat
lv.on(124, "Gold"); lv.on(125, "Gold")
lv.on(132, "Hp")
lv.item("Gold", 136.5, 2.6)
lv.on(140, "Gold"); lv.on(146, "Gold")
lv.item("Gold", 153.5, 2.6)
lv.on(164, "Bullet")
lv.on(180, "Gold"); lv.on(181, "Gold")
lv.item("Gold", 186.5, 3.0); lv.item("Gold", 190.5, 3.0)    # on the second lift's way
lv.on(200, "Gold"); lv.on(201, "Gold")
lv.on(210, "Gold"); lv.on(211, "Gold")
lv.on(225, "Gold"); lv.on(226, "Gold")
lv.on(242, "Hp")
lv.item("Star", 253.5, 3.2)                  # star 3, one jump above the last walker

out = lv.write()
# Blue comes first: the start's walker and flyer are low, under the line of red's shots.
for o in out["objects"]:
    if o["name"] == "GameLevelManager":
        for c in o["components"]:
            if c["type"] == "GameLevelManager":
                c["_heroStartGame"] = "Blue"
with open(lv.out, "w") as f:
    json.dump(out, f, indent=1)
    f.write("\n")
