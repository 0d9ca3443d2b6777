#!/usr/bin/env python3
# Writes assets/scenes/level_4_4.json: city 4's boss level. A short run over a pit and onto a
# block, a checkpoint before a second pit, then the inventor's arena: the gate drops behind the
# hero and the inventor rises from its hatch. Run from the repository root; the
# JSON it writes is what ships.
import levelkit
from levelkit import pos

lv = levelkit.BossLevel("Level 4-4", "level_4_4.json", music="sounds/music_boss.wav")

# ---- the run ------------------------------------------------------------------------------------
lv.flat(0, 12)              # cols 2 .. 13: the start, bullets strung ahead
for c in (7, 9, 11):
    lv.on(c, "Bullet")
lv.on(13, "Gold")
lv.pit(2)                   # cols 14 .. 15: the first leap, star 1 over it
lv.item("Star", 15.0, 2.1)
lv.item("Bullet", 13.6, 2.0)
lv.flat(0, 3)               # cols 16 .. 18
lv.flat(1, 4)               # cols 19 .. 22: a block to jump onto; star 2 over the leap off it
lv.item("Star", 23.5, 2.75)
for c in (19, 20, 22):
    lv.on(c, "Gold")
lv.flat(0, 3)               # cols 23 .. 25
lv.item("Bullet", 25.5, 2.7)   # on the arc of the leap off the block
lv.checkpoint(26)
lv.flat(0, 5)               # cols 26 .. 30: the checkpoint, the hp for the way back
lv.on(28, "Hp")
# A sweeping beam hung high over the checkpoint's flat, pointing down: it ends about a hero's
# height over the floor, so a hero walks under it, but the leap off the block and the jump over
# the second pit must be timed to its sweep.
lv.add("Beams", {"name": "Beam 1", "prefab": "prefabs/trap_laze_rotation.json", "position": pos(27.5, 6.3),
                 "rotation": 180,
                 "components": [{"type": "TrapLazeRotation", "_damagePerSecond": 40, "_angleLaze": 35,
                                 "_speedAngleLaze": 40}]})
lv.pit(2)                   # cols 31 .. 32: the second leap, star 3 over it
lv.item("Star", 32.0, 2.1)
ARENA0 = lv.width
lv.flat(0, 28)              # cols 33 .. 60: the arena
ARENA1 = lv.width
lv.flag(ARENA1 - 1)         # the kit needs one; the boss's death finishes the level instead

# ---- the arena ---------------------------------------------------------------------------------
GATE_X = ARENA0 + 1.5
ENTRANCE_X = ARENA0 + 3.5
LEFT, RIGHT = ARENA0, ARENA1  # the arena floor spans x = LEFT .. RIGHT
MID = (LEFT + RIGHT) / 2
CAMERA_HALF = 8.9             # half the view's width at the game's aspect
arena = [
    {"name": "Entrance", "position": pos(ENTRANCE_X, 2), "components": [
        {"type": "BoxCollider2D", "size": [0.6, 4], "isTrigger": True},
        {"type": "CheckPointMapBoss", "_speedAniamtionCamera": 8, "_timeAnimationGate": 1.5,
         "_timeAnimationBoss": 1.2,
         "_colliderViewCameraMapBoss": {"ref": "/Arena/ViewCamera"},
         "_gateMapBossMove": {"ref": "/Arena/Gate"},
         "_scriptBossBase": {"ref": "/Arena/BossCogwell"},
         "_eventStartMapBoss": [{"target": "/Arena/Drops", "method": "StartInit"}]}]},
    {"name": "ViewCamera", "position": pos(MID, 1.7), "components": [
        {"type": "BoxCollider2D", "size": [round(RIGHT - LEFT - 2 * CAMERA_HALF, 2), 0.2], "isTrigger": True,
         "enabled": False}]},
    {"name": "Gate", "prefab": "prefabs/boss_arena_gate.json", "position": pos(GATE_X, 6)},
    {"name": "BossCogwell", "prefab": "prefabs/boss_inventor.json", "position": pos(RIGHT - 6, 1.3),
     "components": [{"type": "BossCogwell", "_hp": 100, "_goldReward": 300,
                     "_guiMapBoss": {"ref": "/BossHealth/Bar"}}]},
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
                          {"type": "Image", "sprite": "sprites/boss_inventor_health_back.svg"}]}]})

# A boss level ends with the boss (no finish line); the health bar is a root screen.
lv.write(roots=("BossHealth",))
