"""Level objects: the path platform, the platform that rides under a hero, the crumbling
platform with its crumble frames, the pushable box, the breakable crate with its break frames
and the spinner. World sprites, 100 px = 1 unit; platforms are 2 x 0.5 units."""

import math

from svgkit import Svg, fmt, save

INK = "ink"
PW, PH = 200, 50  # platform frame


def plank(svg, top, bottom, trim):
    g = svg.lin([(0, top), (1, bottom)])
    svg.rect(2, 4, 196, 42, g, rx=12, stroke=INK, sw=4)
    svg.rect(12, 9, 176, 6, "white", rx=3, opacity=0.5)
    svg.rect(10, 34, 180, 6, trim, rx=3, opacity=0.8)


def platform_path():
    svg = Svg(PW, PH)
    plank(svg, "metal", "metal_dark", "stone_dark")
    for x in (28, 100, 172):
        svg.circle(x, 25, 5, "stone_dark", INK, 2)
    for x in (52, 124):
        svg.rect(x, 19, 24, 10, "gold", rx=4, stroke=INK, sw=2)
    save(svg, "platform_path.svg", "moving platform that follows its path once its checkpoint is passed (2 x 0.5 units)")


def platform_ride():
    svg = Svg(PW, PH)
    plank(svg, "#bff3d8", "green_dark", "green_dark")
    # chevrons: it goes when stood on
    for x in (60, 92, 124):
        svg.path(f"M{x},16 L{x + 14},25 L{x},34", None, INK, 5, cap="round")
        svg.path(f"M{x},16 L{x + 14},25 L{x},34", None, "gold", 2.5, cap="round")
    for x in (22, 178):
        svg.circle(x, 25, 5, "stone_dark", INK, 2)
    save(svg, "platform_ride.svg", "platform that moves while a hero stands on it (2 x 0.5 units)")


def crumble_piece(svg, x, y, w, h, dx, dy, turn, shrink, alpha):
    with svg.group(f"translate({fmt(x + w / 2 + dx)},{fmt(y + h / 2 + dy)}) rotate({fmt(turn)}) scale({fmt(shrink)})",
                   alpha):
        g = svg.lin([(0, "#e8c79a"), (1, "dirt_dark")])
        svg.rect(-w / 2, -h / 2, w, h, g, rx=5, stroke=INK, sw=3)
        svg.rect(-w / 2 + 4, -h / 2 + 3, w - 8, 4, "white", rx=2, opacity=0.4)


def platform_crumble(frame):
    """Frame 0 whole (cracks showing), 1-3 breaking apart: the pieces part, tumble and shrink
    inside the frame as they fall away."""
    svg = Svg(PW, PH)
    pieces = [(2, 4, 48, 42), (52, 4, 46, 42), (100, 4, 48, 42), (150, 4, 48, 42)]
    drift = [(-4, 1.5, -12), (-1, 2.5, 8), (2, 2, -6), (5, 3, 14)]
    for i, (x, y, w, h) in enumerate(pieces):
        dx, dy, turn = (d * frame for d in drift[i])
        shrink = 1.0 - 0.18 * frame
        alpha = 1.0 - 0.2 * frame
        crumble_piece(svg, x, y, w, h, dx, dy, turn, shrink, alpha)
    if frame == 0:
        for x in (50, 99, 149):
            svg.path(f"M{x},6 L{x + 4},18 L{x - 3},28 L{x + 2},44", None, "dirt_deep", 2.5)
    save(svg, f"platform_crumble_{frame}.svg",
         "crumbling platform, " + ("whole" if frame == 0 else f"crumble frame {frame}") + " (2 x 0.5 units)")


def box_push():
    svg = Svg(100, 100)
    g = svg.lin([(0, "#c9d2dd"), (1, "stone_dark")])
    svg.rect(3, 3, 94, 94, g, rx=8, stroke=INK, sw=5)
    svg.rect(14, 14, 72, 72, None, stroke="metal_dark", sw=4, rx=4)
    # arrows both ways: it slides
    svg.path("M22,50 L38,36 V44 H62 V36 L78,50 L62,64 V56 H38 V64 Z", "gold", INK, 3)
    svg.rect(10, 9, 80, 5, "white", rx=2.5, opacity=0.5)
    save(svg, "box_push.svg", "box the green hero pushes (1x1)")


def crate(svg, wood_top="#e0a464", wood_bottom="#a8682e"):
    wood = svg.lin([(0, wood_top), (1, wood_bottom)])
    svg.rect(3, 3, 94, 94, wood, rx=6, stroke=INK, sw=5)
    svg.rect(14, 14, 72, 72, None, stroke="#7a4a1e", sw=4)
    svg.line(18, 18, 82, 82, "#7a4a1e", 9)
    svg.line(18, 82, 82, 18, "#7a4a1e", 9)
    svg.line(18, 82, 82, 18, "#d59858", 4)


def crate_break(frame):
    """Frame 0 whole; 1 split with splinters flying; 2 scattered boards fading."""
    svg = Svg(100, 100)
    if frame == 0:
        crate(svg)
        save(svg, "crate_break_0.svg", "breakable crate, whole (1x1)")
        return
    spread = 7 * frame
    alpha = 1.0 if frame == 1 else 0.55
    boards = [(-1, -1, -20), (1, -1, 18), (-1, 1, 12), (1, 1, -16)]
    for sx, sy, turn in boards:
        cx, cy = 50 + sx * (16 + spread), 50 + sy * (18 + spread * 0.6) + (8 * frame if sy > 0 else 0)
        with svg.group(f"translate({fmt(cx)},{fmt(cy)}) rotate({fmt(turn * frame)})", alpha):
            wood = svg.lin([(0, "#e0a464"), (1, "#a8682e")])
            svg.rect(-20, -9, 40, 18, wood, rx=3, stroke=INK, sw=3)
            svg.line(-14, 0, 14, 0, "#7a4a1e", 3)
    for i in range(6):
        a = math.radians(30 + 60 * i)
        r = 14 + 12 * frame
        svg.path(f"M{fmt(50 + r * math.cos(a))},{fmt(50 + r * math.sin(a))} l4,-8 l3,9 Z", "#d59858", INK, 1.5,
                 opacity=alpha)
    save(svg, f"crate_break_{frame}.svg", f"breakable crate, break frame {frame} (1x1)")


def spinner():
    svg = Svg(100, 100)
    for i in range(4):
        a = math.radians(90 * i)
        x, y = 50 + 34 * math.cos(a), 50 + 34 * math.sin(a)
        svg.line(50, 50, x, y, INK, 12)
        svg.line(50, 50, x, y, "orange", 6)
        svg.circle(x, y, 11, "orange", INK, 3)
        svg.circle(x - 3, y - 3, 3, "white", opacity=0.6)
    svg.circle(50, 50, 14, "metal", INK, 4)
    svg.circle(50, 50, 5, "stone_dark")
    save(svg, "spinner.svg", "spinning decoration / hazard, drawn turned about its centre (1x1)")


def rope():
    svg = Svg(20, 40)
    g = svg.lin([(0, "#8f5a2c"), (0.5, "#d9a766"), (1, "#6e4220")], x2=1, y2=0)
    svg.rect(6, 0, 8, 40, g, stroke=INK, sw=1.5)
    svg.path("M6,4 L14,12 M6,14 L14,22 M6,24 L14,32 M6,34 L14,42", None, "#6e4220", 2, cap="round")
    save(svg, "rope.svg", "climbing rope, tiled along its length (0.2 x 0.4 units a tile)")


def main():
    rope()
    platform_path()
    platform_ride()
    for f in range(4):
        platform_crumble(f)
    box_push()
    for f in range(3):
        crate_break(f)
    spinner()


if __name__ == "__main__":
    main()
