"""Pickups placed in levels: gold, bullet crate, health, life, the four power-ups, the level
star, the healing pillar and the breakable item container. World sprites, 100 px = 1 unit;
pickups are 64x64 (0.64 units), drawn on a soft halo so they read against any background."""

import math

from svgkit import Svg, fmt, heart_path, rounded_star_path, save, sparkle_path

INK = "ink"
S = 64  # pickup frame


def halo(svg, colour, alpha=0.55):
    g = svg.rad([(0, colour, alpha), (0.7, colour, alpha * 0.35), (1, colour, 0.0)])
    svg.circle(S / 2, S / 2, S / 2, g)


def twinkle(svg, x, y, r=5):
    svg.path(sparkle_path(x, y, r), "white", opacity=0.95)


def item_gold():
    svg = Svg(S, S)
    halo(svg, "gold")
    cx, cy, s = 32, 31, 22
    svg.circle(cx, cy + 2, s, "gold_dark", INK, 3.5)
    g = svg.rad([(0, "#fff3a6"), (0.6, "gold"), (1, "gold_dark")], cx=0.4, cy=0.35)
    svg.circle(cx, cy, s, g, INK, 3.5)
    svg.circle(cx, cy, s * 0.68, None, "gold_dark", 2.5)
    svg.rect(cx - 3, cy - 10, 6, 20, "gold_dark", rx=2.5)
    svg.ellipse(cx - 9, cy - 10, 5, 2.8, "white", opacity=0.75)
    twinkle(svg, 50, 14)
    save(svg, "item_gold.svg", "gold coin pickup (0.64 units)")


def item_bullet():
    svg = Svg(S, S)
    halo(svg, "orange")
    wood = svg.lin([(0, "#e0a464"), (1, "#a8682e")])
    svg.rect(10, 28, 44, 28, wood, rx=5, stroke=INK, sw=3.5)
    svg.rect(10, 38, 44, 5, "#7a4a1e")
    for i, x in enumerate((19, 32, 45)):
        tip = svg.lin([(0, "#ffe08a"), (1, "orange")], x1=0, y1=0, x2=1, y2=0)
        svg.path(f"M{x - 5},30 V16 Q{x - 5},8 {x},7 Q{x + 5},8 {x + 5},16 V30 Z", tip, INK, 3)
        svg.rect(x - 1.8, 11, 2.4, 12, "white", rx=1.2, opacity=0.6)
    svg.rect(16, 46, 32, 6, "gold", rx=3, stroke=INK, sw=2)
    save(svg, "item_bullet.svg", "bullet crate pickup: three rounds in a box (0.64 units)")


def item_hp():
    svg = Svg(S, S)
    halo(svg, "red_light")
    g = svg.rad([(0, "#ffc2d1"), (0.6, "red"), (1, "red_dark")], cx=0.35, cy=0.3)
    svg.path(heart_path(32, 33, 21), g, INK, 3.5)
    svg.rect(28, 22, 8, 22, "white", rx=2)
    svg.rect(21, 29, 22, 8, "white", rx=2)
    svg.ellipse(21, 22, 5, 3, "white", opacity=0.7)
    save(svg, "item_hp.svg", "health pickup: heart with a cross (0.64 units)")


def item_life():
    svg = Svg(S, S)
    halo(svg, "gold", 0.7)
    g = svg.rad([(0, "#ffc2d1"), (0.6, "red"), (1, "red_dark")], cx=0.35, cy=0.3)
    svg.path(heart_path(32, 34, 22), g, "gold_dark", 4)
    # the three heroes' colours: the heart brings one of them back
    for x, c in ((22, "red"), (32, "blue"), (42, "green")):
        svg.circle(x, 31, 5, c, INK, 2)
    svg.path(rounded_star_path(32, 12, 8, 3.6), "gold", INK, 2)
    twinkle(svg, 52, 48, 4)
    twinkle(svg, 11, 46, 3.5)
    save(svg, "item_life.svg", "life pickup: golden heart with the three heroes (0.64 units)")


def item_energy():
    svg = Svg(S, S)
    halo(svg, "visor")
    svg.circle(32, 32, 23, "visor_dark", INK, 3.5)
    svg.circle(32, 32, 19, svg.rad([(0, "#e6fdff"), (1, "visor")], cx=0.4, cy=0.35))
    bolt = [(36, 10), (20, 35), (30, 35), (26, 54), (44, 27), (33, 27)]
    svg.poly(bolt, "gold", INK, 3)
    svg.poly([(34, 15), (25, 31), (29, 31)], "white", opacity=0.7)
    save(svg, "item_energy.svg", "energy power-up: lightning bolt (0.64 units)")


def item_magnet():
    svg = Svg(S, S)
    halo(svg, "purple")
    # horseshoe: red body, metal tips, field lines between the poles
    svg.path("M14,40 V28 A18,18 0 0 1 50,28 V40 H40 V28 A8,8 0 0 0 24,28 V40 Z", "red", INK, 3.5)
    svg.path("M18,28 A14,14 0 0 1 30,14.5", None, "red_light", 3, opacity=0.8)
    svg.rect(14, 40, 10, 10, "metal", stroke=INK, sw=3)
    svg.rect(40, 40, 10, 10, "metal", stroke=INK, sw=3)
    for r in (7, 12):
        svg.path(f"M{32 - r},{56} Q32,{56 + r * 0.6} {32 + r},{56}", None, "purple", 2.2, opacity=0.8)
    save(svg, "item_magnet.svg", "magnet power-up: horseshoe magnet (0.64 units)")


def item_shield():
    svg = Svg(S, S)
    halo(svg, "blue_light")
    d = "M32,7 L53,15 V31 Q53,48 32,58 Q11,48 11,31 V15 Z"
    svg.path(d, svg.lin([(0, "blue_light"), (0.5, "blue"), (1, "blue_dark")]), INK, 3.5)
    svg.path("M32,14 L47,20 V31 Q47,43 32,51 Z", "white", opacity=0.25)
    svg.path(rounded_star_path(32, 32, 11, 5), "gold", INK, 2.5)
    save(svg, "item_shield.svg", "shield power-up: blue crest with a star (0.64 units)")


def item_power():
    svg = Svg(S, S)
    halo(svg, "orange")
    # a fist punching out of a burst
    burst = []
    for i in range(16):
        r = 27 if i % 2 == 0 else 19
        a = math.radians(i * 22.5)
        burst.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    svg.poly(burst, "orange", "orange_dark", 2.5)
    g = svg.lin([(0, "#ffd9b0"), (1, "#e39a5c")])
    svg.rect(19, 22, 26, 22, g, rx=7, stroke=INK, sw=3)
    for x in (25.5, 32, 38.5):
        svg.line(x, 23, x, 31, INK, 2)
    svg.path("M19,34 Q14,34 14,40 Q14,46 21,46 H30", None, INK, 3)
    svg.rect(22, 44, 20, 8, "red", rx=3, stroke=INK, sw=2.5)
    svg.ellipse(26, 26, 3.5, 2, "white", opacity=0.6)
    save(svg, "item_power.svg", "power power-up: fist in a burst (0.64 units)")


def item_star(frame):
    svg = Svg(80, 80)
    pulse = (0.75, 1.0)[frame]
    g0 = svg.rad([(0, "gold", 0.7 * pulse), (1, "gold", 0.0)])
    svg.circle(40, 40, 40, g0)
    svg.path(rounded_star_path(40, 45, 32, 15), "gold_dark", INK, 4)
    g = svg.rad([(0, "#fff7c2"), (0.6, "gold"), (1, "orange")], cx=0.45, cy=0.35)
    svg.path(rounded_star_path(40, 41, 32, 15), g, INK, 4)
    svg.path(rounded_star_path(35, 33, 9, 4.5), "white", opacity=0.6)
    if frame:
        twinkle(svg, 66, 16, 6)
        twinkle(svg, 14, 60, 4.5)
    else:
        twinkle(svg, 13, 18, 4.5)
    save(svg, f"item_star_{frame}.svg", f"level star pickup, twinkle frame {frame} (0.8 units)")


def pillar_healing(frame):
    svg = Svg(100, 200)
    svg.ellipse(50, 192, 40, 7, INK, opacity=0.2)
    # light column rising from the base
    beam = svg.lin([(0, "green_light", 0.0), (0.4, "green_light", 0.35 + 0.15 * frame), (1, "green", 0.6)])
    svg.rect(18, 10, 64, 168, beam, rx=20)
    stone = svg.lin([(0, "white"), (0.5, "stone"), (1, "stone_dark")], x1=0, y1=0, x2=1, y2=0)
    svg.rect(12, 170, 76, 22, stone, rx=6, stroke=INK, sw=4)
    svg.rect(30, 150, 40, 24, stone, rx=4, stroke=INK, sw=3.5)
    svg.circle(50, 140, 14, svg.rad([(0, "white"), (0.5, "green_light"), (1, "green")]), INK, 3)
    svg.rect(46, 132, 8, 16, "white", rx=2)
    svg.rect(42, 136, 16, 8, "white", rx=2)
    # rising crosses, shifted per frame
    for i, (x, y) in enumerate(((30, 110), (66, 80), (42, 50), (60, 24))):
        yy = y - 12 * frame
        s = 5 + (i % 2)
        svg.rect(x - s * 0.3, yy - s, s * 0.6, s * 2, "white", rx=1, opacity=0.85)
        svg.rect(x - s, yy - s * 0.3, s * 2, s * 0.6, "white", rx=1, opacity=0.85)
    save(svg, f"pillar_healing_{frame}.svg", f"healing pillar (1 x 2 units), glow frame {frame}")


def container(state):
    svg = Svg(100, 100)
    if state == "whole":
        metal = svg.lin([(0, "metal"), (1, "metal_dark")])
        svg.rect(4, 8, 92, 88, metal, rx=10, stroke=INK, sw=5)
        svg.rect(4, 8, 92, 18, "purple", rx=8, stroke=INK, sw=4)
        svg.rect(14, 34, 72, 52, "#3c4057", rx=6, stroke=INK, sw=3)
        svg.circle(50, 60, 14, "gold", INK, 3)
        svg.path("M46,55 Q46,50 50,50 Q54,50 54,55 Q54,58 50,60 V63 M50,68 V69", None, INK, 3.5)
        for x, y in ((12, 90), (88, 90)):
            svg.circle(x, y, 3, "ink_soft")
        svg.rect(12, 12, 40, 5, "white", rx=2.5, opacity=0.5)
        save(svg, "container_whole.svg", "item container, closed: a hero bullet or a push opens it (1x1)")
    else:
        metal = svg.lin([(0, "metal"), (1, "metal_dark")])
        svg.ellipse(50, 94, 44, 6, INK, opacity=0.2)
        svg.path("M4,96 V50 L22,62 L34,44 L48,60 V96 Z", metal, INK, 4)
        svg.path("M52,96 V58 L66,42 L78,60 L96,48 V96 Z", metal, INK, 4)
        svg.poly([(6, 30), (36, 18), (40, 28), (10, 40)], "purple", INK, 3)
        svg.poly([(64, 14), (92, 26), (88, 34), (60, 22)], "purple", INK, 3)
        for x, y, r in ((50, 30, 7), (28, 22, 4), (74, 40, 5)):
            twinkle(svg, x, y, r)
        save(svg, "container_broken.svg", "item container, broken open (1x1)")


def main():
    item_gold()
    item_bullet()
    item_hp()
    item_life()
    item_energy()
    item_magnet()
    item_shield()
    item_power()
    for f in range(2):
        item_star(f)
        pillar_healing(f)
    container("whole")
    container("broken")


if __name__ == "__main__":
    main()
