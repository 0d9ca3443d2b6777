"""UI art at the 1280x720 reference resolution (1 SVG px = 1 UI px)."""

import math
import random

import heroes
from svgkit import (HERO_COLOURS, Svg, fmt, heart_path, rounded_rect_path, rounded_star_path, save,
                    sparkle_path, star_points)

INK = "ink"

BUTTON_COLOURS = {
    "green": ("#7be495", "green", "green_dark"),
    "blue": ("#8ec5ff", "blue", "blue_dark"),
    "red": ("#ff9bb3", "red", "red_dark"),
    "gold": ("#ffe88a", "gold", "gold_dark"),
    "purple": ("#c9a5f5", "purple", "purple_dark"),
    "orange": ("#ffc08a", "orange", "orange_dark"),
}


# ---------------------------------------------------------------- icons ---
# Each icon is white with an ink outline, centred on (cx, cy), about 2s wide.

def outlined_path(svg, d, sw=5.0, fill="white"):
    svg.path(d, fill, INK, sw * 2)
    svg.path(d, fill)


def outlined_lines(svg, segs, width, colour="white", outline=5.0):
    for pts in segs:
        svg.polyline(pts, INK, width + outline * 2)
    for pts in segs:
        svg.polyline(pts, colour, width)


def icon_play(svg, cx, cy, s):
    outlined_path(svg, f"M{fmt(cx - s * 0.55)},{fmt(cy - s * 0.75)} L{fmt(cx + s * 0.75)},{fmt(cy)} "
                       f"L{fmt(cx - s * 0.55)},{fmt(cy + s * 0.75)} Z")


def icon_next(svg, cx, cy, s):
    outlined_path(svg, f"M{fmt(cx - s * 0.8)},{fmt(cy - s * 0.65)} L{fmt(cx + s * 0.15)},{fmt(cy)} "
                       f"L{fmt(cx - s * 0.8)},{fmt(cy + s * 0.65)} Z")
    outlined_path(svg, f"M{fmt(cx - s * 0.1)},{fmt(cy - s * 0.65)} L{fmt(cx + s * 0.7)},{fmt(cy)} "
                       f"L{fmt(cx - s * 0.1)},{fmt(cy + s * 0.65)} Z")
    outlined_path(svg, rounded_rect_path(cx + s * 0.66, cy - s * 0.65, s * 0.22, s * 1.3, s * 0.08))


def icon_home(svg, cx, cy, s):
    outlined_path(svg, f"M{fmt(cx)},{fmt(cy - s * 0.85)} L{fmt(cx + s * 0.9)},{fmt(cy - s * 0.05)} "
                       f"L{fmt(cx + s * 0.6)},{fmt(cy - s * 0.05)} L{fmt(cx + s * 0.6)},{fmt(cy + s * 0.75)} "
                       f"L{fmt(cx + s * 0.18)},{fmt(cy + s * 0.75)} L{fmt(cx + s * 0.18)},{fmt(cy + s * 0.3)} "
                       f"L{fmt(cx - s * 0.18)},{fmt(cy + s * 0.3)} L{fmt(cx - s * 0.18)},{fmt(cy + s * 0.75)} "
                       f"L{fmt(cx - s * 0.6)},{fmt(cy + s * 0.75)} L{fmt(cx - s * 0.6)},{fmt(cy - s * 0.05)} "
                       f"L{fmt(cx - s * 0.9)},{fmt(cy - s * 0.05)} Z")


def arc_points(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def icon_replay(svg, cx, cy, s):
    pts = arc_points(cx, cy, s * 0.6, -60, 230)
    outlined_lines(svg, [pts], s * 0.26)
    ex, ey = pts[0]
    a = math.radians(-60)
    tx, ty = -math.sin(a), math.cos(a)          # tangent, pointing back along the arc
    nx, ny = math.cos(a), math.sin(a)
    tip = (ex - tx * s * 0.45, ey - ty * s * 0.45)
    outlined_path(svg, f"M{fmt(tip[0])},{fmt(tip[1])} L{fmt(ex + nx * s * 0.35)},{fmt(ey + ny * s * 0.35)} "
                       f"L{fmt(ex - nx * s * 0.35)},{fmt(ey - ny * s * 0.35)} Z")


def icon_close(svg, cx, cy, s, colour="white"):
    k = s * 0.55
    outlined_lines(svg, [[(cx - k, cy - k), (cx + k, cy + k)], [(cx + k, cy - k), (cx - k, cy + k)]], s * 0.32, colour)


def icon_check(svg, cx, cy, s):
    outlined_lines(svg, [[(cx - s * 0.6, cy + s * 0.02), (cx - s * 0.15, cy + s * 0.5), (cx + s * 0.7, cy - s * 0.5)]],
                   s * 0.32)


def icon_speaker(svg, cx, cy, s, on):
    outlined_path(svg, f"M{fmt(cx - s * 0.85)},{fmt(cy - s * 0.28)} H{fmt(cx - s * 0.45)} L{fmt(cx + s * 0.05)},{fmt(cy - s * 0.72)} "
                       f"V{fmt(cy + s * 0.72)} L{fmt(cx - s * 0.45)},{fmt(cy + s * 0.28)} H{fmt(cx - s * 0.85)} Z")
    if on:
        outlined_lines(svg, [arc_points(cx + s * 0.05, cy, s * 0.4, -45, 45, 10),
                             arc_points(cx + s * 0.05, cy, s * 0.75, -45, 45, 12)], s * 0.14)
    else:
        k = s * 0.25
        ox = cx + s * 0.55
        outlined_lines(svg, [[(ox - k, cy - k), (ox + k, cy + k)], [(ox + k, cy - k), (ox - k, cy + k)]], s * 0.16)


def icon_music(svg, cx, cy, s, on):
    outlined_path(svg, f"M{fmt(cx - s * 0.35)},{fmt(cy + s * 0.45)} V{fmt(cy - s * 0.5)} L{fmt(cx + s * 0.65)},{fmt(cy - s * 0.75)} "
                       f"V{fmt(cy + s * 0.25)} L{fmt(cx + s * 0.5)},{fmt(cy + s * 0.25)} V{fmt(cy - s * 0.45)} "
                       f"L{fmt(cx - s * 0.2)},{fmt(cy - s * 0.27)} V{fmt(cy + s * 0.45)} Z", sw=4)
    for x, y in ((cx - s * 0.5, cy + s * 0.5), (cx + s * 0.38, cy + s * 0.3)):
        svg.ellipse(x, y, s * 0.26, s * 0.2, "white", INK, 7)
        svg.ellipse(x, y, s * 0.26, s * 0.2, "white")
    if not on:
        outlined_lines(svg, [[(cx - s * 0.8, cy - s * 0.8), (cx + s * 0.8, cy + s * 0.8)]], s * 0.16, "red")


def icon_pause(svg, cx, cy, s):
    for dx in (-0.35, 0.35):
        outlined_path(svg, rounded_rect_path(cx + dx * s - s * 0.17, cy - s * 0.62, s * 0.34, s * 1.24, s * 0.1))


def icon_shop(svg, cx, cy, s):
    outlined_lines(svg, [arc_points(cx, cy - s * 0.3, s * 0.32, 180, 360, 12)], s * 0.13)
    outlined_path(svg, f"M{fmt(cx - s * 0.7)},{fmt(cy - s * 0.3)} H{fmt(cx + s * 0.7)} L{fmt(cx + s * 0.58)},{fmt(cy + s * 0.75)} "
                       f"H{fmt(cx - s * 0.58)} Z")
    svg.circle(cx, cy + s * 0.2, s * 0.22, "gold", INK, 3)


def icon_lock(svg, cx, cy, s, colour="white"):
    outlined_lines(svg, [arc_points(cx, cy - s * 0.15, s * 0.4, 180, 360, 12) +
                         [(cx + s * 0.4, cy + s * 0.05)]], s * 0.18, "metal")
    svg.polyline([(cx - s * 0.4, cy - s * 0.15), (cx - s * 0.4, cy + s * 0.05)], INK, s * 0.18 + 10)
    svg.polyline([(cx - s * 0.4, cy - s * 0.15), (cx - s * 0.4, cy + s * 0.05)], "metal", s * 0.18)
    svg.path(rounded_rect_path(cx - s * 0.65, cy - s * 0.05, s * 1.3, s * 0.95, s * 0.18), "gold", INK, 5)
    svg.rect(cx - s * 0.55, cy + s * 0.02, s * 1.1, s * 0.15, "white", rx=s * 0.06, opacity=0.5)
    svg.circle(cx, cy + s * 0.35, s * 0.12, INK)
    svg.rect(cx - s * 0.05, cy + s * 0.38, s * 0.1, s * 0.25, INK)


def icon_arrow(svg, cx, cy, s, direction):
    k = 1 if direction == "right" else -1
    pts = [(-0.75, -0.25), (0.05, -0.25), (0.05, -0.7), (0.8, 0.0), (0.05, 0.7), (0.05, 0.25), (-0.75, 0.25)]
    d = "M" + " L".join(f"{fmt(cx + k * x * s)},{fmt(cy + y * s)}" for x, y in pts) + " Z"
    outlined_path(svg, d)


def icon_jump(svg, cx, cy, s):
    for dy in (-0.35, 0.3):
        pts = [(cx - s * 0.7, cy + (dy + 0.35) * s), (cx, cy + (dy - 0.35) * s), (cx + s * 0.7, cy + (dy + 0.35) * s)]
        outlined_lines(svg, [pts], s * 0.26)


def icon_attack(svg, cx, cy, s):
    svg.circle(cx, cy, s * 0.62, None, INK, s * 0.16 + 10)
    svg.circle(cx, cy, s * 0.62, None, "white", s * 0.16)
    segs = [[(cx, cy - s * 0.95), (cx, cy - s * 0.35)], [(cx, cy + s * 0.35), (cx, cy + s * 0.95)],
            [(cx - s * 0.95, cy), (cx - s * 0.35, cy)], [(cx + s * 0.35, cy), (cx + s * 0.95, cy)]]
    outlined_lines(svg, segs, s * 0.14)
    svg.circle(cx, cy, s * 0.16, "red", INK, 4)


def icon_coin(svg, cx, cy, s):
    svg.circle(cx, cy + s * 0.08, s, "gold_dark", INK, 4)
    g = svg.rad([(0, "#fff3a6"), (0.6, "gold"), (1, "gold_dark")], cx=0.4, cy=0.35)
    svg.circle(cx, cy, s, g, INK, 4)
    svg.circle(cx, cy, s * 0.68, None, "gold_dark", s * 0.1)
    svg.rect(cx - s * 0.12, cy - s * 0.45, s * 0.24, s * 0.9, "gold_dark", rx=s * 0.1)
    svg.ellipse(cx - s * 0.4, cy - s * 0.45, s * 0.22, s * 0.12, "white", opacity=0.7)


def icon_bullet(svg, cx, cy, s):
    with svg.group(f"rotate(-35 {fmt(cx)} {fmt(cy)})"):
        svg.path(f"M{fmt(cx - s * 0.32)},{fmt(cy + s * 0.2)} V{fmt(cy - s * 0.35)} Q{fmt(cx - s * 0.32)},{fmt(cy - s * 0.95)} "
                 f"{fmt(cx)},{fmt(cy - s * 1.0)} Q{fmt(cx + s * 0.32)},{fmt(cy - s * 0.95)} {fmt(cx + s * 0.32)},{fmt(cy - s * 0.35)} "
                 f"V{fmt(cy + s * 0.2)} Z", svg.lin([(0, "#ffe08a"), (1, "orange")], x1=0, y1=0, x2=1, y2=0), INK, 4)
        svg.rect(cx - s * 0.36, cy + s * 0.2, s * 0.72, s * 0.75, svg.lin([(0, "#ffd23f"), (1, "gold_dark")], 0, 0, 1, 0),
                 rx=s * 0.08, stroke=INK, sw=4)
        svg.rect(cx - s * 0.36, cy + s * 0.45, s * 0.72, s * 0.12, "gold_dark")
        svg.rect(cx - s * 0.18, cy - s * 0.7, s * 0.1, s * 0.7, "white", rx=s * 0.05, opacity=0.6)


def icon_heart(svg, cx, cy, s):
    g = svg.rad([(0, "#ffc2d1"), (0.6, "red"), (1, "red_dark")], cx=0.35, cy=0.3)
    svg.path(heart_path(cx, cy, s), g, INK, 4)
    svg.ellipse(cx - s * 0.5, cy - s * 0.45, s * 0.22, s * 0.14, "white", opacity=0.7)


# -------------------------------------------------------------- buttons ---

def round_button(svg, cx, cy, r, colour):
    light, base, dark = BUTTON_COLOURS[colour]
    svg.circle(cx, cy + r * 0.09, r, dark, INK, 5)
    g = svg.rad([(0, light), (0.7, base), (1, base)], cx=0.5, cy=0.3, r=0.7)
    svg.circle(cx, cy, r, g, INK, 5)
    svg.ellipse(cx, cy - r * 0.52, r * 0.55, r * 0.22, "white", opacity=0.35)


def square_button(svg, x, y, w, h, colour, rx):
    light, base, dark = BUTTON_COLOURS[colour]
    svg.rect(x, y + 7, w, h - 7, dark, rx=rx, stroke=INK, sw=5)
    g = svg.lin([(0, light), (0.55, base), (1, base)])
    svg.rect(x, y, w, h - 7, g, rx=rx, stroke=INK, sw=5)
    svg.rect(x + rx * 0.6, y + 6, w - rx * 1.2, (h - 7) * 0.22, "white", rx=(h - 7) * 0.11, opacity=0.35)


ROUND_ICONS = {
    "resume": ("green", icon_play),
    "home": ("blue", icon_home),
    "replay": ("orange", icon_replay),
    "next": ("green", icon_next),
    "sfx_on": ("purple", lambda s, x, y, k: icon_speaker(s, x, y, k, True)),
    "sfx_off": ("purple", lambda s, x, y, k: icon_speaker(s, x, y, k, False)),
    "music_on": ("purple", lambda s, x, y, k: icon_music(s, x, y, k, True)),
    "music_off": ("purple", lambda s, x, y, k: icon_music(s, x, y, k, False)),
    "close": ("red", icon_close),
    "yes": ("green", icon_check),
    "no": ("red", icon_close),
}


def round_buttons():
    for name, (colour, icon) in ROUND_ICONS.items():
        svg = Svg(110, 110)
        round_button(svg, 55, 52, 48, colour)
        icon(svg, 55, 50, 28)
        save(svg, f"btn_{name}.svg", f"round button: {name.replace('_', ' ')}")
    for colour in ("green", "gold", "blue", "red"):
        svg = Svg(110, 110)
        round_button(svg, 55, 52, 48, colour)
        save(svg, f"btn_round_{colour}.svg", f"plain round button base, {colour}")
        svg = Svg(300, 90)
        square_button(svg, 4, 4, 292, 82, colour, 30)
        save(svg, f"btn_wide_{colour}.svg", f"wide button base, {colour} (engine draws the label)")
    for name, colour, icon in (("pause", "blue", icon_pause), ("shop", "gold", icon_shop)):
        svg = Svg(96, 96)
        square_button(svg, 4, 4, 88, 88, colour, 24)
        icon(svg, 48, 44, 26)
        save(svg, f"btn_{name}.svg", f"corner {name} button")


def pad_buttons():
    icons = {"left": lambda s: icon_arrow(s, 80, 80, 48, "left"),
             "right": lambda s: icon_arrow(s, 80, 80, 48, "right"),
             "jump": lambda s: icon_jump(s, 80, 80, 44),
             "attack": lambda s: icon_attack(s, 80, 80, 44)}
    for name, draw in icons.items():
        svg = Svg(160, 160)
        svg.circle(80, 80, 74, "white", opacity=0.35)
        svg.circle(80, 80, 74, None, INK, 5, opacity=0.55)
        svg.circle(80, 80, 64, None, "white", 3, opacity=0.5)
        with svg.group(alpha=0.75):
            draw(svg)
        save(svg, f"pad_{name}.svg", f"touch pad button: {name} (see-through)")


def hero_buttons():
    for hero in HERO_COLOURS:
        base, dark, light = HERO_COLOURS[hero]
        svg = Svg(110, 110)
        svg.circle(55, 59, 50, dark, INK, 5)
        g = svg.rad([(0, "white"), (0.55, light), (1, base)], cx=0.5, cy=0.35, r=0.7)
        svg.circle(55, 55, 50, g, INK, 5)
        cx, cy, k = {"red": (58, 58, 0.8), "blue": (56, 62, 0.75), "green": (62, 74, 0.7)}[hero]
        with svg.group(f"translate(55 58) scale({fmt(k)}) translate({-cx} {-cy})"):
            heroes.DRAW[hero](svg, heroes.poses(hero)["idle"][0])
        svg.circle(55, 55, 45, None, "white", 3, opacity=0.6)
        save(svg, f"btn_hero_{hero}.svg", f"hero switch button, {hero}")


# ------------------------------------------------------------- panels -----

def framed_panel(svg, x, y, w, h, r=36):
    svg.rect(x, y + 10, w, h - 10, "panel_frame_dark", rx=r, stroke=INK, sw=6)
    g = svg.lin([(0, "#5a7fb0"), (1, "panel_frame")])
    svg.rect(x, y, w, h - 10, g, rx=r, stroke=INK, sw=6)
    inner = svg.lin([(0, "#fffdf6"), (1, "#ffe9c2")])
    svg.rect(x + 18, y + 18, w - 36, h - 46, inner, rx=r - 14, stroke=INK, sw=4)
    svg.rect(x + 30, y + 26, w - 60, 14, "white", rx=7, opacity=0.7)
    for bx, by in ((x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 20), (x + w - 10, y + h - 20)):
        svg.circle(bx, by, 6, "gold", INK, 2.5)


def panels():
    svg = Svg(640, 440)
    framed_panel(svg, 4, 4, 632, 432)
    save(svg, "dialog_panel.svg", "dialog panel (pause, finish, game over, confirm)")

    svg = Svg(960, 600)
    framed_panel(svg, 4, 4, 952, 592, 44)
    save(svg, "shop_panel.svg", "shop panel background")

    svg = Svg(480, 110)
    svg.poly([(6, 34), (80, 34), (80, 96), (6, 96), (30, 65)], "red_dark", INK, 5)
    svg.poly([(474, 34), (400, 34), (400, 96), (474, 96), (450, 65)], "red_dark", INK, 5)
    svg.poly([(60, 86), (80, 96), (80, 86)], INK)
    svg.poly([(420, 86), (400, 96), (400, 86)], INK)
    g = svg.lin([(0, "#ff8fab"), (1, "red")])
    svg.path("M60,14 Q240,-2 420,14 L420,86 Q240,70 60,86 Z", g, INK, 5)
    svg.path("M74,24 Q240,10 406,24", None, "white", 5, opacity=0.45)
    save(svg, "title_ribbon.svg", "title ribbon for dialogs (engine draws the title)")

    # shop item slot
    svg = Svg(200, 240)
    svg.rect(4, 12, 192, 224, "panel_frame_dark", rx=26, stroke=INK, sw=5)
    g = svg.lin([(0, "#ffffff"), (1, "#dbe9ff")])
    svg.rect(4, 4, 192, 224, g, rx=26, stroke=INK, sw=5)
    svg.rect(18, 18, 164, 132, "#eef5ff", rx=18, stroke="#b9cbe8", sw=3)
    svg.rect(18, 164, 164, 50, "gold", rx=18, stroke=INK, sw=4)
    svg.rect(28, 170, 144, 12, "white", rx=6, opacity=0.45)
    save(svg, "shop_slot.svg", "shop item slot: picture area on top, price plate below")

    # stars and lock
    for filled in (True, False):
        svg = Svg(96, 96)
        d = rounded_star_path(48, 52, 44, 21)
        if filled:
            svg.path(rounded_star_path(48, 57, 44, 21), "gold_dark", INK, 5)
            g = svg.rad([(0, "#fff7c2"), (0.6, "gold"), (1, "orange")], cx=0.45, cy=0.35)
            svg.path(d, g, INK, 5)
            svg.path(rounded_star_path(42, 42, 12, 6), "white", opacity=0.6)
        else:
            svg.path(d, "#5b6078", INK, 5)
            svg.path(rounded_star_path(48, 54, 28, 13), "#3c4057", opacity=0.6)
        save(svg, f"star_{'filled' if filled else 'empty'}.svg", f"star, {'filled' if filled else 'empty'}")
    svg = Svg(96, 96)
    icon_lock(svg, 48, 46, 40)
    save(svg, "icon_lock.svg", "lock icon (locked city / level)")
    for name, fn in (("coin", icon_coin), ("bullet", icon_bullet), ("heart", icon_heart)):
        svg = Svg(64, 64)
        fn(svg, 32, 31, 26)
        save(svg, f"icon_{name}.svg", f"{name} icon (status bar, shop, pickups)")


def status_bar():
    svg = Svg(520, 110)
    svg.rect(50, 12, 464, 86, INK, rx=30, opacity=0.55)
    svg.rect(50, 12, 464, 86, None, rx=30, stroke="white", sw=3, opacity=0.5)
    svg.circle(56, 55, 50, "panel_frame", INK, 5)
    svg.circle(56, 55, 42, "#dbe9ff", INK, 3)
    # hp slot and counters slots
    svg.rect(116, 20, 316, 40, INK, rx=14, opacity=0.6)
    svg.rect(116, 66, 150, 26, INK, rx=12, opacity=0.45)
    svg.rect(280, 66, 150, 26, INK, rx=12, opacity=0.45)
    save(svg, "status_bar.svg", "status bar frame: portrait well (left), hp slot, gold and bullet counters")

    svg = Svg(300, 28)
    svg.rect(1.5, 1.5, 297, 25, "#3c1f2e", rx=12, stroke=INK, sw=3)
    svg.rect(6, 16, 288, 6, "#000000", rx=3, opacity=0.25)
    save(svg, "hp_back.svg", "hp bar background")
    svg = Svg(300, 28)
    g = svg.lin([(0, "#b6ff8a"), (0.5, "#4fd35b"), (1, "#23913a")])
    svg.rect(1.5, 1.5, 297, 25, g, rx=12)
    svg.rect(10, 5, 280, 6, "white", rx=3, opacity=0.5)
    save(svg, "hp_fill.svg", "hp bar fill (horizontal fill amount)")
    svg = Svg(300, 28)
    g = svg.lin([(0, "#ffb3a6"), (0.5, "#ff5a5f"), (1, "#b5234b")])
    svg.rect(1.5, 1.5, 297, 25, g, rx=12)
    svg.rect(10, 5, 280, 6, "white", rx=3, opacity=0.5)
    save(svg, "hp_fill_boss.svg", "boss hp bar fill")


# --------------------------------------------------------------- logo -----

LETTERS = {
    "H": (60, ["M0,0 V90", "M60,0 V90", "M0,45 H60"]),
    "E": (54, ["M54,0 H0 V90 H54", "M0,45 H42"]),
    "R": (60, ["M0,90 V0 H32 Q60,0 60,24 Q60,48 32,48 H0", "M30,48 L60,90"]),
    "O": (66, ["M33,0 Q66,0 66,45 Q66,90 33,90 Q0,90 0,45 Q0,0 33,0 Z"]),
    "T": (60, ["M0,0 H60", "M30,0 V90"]),
    "I": (0, ["M0,0 V90"]),
}


def logo_word(svg, word, x, y, colours, stroke=20):
    for i, ch in enumerate(word):
        w, strokes = LETTERS[ch]
        d = " ".join(_shift(p, x, y) for p in strokes)
        svg.path(_shift_all(strokes, x + 3, y + 8), None, INK, stroke + 16, opacity=0.5)
        svg.path(d, None, INK, stroke + 12)
        svg.path(d, None, colours[i % len(colours)], stroke)
        svg.path(_shift_all(strokes, x - 3, y - 4), None, "white", stroke * 0.25, opacity=0.55)
        x += w + 40
    return x


def _shift(p, dx, dy):
    # commands carry absolute coordinates; H and V take one, others take x,y pairs
    res, cmd, idx = [], None, 0
    for t in p.replace(",", " ").replace("M", " M ").replace("L", " L ").replace("H", " H ").replace("V", " V ") \
            .replace("Q", " Q ").replace("Z", " Z ").split():
        if t in "MLHVQZ":
            cmd = t
            res.append(t)
            idx = 0
            continue
        v = float(t)
        if cmd == "H":
            v += dx
        elif cmd == "V":
            v += dy
        else:
            v += dx if idx % 2 == 0 else dy
            idx += 1
        res.append(fmt(v))
    return " ".join(res)


def _shift_all(strokes, dx, dy):
    return " ".join(_shift(p, dx, dy) for p in strokes)


def logo():
    svg = Svg(700, 220)
    # emblem banner behind the letters
    svg.path("M30,60 Q350,20 670,60 L650,190 Q350,160 50,190 Z", "purple_dark", INK, 6)
    g = svg.lin([(0, "#c9a5f5"), (0.5, "purple"), (1, "purple_dark")])
    svg.path("M30,50 Q350,10 670,50 L650,180 Q350,150 50,180 Z", g, INK, 6)
    svg.path("M60,62 Q350,28 640,62", None, "white", 6, opacity=0.35)
    for (x, y, r) in ((40, 30, 16), (668, 40, 14), (600, 200, 10), (110, 200, 12)):
        svg.path(sparkle_path(x, y, r), "gold", INK, 2.5)
    # letters are drawn at 90 px cap height, then scaled to sit inside the banner
    k = 0.74
    width = sum(LETTERS[c][0] + 40 for c in "HEROTRIO") - 40 + 30
    svg.open(f"translate({fmt(350 - width * k / 2)} 72) scale({fmt(k)})")
    x = logo_word(svg, "HERO", 0, 0, ["white"], 22)
    logo_word(svg, "TRIO", x + 30, 0, ["red", "blue", "green", "gold"], 22)
    svg.close()
    save(svg, "logo.svg", "game logo: HERO TRIO letters on a purple banner")


# --------------------------------------------------------- big scenes -----

def sunburst(svg, cx, cy, r, n, colour, alpha):
    for i in range(n):
        a0 = math.radians(i * 360.0 / n)
        a1 = math.radians((i + 0.5) * 360.0 / n)
        svg.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                 colour, opacity=alpha)


def hills(svg, w, base, amp, k, colour_top, colour_bottom, phase=0.0, h=720):
    d = f"M0,{h} "
    for x in range(0, w + 1, 20):
        d += f"L{x},{fmt(base + amp * math.sin(2 * math.pi * k * x / w + phase) + amp * 0.4 * math.sin(2 * math.pi * (k * 2 + 1) * x / w))} "
    d += f"L{w},{h} Z"
    svg.path(d, svg.lin([(0, colour_top), (1, colour_bottom)]))


def draw_hero_at(svg, hero, x, y, scale, clip="idle", frame=0):
    with svg.group(f"translate({fmt(x)} {fmt(y)}) scale({fmt(scale)}) translate(-60 -116)"):
        heroes.DRAW[hero](svg, heroes.poses(hero)[clip][frame])


def cloud(svg, x, y, s, alpha=0.95):
    for dx, dy, r in ((0, 0, 30), (34, 8, 24), (-34, 8, 24), (14, -18, 24), (-14, -12, 20)):
        svg.circle(x + dx * s, y + dy * s, r * s, "white", opacity=alpha)
    svg.ellipse(x, y + 18 * s, 60 * s, 12 * s, "white", opacity=alpha)


def menu_background():
    svg = Svg(1280, 720)
    svg.rect(0, 0, 1280, 720, svg.lin([(0, "sky_top"), (1, "sky_bottom")]))
    sunburst(svg, 640, 200, 1100, 24, "white", 0.12)
    for x, y, s in ((160, 120, 1.2), (1100, 90, 1.0), (900, 260, 0.8), (330, 300, 0.7)):
        cloud(svg, x, y, s)
    hills(svg, 1280, 500, 30, 2, "#9fb8e8", "#c7d9f5", 0.5)
    hills(svg, 1280, 560, 26, 3, "#7fd37a", "#5bb85e", 1.0)
    hills(svg, 1280, 630, 18, 2, "#a5e37a", "#6cc35a", 2.2)
    draw_hero_at(svg, "red", 250, 600, 1.5, "fly", 0)
    draw_hero_at(svg, "blue", 1040, 650, 1.5, "jump", 0)
    draw_hero_at(svg, "green", 160, 690, 1.4, "idle", 0)
    rng = random.Random(41)
    for _ in range(14):
        svg.path(sparkle_path(rng.uniform(60, 1220), rng.uniform(30, 420), rng.uniform(6, 14)), "white", opacity=0.8)
    save(svg, "menu_background.svg", "main menu background (logo goes top centre)")


MAP_NODES = [(170, 560), (380, 440), (560, 560), (760, 420), (950, 540), (1120, 330)]


def world_map():
    svg = Svg(1280, 720)
    svg.rect(0, 0, 1280, 720, svg.lin([(0, "#7fd8ff"), (1, "water")]))
    rng = random.Random(51)
    for _ in range(40):
        x, y = rng.uniform(0, 1280), rng.uniform(0, 720)
        svg.path(f"M{fmt(x)},{fmt(y)} q10,-6 20,0", None, "white", 3, opacity=0.5)
    land = ("M40,690 Q20,520 110,440 Q180,330 330,350 Q420,250 560,330 Q700,260 820,300 "
            "Q960,180 1100,200 Q1250,210 1250,380 Q1270,560 1160,650 Q900,720 620,690 Q300,720 40,690 Z")
    svg.path(land, "#f3d99b", INK, 6)
    with svg.group("translate(640 400) scale(0.965) translate(-640 -400)"):
        svg.path(land, svg.lin([(0, "#a5e37a"), (1, "#5bb85e")]))
    for x, y, s in ((300, 380, 1.0), (700, 330, 1.2), (1000, 260, 1.0), (1180, 460, 0.9)):
        svg.poly([(x - 60 * s, y + 20 * s), (x, y - 60 * s), (x + 60 * s, y + 20 * s)], "#9aa5b1", INK, 4)
        svg.poly([(x - 18 * s, y - 36 * s), (x, y - 60 * s), (x + 18 * s, y - 36 * s), (x + 6 * s, y - 30 * s),
                  (x - 6 * s, y - 36 * s)], "white")
    for _ in range(26):
        x, y = rng.uniform(120, 1180), rng.uniform(400, 660)
        if min(math.hypot(x - nx, y - ny) for nx, ny in MAP_NODES) < 110:
            continue
        svg.rect(x - 3, y, 6, 12, "#8f5a2c")
        svg.circle(x, y - 6, 14, "#3f9b4a", INK, 2.5)
    # dotted path through the city spots
    pts = []
    for (ax, ay), (bx, by) in zip(MAP_NODES, MAP_NODES[1:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2 - 60
        for i in range(12):
            t = i / 12.0
            pts.append(((1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx,
                        (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by))
    pts.append(MAP_NODES[-1])
    for x, y in pts:
        svg.circle(x, y, 8, "white", INK, 3)
    for x, y in MAP_NODES:
        svg.ellipse(x, y + 10, 70, 22, INK, opacity=0.2)
        svg.ellipse(x, y, 64, 20, "#f3d99b", INK, 4)
    save(svg, "world_map.svg", "world map background; city spots at " +
         ", ".join(f"({x},{y})" for x, y in MAP_NODES))


CITY_THEMES = [
    ("#7fd8ff", "#d4f3ff", "#3a86ff"),   # 1 blue bay
    ("#ffcf8a", "#fff1d6", "#ff8c42"),   # 2 sunset desert
    ("#95ecc0", "#e2fff0", "#1a7f50"),   # 3 forest
    ("#c9a5f5", "#f1e6ff", "#62309e"),   # 4 night neon
    ("#ff9bb3", "#ffe3ea", "#b5234b"),   # 5 volcano
    ("#a9b4c2", "#eef2f6", "#2b2d42"),   # 6 steel fortress
]


def city_button(i):
    top, bottom, skyline = CITY_THEMES[i]
    svg = Svg(220, 220)
    svg.circle(110, 116, 100, "gold_dark", INK, 6)
    svg.circle(110, 108, 100, "gold", INK, 6)
    svg.circle(110, 108, 84, svg.lin([(0, top), (1, bottom)]), INK, 4)
    rng = random.Random(100 + i)
    # skyline inside the circle: keep buildings within the disc's width at each height
    x = 40
    while x < 176:
        w = rng.choice((16, 20, 24, 28))
        h = rng.uniform(30, 80) if i != 2 else rng.uniform(20, 45)
        top_y = 160 - h
        half = math.sqrt(max(0.0, 84 ** 2 - (top_y - 108) ** 2))
        if x < 110 - half + 6 or x + w > 110 + half - 6:
            x += w
            continue
        svg.rect(x, top_y, w - 3, 160 - top_y, skyline, opacity=0.85)
        for wy in range(int(top_y) + 6, 150, 10):
            svg.rect(x + 4, wy, 4, 5, "white", opacity=0.6)
        x += w
    if i == 2:
        for tx in (60, 88, 132, 160):
            svg.poly([(tx - 14, 150), (tx, 104), (tx + 14, 150)], "#2e8b57")
    if i == 4:
        svg.poly([(70, 160), (110, 84), (150, 160)], "#6e4220")
        svg.poly([(98, 108), (110, 84), (122, 108), (110, 100)], "orange")
    if i == 3:
        svg.circle(150, 62, 14, "#fff8c8")
        svg.circle(156, 58, 12, top)
    svg.path("M26,160 A84,84 0 0,0 194,160 Z", svg.lin([(0, "#7ed957"), (1, "#46a83a")]))
    svg.circle(110, 108, 84, None, INK, 4)
    svg.ellipse(80, 44, 30, 10, "white", opacity=0.35)
    # city number plate
    svg.rect(78, 178, 64, 34, "panel_frame", rx=14, stroke=INK, sw=4)
    save(svg, f"city_{i + 1}.svg", f"world map city button {i + 1} (engine writes the number on the plate)")


def level_buttons():
    svg = Svg(150, 150)
    square_button(svg, 5, 5, 140, 140, "blue", 30)
    svg.rect(22, 22, 106, 70, "white", rx=18, opacity=0.25)
    save(svg, "level_button.svg", "level board button (engine writes the number; stars go below)")
    svg = Svg(150, 150)
    light, base, dark = ("#c7ccd6", "#8c97a6", "#5b6473")
    svg.rect(5, 12, 140, 133, dark, rx=30, stroke=INK, sw=5)
    svg.rect(5, 5, 140, 133, svg.lin([(0, light), (1, base)]), rx=30, stroke=INK, sw=5)
    icon_lock(svg, 75, 68, 36)
    save(svg, "level_button_locked.svg", "level board button, locked")


def ad_banner():
    svg = Svg(728, 90)
    svg.rect(0, 0, 728, 90, svg.lin([(0, "#ffd23f"), (0.5, "#ff8c42"), (1, "#ef476f")], 0, 0, 1, 0), rx=14)
    sunburst(svg, 120, 45, 700, 20, "white", 0.15)
    svg.rect(2, 2, 724, 86, None, rx=13, stroke=INK, sw=4)
    for k, hero in enumerate(("red", "blue", "green")):
        draw_hero_at(svg, hero, 60 + k * 70, 86, 0.7)
    for x, y in ((300, 28), (340, 62), (380, 30)):
        svg.path(rounded_star_path(x, y, 18, 8), "gold", INK, 3)
    # big play button on the right
    svg.rect(560, 14, 150, 62, "green", rx=28, stroke=INK, sw=4)
    svg.rect(572, 20, 126, 14, "white", rx=7, opacity=0.35)
    icon_play(svg, 635, 45, 20)
    svg.rect(8, 6, 40, 20, INK, rx=6, opacity=0.6)
    # "AD" drawn as strokes
    svg.path("M14,22 L21,9 L28,22 M17,17 H25 M32,9 V22 Q42,22 42,15.5 Q42,9 32,9", None, "white", 2.5)
    save(svg, "ad_banner.svg", "house-ad banner: heroes, stars and a play button (728x90)")


def ad_interstitial():
    svg = Svg(1280, 720)
    svg.rect(0, 0, 1280, 720, svg.rad([(0, "#ffe88a"), (0.5, "#ff8c42"), (1, "#9b5de5")], r=0.8))
    sunburst(svg, 640, 360, 1200, 32, "white", 0.14)
    rng = random.Random(61)
    for _ in range(60):
        x, y = rng.uniform(0, 1280), rng.uniform(0, 720)
        c = rng.choice(("red", "blue", "green", "gold", "white"))
        with svg.group(f"rotate({fmt(rng.uniform(0, 180))} {fmt(x)} {fmt(y)})"):
            svg.rect(x - 8, y - 4, 16, 8, c, rx=2)
    svg.ellipse(640, 620, 420, 50, INK, opacity=0.25)
    svg.path("M200,640 Q640,560 1080,640 L1080,720 L200,720 Z", svg.lin([(0, "#a5e37a"), (1, "#5bb85e")]))
    draw_hero_at(svg, "blue", 420, 600, 2.6, "jump", 0)
    draw_hero_at(svg, "green", 640, 640, 2.8, "idle", 0)
    draw_hero_at(svg, "red", 880, 560, 2.6, "fly", 1)
    for k, (x, y) in enumerate(((470, 130), (640, 90), (810, 130))):
        svg.path(rounded_star_path(x, y + 6, 56 if k == 1 else 46, 24 if k == 1 else 20), "gold_dark", INK, 6)
        svg.path(rounded_star_path(x, y, 56 if k == 1 else 46, 24 if k == 1 else 20), "gold", INK, 6)
    save(svg, "ad_interstitial.svg", "house-ad interstitial background (play more levels)")


def main():
    pad_buttons()
    hero_buttons()
    round_buttons()
    panels()
    status_bar()
    logo()
    menu_background()
    world_map()
    for i in range(6):
        city_button(i)
    level_buttons()
    ad_banner()
    ad_interstitial()


if __name__ == "__main__":
    main()
