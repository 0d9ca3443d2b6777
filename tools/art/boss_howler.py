"""The howler boss (a great grey wolf) and its two minions. World sprites, 100 px = 1 unit.

Howler frames are 320x260 (3.2 x 2.6 units), facing right, body centred on x = 160, ground
line y = 252; its collider is about 2.2 x 1.6 units. Pup frames 130x100, ground line y = 96.
Flying minion (a bat with a wolf's ears) frames 110x90, body centred."""

import math

from svgkit import Svg, fmt, save

INK = "ink"
HS = (320, 260)
FUR = "#8d99ae"
FUR_DARK = "#5c677d"
FUR_LIGHT = "#c9d1dd"
MANE = "#4a5468"
EYE = "#ffd23f"
MOUTH = "#b5234b"
CLAW = "#fff6e5"


def polar(x, y, length, degrees):
    a = math.radians(degrees)
    return x + length * math.cos(a), y - length * math.sin(a)


def leg(svg, hip, foot, width, colour=FUR_DARK):
    knee = ((hip[0] + foot[0]) / 2 - 6, (hip[1] + foot[1]) / 2 - 4)
    for a, b in ((hip, knee), (knee, foot)):
        svg.line(*a, *b, INK, width + 6)
        svg.line(*a, *b, colour, width)
    svg.ellipse(foot[0] + 6, foot[1] - 2, width * 0.9, width * 0.45, FUR_DARK, INK, 3)
    for k in (-1, 0, 1):
        svg.path(f"M{fmt(foot[0] + 12 + k * 5)},{fmt(foot[1] - 4)} l6,3 l-5,2 z", CLAW, INK, 1.5)


def head(svg, x, y, tilt, mouth, eyes="open"):
    """The wolf's head, snout to the right. tilt: degrees up; mouth: 0 shut .. 1 wide."""
    with svg.group(f"rotate({fmt(-tilt)} {fmt(x)} {fmt(y)})"):
        # ears
        svg.path(f"M{fmt(x - 30)},{fmt(y - 22)} l-6,-44 l30,28 z", FUR_DARK, INK, 4)
        svg.path(f"M{fmt(x - 4)},{fmt(y - 28)} l4,-44 l22,36 z", FUR_DARK, INK, 4)
        svg.path(f"M{fmt(x - 28)},{fmt(y - 28)} l-2,-26 l16,16 z", "#e7a9b8")
        # skull
        svg.ellipse(x - 6, y, 44, 36, FUR, INK, 5)
        # snout: upper jaw and lower jaw opening
        open_ = 26 * mouth
        svg.path(f"M{fmt(x + 14)},{fmt(y - 16)} L{fmt(x + 78)},{fmt(y - 4)} Q{fmt(x + 84)},{fmt(y + 4)} "
                 f"{fmt(x + 74)},{fmt(y + 8)} L{fmt(x + 20)},{fmt(y + 12)} Z", FUR_LIGHT, INK, 4)
        if mouth > 0:
            svg.path(f"M{fmt(x + 20)},{fmt(y + 10)} L{fmt(x + 72)},{fmt(y + 8)} L{fmt(x + 66)},{fmt(y + 10 + open_)} "
                     f"L{fmt(x + 18)},{fmt(y + 20 + open_ * 0.5)} Z", MOUTH, INK, 3)
            for k in range(4):
                tx = x + 30 + k * 11
                svg.path(f"M{fmt(tx)},{fmt(y + 8)} l4,9 l4,-9 z", CLAW, INK, 1.2)
        svg.path(f"M{fmt(x + 18)},{fmt(y + 12 + open_)} L{fmt(x + 64)},{fmt(y + 12 + open_)} "
                 f"Q{fmt(x + 60)},{fmt(y + 24 + open_)} {fmt(x + 22)},{fmt(y + 24 + open_ * 0.6)} Z",
                 FUR_LIGHT, INK, 3)
        svg.ellipse(x + 78, y - 4, 8, 6, INK)
        # eye and brow
        if eyes == "shut":
            svg.line(x + 2, y - 12, x + 18, y - 6, INK, 4)
            svg.line(x + 2, y - 4, x + 18, y - 12, INK, 4)
        else:
            svg.ellipse(x + 10, y - 8, 9, 7, EYE, INK, 3)
            svg.circle(x + 13, y - 8, 3.5, INK)
        svg.path(f"M{fmt(x - 4)},{fmt(y - 20)} L{fmt(x + 24)},{fmt(y - 14)}", None, INK, 5)


def howler(pose="idle", t=0.0, alpha=1.0, tint=None, lying=0.0):
    """One howler frame. pose: idle, move, strike, run, howl, hurt, die."""
    w, h = HS
    svg = Svg(w, h)
    cx, ground = 150, 252
    breathe = math.sin(t * math.pi * 2) * 3 if pose in ("idle", "howl") else 0
    transform = f"rotate({fmt(-lying)} {cx} {ground})" if lying else None
    with svg.group(transform, alpha):
        svg.ellipse(cx, ground - 2, 110, 10, INK, opacity=0.25)
        crouch = {"run": 14, "strike": 6, "hurt": -4}.get(pose, 0)
        body_y = ground - 110 + crouch + breathe
        rear = (cx - 62, body_y + 10)
        front = (cx + 52, body_y - 8 + (6 if pose == "run" else 0))
        if pose == "howl":
            front = (cx + 44, body_y - 26)
        # legs behind the body
        gait = math.sin(t * math.pi * 2)
        stride = {"move": 22 * gait, "run": 40 * gait}.get(pose, 0)
        leg(svg, (rear[0] + 12, rear[1] + 20), (rear[0] + 4 - stride, ground - 4), 20, MANE)
        leg(svg, (front[0] - 6, front[1] + 26), (front[0] + 2 + stride, ground - 4), 20, MANE)
        # tail
        wag = math.sin(t * math.pi * 2) * 12
        tail_tip = (rear[0] - 70, rear[1] - 30 + wag - (20 if pose == "run" else 0))
        svg.path(f"M{fmt(rear[0] - 20)},{fmt(rear[1] - 10)} Q{fmt(rear[0] - 60)},{fmt(rear[1] - 4)} "
                 f"{fmt(tail_tip[0])},{fmt(tail_tip[1])} Q{fmt(rear[0] - 40)},{fmt(rear[1] + 24)} "
                 f"{fmt(rear[0] - 10)},{fmt(rear[1] + 18)} Z", FUR_DARK, INK, 4)
        # body
        svg.path(f"M{fmt(rear[0] - 30)},{fmt(rear[1])} Q{fmt(cx)},{fmt(body_y - 60)} {fmt(front[0] + 30)},{fmt(front[1] - 10)} "
                 f"Q{fmt(front[0] + 46)},{fmt(front[1] + 40)} {fmt(front[0])},{fmt(front[1] + 46)} "
                 f"Q{fmt(cx)},{fmt(body_y + 70)} {fmt(rear[0] - 20)},{fmt(rear[1] + 40)} Z",
                 svg.lin([(0, FUR_LIGHT), (0.5, FUR), (1, FUR_DARK)]), INK, 5)
        # shaggy mane over the shoulders
        for k in range(5):
            mx = front[0] - 40 + k * 14
            my = front[1] - 22 + abs(k - 2) * 6
            svg.path(f"M{fmt(mx)},{fmt(my)} l10,-24 l10,26 z", MANE, INK, 3)
        # near legs
        leg(svg, (rear[0] + 30, rear[1] + 26), (rear[0] + 22 + stride, ground - 2), 24)
        fore_foot = (front[0] + 10 - stride, ground - 2)
        if pose == "strike":
            reach = 40 + 60 * t
            fore_foot = (front[0] + reach, front[1] + 10 - 50 * (1 - t))
        if pose != "strike":
            leg(svg, (front[0] + 8, front[1] + 30), fore_foot, 24)
        # head
        if pose == "howl":
            head(svg, front[0] + 36, front[1] - 44, 50, 0.6 + 0.4 * t)
            for r in (40, 64, 88):
                rr = r + 18 * t
                svg.path(f"M{fmt(front[0] + 90)},{fmt(front[1] - 160 - rr * 0.3)} a{fmt(rr)},{fmt(rr)} 0 0 1 "
                         f"{fmt(rr * 0.9)},{fmt(rr * 0.8)}", None, EYE, 6, opacity=max(0.0, 0.9 - rr / 130))
        elif pose == "run":
            head(svg, front[0] + 44, front[1] - 6, -8, 0.5)
            for k in range(3):
                y = body_y + k * 22
                svg.line(rear[0] - 90 - k * 10, y, rear[0] - 40 - k * 10, y, "white", 6, opacity=0.6)
        elif pose == "strike":
            head(svg, front[0] + 40, front[1] - 24, 6, 0.8)
        elif pose in ("hurt", "die"):
            head(svg, front[0] + 34, front[1] - 16, 24 if pose == "hurt" else -10, 0.4, eyes="shut")
        else:
            head(svg, front[0] + 36, front[1] - 24 + breathe, 4, 0.15 if pose == "move" else 0.0)
        if pose == "strike":
            # the swiping paw comes in front of the head
            leg(svg, (front[0] + 8, front[1] + 30), (fore_foot[0], fore_foot[1] + 40), 24)
            if t > 0:
                for k in range(3):
                    sx = fore_foot[0] + 26 + k * 6
                    sy = fore_foot[1] - 10 + k * 18
                    svg.path(f"M{fmt(sx)},{fmt(sy)} q22,20 4,44", None, "white", 7, opacity=0.85)
        if tint:
            svg.ellipse(cx, ground - 110, 150, 110, tint, opacity=0.35)
    return svg


def howler_frames():
    plan = [
        ("idle", 2, "howler boss standing, breathing"),
        ("move", 4, "howler boss prowling"),
        ("strike", 3, "howler boss claw swipe (frame 1 is the hit)"),
        ("run", 4, "howler boss charging at the hero"),
        ("howl", 2, "howler boss howling up its minions"),
    ]
    for pose, count, purpose in plan:
        for i in range(count):
            save(howler(pose, i / count), f"boss_howler_{pose}_{i}.svg", f"{purpose}, frame {i}")
    save(howler("hurt", 0.0, tint="#ffffff"), "boss_howler_hurt.svg", "howler boss flinching from a hit")
    for i, (alpha, lying) in enumerate(((1.0, 8), (0.9, 20), (0.75, 32))):
        save(howler("die", 0.0, alpha=alpha, lying=lying), f"boss_howler_die_{i}.svg",
             f"howler boss collapsing, frame {i}")
    for i, alpha in enumerate((0.15, 0.5, 0.85)):
        svg = howler("howl", i / 3, alpha=alpha)
        for k in range(6):
            px, py = polar(150, 160, 60 + 30 * i, k * 60 + 15 * i)
            svg.circle(px, py, 34 - 7 * i, "#aab4c4", opacity=0.7 - 0.18 * i)
        save(svg, f"boss_howler_appear_{i}.svg", f"howler boss leaping out of a dust cloud, frame {i}")


def pup(pose, t):
    svg = Svg(130, 100)
    cx, ground = 62, 96
    svg.ellipse(cx, ground - 1, 40, 5, INK, opacity=0.25)
    stride = math.sin(t * math.pi * 2) * 10 if pose == "move" else 0
    for x, s in ((cx - 26, -stride), (cx + 20, stride)):
        svg.line(x, ground - 30, x + s, ground - 4, INK, 14)
        svg.line(x, ground - 30, x + s, ground - 4, FUR_DARK, 9)
    svg.path(f"M{fmt(cx - 40)},{fmt(ground - 40)} q-24,-6 -20,-26 q10,14 24,14 z", FUR_DARK, INK, 3)
    svg.ellipse(cx - 4, ground - 42, 38, 20, FUR, INK, 4)
    lunge = 14 if pose == "attack" and t > 0 else 0
    hx, hy = cx + 30 + lunge, ground - 56
    svg.path(f"M{fmt(hx - 14)},{fmt(hy - 14)} l-2,-20 l14,12 z", FUR_DARK, INK, 3)
    svg.circle(hx, hy, 18, FUR, INK, 4)
    mouth = 8 if pose == "attack" else 0
    svg.path(f"M{fmt(hx + 8)},{fmt(hy - 6)} l26,6 l-4,{fmt(6 + mouth)} l-22,0 z", FUR_LIGHT, INK, 3)
    svg.circle(hx + 34, hy, 3.5, INK)
    svg.circle(hx + 4, hy - 6, 4, EYE, INK, 2)
    if pose == "attack" and t > 0:
        svg.path(f"M{fmt(hx + 40)},{fmt(hy - 16)} q14,14 2,30", None, "white", 5, opacity=0.8)
    return svg


def bat(t):
    svg = Svg(110, 90)
    cx, cy = 55, 46
    flap = math.cos(t * math.pi * 2)
    for side in (-1, 1):
        tip_y = cy - 30 * flap
        svg.path(f"M{fmt(cx + side * 10)},{fmt(cy - 4)} L{fmt(cx + side * 50)},{fmt(tip_y)} "
                 f"L{fmt(cx + side * 42)},{fmt(cy + 10 - 10 * flap)} L{fmt(cx + side * 30)},{fmt(cy + 4)} "
                 f"L{fmt(cx + side * 20)},{fmt(cy + 12)} Z", "#6d5a8c", INK, 3)
    svg.ellipse(cx, cy + 4, 16, 20, MANE, INK, 3)
    svg.path(f"M{fmt(cx - 12)},{fmt(cy - 12)} l-2,-18 l12,10 z", FUR_DARK, INK, 2.5)
    svg.path(f"M{fmt(cx + 12)},{fmt(cy - 12)} l2,-18 l-12,10 z", FUR_DARK, INK, 2.5)
    svg.circle(cx - 6, cy - 2, 4, EYE, INK, 1.5)
    svg.circle(cx + 6, cy - 2, 4, EYE, INK, 1.5)
    svg.path(f"M{fmt(cx - 6)},{fmt(cy + 10)} l3,6 l3,-6 l3,6 l3,-6 z", CLAW, INK, 1.2)
    return svg


def minion_frames():
    for pose, count in (("idle", 2), ("move", 2), ("attack", 2)):
        for i in range(count):
            save(pup(pose, i / count), f"boss_howler_pup_{pose}_{i}.svg",
                 f"howler's walking minion (a wolf pup) {pose}, frame {i} (1.3 units)")
    for i in range(3):
        save(bat(i / 3), f"boss_howler_bat_{i}.svg", f"howler's flying minion (a wolf bat) flapping, frame {i}")


def health_bar():
    """The howler's health-bar frame: the shared bar's size and fill, the wolf's face at its end."""
    back = Svg(560, 56)
    back.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    back.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    back.circle(28, 28, 22, FUR_DARK, INK, 4)
    back.path("M12,14 l2,-10 l9,8 z", FUR_DARK, INK, 2)
    back.path("M44,14 l-2,-10 l-9,8 z", FUR_DARK, INK, 2)
    back.ellipse(28, 36, 11, 8, FUR_LIGHT, INK, 2)
    back.circle(28, 32, 3, INK)
    back.circle(20, 24, 3.5, EYE, INK, 1.5)
    back.circle(36, 24, 3.5, EYE, INK, 1.5)
    save(back, "boss_howler_health_back.svg", "howler's health bar frame with the wolf's face (UI; the shared fill)")


def main():
    howler_frames()
    minion_frames()
    health_bar()


if __name__ == "__main__":
    main()
