"""Writes the city boards of the world map and each level's city list from assets/project.json.

Run: python3 tools/levels/boards.py

A city's levels are the project's scenes named "Level C-L", in the order of L. Each city board
(`Board_C` in assets/scenes/menu_game.json) gets one level button per level, built from the
first level button of city 1, laid out in a row; a city with no level keeps its "coming soon"
plate. Each level scene's `_levelInCity` (the list the level flow uses to know the city's next
and last level) is set to its city's levels. Run it after adding a level to the project, then
commit the files it rewrote.
"""

import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LEVEL_NAME = re.compile(r"^Level (\d+)-(\d+)$")
BUTTON_SIZE = 140
BUTTON_STEP = 190  # centre to centre; a full row narrows to fit the panel
ROW_WIDTH = 560
BUTTON_SIZE_FULL = 124
CITIES = 6


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def find(node, name):
    if isinstance(node, dict):
        if node.get("name") == name:
            return node
        node = list(node.values())
    if isinstance(node, list):
        for child in node:
            hit = find(child, name)
            if hit:
                return hit
    return None


def component(obj, kind):
    return next(c for c in obj["components"] if c["type"] == kind)


def city_levels(project):
    cities = {c: [] for c in range(1, CITIES + 1)}
    for name in project["scenes"]:
        m = LEVEL_NAME.match(name)
        if m and int(m.group(1)) in cities:
            cities[int(m.group(1))].append((int(m.group(2)), name))
    return {c: [n for _, n in sorted(levels)] for c, levels in cities.items()}


def level_button(template, city, index, name, count):
    button = copy.deepcopy(template)
    button["name"] = "Level_" + name.replace(" ", "_")
    # three buttons keep their size and spacing; a fuller row shrinks them a little to fit
    size = BUTTON_SIZE if count <= 3 else BUTTON_SIZE_FULL
    step = min(BUTTON_STEP, size + (ROW_WIDTH - count * size) / max(count - 1, 1))
    rect = component(button, "RectTransform")
    rect["anchoredPosition"] = [round((index - (count - 1) / 2) * step, 1), 20]
    rect["sizeDelta"] = [size, size]
    press = component(button, "Button")
    press["control"] = "level-" + name
    press["keys"] = [str(index + 1), "Keypad %d" % (index + 1)]
    level = component(button, "LevelInCity")
    level["_indexLevel"] = city
    level["_nameLevelLoading"] = name
    level["_isUnlockStart"] = index == 0  # a city's first level is open once the city is
    for child in button["children"]:
        if child["name"] == "Number":
            component(child, "Text")["text"] = str(index + 1)
        elif child["name"] == "Name":
            component(child, "Text")["text"] = name
    return button


def write_boards(menu, levels):
    template = copy.deepcopy(next(c for c in find(menu, "Board_1")["children"] if c["name"].startswith("Level_")))
    coming_soon = None
    for city in range(1, CITIES + 1):
        board = find(menu, "Board_%d" % city)
        kept = [c for c in board["children"] if not c["name"].startswith("Level_")]
        if coming_soon is None:
            coming_soon = next((c for c in kept if c["name"] == "ComingSoon"), None)
        kept = [c for c in kept if c["name"] != "ComingSoon"]
        names = levels[city]
        at = next(i for i, c in enumerate(kept) if c["name"] == "ButtonBack")
        if names:
            rows = [level_button(template, city, i, n, len(names)) for i, n in enumerate(names)]
            component(find(board, "KeyHint"), "Text")["text"] = "Arrows and Enter or 1-%d: play a level    Esc: back to the map" % len(names)
        else:
            rows = [copy.deepcopy(coming_soon)]
        board["children"] = kept[:at] + rows + kept[at:]


def main():
    project = load(os.path.join(ASSETS, "project.json"))
    levels = city_levels(project)
    menu_path = os.path.join(ASSETS, project["scenes"]["Menu Game"])
    menu = load(menu_path)
    write_boards(menu, levels)
    save(menu_path, menu)
    for city, names in levels.items():
        for name in names:
            path = os.path.join(ASSETS, project["scenes"][name])
            scene = load(path)
            for obj in scene["objects"]:
                for comp in obj.get("components", []):
                    if "_levelInCity" in comp:
                        comp["_levelInCity"] = names
                        comp["_indexCityLoad"] = city
            save(path, scene)
    print("boards: " + ", ".join("city %d: %d" % (c, len(n)) for c, n in levels.items()))


if __name__ == "__main__":
    main()
