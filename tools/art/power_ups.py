"""The power-up displays shown around a hero: the energy and shield visuals, the health and
life flashes, the magnet's pulling area and the power's damaging area. World sprites, 100 px
per unit, each centred on the hero (the hero's body is about 0.6 x 1 units)."""

import math
import random

from svgkit import Svg, fmt, heart_path, save, sparkle_path

# Sizes follow the triggers in the hero templates: the magnet area has a radius of 2.5
# units, the power aura 1.3 units.
MAGNET_RADIUS = 250
POWER_RADIUS = 130


def bolt_path(x, y, h, lean):
    """A small zig-zag lightning bolt from (x, y) downwards, h px long."""
    s = h / 4.0
    pts = [(x, y), (x + lean + s * 0.5, y + s * 1.6), (x + lean * 0.3, y + s * 1.7),
           (x + lean + s * 0.6, y + h), (x + lean * 0.2 - s * 0.3, y + s * 2.2), (x + lean * 0.6, y + s * 2.1)]
    return "M" + " L".join(f"{fmt(float(a))},{fmt(float(b))}" for a, b in pts) + " Z"


def energy(frame):
    svg = Svg(170, 160)
    cx, cy = 85, 82
    glow = svg.rad([(0, "gold", 0.0), (0.5, "gold", 0.22), (0.82, "orange", 0.45), (1, "orange", 0.0)])
    svg.ellipse(cx, cy, 80, 76, glow)
    svg.ellipse(cx, cy, 66, 62, None, "gold", 3, opacity=0.55)
    for i in range(5):
        a = math.radians(i * 72 + frame * 24 - 90)
        x, y = cx + 64 * math.cos(a), cy + 60 * math.sin(a) - 16
        svg.path(bolt_path(x - 7, y, 34, 6 if i % 2 else -6), "gold", "orange_dark", 2.5)
    rng = random.Random(500 + frame)
    for _ in range(4):
        a = rng.uniform(0, 2 * math.pi)
        svg.path(sparkle_path(cx + 70 * math.cos(a), cy + 66 * math.sin(a), 9), "white", opacity=0.95)
    save(svg, f"power_energy_{frame}.svg", f"energy power-up visual around the hero, frame {frame}")


def shield(frame):
    svg = Svg(170, 170)
    cx, cy, r = 85, 85, 78 - frame * 2
    bubble = svg.rad([(0, "visor", 0.04), (0.72, "visor", 0.16), (0.93, "blue_light", 0.5), (1, "blue", 0.7)])
    svg.circle(cx, cy, r, bubble)
    svg.circle(cx, cy, r - 2, None, "blue", 4, opacity=0.75)
    # a hexagon pattern, faint, turning a little between the two frames
    for i in range(6):
        a = math.radians(i * 60 + 30 + frame * 8)
        x, y = cx + 44 * math.cos(a), cy + 44 * math.sin(a)
        hexa = [(x + 14 * math.cos(math.radians(k * 60)), y + 14 * math.sin(math.radians(k * 60))) for k in range(6)]
        svg.poly(hexa, None, "blue_light", 2, opacity=0.45)
    svg.path(f"M{fmt(cx - 50.0)},{fmt(cy - 34.0)} Q{fmt(cx - 36.0)},{fmt(cy - 60.0)} {fmt(cx - 8.0)},{fmt(cy - 66.0)}",
             None, "white", 7, opacity=0.8)
    svg.circle(cx + 44, cy + 40, 5, "white", opacity=0.6)
    save(svg, f"power_shield_{frame}.svg", f"shield power-up visual, a bubble round the hero, frame {frame}")


def health(frame):
    svg = Svg(160, 170)
    t = frame / 2.0
    glow = svg.rad([(0, "green_light", 0.55), (0.7, "green", 0.2), (1, "green", 0.0)])
    svg.ellipse(80, 95, 72, 74, glow, opacity=1.0 - 0.3 * t)
    fade = 1.0 - 0.4 * t
    for i, (x, y0) in enumerate([(22, 120), (80, 52), (138, 112), (40, 70), (122, 64)]):
        y = y0 - 30 * t - 8 * (i % 2)
        if i % 2:
            svg.path(heart_path(x, y, 11), "red", "ink", 3, opacity=fade)
        else:
            svg.rect(x - 6, y - 17, 12, 34, "green", rx=3, stroke="green_dark", sw=3, opacity=fade)
            svg.rect(x - 17, y - 6, 34, 12, "green", rx=3, stroke="green_dark", sw=3, opacity=fade)
            svg.rect(x - 4.5, y - 4.5, 9, 9, "green", opacity=fade)
    save(svg, f"power_hp_{frame}.svg", f"health flash on the hero, frame {frame}")


def life(frame):
    svg = Svg(170, 170)
    cx, cy = 85, 85
    t = frame / 2.0
    r = 40 + 36 * t
    fade = 1.0 - 0.45 * t
    ring = svg.rad([(0, "gold", 0.0), (0.7, "gold", 0.25), (0.92, "gold", 0.85), (1, "gold_dark", 0.0)])
    svg.circle(cx, cy, r, ring, opacity=fade)
    svg.circle(cx, cy, r * 0.94, None, "gold", 5 - 2 * t, opacity=fade)
    for i in range(8):
        a = math.radians(i * 45 + 22.5 * frame)
        r1, r2 = r * 0.98, r * 0.98 + 14 - 4 * t
        svg.line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a), cy + r2 * math.sin(a),
                 "white" if i % 2 else "gold", 5 - 2 * t, opacity=fade)
    svg.path(heart_path(cx, cy - 58 - 10 * t, 18 - 3 * t), "red", "ink", 4, opacity=fade)
    svg.path(sparkle_path(cx + 14, cy - 70 - 10 * t, 8), "white", opacity=fade)
    save(svg, f"power_life_{frame}.svg", f"life flash on the hero, frame {frame}")


def magnet(frame):
    size = MAGNET_RADIUS * 2 + 10
    svg = Svg(size, size)
    c = size / 2.0
    field = svg.rad([(0, "purple", 0.0), (0.75, "purple", 0.06), (1, "purple", 0.2)])
    svg.circle(c, c, MAGNET_RADIUS, field)
    svg.circle(c, c, MAGNET_RADIUS - 3, None, "purple", 4, opacity=0.55)
    # rings drawing in: each frame moves them inwards
    for k in range(3):
        r = MAGNET_RADIUS * (0.9 - 0.25 * k - 0.125 * frame)
        svg.circle(c, c, r, None, "purple", 3, opacity=0.18 + 0.1 * k)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        r = MAGNET_RADIUS * (0.78 - 0.1 * frame)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        ux, uy = -math.cos(a), -math.sin(a)
        px, py = -uy, ux
        tip = (x + ux * 16, y + uy * 16)
        svg.poly([tip, (x + px * 9, y + py * 9), (x - px * 9, y - py * 9)], "purple", opacity=0.55)
    save(svg, f"power_magnet_{frame}.svg", f"magnet pulling area (radius 2.5 units), frame {frame}")


def power(frame):
    size = POWER_RADIUS * 2 + 20
    svg = Svg(size, size)
    c = size / 2.0
    aura = svg.rad([(0, "orange", 0.0), (0.55, "orange", 0.12), (0.85, "red", 0.35), (1, "red_dark", 0.0)])
    svg.circle(c, c, POWER_RADIUS + 6, aura)
    svg.circle(c, c, POWER_RADIUS - 4, None, "orange", 4, opacity=0.6)
    # flame tongues round the rim, turning between frames
    for i in range(12):
        a = math.radians(i * 30 + frame * 10)
        h = 18 + 8 * ((i + frame) % 2)
        r0 = POWER_RADIUS - 10
        bx, by = c + r0 * math.cos(a), c + r0 * math.sin(a)
        tx, ty = c + (r0 + h) * math.cos(a), c + (r0 + h) * math.sin(a)
        px, py = -math.sin(a) * 8, math.cos(a) * 8
        svg.path(f"M{fmt(bx + px)},{fmt(by + py)} Q{fmt(tx + px * 0.3)},{fmt(ty + py * 0.3)} {fmt(tx)},{fmt(ty)} "
                 f"Q{fmt(tx - px * 0.3)},{fmt(ty - py * 0.3)} {fmt(bx - px)},{fmt(by - py)} Z",
                 "orange" if i % 2 else "gold", opacity=0.7)
    save(svg, f"power_aura_{frame}.svg", f"power damaging area (radius 1.3 units), frame {frame}")


def main():
    for f in range(3):
        energy(f)
        health(f)
        life(f)
        power(f)
    for f in range(2):
        shield(f)
        magnet(f)


if __name__ == "__main__":
    main()
