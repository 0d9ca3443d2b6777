"""Contact and timed traps: the water surface, fire, the capacitor (off, and its discharge),
the saw, the big spiked circle and the bounce pad with its ping frames. World sprites,
100 px = 1 unit, drawn centred on their object."""

import math

from svgkit import Svg, fmt, save, sparkle_path

INK = "ink"


def water():
    # One tile of a tiled surface: the wave crest repeats across the tile edges.
    svg = Svg(100, 100)
    body = svg.lin([(0, "water", 0.9), (0.5, "water_dark", 0.85), (1, "#0f4f78", 0.9)])
    crest = "M0,14 " + " ".join(
        f"Q{fmt(12.5 + 25 * i)},{4 if i % 2 == 0 else 24} {fmt(25 + 25 * i)},14" for i in range(4))
    svg.path(crest + " V100 H0 Z", body)
    svg.path(crest, None, "white", 4, opacity=0.85, cap="round")
    svg.path("M0,22 " + " ".join(
        f"Q{fmt(12.5 + 25 * i)},{28 if i % 2 == 0 else 16} {fmt(25 + 25 * i)},22" for i in range(4)),
        None, "#9fe3ff", 2.5, opacity=0.6, cap="round")
    for x, y, r in ((18, 48, 3.5), (63, 62, 2.5), (82, 40, 2), (38, 80, 3)):
        svg.circle(x, y, r, None, "white", 1.5, opacity=0.45)
    save(svg, "trap_water.svg", "water surface, one tile of a tiled strip (1 unit); scrolls sideways")


def fire_frame(i):
    svg = Svg(80, 100)
    sway = (-5, 0, 5)[i]
    lift = (0, 5, 2)[i]
    svg.ellipse(40, 92, 30, 7, "#000000", opacity=0.18)
    # logs under the flame
    svg.rect(10, 82, 60, 10, "dirt_dark", rx=5, stroke=INK, sw=2.5)
    svg.rect(18, 77, 44, 9, "dirt", rx=4.5, stroke=INK, sw=2.5)
    outer = (f"M14,82 C8,{60 - lift} {22 + sway},{42 - lift} {30 + sway},{28 - lift} "
             f"C{32 + sway},{40 - lift} 38,{42 - lift} {40 + sway},{6 - lift} "
             f"C{52 + sway},{30 - lift} {62 + sway},{44 - lift} 64,{56 - lift} C72,{64 - lift} 70,76 66,82 Z")
    svg.path(outer, svg.lin([(0, "#ffdf6b"), (0.5, "orange"), (1, "red_dark")]), INK, 3)
    inner = (f"M26,82 C22,{68 - lift} {32 + sway},{56 - lift} {38 + sway},{44 - lift} "
             f"C{44 + sway},{58 - lift} {54 + sway},{64 - lift} 54,82 Z")
    svg.path(inner, svg.lin([(0, "#fffbe0"), (1, "gold")]))
    svg.path(sparkle_path(18 + 4 * i, 26 - 3 * i, 4), "gold", opacity=0.9)
    save(svg, f"trap_fire_{i}.svg", f"fire trap, flicker frame {i} of 3 (0.8 x 1 unit)")


def capacitor_pole(svg, x, lit):
    metal = svg.lin([(0, "metal"), (1, "metal_dark")], x1=0, y1=0, x2=1, y2=0)
    svg.rect(x - 12, 40, 24, 120, metal, rx=5, stroke=INK, sw=3)
    for y in range(52, 150, 16):
        svg.rect(x - 15, y, 30, 7, "orange_dark", rx=3.5, stroke=INK, sw=2)
    glow = "visor" if lit else "stone_dark"
    svg.circle(x, 28, 14, glow, INK, 3)
    svg.circle(x - 4, 24, 4, "white", opacity=0.8 if lit else 0.35)


def capacitor_off():
    svg = Svg(140, 170)
    svg.rect(6, 154, 128, 14, "stone_dark", rx=5, stroke=INK, sw=3)
    capacitor_pole(svg, 24, False)
    capacitor_pole(svg, 116, False)
    svg.rect(60, 150, 20, 6, "gold_dark", rx=2)
    save(svg, "trap_capacitor_off.svg", "electric capacitor at rest: two coiled poles on a base (1.4 x 1.7 units)")


def bolt_path(x0, x1, y, amp, seed):
    pts = []
    n = 7
    for k in range(n + 1):
        x = x0 + (x1 - x0) * k / n
        dy = 0 if k in (0, n) else amp * math.sin(seed * 2.3 + k * 1.9) * (1 if k % 2 else -1)
        pts.append(f"{fmt(x)},{fmt(y + dy)}")
    return "M" + " L".join(pts)


def capacitor_on(i):
    svg = Svg(140, 170)
    capacitor_pole(svg, 24, True)
    capacitor_pole(svg, 116, True)
    for j, (y, amp) in enumerate(((28, 10), (70, 14), (112, 12))):
        d = bolt_path(30, 110, y + (4 if i else -4) * (j - 1), amp, i * 3 + j)
        svg.path(d, None, "visor_dark", 10, opacity=0.45, cap="round")
        svg.path(d, None, "visor", 5, cap="round")
        svg.path(d, None, "white", 2, cap="round")
    for x, y in ((24, 28), (116, 28)):
        svg.circle(x, y, 20, svg.rad([(0, "white", 0.8), (1, "visor", 0)]))
    save(svg, f"trap_capacitor_on_{i}.svg", f"capacitor discharging, arcs between the poles, frame {i} of 2")


def saw():
    svg = Svg(100, 100)
    cx = cy = 50
    teeth = []
    n = 16
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + math.pi / n * 1.2
        teeth.append(f"{fmt(cx + 38 * math.cos(a0))},{fmt(cy + 38 * math.sin(a0))}")
        teeth.append(f"{fmt(cx + 48 * math.cos(a1))},{fmt(cy + 48 * math.sin(a1))}")
    svg.path("M" + " L".join(teeth) + " Z", svg.rad([(0, "white"), (0.7, "metal"), (1, "metal_dark")]), INK, 3)
    svg.circle(cx, cy, 30, None, "metal_dark", 3)
    for k in range(3):
        a = 2 * math.pi * k / 3
        svg.circle(cx + 18 * math.cos(a), cy + 18 * math.sin(a), 5, "stone_dark", INK, 2)
    svg.circle(cx, cy, 9, "red", INK, 3)
    svg.circle(cx - 3, cy - 3, 2.5, "white", opacity=0.8)
    save(svg, "trap_saw.svg", "saw blade (1 unit); spins while it runs its path")


def big_circle():
    svg = Svg(200, 200)
    cx = cy = 100
    n = 12
    for k in range(n):
        a = 2 * math.pi * k / n
        tip = (cx + 97 * math.cos(a), cy + 97 * math.sin(a))
        l = (cx + 70 * math.cos(a - 0.16), cy + 70 * math.sin(a - 0.16))
        r = (cx + 70 * math.cos(a + 0.16), cy + 70 * math.sin(a + 0.16))
        svg.poly([l, tip, r], "metal", INK, 3)
    svg.circle(cx, cy, 74, svg.rad([(0, "stone"), (1, "stone_dark")], cx=0.4, cy=0.35), INK, 4)
    svg.circle(cx, cy, 56, None, "ink_soft", 3, opacity=0.6)
    for k in range(6):
        a = 2 * math.pi * k / 6
        svg.line(cx + 20 * math.cos(a), cy + 20 * math.sin(a), cx + 54 * math.cos(a), cy + 54 * math.sin(a),
                 "ink_soft", 6)
    svg.circle(cx, cy, 20, "red", INK, 4)
    svg.circle(cx - 6, cy - 6, 5, "white", opacity=0.75)
    save(svg, "trap_big_circle.svg", "big spiked circle (2 units); rolls along its path")


def pad(svg, squash, spring):
    # Base plate, spring and top plate; `squash` lowers the top, `spring` stretches it upward.
    top = 18 - spring + squash
    svg.rect(8, 44, 104, 14, "stone_dark", rx=5, stroke=INK, sw=3)
    coils = max(2.0, (44 - (top + 12)) / 3)
    y = top + 12
    pts = []
    for k in range(4):
        pts.append(f"{fmt(30 if k % 2 == 0 else 90)},{fmt(y + coils * (k + 0.5))}")
    svg.path(f"M60,{fmt(y)} L" + " L".join(pts) + " L60,44", None, "metal_dark", 5, cap="round")
    svg.rect(10, top, 100, 14, svg.lin([(0, "#ff9bb3"), (1, "red")]), rx=7, stroke=INK, sw=3)
    for x in (30, 60, 90):
        svg.circle(x, top + 7, 3, "white", opacity=0.8)


def bouncing():
    svg = Svg(120, 60)
    pad(svg, 0, 0)
    save(svg, "trap_bouncing_idle.svg", "bounce pad at rest (1.2 x 0.6 units)")
    for i, (squash, spring) in enumerate(((10, 0), (0, 14), (0, 5))):
        svg = Svg(120, 60)
        pad(svg, squash, spring)
        if i == 1:
            for x in (14, 106):
                svg.line(x, 8, x, 0, "gold", 3)
        save(svg, f"trap_bouncing_ping_{i}.svg", f"bounce pad ping, frame {i} of 3 (pressed, thrown, settling)")


def main():
    water()
    for i in range(3):
        fire_frame(i)
    capacitor_off()
    for i in range(2):
        capacitor_on(i)
    saw()
    big_circle()
    bouncing()


if __name__ == "__main__":
    main()
