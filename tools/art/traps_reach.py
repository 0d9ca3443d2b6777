"""Traps that reach out or blow up: laser emitters and their beams (tiled, stretched to the
obstacle), the beam's end glow, the crusher hand, the fire emitter and its fire ball, bombs,
the timed bomb, the road rock, the super rock and their break and blast frames. World
sprites, 100 px = 1 unit."""

import math

from svgkit import Svg, fmt, save, sparkle_path, star_points

INK = "ink"


def beam(name, core, glow, purpose):
    """A 0.2 x 1 unit tile of beam: white core, coloured body, soft glow to the edges. Drawn
    in the tiled mode, it repeats along the beam's length."""
    svg = Svg(20, 100)
    g = svg.lin([(0, glow, 0.0), (0.3, glow, 0.55), (0.42, core, 1.0), (0.5, "white", 1.0), (0.58, core, 1.0),
                 (0.7, glow, 0.55), (1, glow, 0.0)], x1=0, y1=0, x2=1, y2=0)
    svg.rect(0, 0, 20, 100, g)
    for y in (18, 62):
        svg.ellipse(10, y, 2.2, 9, "white", opacity=0.55)
    save(svg, name, purpose)


def laze_emitter(name, body, lens, purpose):
    svg = Svg(60, 40)
    svg.rect(4, 14, 52, 24, "metal_dark", rx=6, stroke=INK, sw=3)
    svg.rect(10, 18, 40, 8, "metal", rx=3)
    svg.rect(18, 4, 24, 16, body, rx=5, stroke=INK, sw=3)
    svg.circle(30, 8, 5, svg.rad([(0, "white"), (0.5, lens), (1, lens)]), INK, 2)
    for x in (12, 48):
        svg.circle(x, 31, 2.5, INK)
    save(svg, name, purpose)


def laze_glow(frame):
    """Where a beam is stopped: a burning spot that flickers between two sizes."""
    svg = Svg(60, 60)
    r = (22, 27)[frame]
    g = svg.rad([(0, "white", 1.0), (0.35, "#ffe08a", 0.9), (0.7, "red", 0.5), (1, "red", 0.0)])
    svg.circle(30, 30, r, g)
    svg.path(sparkle_path(30, 30, r * 0.8, 0.25), "white", opacity=0.85)
    save(svg, f"laze_glow_{frame}.svg", f"beam end glow frame {frame} (0.6 units)")


def giant_hand():
    """The crusher: a heavy steel fist on a piston, knuckles down; its pivot is the bottom
    centre of the 1.4 x 1.2 unit frame."""
    svg = Svg(140, 120)
    svg.rect(58, 0, 24, 40, "metal_dark", stroke=INK, sw=3)
    for y in (8, 20, 32):
        svg.rect(58, y, 24, 3, "metal")
    body = svg.lin([(0, "metal"), (1, "stone_dark")])
    svg.rect(10, 34, 120, 58, body, rx=14, stroke=INK, sw=4)
    for i in range(4):
        x = 14 + i * 29
        svg.rect(x, 82, 26, 36, svg.lin([(0, "metal"), (1, "metal_dark")]), rx=9, stroke=INK, sw=3.5)
        svg.rect(x + 5, 88, 16, 4, "white", rx=2, opacity=0.6)
    svg.rect(22, 44, 96, 10, "white", rx=5, opacity=0.35)
    for x in (30, 70, 110):
        svg.circle(x, 66, 4, INK)
    save(svg, "giant_hand.svg", "crusher hand, pivot at the bottom centre (1.4 x 1.2 units)")


def fire_emitter():
    svg = Svg(80, 80)
    svg.rect(8, 46, 64, 30, "stone_dark", rx=8, stroke=INK, sw=3.5)
    svg.path("M20,48 L28,18 L52,18 L60,48 Z", svg.lin([(0, "metal"), (1, "metal_dark")]), INK, 3.5)
    svg.ellipse(40, 18, 13, 5, "#3a1a10", INK, 3)
    svg.ellipse(40, 18, 8, 2.6, "orange", opacity=0.9)
    for x in (20, 40, 60):
        svg.circle(x, 62, 3.5, INK)
    save(svg, "fire_emitter.svg", "fire emitter nozzle, puffing from its top (0.8 units)")


def fire_fly(frame):
    """A fire ball: round, so it reads the same whichever way its emitter points; its ring
    of flames flickers between two frames."""
    svg = Svg(50, 50)
    pts = star_points(25, 25, 23 - 2 * frame, 15 + frame, 8, rot=-90 + 22.5 * frame)
    svg.poly(pts, "orange", "red", 2, opacity=0.85)
    g = svg.rad([(0, "white"), (0.35, "#fff3a6"), (0.75, "orange"), (1, "red")], cx=0.45, cy=0.4)
    svg.circle(25, 25, 14, g, "orange_dark", 2.5)
    svg.ellipse(21, 20, 4, 2.5, "white", opacity=0.8)
    save(svg, f"fire_fly_{frame}.svg", f"fire ball frame {frame} (0.5 units)")


def bomb(name, body, dark, frame, purpose, mark=None):
    """A round bomb with a fuse; the spark at its tip changes with the frame."""
    svg = Svg(80, 80)
    g = svg.rad([(0, "#8d93a8"), (0.55, body), (1, dark)], cx=0.35, cy=0.35)
    svg.circle(38, 46, 26, g, INK, 3.5)
    svg.rect(30, 16, 16, 10, "metal_dark", rx=3, stroke=INK, sw=3)
    svg.path("M38,16 Q44,4 56,8", None, "dirt_dark", 3.5, cap="round")
    spark = (7, 10)[frame]
    svg.path(sparkle_path(57, 8, spark, 0.3), "gold", "orange_dark", 1.5)
    svg.ellipse(28, 36, 7, 4.5, "white", opacity=0.45)
    if mark:
        mark(svg, frame)
    save(svg, name, purpose)


def timer_face(lit):
    def draw(svg, frame):
        on = lit and frame == 0
        svg.circle(38, 48, 11, "cream" if not on else "#ffe0e0", INK, 2.5)
        svg.line(38, 48, 38, 40, INK, 2.5)
        svg.line(38, 48, 44, 50, INK, 2.5)
        svg.circle(52, 34, 4, "red" if on else "red_dark", INK, 1.5)
    return draw


def blast(frame, frames=4):
    """A bomb's own blast, growing and fading over four frames (1.6 units)."""
    svg = Svg(160, 160)
    t = frame / float(frames - 1)
    fade = 1.0 - 0.7 * t * t
    r = 36 + 40 * t
    g = svg.rad([(0, "white", 1.0), (0.3, "#fff3a6", 0.95), (0.65, "orange", 0.8), (1, "red", 0.0)])
    svg.circle(80, 80, r, g, opacity=fade)
    svg.poly(star_points(80, 80, r * 0.95, r * 0.55, 9, rot=-90 + 20 * frame), "orange", "orange_dark", 2.5,
             opacity=fade * 0.9)
    svg.circle(80, 80, r * 0.4, "white", opacity=fade * 0.9)
    for i in range(7):
        a = math.radians(i * (360 / 7) + 15 * frame)
        d = r * 0.9 + 6
        svg.circle(80 + d * math.cos(a), 80 + d * math.sin(a), 6 - 1.2 * frame, "stone_dark", INK, 1.5,
                   opacity=fade)
    save(svg, f"bomb_blast_{frame}.svg", f"bomb blast frame {frame} (1.6 units)")


def rock(name, base, dark, crack, purpose, broken=0):
    """A boulder 1 x 1.6 units blocking the way; `broken` 1 and 2 show it falling apart."""
    svg = Svg(100, 160)
    g = svg.lin([(0, base), (1, dark)])
    if broken == 0:
        svg.path("M10,158 L6,70 Q10,20 50,6 Q90,20 94,70 L90,158 Z", g, INK, 4)
        svg.path("M30,40 L44,70 L36,100 L52,130", None, crack, 3, cap="round")
        svg.ellipse(34, 34, 12, 6, "white", opacity=0.3)
        svg.path("M62,90 L78,104", None, crack, 3, cap="round")
    else:
        s = 10 * broken
        pieces = [
            f"M{10 - s},158 L{8 - s},100 L40,{96 + s} L42,158 Z",
            f"M{48 + s * 0.2},158 L46,{106 + s} L{90 + s},{96 + s} L{90 + s},158 Z",
            f"M{12 - s},{86 + s} Q{16 - s},{30 + s} 48,{12 + 2 * s} L46,{84 + s} Z",
            f"M54,{14 + 2 * s} Q{88 + s},{30 + s} {92 + s},{82 + s} L54,{88 + s} Z",
        ]
        for p in pieces:
            svg.path(p, g, INK, 3.5, opacity=1.0 - 0.35 * (broken - 1))
        for i in range(5):
            svg.circle(20 + 15 * i, 60 + (i % 2) * 30 - 10 * broken, 4, "stone", INK, 1.5,
                       opacity=1.0 - 0.4 * (broken - 1))
    save(svg, name, purpose)


def main():
    beam("laze_beam_blue.svg", "visor", "visor_dark", "fixed guide beam tile, tiled along the beam (0.2 x 1 unit)")
    beam("laze_beam_red.svg", "red", "red_dark", "sweeping burning beam tile, tiled along the beam (0.2 x 1 unit)")
    laze_emitter("laze_emitter_blue.svg", "blue", "visor", "fixed laser emitter (0.6 x 0.4 units)")
    laze_emitter("laze_emitter_red.svg", "red", "red_light", "sweeping laser emitter (0.6 x 0.4 units)")
    for f in range(2):
        laze_glow(f)
        fire_fly(f)
        bomb(f"bomb_{f}.svg", "#4a4e69", "ink", f, f"bomb frame {f}: fuse spark (0.8 units)")
        bomb(f"bomb_timer_{f}.svg", "purple", "purple_dark", f, f"timed bomb frame {f}, fuse unlit (0.8 units)",
             timer_face(False))
        bomb(f"bomb_timer_lit_{f}.svg", "purple", "purple_dark", f,
             f"timed bomb frame {f}, fuse burning: its light blinks (0.8 units)", timer_face(True))
    giant_hand()
    fire_emitter()
    for f in range(4):
        blast(f)
    for b in range(3):
        tag = "" if b == 0 else f"_broken_{b}"
        rock(f"rock_road{tag}.svg", "dirt", "dirt_deep", "dirt_dark",
             "road rock" + (f", breaking frame {b}" if b else ": a bullet or a blast breaks it") + " (1 x 1.6 units)", b)
        rock(f"rock_super{tag}.svg", "stone", "stone_dark", "purple_dark",
             "super rock" + (f", breaking frame {b}" if b else ": only a blast breaks it") + " (1 x 1.6 units)", b)


if __name__ == "__main__":
    main()
