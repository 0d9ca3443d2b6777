"""The fog creature: a squat, misty toad-like enemy with a long tongue. World sprites,
100 px = 1 unit; frames are 180x80 px facing right (room ahead for the tongue), the object's
origin at (90, 40), its feet on y = 72 (0.32 units below). Poses: idle 2, walk 4, tongue 3 (wind-up, lash, pull back), leap 2 (rise, fall),
hurt 1, die 3."""

import math

from svgkit import Svg, fmt, save

INK = "ink"
W, H = 180, 80
X0 = 40  # the body is drawn for a 100 px frame; the wider frame leaves room for the tongue
GROUND = 72
BODY = "#8e9bd6"
BODY_DARK = "#5a66a8"
BELLY = "#dfe4ff"
MIST = "#c9d2ff"


def wisps(svg, phase, alpha=0.5):
    # Drifting curls of fog around its back: the silhouette no other enemy has.
    for i, (x, y, r) in enumerate(((20, 34, 9), (30, 24, 7), (44, 20, 6))):
        dx = 3 * math.sin(phase + i * 1.7)
        svg.circle(x + dx, y - 2 * math.cos(phase + i), r, MIST, opacity=alpha)


def legs(svg, phase, lift, spread=1.0):
    # Back leg folded, front leg planted; phase swings them in the walk.
    back = 4 * math.sin(phase)
    front = -4 * math.sin(phase)
    by = GROUND - lift
    svg.path(f"M{fmt(28 + back)},{fmt(by - 14)} q{fmt(-12 * spread)},4 {fmt(-8 * spread)},14 h12 z",
             BODY_DARK, INK, 3)
    svg.ellipse(66 + front, by - 2, 8 * spread, 3.5, BODY_DARK, INK, 2.5)


def body(svg, squash=1.0, lift=0.0, mouth=0.0, tongue=0.0, eyes="open", tint=None):
    cy = GROUND - 22 - lift
    ry = 20 * squash
    rx = 30 / math.sqrt(squash)
    fill = tint or BODY
    g = svg.rad([(0, "#c3cbf5"), (0.6, fill), (1, BODY_DARK)], cx=0.4, cy=0.3)
    svg.ellipse(48, cy, rx, ry, g, INK, 3.5)
    svg.ellipse(54, cy + ry * 0.45, rx * 0.6, ry * 0.4, BELLY, opacity=0.9)
    # Warts of condensed mist.
    for x, y in ((34, cy - 8), (44, cy - 14), (30, cy + 2)):
        svg.circle(x, y, 2.6, BODY_DARK, opacity=0.8)
    # Eyes on top of the head, bulging forward.
    ey = cy - ry + 2
    for ex in (56, 70):
        svg.circle(ex, ey, 7.5, "white", INK, 3)
        if eyes == "open":
            svg.circle(ex + 2.5, ey + 0.5, 3.2, INK)
            svg.circle(ex + 3.5, ey - 1, 1.1, "white")
        elif eyes == "shut":
            svg.line(ex - 4, ey + 1, ex + 4, ey + 1, INK, 2.5)
        else:  # dizzy crosses
            svg.line(ex - 3, ey - 3, ex + 3, ey + 3, INK, 2.2)
            svg.line(ex - 3, ey + 3, ex + 3, ey - 3, INK, 2.2)
    # Mouth: a wide line, opening downward for the tongue.
    mx, my = 74, cy + 4
    if mouth > 0:
        svg.path(f"M{fmt(mx - 14)},{fmt(my)} Q{fmt(mx)},{fmt(my + 10 * mouth)} {fmt(mx + 6)},{fmt(my)} z",
                 "#7a2040", INK, 2.5)
    else:
        svg.path(f"M{fmt(mx - 14)},{fmt(my)} Q{fmt(mx - 4)},{fmt(my + 4)} {fmt(mx + 6)},{fmt(my - 1)}", None, INK,
                 2.5)
    if tongue > 0:
        tx = mx + 4 + tongue
        svg.line(mx, my + 2, tx, my + 2, "red", 5)
        svg.circle(tx, my + 2, 4.5, "red_light", INK, 2)


def frame(name, purpose, phase=0.0, squash=1.0, lift=0.0, mouth=0.0, tongue=0.0, eyes="open", tint=None,
          alpha=1.0, spread=1.0):
    svg = Svg(W, H)
    svg.ellipse(X0 + 50, GROUND + 1, 30, 3, INK, opacity=0.18 * alpha)
    with svg.group(transform=f"translate({X0},0)", alpha=alpha):
        wisps(svg, phase)
        legs(svg, phase, lift, spread)
        body(svg, squash, lift, mouth, tongue, eyes, tint)
    save(svg, name, purpose)


def main():
    for i in range(2):
        frame(f"enemy_fog_idle_{i}.svg", f"fog creature idle, breathing ({i + 1} of 2)", phase=i * 1.5,
              squash=1.0 - 0.05 * i)
    for i in range(4):
        frame(f"enemy_fog_walk_{i}.svg", f"fog creature walk cycle ({i + 1} of 4)", phase=i * math.pi / 2,
              lift=2 * abs(math.sin(i * math.pi / 2)))
    frame("enemy_fog_tongue_0.svg", "fog creature tongue: wind-up, mouth opening", squash=1.08, mouth=0.6)
    frame("enemy_fog_tongue_1.svg", "fog creature tongue: the lash, tongue at full reach (0.9 units)",
          squash=0.95, mouth=1.0, tongue=58)
    frame("enemy_fog_tongue_2.svg", "fog creature tongue: pulling back", mouth=0.7, tongue=26)
    frame("enemy_fog_leap_0.svg", "fog creature leap: rising, legs stretched", squash=0.85, lift=10, spread=1.4,
          eyes="open")
    frame("enemy_fog_leap_1.svg", "fog creature leap: falling, legs tucked", squash=1.1, lift=6, spread=0.8)
    frame("enemy_fog_hurt.svg", "fog creature hurt: eyes shut, flushed", squash=1.12, eyes="shut", tint="#e39bd0")
    frame("enemy_fog_die_0.svg", "fog creature dying: dizzy", squash=1.2, eyes="dizzy", tint="#b8a0d8")
    frame("enemy_fog_die_1.svg", "fog creature dying: flattening into mist", squash=1.5, eyes="dizzy",
          tint="#c9c0e6", alpha=0.7)
    frame("enemy_fog_die_2.svg", "fog creature dying: a last puff of fog", squash=1.9, eyes="dizzy",
          tint=MIST, alpha=0.35)


if __name__ == "__main__":
    main()
