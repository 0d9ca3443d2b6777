"""The settings screen: its panel, the gear button that opens it, the key caps of its
bindings table and the small pad and keyboard icons of the table's header."""

import math

from svgkit import Svg, fmt, save
from ui import INK, framed_panel, outlined_path, round_button


def gear_path(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def icon_gear(svg, cx, cy, s):
    outlined_path(svg, gear_path(cx, cy, s, s * 0.74))
    svg.circle(cx, cy, s * 0.34, "purple_dark", INK, 4)


def gear_button():
    svg = Svg(110, 110)
    round_button(svg, 55, 52, 48, "purple")
    icon_gear(svg, 55, 50, 28)
    save(svg, "btn_settings.svg", "round button: settings (gear)")


def key_caps():
    # Cream for a key, blue-grey for a pad button, gold while it waits for the new one.
    for name, top, side, purpose in (("key", "#fffdf6", "#d9c7a3", "key cap of a binding (engine draws the key)"),
                                     ("pad", "#e8f0ff", "#9fb3d6", "pad button cap of a binding"),
                                     ("wait", "#fff2b0", "gold_dark", "binding cap waiting for a key or button")):
        svg = Svg(200, 56)
        svg.rect(4, 8, 192, 44, side, rx=14, stroke=INK, sw=4)
        g = svg.lin([(0, "white"), (1, top)])
        svg.rect(4, 4, 192, 40, g, rx=14, stroke=INK, sw=4)
        svg.rect(16, 9, 168, 8, "white", rx=4, opacity=0.7)
        save(svg, f"cap_{name}.svg", purpose)


def header_icons():
    svg = Svg(64, 44)
    svg.rect(4, 6, 56, 32, "cream", rx=8, stroke=INK, sw=4)
    for row, n in ((0, 5), (1, 4)):
        for i in range(n):
            svg.rect(10 + i * 10 + row * 5, 11 + row * 10, 7, 7, INK, rx=2)
    svg.rect(18, 30, 28, 4, INK, rx=2)
    save(svg, "icon_keyboard.svg", "keyboard icon (settings table header)")
    svg = Svg(64, 44)
    svg.path("M14,8 L50,8 Q62,8 60,24 L58,34 Q56,42 48,38 L40,30 L24,30 L16,38 Q8,42 6,34 L4,24 Q2,8 14,8 Z",
             "blue_light", INK, 4)
    svg.rect(13, 17, 12, 4, INK, rx=2)
    svg.rect(17, 13, 4, 12, INK, rx=2)
    svg.circle(44, 15, 3.5, "green", INK, 1.5)
    svg.circle(50, 21, 3.5, "red", INK, 1.5)
    save(svg, "icon_gamepad.svg", "gamepad icon (settings table header)")


def panel():
    svg = Svg(1120, 660)
    framed_panel(svg, 4, 4, 1112, 652, 44)
    # The bindings table and the touch-pad options sit on two cards of their own.
    svg.rect(44, 92, 630, 520, "#f6e6c4", rx=22, stroke="#d8bf8e", sw=3)
    svg.rect(702, 92, 374, 520, "#f6e6c4", rx=22, stroke="#d8bf8e", sw=3)
    save(svg, "settings_panel.svg", "settings screen panel: bindings card left, touch pad card right")


def main():
    gear_button()
    key_caps()
    header_icons()
    panel()
