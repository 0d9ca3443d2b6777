"""Shared pieces of the level generators: terrain from a column profile, pits with kill zones,
checkpoints, the finish line, pickups and the level's furniture (managers, camera, music,
roster, pools, UI) copied from Level 1-2 so every level plays and looks alike.

A generator builds one Level and writes it:

    import levelkit
    lv = levelkit.Level("Level 2-1", "level_2_1.json")
    lv.flat(0, 16); lv.half_up(0); lv.pit(3); ...
    lv.checkpoint(40); lv.flag(lv.width - 10)
    lv.on(12, "Gold"); lv.item("Star", 49.5, 4.9)
    lv.add("Platforms", {"name": "Lift 1", "prefab": "prefabs/platform_move.json", ...})
    lv.write()

Columns are one world unit wide; column c spans x = c .. c + 1. A surface height h is the y
of the ground's top. The level is closed: walls at both ends reach the top of the tile grid,
a solid ceiling row spans the whole level above the play space, and the finish line is as
tall as the level, so no jump, glide or hover leaves it or passes the flag.
Run generators from the repository root; the JSON they write is what ships.
"""

import copy
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")
BASE = os.path.join(SCENES, "level_1_2.json")

ROWS = 18
GROUND_ROW = 12  # the row whose top is y = 0 (the grid's origin y is -6)
WALL = 2
TOP = GROUND_ROW  # the y of the grid's top edge: row 0's top

# The height of a column's surface at its left (side 0) or right (side 1) border.
RISE = {"g": (0, 0), "up": (0, 1), "ua": (0, 0.5), "ub": (0.5, 1), "dn": (0, -1), "dc": (0, -0.5), "dd": (-0.5, -1)}

PICKUPS = {
    "Gold": ("items_gold.json", "ItemsGold", "_goldPluss", 5),
    "Bullet": ("items_bullet.json", "ItemsBullet", "_bulletPluss", 5),
    "Hp": ("items_hp.json", "ItemsHp", "hpPluss", 30),
    "Life": ("items_life.json", None, None, None),
    "Magnet": ("items_magnet.json", "ItemsMagnet", "_timeEffect", 10),
    "Energy": ("items_energy.json", "ItemsEnergy", "_timeEffect", 10),
    "Shield": ("items_shield.json", "ItemsShield", "_timeEffect", 10),
    "Power": ("items_power.json", "ItemsPower", "_timeEffect", 10),
    "Star": ("items_star.json", None, None, None),
}


def pos(x, y):
    return [round(x, 2), round(y, 2)]


class Level:
    def __init__(self, scene, out_file, music="sounds/music_level.wav"):
        self.scene = scene
        self.out = os.path.join(SCENES, out_file)
        self.music = music
        self.cols = []
        self.tiles = {}  # (row, col) -> tile char, laid over the terrain
        self.checkpoints = []
        self.flag_col = None
        self.groups = {}  # group name -> children, in the order first used
        self.counts = {}
        self.flat(0, WALL)  # the left wall stands on these

    # ---- terrain: each call appends columns --------------------------------------------------
    def flat(self, h, w):
        self.cols.extend([("g", h)] * w)

    def pit(self, w):
        self.cols.extend([("pit", 0)] * w)

    def up(self, h, n):
        for i in range(n):
            self.cols.append(("up", h + i))

    def dn(self, h, n):
        for i in range(n):
            self.cols.append(("dn", h - i))

    def half_up(self, h):
        self.cols.extend([("ua", h), ("ub", h)])

    def half_dn(self, h):
        self.cols.extend([("dc", h), ("dd", h)])

    @property
    def width(self):
        return len(self.cols)

    def surface(self, c):
        kind, h = self.cols[c]
        return h

    # Floating one-way-free solid tiles: "P" a platform, "S" a stone block, at surface height h
    # (the tiles' top) over columns c0 .. c1 - 1.
    def tiles_at(self, c0, c1, h, ch="P"):
        for c in range(c0, c1):
            self.tiles[(GROUND_ROW - h, c)] = ch

    # ---- level objects -----------------------------------------------------------------------
    def checkpoint(self, c):
        self.checkpoints.append(c)

    def flag(self, c):
        self.flag_col = c

    def add(self, group, obj):
        self.groups.setdefault(group, []).append(obj)
        return obj

    def item(self, kind, x, y):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        prefab, comp, field, value = PICKUPS[kind]
        o = {"name": "%s %d" % (kind, self.counts[kind]), "prefab": "prefabs/" + prefab, "position": pos(x, y)}
        if comp:
            o["components"] = [{"type": comp, field: value}]
        return self.add("Pickups", o)

    def on(self, c, kind, dy=0.8, dx=0.5):
        return self.item(kind, c + dx, self.surface(c) + dy)

    def crate(self, x, y, holds=None):
        o = {"name": "Crate %d" % (len(self.groups.get("Crates", [])) + 1),
             "prefab": "prefabs/trap_contain_items.json", "position": pos(x, y),
             "children": [{"name": "PointItemsAppear", "position": [0, 0.7]}]}
        if holds:
            o["components"] = [{"type": "TrapContainItems", "_itemsContain": {"template": "prefabs/" + holds}}]
        return self.add("Crates", o)

    def pillar(self, x, y):
        n = len(self.groups.get("Pillars", [])) + 1
        return self.add("Pillars", {"name": "Pillar %d" % n, "prefab": "prefabs/pillar_healing.json", "position": pos(x, y)})

    # ---- writing -------------------------------------------------------------------------------
    def _border(self, col, side):
        kind, h = col
        return -99 if kind == "pit" else h + RISE[kind][side]

    def _grid(self):
        W = self.width
        grid = [[" "] * W for _ in range(ROWS)]

        def put(r, c, ch):
            if 0 <= r < ROWS:
                grid[r][c] = ch

        def fill_from(r, c):
            for rr in range(r, ROWS):
                put(rr, c, "F")

        pits = []
        for c, (kind, h) in enumerate(self.cols):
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
                ch = "T"
                if c > 0 and self._border(self.cols[c - 1], 1) < h:
                    ch = "L"
                elif c + 1 < W and self._border(self.cols[c + 1], 0) < h:
                    ch = "R"
                put(top, c, ch)
                fill_from(top + 1, c)
            elif kind in ("up", "ua", "ub"):
                put(top - 1, c, {"up": "/", "ua": "a", "ub": "b"}[kind])
                fill_from(top, c)
            else:
                put(top, c, {"dn": "\\", "dc": "c", "dd": "d"}[kind])
                fill_from(top + 1, c)
        for (r, c), ch in self.tiles.items():
            put(r, c, ch)
        # walls at both ends to the top of the grid, and the ceiling row between them
        for c in list(range(WALL)) + list(range(W - WALL, W)):
            for r in range(1, ROWS):
                put(r, c, "F")
            put(1, c, "L" if c % 2 == 0 else "R")
        for c in range(W):
            put(0, c, "S")
        return ["".join(r) for r in grid], pits

    def _kill_zones(self, pits):
        ch = []
        for i, (a, b) in enumerate(pits, 1):
            w = b - a + 1
            ch.append({"name": "KillZone %d" % i, "position": pos(a + w / 2, -2.7),
                       "components": [{"type": "BoxCollider2D", "size": [w, 0.6000000000000001]},
                                      {"type": "TrapDie"}]})
        return {"name": "Traps", "children": ch}

    def _checkpoints(self):
        ch = []
        for i, c in enumerate(self.checkpoints, 1):
            p = pos(c + 0.5, self.surface(c) + 1)
            ch.append({"name": "Post %d" % i, "position": p,
                       "components": [{"type": "SpriteRenderer", "sprite": "sprites/checkpoint_active.svg",
                                       "sortingOrder": 1}]})
            ch.append({"name": "Revival %d" % i, "position": p,
                       "components": [{"type": "BoxCollider2D", "size": [1, 6], "offset": [0, 2], "isTrigger": True},
                                      {"type": "LocaltionRevivalHero"}],
                       "children": [{"name": "Post", "components": [
                           {"type": "SpriteRenderer", "sprite": "sprites/checkpoint_inactive.svg", "sortingOrder": 2}]}]})
        fc = self.flag_col
        fx = fc + 0.5
        base = self.surface(fc)
        ch.append({"name": "Flag", "position": pos(fx, base + 1.5),
                   "components": [{"type": "SpriteRenderer", "sprite": "sprites/finish_flag.svg", "sortingOrder": 1}]})
        # from the flag to the right wall and from the ground to the ceiling: nothing passes it
        height = TOP - 1 - base
        right = self.width - WALL
        ch.append({"name": "FinishLine", "tag": "Finish", "position": pos(fx, base + height / 2),
                   "components": [{"type": "BoxCollider2D", "size": [1, height], "isTrigger": True},
                                  {"type": "CheckPointFinishGame"}]})
        if right > fc + 1:
            ch[-1]["components"][0] = {"type": "BoxCollider2D", "size": [right - fc, height],
                                       "offset": [round((right - fc) / 2 - 0.5, 2), 0], "isTrigger": True}
        return {"name": "CheckPoints", "children": ch}

    def write(self):
        self.flat(self.surface(self.width - 1) if self.cols[-1][0] != "pit" else 0, WALL)  # right wall
        assert self.flag_col is not None, "the level needs a flag"
        rows, pits = self._grid()
        base = json.load(open(BASE))
        objs = {o["name"]: o for o in base["objects"]}
        W = self.width
        out = {"scene": self.scene, "objects": []}

        s = copy.deepcopy(objs["Singletons"])
        lc = s["components"][0]
        lc["levelLoadingCurrent"] = self.scene
        lc["_levelInCity"] = [self.scene]  # tools/levels/boards.py writes the city's list
        lc["_indexCityLoad"] = int(self.scene.split()[1].split("-")[0])
        out["objects"].append(s)
        out["objects"].append(copy.deepcopy(objs["GameLevelManager"]))
        music = copy.deepcopy(objs["Music"])
        music["components"][0]["_soundBG"] = self.music
        out["objects"].append(music)
        out["objects"].append(copy.deepcopy(objs["Main Camera"]))

        bg = copy.deepcopy(objs["Background"])
        for ch in bg["children"]:
            ch["position"][0] = W / 2
            ch["components"][0]["size"][0] = round(W * 1.65 if ch["name"] == "Far" else W * 1.44, 1)
        out["objects"].append(bg)
        ground = copy.deepcopy(objs["Ground"])
        ground["components"][0]["rows"] = rows
        out["objects"].append(ground)
        out["objects"].append(self._kill_zones(pits))
        out["objects"].append(self._checkpoints())
        for name, children in self.groups.items():
            out["objects"].append({"name": name, "children": children})

        pm = copy.deepcopy(objs["PlayerManager"])
        for ch in pm["children"]:
            if ch["name"] == "LimitCamera":
                ch["position"] = pos(W / 2, 3.55)
                ch["components"][0]["size"] = [round(W - 17.8, 2), 3.9]
        out["objects"].append(pm)
        for name in ("PoolBulletHero", "PoolEffectGameSystem", "UI"):
            out["objects"].append(copy.deepcopy(objs[name]))
        with open(self.out, "w") as f:
            json.dump(out, f, indent=1)
            f.write("\n")
        print("\n".join("%2d %s" % (i, r) for i, r in enumerate(rows)))
        print(self.scene, "width", W, "pits", pits)
        return out


# ---- boss levels -----------------------------------------------------------------------------
class BossLevel(Level):
    """A city's last level: a run, then a boss's arena whose boss's death is the finish."""

    # The kit's finish line would let a hero end the level without the fight: keep only the
    # checkpoints.
    def _checkpoints(self):
        out = super()._checkpoints()
        out["children"] = [c for c in out["children"] if c["name"] not in ("Flag", "FinishLine")]
        return out

    # Top-level objects of the arena besides the kit's groups: written after them. A group named
    # in `roots` holds one object that stands at the top level in its place (a screen such as
    # the boss's health bar, found by its path /NAME).
    def write(self, extra=(), roots=()):
        out = super().write()
        for i, o in enumerate(out["objects"]):
            if o["name"] in roots:
                out["objects"][i] = dict(o["children"][0], name=o["name"])
        out["objects"].extend(extra)
        with open(self.out, "w") as f:
            json.dump(out, f, indent=1)
            f.write("\n")
        return out

    def arena(self, gate, arena0, arena1, boss, time_boss, entrance_x=None, gate_x=None, view_y=0.4,
              music=True):
        """The entrance, the camera's view box and the gate of an arena between the arch at
        column `gate` and the right wall at `arena1`; `boss` names the boss under /Arena.
        The entrance stands at `entrance_x` (2.5 into the arena), the gate at `gate_x` (the
        arch's middle); the view box's centre is at height `view_y`. With `music`, the boss
        music takes over as the gate closes (levels that play it from the start leave it out)."""
        half_view = 8.9  # half the camera's width at 16:9 and an orthographic size of 5
        view_w = round(arena1 - gate - 2 * half_view, 2)
        start = [{"target": "/Arena/Drops", "method": "StartInit"}]
        if music:
            start.insert(0, {"target": "/BossMusic", "method": "PlaySoundSFX", "component": "SoundBG2D"})
        self.add("Arena", {
            "name": "Entrance", "position": pos(arena0 + 2.5 if entrance_x is None else entrance_x, 2),
            "components": [
                {"type": "BoxCollider2D", "size": [0.6, 4], "isTrigger": True},
                {"type": "CheckPointMapBoss", "_speedAniamtionCamera": 8, "_timeAnimationGate": 1.5,
                 "_timeAnimationBoss": time_boss,
                 "_colliderViewCameraMapBoss": {"ref": "/Arena/ViewCamera"},
                 "_gateMapBossMove": {"ref": "/Arena/Gate"},
                 "_scriptBossBase": {"ref": "/Arena/" + boss},
                 # the drops wait for play to resume
                 "_eventStartMapBoss": start}]})
        # The fight's view sits low: the arena floor a little above the middle of the screen, so
        # the boss and the heroes stand clear above the touch buttons and the hero buttons; the
        # earth fills the lower half.
        self.add("Arena", {"name": "ViewCamera", "position": pos((gate + arena1) / 2, view_y),
                           "components": [{"type": "BoxCollider2D", "size": [view_w, 0.2], "isTrigger": True,
                                           "enabled": False}]})
        self.add("Arena", {"name": "Gate", "prefab": "prefabs/boss_arena_gate.json",
                           "position": pos(gate + 0.5 if gate_x is None else gate_x, 6)})

    def arena_drops(self, arena0, hp_wait):
        # the drops fall on the entrance's side, at a walking hero's height: the player falls
        # back from the boss to take them
        self.add("Arena", {"name": "Drops", "position": pos(arena0 + 7, 0.75),
                           "components": [{"type": "InitItemsMapBoss", "_sizeBox": [10, 0.1], "_centerBox": [0, 0],
                                           "_listItemsInitMapBoss": [
                                               {"_objItems": {"template": "prefabs/items_bullet.json"},
                                                "_limitTimeWait": [3, 4]},
                                               {"_objItems": {"template": "prefabs/items_hp.json"},
                                                "_limitTimeWait": list(hp_wait)}]}]})


def boss_extras(health_bar=None):
    """The boss music and the boss's health bar, written after the kit's objects."""
    bar = {"name": "BossHealth", "prefab": "prefabs/boss_health_bar.json"}
    if health_bar:
        bar["children"] = [{"name": "Bar", "components": [{"type": "Image", "sprite": health_bar}]}]
    return [{"name": "BossMusic", "components": [{"type": "SoundBG2D", "_soundBG": "sounds/music_boss.wav"}]}, bar]
