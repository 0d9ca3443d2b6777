"""Named visual effects played by the level's effect pool: pickup sparkle, hit, heal, dust
and the explosion placeholder. Each is a short run of frames; the clip in assets/anim/
plays them once and ends the effect."""

import math
import random

from svgkit import Svg, fmt, save, sparkle_path, star_points

FRAMES = 4


def _t(frame, frames=FRAMES):
    return frame / float(frames - 1)


def sparkle(frame):
    """Gold twinkle with a ring of small glints flying out (pickups)."""
    svg = Svg(100, 100)
    t = _t(frame)
    fade = 1.0 - 0.6 * t * t
    glow = svg.rad([(0, "white", 1.0), (0.4, "gold", 0.7), (1, "gold", 0.0)])
    svg.circle(50, 50, 22 + 22 * t, glow, opacity=fade)
    big = (30, 38, 30, 20)[frame]
    svg.path(sparkle_path(50, 50, big, 0.34), "gold", "gold_dark", 3, opacity=fade)
    svg.path(sparkle_path(50, 50, big * 0.5, 0.34), "white", opacity=fade)
    for i in range(6):
        a = math.radians(i * 60 + 30 + 12 * frame)
        d = 18 + 24 * t
        svg.path(sparkle_path(50 + d * math.cos(a), 50 + d * math.sin(a), 9 - 4 * t), "white" if i % 2 else "gold",
                 "gold_dark", 1.2, opacity=fade)
    save(svg, f"effect_sparkle_{frame}.svg", f"pickup sparkle effect frame {frame}")


def hit(frame):
    """White-gold impact star with an orange rim and flying sparks (a bullet gone)."""
    svg = Svg(100, 100)
    t = _t(frame)
    fade = 1.0 - 0.65 * t * t
    r_out = 24 + 20 * t
    pts = star_points(50, 50, r_out, r_out * 0.5, 8, -90 + 11 * frame)
    svg.poly(pts, "gold", "orange_dark", 3, opacity=fade)
    core = svg.rad([(0, "white", 1.0), (0.55, "white", 0.9), (1, "gold", 0.0)])
    svg.circle(50, 50, r_out * 0.55, core, opacity=fade)
    svg.circle(50, 50, r_out * 0.98, None, "white", 4.5 - 2.5 * t, opacity=fade * 0.9)
    rng = random.Random(4200 + frame)  # stable across runs
    for i in range(6):
        a = math.radians(i * 60 + rng.uniform(-15, 15))
        r1 = r_out * 0.8
        r2 = r1 + 8 + 6 * (1 - t)
        svg.line(50 + r1 * math.cos(a), 50 + r1 * math.sin(a), 50 + r2 * math.cos(a), 50 + r2 * math.sin(a),
                 "orange", 5 - 2 * t, opacity=fade)
    save(svg, f"effect_hit_{frame}.svg", f"hit effect frame {frame}")


def _cross(svg, cx, cy, s, fill, stroke, alpha):
    """A plus sign; the symbol of health."""
    w = s * 0.36
    x = [fmt(float(v)) for v in (cx - s, cx - w, cx + w, cx + s)]
    y = [fmt(float(v)) for v in (cy - s, cy - w, cy + w, cy + s)]
    d = (f"M{x[1]},{y[0]} H{x[2]} V{y[1]} H{x[3]} V{y[2]} H{x[2]} V{y[3]} "
         f"H{x[1]} V{y[2]} H{x[0]} V{y[1]} H{x[1]} Z")
    svg.path(d, fill, stroke, 2.5 if stroke else 0, opacity=alpha)


def heal(frame):
    """Green glow with plus signs rising over a hero (health back)."""
    svg = Svg(120, 160)
    t = _t(frame)
    fade = 1.0 - 0.6 * t * t
    glow = svg.rad([(0, "green_light", 0.85), (0.6, "green", 0.45), (1, "green", 0.0)], cy=0.62)
    svg.ellipse(60, 100, 44 + 8 * t, 52 + 6 * t, glow, opacity=fade)
    for i, (x, y0, s) in enumerate(((36, 124, 14), (82, 130, 12), (58, 104, 16), (92, 96, 9))):
        y = y0 - 70 * t - 8 * i * t
        alpha = fade * (1.0 if y > 30 else 0.5)
        _cross(svg, x, y, s, "green" if i % 2 else "green_light", "green_dark", alpha)
        _cross(svg, x - s * 0.12, y - s * 0.12, s * 0.45, "white", None, alpha * 0.9)
    for i in range(3):
        a = 0.9 + i * 1.9 + frame
        svg.path(sparkle_path(60 + 34 * math.cos(a), 70 - 40 * t + 20 * math.sin(a), 5), "white", opacity=fade)
    save(svg, f"effect_heal_{frame}.svg", f"heal effect frame {frame} (over a hero, 1.2 x 1.6 units)")


def dust(frame):
    """Puffs of dust rolling out along the ground (landing, stomping, pushing)."""
    svg = Svg(160, 80)
    t = _t(frame)
    fade = 1.0 - 0.7 * t * t
    base = 72
    svg.ellipse(80, base, 40 + 30 * t, 5, "dirt_dark", opacity=fade * 0.35)
    for side in (-1, 1):
        for i in range(3):
            r = 8 + 4 * i * (1 - 0.3 * t) + 7 * t
            x = 80 + side * (12 + 17 * i) * (0.6 + 0.6 * t)
            y = base - r * 0.85 - 5 * i * t
            svg.circle(x, y, r, "#e9d3b0", "dirt", 2, opacity=fade * (1.0 - 0.12 * i))
            svg.circle(x - r * 0.3, y - r * 0.3, r * 0.45, "cream", opacity=fade * 0.9)
    save(svg, f"effect_dust_{frame}.svg", f"dust effect frame {frame} (ground line y = 72)")


def explosion(frame):
    """Fireball with smoke (placeholder for the bombs and traps to come)."""
    svg = Svg(200, 200)
    frames = 5
    t = _t(frame, frames)
    fade = 1.0 - 0.6 * t
    rng = random.Random(9100 + frame)  # stable across runs
    smoke_r = 30 + 55 * t
    for i in range(7):
        a = math.radians(i * 360 / 7 + 20 * frame)
        d = smoke_r * 0.7
        svg.circle(100 + d * math.cos(a), 100 + d * math.sin(a) - 10 * t, smoke_r * 0.45, "ink_soft",
                   opacity=0.25 + 0.45 * t * fade)
    fire_r = 34 + 40 * math.sin(min(1.0, t * 1.6) * math.pi / 2) - 24 * t * t
    pts = star_points(100, 100, fire_r * 1.25, fire_r * 0.8, 11, rng.uniform(0, 30))
    svg.poly(pts, "orange", "orange_dark", 3, opacity=fade)
    core = svg.rad([(0, "white", 1.0), (0.4, "gold", 0.95), (1, "orange", 0.2)])
    svg.circle(100, 100, fire_r * 0.8, core, opacity=fade)
    for i in range(8):
        a = math.radians(i * 45 + rng.uniform(-10, 10))
        r1, r2 = fire_r * 1.1, fire_r * 1.1 + 14 + 10 * (1 - t)
        svg.line(100 + r1 * math.cos(a), 100 + r1 * math.sin(a), 100 + r2 * math.cos(a), 100 + r2 * math.sin(a),
                 "gold", 6 - 3 * t, opacity=fade)
    save(svg, f"effect_explosion_{frame}.svg", f"explosion effect frame {frame} (2 x 2 units, placeholder)")


def main():
    for f in range(FRAMES):
        sparkle(f)
        hit(f)
        heal(f)
        dust(f)
    for f in range(5):
        explosion(f)


if __name__ == "__main__":
    main()
