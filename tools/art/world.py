"""Bullets, hit effects, level tiles, level props and parallax backgrounds."""

import math
import random

from svgkit import HERO_COLOURS, PALETTE, Svg, fmt, save, sparkle_path

INK = "ink"

# ------------------------------------------------------------ bullets -----

BULLET_SIZE = [22, 28, 34, 42, 50]  # height in px per upgrade level (0.22 .. 0.5 units)


def bullet(hero, level):
    base, dark, light = HERO_COLOURS[hero]
    h = BULLET_SIZE[level]
    w = int(round(h * 1.6))
    svg = Svg(w, h)
    cx, cy = w * 0.62, h / 2.0
    # glow grows with the level
    glow = svg.rad([(0, light, 0.9), (0.5, base, 0.45), (1, base, 0.0)])
    svg.ellipse(w / 2.0, cy, w / 2.0, h / 2.0, glow)
    # trail
    tail = svg.lin([(0, base, 0.0), (1, light, 0.95)], x1=0, y1=0, x2=1, y2=0)
    th = h * (0.22 + 0.03 * level)
    svg.path(f"M{fmt(w * 0.06)},{fmt(cy)} Q{fmt(cx - h * 0.3)},{fmt(cy - th)} {fmt(cx)},{fmt(cy - th)} "
             f"L{fmt(cx)},{fmt(cy + th)} Q{fmt(cx - h * 0.3)},{fmt(cy + th)} {fmt(w * 0.06)},{fmt(cy)} Z", tail)
    r = h * (0.26 + 0.015 * level)
    if hero == "red":      # round fire orb
        svg.circle(cx, cy, r, base, dark, max(1.5, h * 0.06))
        svg.circle(cx + r * 0.15, cy - r * 0.1, r * 0.62, "gold")
    elif hero == "blue":   # sleek bolt
        svg.ellipse(cx, cy, r * 1.45, r * 0.8, base, dark, max(1.5, h * 0.06))
        svg.ellipse(cx + r * 0.2, cy, r * 0.95, r * 0.45, light)
    else:                  # heavy shell
        svg.path(f"M{fmt(cx - r)},{fmt(cy - r * 0.85)} H{fmt(cx + r * 0.2)} Q{fmt(cx + r * 1.35)},{fmt(cy - r * 0.85)} "
                 f"{fmt(cx + r * 1.35)},{fmt(cy)} Q{fmt(cx + r * 1.35)},{fmt(cy + r * 0.85)} {fmt(cx + r * 0.2)},{fmt(cy + r * 0.85)} "
                 f"H{fmt(cx - r)} Z", base, dark, max(1.5, h * 0.06))
        svg.rect(cx - r * 0.7, cy - r * 0.85, r * 0.35, r * 1.7, dark)
        svg.ellipse(cx + r * 0.4, cy - r * 0.25, r * 0.55, r * 0.25, light)
    svg.circle(cx + r * 0.3, cy - r * 0.3, r * 0.28, "white", opacity=0.95)
    for i in range(level):
        a = math.radians(-60 + i * 40)
        sx = cx - h * 0.2 + math.cos(a) * h * 0.1
        sy = cy + math.sin(a) * h * 0.38
        svg.path(sparkle_path(sx, sy, h * 0.12), "white", opacity=0.9)
    save(svg, f"bullet_{hero}_{level}.svg", f"{hero} hero bullet, upgrade level {level} ({w}x{h})")


def hit_effect(hero, frame):
    base, dark, light = HERO_COLOURS[hero]
    svg = Svg(100, 100)
    t = (frame + 1) / 3.0
    r = 16 + 30 * t
    fade = 1.0 - 0.55 * t
    core = svg.rad([(0, "white", 1.0), (0.4, light, 0.9), (1, base, 0.0)])
    svg.circle(50, 50, r, core, opacity=fade)
    svg.circle(50, 50, r * 0.9, None, base, 6 - 4 * t, opacity=fade)
    rng = random.Random(sum(map(ord, hero)) * 10 + frame)  # stable across runs
    for i in range(8):
        a = math.radians(i * 45 + 20 * frame)
        r1, r2 = r * 0.7, r * 0.7 + 10 + 8 * (1 - t)
        svg.line(50 + r1 * math.cos(a), 50 + r1 * math.sin(a), 50 + r2 * math.cos(a), 50 + r2 * math.sin(a),
                 "gold" if i % 2 else light, 5 - 2 * t, opacity=fade)
    for i in range(3):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.3, 0.8) * r
        svg.path(sparkle_path(50 + d * math.cos(a), 50 + d * math.sin(a), 7 - 2 * t), "white", opacity=fade)
    save(svg, f"hit_{hero}_{frame}.svg", f"{hero} bullet hit / area effect frame {frame}")


# -------------------------------------------------------------- tiles -----

def grass_edge(y0, amp, n, x0=0.0, x1=100.0):
    """Scalloped lower edge of the grass band, periodic across the tile."""
    pts = []
    steps = n * 2
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (amp if i % 2 else 0)
        pts.append((x, y))
    d = f"L{fmt(pts[0][0])},{fmt(pts[0][1])} "
    for i in range(1, len(pts), 2):
        c, e = pts[i], pts[i + 1]
        d += f"Q{fmt(c[0])},{fmt(c[1])} {fmt(e[0])},{fmt(e[1])} "
    return d


def dirt(svg, x=0, y=0, w=100, h=100, seed=1):
    # flat fill: a gradient would band when tiles stack vertically
    svg.rect(x, y, w, h, "dirt")
    rng = random.Random(seed)
    for _ in range(5):
        px, py = rng.uniform(x + 12, x + w - 12), rng.uniform(y + 12, y + h - 12)
        svg.ellipse(px, py, rng.uniform(4, 8), rng.uniform(3, 5), "dirt_deep", opacity=0.55)
        svg.ellipse(px - 1, py - 1.5, 2.5, 1.2, "#e2b07a", opacity=0.6)


def grass_top(svg, x0=0.0, x1=100.0):
    d = f"M{fmt(x0)},4 L{fmt(x1)},4 L{fmt(x1)},22 " + grass_edge(22, 8, 4, x1, x0)[0:] + "Z"
    g = svg.lin([(0, "#a5ec7a"), (0.5, "grass"), (1, "grass_dark")])
    svg.path(d, g)
    svg.rect(x0, 2, x1 - x0, 5, "#c4f59c")
    svg.path(f"M{fmt(x0)},4 L{fmt(x1)},4", None, "grass_dark", 3, cap="butt")


def tile_ground_top():
    svg = Svg(100, 100)
    dirt(svg, seed=3)
    grass_top(svg)
    save(svg, "tile_ground_top.svg", "ground top tile: grass over dirt (tiles horizontally)")


def tile_ground_fill():
    svg = Svg(100, 100)
    dirt(svg, seed=5)
    save(svg, "tile_ground_fill.svg", "ground fill tile: dirt (tiles both ways)")


def tile_ground_edge(side):
    svg = Svg(100, 100)
    left = side == "left"
    dirt(svg, seed=7 if left else 9)
    ex = 4 if left else 96
    # dark side wall
    svg.rect(0 if left else 88, 0, 12, 100, "dirt_deep", opacity=0.5)
    svg.line(ex, 14, ex, 100, INK, 4, cap="butt")
    # grass cap with a rounded overhang on the open side
    g = svg.lin([(0, "#a5ec7a"), (0.5, "grass"), (1, "grass_dark")])
    if left:
        d = "M14,2 H100 V22 " + grass_edge(22, 8, 4, 100, 10) + "Q2,34 2,18 Q2,2 14,2 Z"
    else:
        d = "M0,2 H86 Q98,2 98,18 Q98,34 90,28 " + grass_edge(22, 8, 4, 90, 0) + "Z"
    svg.path(d, g, INK, 3)
    svg.path("M14,6 H96" if left else "M4,6 H86", None, "#c4f59c", 3)
    save(svg, f"tile_ground_top_{side}.svg", f"ground top {side} edge tile")


def slope_tile(name, pts, grass_from, grass_to, purpose):
    svg = Svg(100, 100)
    svg.poly(pts, "dirt")
    rng = random.Random(len(name))
    # pebbles only inside the solid part (lower-right or lower-left)
    for _ in range(3):
        px, py = rng.uniform(20, 80), rng.uniform(70, 90)
        svg.ellipse(px, py, 5, 3.5, "dirt_deep", opacity=0.5)
    (ax, ay), (bx, by) = grass_from, grass_to
    # vertical band ends, so the grass meets the neighbouring tiles flush
    slope = abs(by - ay) / 100.0
    band = 18.0 * math.sqrt(1.0 + slope * slope)
    gr = svg.lin([(0, "#a5ec7a"), (0.5, "grass"), (1, "grass_dark")])
    svg.poly([(ax, ay), (bx, by), (bx, min(100.0, by + band)), (ax, min(100.0, ay + band))], gr)
    svg.line(ax, ay + 1, bx, by + 1, "#c4f59c", 5, cap="butt")
    svg.line(ax, ay, bx, by, "grass_dark", 3, cap="butt")
    save(svg, name, purpose)


def tiles():
    tile_ground_top()
    tile_ground_fill()
    tile_ground_edge("left")
    tile_ground_edge("right")
    slope_tile("tile_slope_up.svg", [(0, 100), (100, 0), (100, 100)], (0, 100), (100, 0),
               "45 degree slope rising to the right (solid lower-right triangle)")
    slope_tile("tile_slope_down.svg", [(0, 0), (100, 100), (0, 100)], (0, 0), (100, 100),
               "45 degree slope falling to the right (solid lower-left triangle)")
    slope_tile("tile_slope_up_half_low.svg", [(0, 100), (100, 50), (100, 100)], (0, 100), (100, 50),
               "half slope up, lower piece (rises 0 -> 0.5)")
    slope_tile("tile_slope_up_half_high.svg", [(0, 50), (100, 0), (100, 100), (0, 100)], (0, 50), (100, 0),
               "half slope up, upper piece (rises 0.5 -> 1)")
    slope_tile("tile_slope_down_half_high.svg", [(0, 0), (100, 50), (100, 100), (0, 100)], (0, 0), (100, 50),
               "half slope down, upper piece (falls 1 -> 0.5)")
    slope_tile("tile_slope_down_half_low.svg", [(0, 50), (100, 100), (0, 100)], (0, 50), (100, 100),
               "half slope down, lower piece (falls 0.5 -> 0)")
    tile_platform()
    tile_step()
    tile_water()
    tile_spikes()


def tile_platform():
    svg = Svg(100, 100)
    g = svg.lin([(0, "stone"), (1, "stone_dark")])
    svg.path("M2,14 H98 V44 Q98,60 84,64 Q70,96 50,98 Q30,96 16,64 Q2,60 2,44 Z", "dirt_dark", INK, 3)
    svg.path("M8,40 H92 Q90,58 78,60 Q66,88 50,90 Q34,88 22,60 Q10,58 8,40 Z", g, opacity=0.35)
    svg.ellipse(44, 70, 6, 4, "dirt_deep")
    svg.ellipse(62, 56, 5, 3, "dirt_deep")
    gr = svg.lin([(0, "#a5ec7a"), (0.5, "grass"), (1, "grass_dark")])
    svg.path("M4,2 H96 Q100,2 100,8 V24 " + grass_edge(24, 8, 4, 100, 0).replace("L100,24 ", "L100,24 ") + "V8 Q0,2 4,2 Z",
             gr, INK, 3)
    svg.line(8, 7, 92, 7, "#c4f59c", 3)
    save(svg, "tile_platform.svg", "floating platform tile (grass island block)")

    svg = Svg(200, 40)
    g = svg.lin([(0, "metal"), (1, "metal_dark")])
    svg.rect(2, 4, 196, 32, g, rx=10, stroke=INK, sw=4)
    svg.rect(10, 8, 180, 6, "white", rx=3, opacity=0.5)
    for x in (30, 100, 170):
        svg.circle(x, 24, 4, "stone_dark", INK, 2)
    svg.rect(50, 18, 30, 8, "gold", rx=3, stroke=INK, sw=2)
    svg.rect(120, 18, 30, 8, "gold", rx=3, stroke=INK, sw=2)
    save(svg, "platform_moving.svg", "moving platform plank (2 x 0.4 units)")


def tile_step():
    svg = Svg(100, 100)
    g = svg.lin([(0, "#c9d2dd"), (1, "stone_dark")])
    svg.rect(2, 2, 96, 96, g, rx=8, stroke=INK, sw=4)
    svg.path("M4,50 H96 M50,4 V50 M28,50 V96 M72,50 V96", None, "stone_dark", 3)
    svg.rect(8, 8, 36, 6, "white", rx=3, opacity=0.45)
    svg.rect(56, 8, 36, 6, "white", rx=3, opacity=0.45)
    save(svg, "tile_step.svg", "stone step block")

    svg = Svg(100, 100)
    wood = svg.lin([(0, "#e0a464"), (1, "#a8682e")])
    svg.rect(3, 3, 94, 94, wood, rx=6, stroke=INK, sw=5)
    svg.rect(14, 14, 72, 72, None, stroke="#7a4a1e", sw=4)
    svg.line(18, 82, 82, 18, "#7a4a1e", 9)
    svg.line(18, 82, 82, 18, "#d59858", 4)
    for x, y in ((10, 10), (90, 10), (10, 90), (90, 90)):
        svg.circle(x, y, 3, "metal_dark")
    save(svg, "box_wood.svg", "pushable / breakable wooden crate (1x1)")


def tile_water():
    svg = Svg(100, 50)
    g = svg.lin([(0, "#8fe1ff", 0.85), (0.3, "water", 0.8), (1, "water_dark", 0.9)])
    svg.path("M0,8 Q25,0 50,8 Q75,16 100,8 V50 H0 Z", g)
    svg.path("M0,8 Q25,0 50,8 Q75,16 100,8", None, "white", 3, opacity=0.85)
    svg.path("M14,24 Q22,20 30,24 M62,34 Q70,30 78,34", None, "white", 2.5, opacity=0.5)
    save(svg, "tile_water.svg", "water strip (tiles horizontally, scrolls)")


def tile_spikes():
    svg = Svg(100, 100)
    svg.rect(0, 82, 100, 18, "stone_dark", stroke=INK, sw=3)
    svg.rect(0, 84, 100, 4, "white", opacity=0.3)
    for i in range(4):
        x0 = i * 25
        g = svg.lin([(0, "white"), (0.5, "metal"), (1, "metal_dark")], x1=0, y1=0, x2=1, y2=0)
        svg.poly([(x0 + 1.5, 84), (x0 + 12.5, 38), (x0 + 23.5, 84)], g, INK, 3)
        svg.line(x0 + 12.5, 42, x0 + 9, 78, "white", 2, opacity=0.6)
    save(svg, "tile_spikes.svg", "spikes / kill-zone hazard (spikes in the lower half)")


# ------------------------------------------------------------- props ------

def finish_flag():
    svg = Svg(100, 300)
    svg.ellipse(50, 292, 40, 7, INK, opacity=0.2)
    svg.rect(22, 274, 56, 20, "stone", rx=6, stroke=INK, sw=4)
    pole = svg.lin([(0, "white"), (0.5, "metal"), (1, "metal_dark")], x1=0, y1=0, x2=1, y2=0)
    svg.rect(24, 20, 10, 258, pole, rx=4, stroke=INK, sw=3)
    svg.circle(29, 16, 9, "gold", INK, 3)
    # checkered flag with a wave
    fx, fy, fw, fh, n, m = 34, 30, 60, 44, 5, 4
    cw, ch = fw / n, fh / m
    for i in range(n):
        for j in range(m):
            wave = math.sin(i * 0.9) * 4
            wave2 = math.sin((i + 1) * 0.9) * 4
            x, y = fx + i * cw, fy + j * ch
            c = "white" if (i + j) % 2 == 0 else "ink"
            svg.poly([(x, y + wave), (x + cw, y + wave2), (x + cw, y + ch + wave2), (x, y + ch + wave)], c)
    top = [(fx + i * cw, fy + math.sin(i * 0.9) * 4) for i in range(n + 1)]
    bot = [(fx + i * cw, fy + fh + math.sin(i * 0.9) * 4) for i in range(n + 1)]
    svg.poly(top + bot[::-1], None, INK, 3)
    # gold ribbon on the pole
    svg.rect(22, 150, 14, 10, "red", rx=2, stroke=INK, sw=2)
    svg.rect(22, 200, 14, 10, "gold", rx=2, stroke=INK, sw=2)
    save(svg, "finish_flag.svg", "finish line flag (1 x 3 units)")


def checkpoint(active):
    svg = Svg(100, 200)
    svg.ellipse(50, 192, 32, 6, INK, opacity=0.2)
    if active:
        glow = svg.rad([(0, "gold", 0.8), (1, "gold", 0.0)])
        svg.circle(50, 46, 48, glow)
    svg.rect(28, 176, 44, 18, "stone", rx=5, stroke=INK, sw=4)
    pole = svg.lin([(0, "white"), (0.5, "metal"), (1, "metal_dark")], x1=0, y1=0, x2=1, y2=0)
    svg.rect(45, 70, 10, 108, pole, rx=3, stroke=INK, sw=3)
    # lamp head: three coloured gems for the three heroes
    svg.rect(24, 22, 52, 52, "metal" if active else "stone_dark", rx=14, stroke=INK, sw=4)
    if active:
        g = svg.rad([(0, "white"), (0.5, "gold"), (1, "orange")])
        svg.circle(50, 48, 18, g, INK, 3)
        svg.path(sparkle_path(50, 48, 12), "white")
        for (x, y, c) in ((26, 14, "red"), (50, 6, "blue"), (74, 14, "green")):
            svg.circle(x, y, 6, c, INK, 2.5)
    else:
        svg.circle(50, 48, 18, "ink_soft", INK, 3)
        svg.circle(44, 42, 5, "white", opacity=0.25)
        for (x, y) in ((26, 14), (50, 6), (74, 14)):
            svg.circle(x, y, 6, "stone", INK, 2.5)
    state = "active" if active else "inactive"
    save(svg, f"checkpoint_{state}.svg", f"revival / checkpoint post, {state} (1 x 2 units)")


# --------------------------------------------------------- backgrounds ----

BG_W, BG_H = 2000, 720


def periodic(x, terms):
    return sum(a * math.sin(2 * math.pi * k * x / BG_W + ph) for k, a, ph in terms)


def ridge_path(base, terms, step=20):
    d = f"M0,{BG_H} "
    for x in range(0, BG_W + 1, step):
        d += f"L{x},{fmt(base + periodic(x, terms))} "
    return d + f"L{BG_W},{BG_H} Z"


def cloud(svg, x, y, s, alpha=0.95):
    for dx, dy, r in ((0, 0, 30), (34, 8, 24), (-34, 8, 24), (14, -18, 24), (-14, -12, 20)):
        svg.circle(x + dx * s, y + dy * s, r * s, "white", opacity=alpha)
    svg.ellipse(x, y + 18 * s, 60 * s, 12 * s, "white", opacity=alpha)


def bg_sky():
    svg = Svg(BG_W, BG_H)
    g = svg.lin([(0, "sky_top"), (0.7, "sky_bottom"), (1, "#fff3d6")])
    svg.rect(0, 0, BG_W, BG_H, g)
    sun = svg.rad([(0, "#fffbe0"), (0.35, "#fff1a8", 0.9), (1, "#fff1a8", 0.0)])
    svg.circle(1500, 150, 160, sun)
    svg.circle(1500, 150, 56, "#fff8c8")
    rng = random.Random(11)
    for i in range(7):
        x = 140 + i * 280 + rng.uniform(-40, 40)
        y = rng.uniform(90, 330)
        cloud(svg, x, y, rng.uniform(0.8, 1.5), 0.9)
    save(svg, "bg_sky.svg", "background layer 0: sky gradient, sun, clouds (tiles horizontally)")


def bg_far():
    svg = Svg(BG_W, BG_H)
    mountains = ridge_path(380, [(3, 60, 0.3), (7, 35, 1.1), (13, 16, 2.0)])
    g = svg.lin([(0, "#9fb8e8"), (1, "#c7d9f5")])
    svg.path(mountains, g)
    # city skyline, periodic by construction (buildings stay inside the width)
    rng = random.Random(21)
    x = 0
    col_a = "#7f98cf"
    while x < BG_W - 40:
        w = rng.choice((60, 80, 100, 120))
        if x + w > BG_W:
            w = BG_W - x
        h = rng.uniform(90, 230)
        top = 560 - h
        svg.rect(x, top, w - 6, BG_H - top, col_a)
        if rng.random() < 0.3:
            svg.rect(x + w / 2 - 6, top - 30, 6, 30, col_a)
        for wy in range(int(top) + 16, 540, 28):
            for wx in range(int(x) + 10, int(x + w - 18), 18):
                if rng.random() < 0.55:
                    svg.rect(wx, wy, 8, 12, "#cfe0ff", opacity=0.8)
        x += w
    svg.rect(0, 560, BG_W, BG_H - 560, "#8aa3d6")
    save(svg, "bg_far.svg", "background layer 1: far mountains and city skyline (transparent top, tiles)")


def tree(svg, x, base, s, shade_):
    svg.rect(x - 6 * s, base - 40 * s, 12 * s, 44 * s, "#8f5a2c")
    svg.circle(x, base - 70 * s, 36 * s, shade_)
    svg.circle(x - 22 * s, base - 50 * s, 24 * s, shade_)
    svg.circle(x + 22 * s, base - 50 * s, 24 * s, shade_)
    svg.circle(x - 10 * s, base - 84 * s, 14 * s, "#b9f08f", opacity=0.5)


def bg_near():
    svg = Svg(BG_W, BG_H)
    back = ridge_path(520, [(2, 40, 0.0), (5, 22, 1.3), (9, 10, 0.4)])
    svg.path(back, svg.lin([(0, "#7fd37a"), (1, "#5bb85e")]))
    rng = random.Random(31)
    for i in range(12):
        x = 80 + i * 160 + rng.uniform(-30, 30)
        base = 520 + periodic(x, [(2, 40, 0.0), (5, 22, 1.3), (9, 10, 0.4)]) + 20
        tree(svg, x, base, rng.uniform(0.8, 1.25), "#3f9b4a")
    front = ridge_path(610, [(3, 28, 2.0), (8, 12, 0.7)])
    svg.path(front, svg.lin([(0, "#a5e37a"), (1, "#6cc35a")]))
    for i in range(18):
        x = 50 + i * 110 + rng.uniform(-20, 20)
        y = 610 + periodic(x, [(3, 28, 2.0), (8, 12, 0.7)]) + 30 + rng.uniform(0, 40)
        svg.circle(x, y, 4, rng.choice(("#ffffff", "gold", "red_light")))
    save(svg, "bg_near.svg", "background layer 2: near hills and trees (transparent top, tiles)")


def main():
    for hero in HERO_COLOURS:
        for lv in range(5):
            bullet(hero, lv)
        for f in range(3):
            hit_effect(hero, f)
    tiles()
    finish_flag()
    checkpoint(False)
    checkpoint(True)
    bg_sky()
    bg_far()
    bg_near()


if __name__ == "__main__":
    main()
