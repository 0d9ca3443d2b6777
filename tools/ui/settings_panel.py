"""Writes the settings screen's templates: assets/prefabs/settings_panel.json (the screen) and
assets/prefabs/settings_button.json (the gear that opens it, added to the pause dialog).

Run: python3 tools/ui/settings_panel.py

The screen is a modal canvas over everything: a table of the in-level actions with a key cap
and a pad-button cap each (pressing one waits for the new key or button), the touch pad's
size, opacity and sides, a defaults button and a close button. SettingsPanel fills the caps'
labels and the options' captions from the store.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFABS = os.path.join(ROOT, "assets", "prefabs")
FONT = "fonts/DejaVuSans-Bold.ttf"
INK = "#2B2D42"

# The actions as ControlSettings lists them: control name and label.
ACTIONS = [("left", "Move left"), ("right", "Move right"), ("jump", "Jump"), ("attack", "Attack"),
           ("hero-red", "Red hero"), ("hero-blue", "Blue hero"), ("hero-green", "Green hero"),
           ("pause", "Pause"), ("shop", "Shop")]
ROW_TOP = 136
ROW_STEP = 48
KEY_X = -170
PAD_X = 24
OPTIONS_X = 329


def rect(x, y, w, h, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(sprite, touches=False):
    return {"type": "Image", "raycastTarget": touches, "sprite": sprite}


def text(s, size, colour=INK, align="Center", outline=0):
    t = {"type": "Text", "text": s, "fontSize": size, "color": colour, "alignment": align, "font": FONT}
    if outline:
        t.update({"outlineWidth": outline, "outlineColor": INK})
    return t


def label(s, size, colour=INK, outline=0):
    return {"name": "Label", "components": [stretch(), text(s, size, colour, "Center", outline)]}


def click(depth, method, arg=None):
    # A call on the screen's root, `depth` levels above the button.
    call = {"target": "/".join([".."] * depth), "method": method, "component": "SettingsPanel"}
    if arg is not None:
        call["arg"] = arg
    return [call]


def button(name, x, y, w, h, sprite, depth, method, arg=None, caption="", size=22, keys=None, pad=None, control=None,
           colour=INK, outline=0):
    b = {"type": "Button", "onClick": click(depth, method, arg)}
    if control:
        b["control"] = control
    if keys:
        b["keys"] = keys
    if pad:
        b["padButtons"] = pad
    o = {"name": name, "components": [rect(x, y, w, h), image(sprite, True), b]}
    if caption is not None:
        o["children"] = [label(caption, size, colour, outline)]
    return o


def rows():
    out = []
    for i, (control, name) in enumerate(ACTIONS):
        y = ROW_TOP - i * ROW_STEP
        out.append({"name": control, "components": [rect(-170, y, 660, 44)], "children": [
            {"name": "Name", "components": [rect(-230, 0, 200, 40), text(name, 22, INK, "Left")]},
            button("Key", KEY_X + 170, 0, 180, 46, "sprites/cap_key.svg", 3, "RebindKey", control, "",
                   control=f"bind-key-{control}"),
            button("Pad", PAD_X + 170, 0, 180, 46, "sprites/cap_pad.svg", 3, "RebindPad", control, "",
                   control=f"bind-pad-{control}"),
        ]})
    return out


def options():
    def option(name, y, sprite, method, caption, control):
        return button(name, 0, y, 300, 72, sprite, 2, method, None, caption, 24, control=control, colour="#FFFFFF",
                      outline=2)
    return {"name": "Options", "components": [rect(OPTIONS_X, 0, 374, 520)], "children": [
        {"name": "Title", "components": [rect(0, 190, 340, 40), text("TOUCH PAD", 28)]},
        option("Size", 118, "sprites/btn_wide_blue.svg", "CyclePadSize", "Size: Medium", "pad-size"),
        option("Opacity", 36, "sprites/btn_wide_blue.svg", "CycleOpacity", "Opacity: 100%", "pad-opacity"),
        option("LeftHanded", -46, "sprites/btn_wide_green.svg", "ToggleLeftHanded", "Left-handed: Off",
               "left-handed"),
        option("Defaults", -128, "sprites/btn_wide_red.svg", "RestoreDefaults", "Defaults", "defaults"),
        {"name": "Message", "components": [rect(0, -222, 340, 96), text("", 20, "#B5234B")]},
    ]}


def panel():
    return {"name": "SettingsPanel",
            "components": [stretch(), {"type": "Canvas", "sortingOrder": 500},
                           {"type": "SettingsPanel"}],
            "children": [
                {"name": "Shade", "components": [stretch(), {"type": "Image", "raycastTarget": True,
                                                             "color": "#14182BC0"}]},
                {"name": "Panel", "components": [rect(0, -20, 1120, 660), image("sprites/settings_panel.svg")]},
                {"name": "Ribbon", "components": [rect(0, 298, 480, 110), image("sprites/title_ribbon.svg")],
                 "children": [{"name": "Title", "components": [rect(0, 8, 440, 70),
                                                               text("SETTINGS", 40, "#FFFFFF", "Center", 3)]}]},
                {"name": "Header", "components": [rect(-170, 186, 660, 44)], "children": [
                    {"name": "Action", "components": [rect(-230, 0, 200, 40), text("ACTION", 22, "#3D5A80", "Left")]},
                    {"name": "Keyboard", "components": [rect(KEY_X + 170, 0, 58, 40),
                                                        image("sprites/icon_keyboard.svg")]},
                    {"name": "Gamepad", "components": [rect(PAD_X + 170, 0, 58, 40),
                                                       image("sprites/icon_gamepad.svg")]},
                ]},
                {"name": "Rows", "components": [rect(0, 0, 10, 10)], "children": rows()},
                options(),
                button("ButtonClose", 512, 262, 90, 90, "sprites/btn_close.svg", 1, "Close", None, None,
                       keys=["Escape", "Backspace"], pad=["b"], control="back"),
                {"name": "KeyHint", "components": [rect(0, -330, 1000, 30),
                                                   text("Arrows: choose   Enter: change   Esc: back", 20, "#FFFFFF",
                                                        "Center", 2)]},
            ]}


def opener():
    return {"name": "ButtonSettings",
            "components": [rect(180, 120, 84, 84), image("sprites/btn_settings.svg", True),
                           {"type": "SettingsOpener", "_prefabSettings": {"template": "prefabs/settings_panel.json"}},
                           {"type": "Button", "control": "settings", "keys": ["O"],
                            "onClick": [{"target": ".", "method": "Open", "component": "SettingsOpener"}]}]}


def save(name, data):
    with open(os.path.join(PREFABS, name), "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    save("settings_panel.json", panel())
    save("settings_button.json", opener())


if __name__ == "__main__":
    main()
