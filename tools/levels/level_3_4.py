#!/usr/bin/env python3
# Writes assets/scenes/level_3_4.json: city 3's boss level. A run over city 3's enemies and the
# lifts and pits of the cities before (a flyer over a pit, a walker and a lizard for blue, a hawk
# over cover blocks and two bats for red, two lifts, three checkpoints), then Vespera's arena: the
# gate drops behind the hero and the wasp queen comes on with her two laser drones. Run from the
# repository root; the JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.BossLevel("Level 3-4", "level_3_4.json", music="sounds/music_boss.wav")

# ---- the run ------------------------------------------------------------------------------------
def path(points, stype="Loop"):
    return {"type": "ObjectMovePath", "_stypeMove": stype, "_listPointMoveEditor": [
        {"localTarget": list(p), "actionMove": a, "speedMove": s, "timeWait": w} for p, a, s, w in points]}


def enemy(name, prefab, kind, x, y, fields=None, points=None, stype="Loop"):
    comps = [dict({"type": kind}, **(fields or {}))]
    if points:
        comps.append(path(points, stype))
    return lv.add("Enemies", {"name": name, "prefab": "prefabs/%s.json" % prefab, "position": pos(x, y),
                              "components": comps})


# Wakes the named objects when the hero reaches column c: a full-height zone, so a hero in the
# air wakes them too.
def wake(c, refs):
    n = len(lv.groups.get("Wakes", [])) + 1
    lv.add("Wakes", {"name": "Wake %d" % n, "position": pos(c + 0.5, 5),
                     "components": [{"type": "BoxCollider2D", "size": [1, 12], "isTrigger": True},
                                    {"type": "CheckPointActivited",
                                     "_listObjectActivited": [{"ref": r} for r in refs]}]})


lv.flat(0, 12)              # cols 2 .. 13: the start, bullets strung ahead
for c in (7, 9, 11):
    lv.on(c, "Bullet")
lv.on(13, "Gold")
lv.pit(2)                   # cols 14 .. 15: the first leap, star 1 over it
lv.item("Star", 15.0, 2.1)
lv.item("Bullet", 13.6, 2.0)
lv.flat(0, 3)               # cols 16 .. 18
lv.flat(1, 4)               # cols 19 .. 22: a block red hovers up onto (green wants a run-up)
for c in (19, 20, 22):
    lv.on(c, "Gold")
lv.flat(0, 10)              # cols 23 .. 32
lv.item("Bullet", 25.5, 2.7)   # on the arc of the leap off the block
lv.on(29, "Gold"); lv.on(30, "Gold")
lv.pit(3)                   # cols 33 .. 35: a flyer bobbing over the pit, shot while it rests low
enemy("Flyer 1", "enemy_bird_fly", "EnemyBirdFly", 34.5, 0.7,
      points=[((0, 0), "Fly", 1.2, 1.2), ((0, 2.2), "Fly", 1.2, 0.3)])
lv.item("Gold", 34.5, 2.6)
lv.flat(0, 8)               # cols 36 .. 43: checkpoint 1
CHECK1 = 41
lv.checkpoint(CHECK1)
lv.on(38, "Gold"); lv.on(39, "Gold")
lv.flat(0, 16)              # cols 44 .. 59: a walker's beat: too low for red's shots, blue's
enemy("Walker 1", "enemy_move_land_no_attack", "EnemyMoveLandNoAttack", 55, 0.4, stype="ClosedLoop",
      points=[((0, 0), "Move", 1.2, 0.4), ((4, 0), "Move", 1.2, 0.4), ((-6, 0), "Move", 1.2, 0.4)])
lv.on(45, "Bullet")
lv.on(57, "Gold"); lv.on(58, "Gold")
lv.half_up(0)               # cols 60 .. 61
lv.flat(1, 20)              # cols 62 .. 81: a lizard on its walk, shot from the far end
enemy("Lizard 1", "enemy_lizard", "EnemyLizard", 76, 1.35,
      points=[((5, 0), "Move", 1.0, 0), ((-6, 0), "Move", 1.0, 0)])
lv.on(63, "Gold"); lv.on(64, "Gold")
lv.on(79, "Gold"); lv.on(80, "Gold")
lv.pit(2)                   # cols 82 .. 83
lv.flat(1, 6)               # cols 84 .. 89: checkpoint 2, health, bullets
CHECK2 = 85
lv.checkpoint(CHECK2)
lv.on(87, "Hp")
lv.on(89, "Bullet")
lv.flat(1, 26)              # cols 90 .. 115: a hawk over the flat, two cover blocks
lv.tiles_at(95, 97, 2, "S")    # one tile high
lv.tiles_at(99, 101, 2, "S")   # two high: star 2 on it, over the hawk's line
lv.tiles_at(99, 101, 3, "S")
lv.item("Star", 100, 4.0)
enemy("Hawk 1", "enemy_bird_fly_attack_bullet", "EnemyBirdFlyAttackBullet", 110, 4.0, stype="ClosedLoop",
      points=[((0, 0), "Fly", 1.4, 0.2), ((-6.5, 0), "Fly", 1.4, 0.2), ((4.5, 0), "Fly", 1.4, 0.2)])
lv.on(106, "Gold"); lv.on(107, "Gold")
lv.on(113, "Gold"); lv.on(114, "Gold")
lv.half_dn(1)               # cols 116 .. 117
lv.flat(0, 20)              # cols 118 .. 137: two bats, shot from the top of a jump
enemy("Bat 1", "enemy_bat_hug_boom", "EnemyBatHugBoom", 127, 2.4, {"_rangeAction": 0.4, "_viewDirection": 0})
enemy("Bat 2", "enemy_bat_hug_boom", "EnemyBatHugBoom", 133, 2.6, {"_rangeAction": 0.4, "_viewDirection": 0})
lv.on(121, "Bullet")
lv.on(135, "Gold"); lv.on(136, "Gold")
lv.pit(10)                  # cols 138 .. 147: a lift over the wide pit
lv.add("Platforms", {"name": "Lift 1", "prefab": "prefabs/platform_move.json", "position": [139, -0.25],
                     "components": [{"type": "ObjectMovePath", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.2, "timeWait": 1},
                         {"localTarget": [8, 0], "actionMove": "Fly", "speedMove": 1.2, "timeWait": 1}]}]})
lv.item("Gold", 142.5, 1.0); lv.item("Gold", 144.5, 1.0)
lv.flat(0, 10)              # cols 148 .. 157
lv.on(150, "Gold"); lv.on(151, "Gold")
lv.on(155, "Bullet")
lv.pit(3)                   # cols 158 .. 160: three pits between four-tile islands, a flyer
enemy("Flyer 2", "enemy_bird_fly", "EnemyBirdFly", 159.5, 0.7,   # over the first
      points=[((0, 0), "Fly", 1.2, 2.0), ((0, 2.2), "Fly", 1.2, 0.3)])
lv.item("Gold", 159.5, 2.0)
lv.flat(0, 4)               # cols 161 .. 164
lv.pit(3)                   # cols 165 .. 167
lv.item("Gold", 166.5, 2.0)
lv.flat(0, 4)               # cols 168 .. 171
lv.pit(3)                   # cols 172 .. 174
lv.item("Gold", 173.5, 2.0)
lv.flat(0, 8)               # cols 175 .. 182
lv.on(177, "Bullet")
lv.pit(10)                  # cols 183 .. 192: a second lift, slower
lv.add("Platforms", {"name": "Lift 2", "prefab": "prefabs/platform_move.json", "position": [184, -0.25],
                     "components": [{"type": "ObjectMovePath", "_listPointMoveEditor": [
                         {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 1.0, "timeWait": 1},
                         {"localTarget": [8, 0], "actionMove": "Fly", "speedMove": 1.0, "timeWait": 1}]}]})
lv.item("Gold", 187.5, 1.0); lv.item("Gold", 189.5, 1.0)
lv.flat(0, 7)               # cols 193 .. 199: checkpoint 3, the health for the way back
CHECK3 = 195
lv.checkpoint(CHECK3)
lv.on(197, "Hp")
lv.pit(2)                   # cols 200 .. 201: the last leap, star 3 over it
lv.item("Star", 201.0, 2.1)

wake(27, ["/Enemies/Flyer 1"])
wake(40, ["/Enemies/Walker 1"])
wake(60, ["/Enemies/Lizard 1"])
wake(88, ["/Enemies/Hawk 1"])
wake(116, ["/Enemies/Bat 1", "/Enemies/Bat 2"])
wake(136, ["/Platforms/Lift 1"])
wake(152, ["/Enemies/Flyer 2"])
wake(181, ["/Platforms/Lift 2"])

ARENA0 = lv.width
lv.flat(0, 28)              # the arena
ARENA1 = lv.width
lv.flag(ARENA1 - 1)         # the kit needs one; the boss's death finishes the level instead

# ---- the arena ---------------------------------------------------------------------------------
GATE_X = ARENA0 + 1.5
ENTRANCE_X = ARENA0 + 3.5
LEFT, RIGHT = ARENA0, ARENA1  # the arena floor spans x = LEFT .. RIGHT
MID = (LEFT + RIGHT) / 2
lv.arena(ARENA0, ARENA0, ARENA1, "BossVespera", 1.2, entrance_x=ENTRANCE_X, gate_x=GATE_X, view_y=1.7, music=False)
arena = [
    {"name": "BossVespera", "prefab": "prefabs/boss_vespera.json", "position": pos(RIGHT - 5, 3.2),
     "components": [{"type": "BossVespera", "_hp": 100, "_goldReward": 300,
                     "_guiMapBoss": {"ref": "/BossHealth/Bar"}, "_limitFlyBoss": {"ref": "/Arena/FlyBox"}}]},
    {"name": "FlyBox", "position": pos(MID + 1, 2.5), "components": [
        {"type": "LimitFlyBossVespera", "_sizeBox": [RIGHT - LEFT - 8, 2.6], "_centerBox": [0, 0]}]},
    {"name": "Drops", "position": pos(MID + 1, 1.4), "components": [
        {"type": "InitItemsMapBoss", "_sizeBox": [RIGHT - LEFT - 10, 1], "_centerBox": [0, 0],
         "_listItemsInitMapBoss": [
             {"_objItems": {"template": "prefabs/items_bullet.json"}, "_limitTimeWait": [3, 5]},
             {"_objItems": {"template": "prefabs/items_hp.json"}, "_limitTimeWait": [8, 12]}]}]},
]
for o in arena:
    lv.add("Arena", o)
lv.add("BossHealth", {"name": "Bar", "prefab": "prefabs/boss_health_bar.json",
                      "children": [{"name": "Bar", "components": [
                          {"type": "Image", "sprite": "sprites/boss_vespera_health_back.svg"}]}]})

# A boss level ends with the boss (no finish line); the health bar is a root screen.
lv.write(roots=("BossHealth",))
