"""The boss arena and the ninja boss. World sprites, 100 px = 1 unit.

Ninja frames are 260x260 (2.6 units), facing right, body centred on x = 130, ground line
y = 250; its collider is about 1.2 x 2.2 units. Minion frames 120x120, ground line y = 116.
The arena gate is 100x400 (1 x 4 units). The health bar is a UI strip 520x40 with a fill of
the same size drawn over it."""

import math

from svgkit import Svg, fmt, save, star_points

INK = "ink"
NS = 260  # ninja frame
MS = 120  # minion frame
ROBE = "#3b3355"
ROBE_DARK = "#221d33"
SASH = "#ef476f"
SKIN = "#f2c49b"
STEEL = "#d7dde6"


def limb(svg, x1, y1, x2, y2, colour, width):
    svg.line(x1, y1, x2, y2, INK, width + 6)
    svg.line(x1, y1, x2, y2, colour, width)


def polar(x, y, length, degrees):
    a = math.radians(degrees)
    return x + length * math.cos(a), y - length * math.sin(a)


def ninja(pose="idle", t=0.0, alpha=1.0, tint=None, lying=0.0):
    """One ninja frame. pose: idle, move, slash, throw, shout, summon, hurt, die."""
    svg = Svg(NS, NS)
    cx, ground = 130, 250
    bob = math.sin(t * math.pi * 2) * 3 if pose in ("idle", "summon") else 0
    lean = {"move": 8, "slash": 14, "throw": 6, "shout": -6, "hurt": -14, "die": -20}.get(pose, 0)
    transform = None
    if lying:
        transform = f"rotate({fmt(-lying)} {cx} {ground})"
    with svg.group(transform, alpha):
        svg.ellipse(cx, ground - 2, 60, 8, INK, opacity=0.25)
        hip = (cx, ground - 90 + bob)
        # legs
        stride = math.sin(t * math.pi * 2) * 28 if pose == "move" else 0
        if pose == "slash":
            stride = 30
        for side, s in ((-1, -stride), (1, stride)):
            foot = (cx + side * 22 + s, ground - 4)
            knee = ((hip[0] + foot[0]) / 2 + 6, (hip[1] + foot[1]) / 2)
            limb(svg, hip[0] + side * 12, hip[1], knee[0], knee[1], ROBE_DARK, 24)
            limb(svg, knee[0], knee[1], foot[0], foot[1], ROBE_DARK, 22)
            svg.ellipse(foot[0] + 8, foot[1], 17, 8, INK)
        # torso
        neck = polar(hip[0], hip[1], 80, 90 - lean)
        svg.path(f"M{fmt(hip[0] - 34)},{fmt(hip[1] + 8)} L{fmt(neck[0] - 30)},{fmt(neck[1])} "
                 f"L{fmt(neck[0] + 30)},{fmt(neck[1])} L{fmt(hip[0] + 34)},{fmt(hip[1] + 8)} Z",
                 svg.lin([(0, "#564a7a"), (1, ROBE)]), INK, 5)
        svg.path(f"M{fmt(hip[0] - 34)},{fmt(hip[1] - 6)} L{fmt(hip[0] + 34)},{fmt(hip[1] - 6)} "
                 f"L{fmt(hip[0] + 34)},{fmt(hip[1] + 8)} L{fmt(hip[0] - 34)},{fmt(hip[1] + 8)} Z", SASH, INK, 3)
        svg.path(f"M{fmt(hip[0] - 30)},{fmt(hip[1] + 2)} l-22,26 l12,4 z", SASH, INK, 3)
        # arms
        shoulder_b = (neck[0] - 22, neck[1] + 12)
        shoulder_f = (neck[0] + 22, neck[1] + 12)
        arm_back, arm_front = {
            "idle": (-110, -70), "move": (-130 + stride, -50 - stride), "slash": (-150, 10),
            "throw": (-140, 0), "shout": (150, 30), "summon": (120, 60), "hurt": (150, 120), "die": (-120, -60),
        }[pose]
        hb = polar(*shoulder_b, 52, arm_back)
        limb(svg, *shoulder_b, *hb, ROBE, 18)
        svg.circle(*hb, 9, SKIN, INK, 3)
        hf = polar(*shoulder_f, 52, arm_front)
        # sword on the back, drawn before the front arm; out in the hand for the strike
        if pose == "slash":
            tip = polar(*hf, 120, 20 - 40 * t)
            svg.line(*hf, *tip, INK, 12)
            svg.line(*hf, *tip, STEEL, 6)
            arc = polar(*hf, 125, 60)
            svg.path(f"M{fmt(arc[0])},{fmt(arc[1])} A125,125 0 0 1 {fmt(tip[0])},{fmt(tip[1])}",
                     None, "white", 10, opacity=0.55 * (1 - t * 0.5))
        else:
            s0 = (neck[0] - 30, neck[1] - 10)
            s1 = (hip[0] + 30, hip[1] - 10)
            svg.line(*s0, *s1, INK, 10)
            svg.line(*s0, *s1, "#8c6a3c", 5)
        limb(svg, *shoulder_f, *hf, ROBE, 18)
        svg.circle(*hf, 9, SKIN, INK, 3)
        if pose == "throw":
            svg.poly(star_points(hf[0] + 14, hf[1] - 4, 12, 4, n=4, rot=45 * t), STEEL, INK, 2)
        if pose == "summon":
            for i in range(3):
                a = t * 360 + i * 120
                px, py = polar(cx, ground - 200, 34, a)
                svg.circle(px, py, 10 + 4 * i, "#c9c1e6", opacity=0.7)
        # head
        head = polar(*neck, 32, 90 - lean)
        svg.circle(*head, 34, ROBE_DARK, INK, 5)
        face_x = head[0] + 8
        svg.rect(face_x - 24, head[1] - 12, 46, 20, SKIN, rx=8, stroke=INK, sw=3)
        eyes_closed = pose in ("hurt", "die")
        for ex in (face_x - 10, face_x + 10):
            if eyes_closed:
                svg.line(ex - 6, head[1] - 6, ex + 6, head[1] + 2, INK, 4)
                svg.line(ex - 6, head[1] + 2, ex + 6, head[1] - 6, INK, 4)
            else:
                svg.path(f"M{fmt(ex - 7)},{fmt(head[1] - 6)} L{fmt(ex + 7)},{fmt(head[1] - 2)} "
                         f"L{fmt(ex + 7)},{fmt(head[1] + 4)} L{fmt(ex - 7)},{fmt(head[1] + 4)} Z", INK)
                svg.circle(ex + 1, head[1] + 1, 2.5, SASH)
        # headband tails flutter
        wave = math.sin(t * math.pi * 2) * 8
        svg.rect(head[0] - 34, head[1] - 26, 68, 9, SASH, rx=3, stroke=INK, sw=2.5)
        svg.path(f"M{fmt(head[0] - 32)},{fmt(head[1] - 22)} q-24,{fmt(-6 + wave)} -42,{fmt(8 + wave)} "
                 f"l4,8 q20,-8 40,-6 z", SASH, INK, 2.5)
        if pose == "shout":
            svg.ellipse(face_x + 6, head[1] + 20, 10, 12 + 4 * t, INK)
            for r in (70, 100, 130):
                rr = r + 20 * t
                svg.circle(*head, rr, None, "#ffd23f", 5, opacity=max(0.0, 0.8 - rr / 200))
        if tint:
            svg.circle(cx, ground - 110, 120, tint, opacity=0.35)
    return svg


def ninja_frames():
    plan = [
        ("idle", 2, "ninja boss standing, breathing"),
        ("move", 4, "ninja boss walking"),
        ("slash", 3, "ninja boss sword strike (frame 1 is the hit)"),
        ("throw", 2, "ninja boss throwing a star (frame 1 releases it)"),
        ("shout", 2, "ninja boss war cry, rings show the shout area"),
        ("summon", 2, "ninja boss calling a minion in a puff of smoke"),
    ]
    for pose, count, purpose in plan:
        for i in range(count):
            save(ninja(pose, i / count), f"boss_ninja_{pose}_{i}.svg", f"{purpose}, frame {i}")
    save(ninja("hurt", 0.0, tint="#ffffff"), "boss_ninja_hurt.svg", "ninja boss flinching from a hit")
    for i, (alpha, lying) in enumerate(((1.0, 20), (0.9, 55), (0.75, 90))):
        save(ninja("die", 0.0, alpha=alpha, lying=lying), f"boss_ninja_die_{i}.svg", f"ninja boss falling, frame {i}")
    for i, alpha in enumerate((0.0, 0.45, 0.85)):
        svg = ninja("idle", 0.0, alpha=alpha)
        for k in range(5):
            px, py = polar(130, 170, 40 + 25 * i, k * 72 + 20 * i)
            svg.circle(px, py, 30 - 6 * i, "#c9c1e6", opacity=0.75 - 0.2 * i)
        save(svg, f"boss_ninja_appear_{i}.svg", f"ninja boss stepping out of smoke, frame {i}")


def minion(pose, t):
    svg = Svg(MS, MS)
    cx, ground = 60, 116
    svg.ellipse(cx, ground - 1, 26, 4, INK, opacity=0.25)
    stride = math.sin(t * math.pi * 2) * 10 if pose == "move" else 0
    for side, s in ((-1, -stride), (1, stride)):
        limb(svg, cx + side * 6, ground - 34, cx + side * 9 + s, ground - 4, ROBE_DARK, 9)
    svg.rect(cx - 17, ground - 70, 34, 40, "#4a4e69", rx=10, stroke=INK, sw=3)
    svg.rect(cx - 17, ground - 40, 34, 6, SASH)
    reach = 36 if (pose == "attack" and t > 0) else 16
    hand = (cx + reach, ground - 56)
    limb(svg, cx + 10, ground - 62, *hand, "#4a4e69", 8)
    if pose == "attack":
        svg.line(hand[0], hand[1], hand[0] + 24, hand[1] - 20 + 30 * t, INK, 7)
        svg.line(hand[0], hand[1], hand[0] + 24, hand[1] - 20 + 30 * t, STEEL, 3)
    svg.circle(cx, ground - 82, 19, "#2f3047", INK, 3)
    svg.rect(cx - 6, ground - 88, 24, 10, SKIN, rx=4, stroke=INK, sw=2)
    svg.circle(cx + 2, ground - 83, 2.5, INK)
    svg.circle(cx + 11, ground - 83, 2.5, INK)
    svg.rect(cx - 19, ground - 96, 38, 5, "#ffd23f", rx=2)
    return svg


def minion_frames():
    for pose, count in (("idle", 2), ("move", 2), ("attack", 2)):
        for i in range(count):
            save(minion(pose, i / count), f"boss_ninja_minion_{pose}_{i}.svg",
                 f"ninja minion {pose}, frame {i} (1.2 units)")


def shuriken():
    for i in range(2):
        svg = Svg(40, 40)
        svg.circle(20, 20, 19, "#ffd23f", opacity=0.3)
        svg.poly(star_points(20, 20, 17, 5, n=4, rot=45 * i), STEEL, INK, 2.5)
        svg.circle(20, 20, 4, INK)
        save(svg, f"boss_ninja_bullet_{i}.svg", f"ninja boss throwing star, spin frame {i} (0.4 units)")


def gate():
    svg = Svg(100, 400)
    wood = svg.lin([(0, "#8f5a2c"), (0.5, "#c98a4b"), (1, "#8f5a2c")], x1=0, y1=0, x2=1, y2=0)
    svg.rect(6, 0, 88, 400, wood, rx=6, stroke=INK, sw=5)
    for x in (30, 50, 70):
        svg.line(x, 6, x, 394, "#6e4220", 3)
    for y in (40, 200, 360):
        svg.rect(2, y - 12, 96, 24, "#6b7787", rx=4, stroke=INK, sw=3)
        for x in (16, 50, 84):
            svg.circle(x, y, 4, STEEL, INK, 1.5)
    for i in range(5):
        x = 10 + i * 20
        svg.path(f"M{x},400 l10,-20 l10,20 z", STEEL, INK, 2)
    save(svg, "arena_gate.svg", "boss arena gate: iron-banded timber that drops to close the arena (1 x 4 units)")


def health_bar():
    back = Svg(560, 56)
    back.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    back.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    back.circle(28, 28, 22, ROBE_DARK, INK, 4)
    back.rect(14, 20, 28, 12, SKIN, rx=5)
    back.rect(10, 12, 36, 6, SASH, rx=2)
    save(back, "boss_health_back.svg", "boss health bar frame with the boss's face (UI)")
    fill = Svg(492, 28)
    g = fill.lin([(0, "#ff9bb3"), (0.5, SASH), (1, "#b5234b")])
    fill.rect(0, 0, 492, 28, g, rx=8)
    fill.rect(6, 4, 480, 6, "white", rx=3, opacity=0.45)
    save(fill, "boss_health_fill.svg", "boss health bar fill, drawn filled from the left (UI)")


def main():
    ninja_frames()
    minion_frames()
    shuriken()
    gate()
    health_bar()


if __name__ == "__main__":
    main()
