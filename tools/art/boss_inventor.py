"""The inventor of city 4 in his walking brass machine, with his homing rocket and the rivets
his spray gun throws. World sprites, 100 px = 1 unit; characters face right (flips happen in
the engine).

Inventor frames are 260x270 (2.6 x 2.7 units), body centred on (130, 135), feet on y = 260;
his capsule is about 1.5 x 2.3 units. The spray gun's muzzle is on his front arm at about
(215, 140); the rocket tube on his back opens at about (95, 25); the mechanical hand strikes
in front, about 1.15 units ahead of the centre. The rocket is 70x34 and points along +x, its
collider at the nose; the rivet is 26x26."""

import math

from svgkit import Svg, fmt, save, sparkle_path

INK = "ink"
W, H = 260, 270
BRASS = "#d9a441"
BRASS_DARK = "#9c6b1e"
BRASS_LIGHT = "#f5d58a"
COPPER = "#c8683a"
STEAM = "#eef3f8"
LENS = "#7ff0ff"
FLAME = "#ffb02e"


def polar(x, y, length, degrees):
    a = math.radians(degrees)
    return x + length * math.cos(a), y - length * math.sin(a)


def gear(svg, cx, cy, r, teeth, turn, fill=BRASS, opacity=None):
    """A cog: a toothed ring with a hub, turned by `turn` degrees."""
    pts = []
    for k in range(teeth * 2):
        a = turn + k * 180.0 / teeth
        rr = r if k % 2 == 0 else r * 0.78
        pts.append(polar(cx, cy, rr, a))
    svg.poly(pts, fill, INK, 2.5, opacity=opacity)
    svg.circle(cx, cy, r * 0.38, BRASS_DARK, INK, 2, opacity=opacity)


def leg(svg, hip, stride, lift):
    """A piston leg from the hip; stride moves the foot forward (+) or back (-)."""
    knee = (hip[0] + stride * 0.5, hip[1] + 34 - lift * 0.5)
    foot = (hip[0] + stride, 252 - lift)
    svg.line(hip[0], hip[1], knee[0], knee[1], INK, 20)
    svg.line(hip[0], hip[1], knee[0], knee[1], "metal_dark", 13)
    svg.line(knee[0], knee[1], foot[0], foot[1], INK, 18)
    svg.line(knee[0], knee[1], foot[0], foot[1], "metal", 11)
    svg.circle(knee[0], knee[1], 9, COPPER, INK, 2.5)
    svg.path(f"M{fmt(foot[0] - 22)},{fmt(foot[1] + 8)} Q{fmt(foot[0] - 20)},{fmt(foot[1] - 10)} "
             f"{fmt(foot[0] + 4)},{fmt(foot[1] - 10)} L{fmt(foot[0] + 26)},{fmt(foot[1] + 2)} "
             f"L{fmt(foot[0] + 26)},{fmt(foot[1] + 8)} Z", BRASS_DARK, INK, 3)


def rocket_pack(svg, cx, cy, raised, loaded, smoke):
    """The launcher on his back: a tube tilted up and back, raised to fire."""
    tilt = 55 + 25 * raised
    mouth = polar(cx, cy, 62, tilt + 45)
    svg.line(cx, cy, mouth[0], mouth[1], INK, 34)
    g = svg.lin([(0, "metal"), (1, "stone_dark")], 0, 0, 1, 0)
    svg.line(cx, cy, mouth[0], mouth[1], g, 26)
    for k in (0.35, 0.7):
        bx, by = cx + (mouth[0] - cx) * k, cy + (mouth[1] - cy) * k
        svg.circle(bx, by, 5, COPPER, INK, 1.5)
    svg.circle(mouth[0], mouth[1], 15, "ink_soft", INK, 3)
    if loaded:
        svg.circle(mouth[0], mouth[1], 9, "red", INK, 2)
    if smoke:
        for k in range(4):
            px, py = polar(mouth[0], mouth[1], 14 + 12 * k * smoke, tilt + 45 + 30 * (k - 1.5))
            svg.circle(px, py, 10 + 5 * k * smoke, STEAM, opacity=0.75 - 0.15 * k)


def arm_gun(svg, shoulder, aim, flash):
    """The front arm: a stubby spray gun with a drum; aim is degrees below the horizontal."""
    end = polar(*shoulder, 78, -aim)
    svg.line(shoulder[0], shoulder[1], end[0], end[1], INK, 26)
    svg.line(shoulder[0], shoulder[1], end[0], end[1], BRASS, 18)
    drum = polar(*shoulder, 40, -aim)
    svg.circle(drum[0], drum[1], 17, COPPER, INK, 3)
    svg.circle(drum[0], drum[1], 6, BRASS_DARK)
    tip = polar(*shoulder, 92, -aim)
    svg.line(end[0], end[1], tip[0], tip[1], INK, 14)
    svg.line(end[0], end[1], tip[0], tip[1], "metal", 8)
    if flash:
        svg.path(sparkle_path(tip[0] + 6, tip[1], 16 + 10 * flash), FLAME, opacity=0.95)
        svg.circle(tip[0] + 4, tip[1], 8, "white", opacity=0.9)


def arm_hand(svg, shoulder, hand, reach, clench):
    """The big mechanical hand on its arm from the shoulder, thrown out by `reach` (0 .. 1)."""
    svg.line(shoulder[0], shoulder[1], hand[0], hand[1], INK, 22)
    svg.line(shoulder[0], shoulder[1], hand[0], hand[1], "metal_dark", 14)
    if reach > 0.3:
        # the telescoping piston shows when the arm is thrown out
        mid = ((shoulder[0] + hand[0]) / 2, (shoulder[1] + hand[1]) / 2)
        svg.circle(mid[0], mid[1], 8, COPPER, INK, 2)
    r = 26 + 6 * reach
    svg.circle(hand[0], hand[1], r, BRASS, INK, 3.5)
    for k in range(3):
        fy = hand[1] - r * 0.55 + k * r * 0.55
        fx = hand[0] + r * (0.7 if clench else 1.05)
        svg.line(hand[0] + r * 0.3, fy, fx, fy, INK, 11)
        svg.line(hand[0] + r * 0.3, fy, fx, fy, BRASS_LIGHT, 6)
    svg.circle(hand[0] - 4, hand[1] - 4, 7, BRASS_DARK)
    if reach > 0.8:
        for k in range(3):
            sx, sy = polar(hand[0] + r, hand[1], 22, 40 - 40 * k)
            svg.line(hand[0] + r + 6, hand[1] - 12 + 12 * k, sx + 12, sy, "white", 4, opacity=0.85)


def inventor(pose="idle", t=0.0, alpha=1.0, tilt=0.0, flash=0.0, reach=0.0, raised=0.0, glow=None, rise=0):
    """One frame. pose: idle, walk, spray, rocket, hand, hurt, die; rise lowers it (appear)."""
    svg = Svg(W, H)
    bob = math.sin(t * math.pi * 2) * 3 if pose in ("idle", "walk") else 0
    with svg.group(f"translate(0 {fmt(rise)}) rotate({fmt(-tilt)} 130 250)", alpha):
        if glow:
            svg.circle(130, 140, 125, glow, opacity=0.22)
        # legs: a stride cycle while walking
        phase = t * math.pi * 2
        s1 = 22 * math.sin(phase) if pose == "walk" else (-8 if pose == "hand" else 0)
        l1 = max(0.0, 10 * math.cos(phase)) if pose == "walk" else 0
        l2 = max(0.0, -10 * math.cos(phase)) if pose == "walk" else 0
        leg(svg, (108, 190 + bob), -s1 - 6, l2)
        rocket_pack(svg, 100, 92 + bob, raised, pose == "rocket" and raised < 1, flash if pose == "rocket" else 0)
        if pose != "hand":
            # at rest the hand hangs at his back
            arm_hand(svg, (92, 128 + bob), (68, 178 + bob), 0, False)
        leg(svg, (150, 190 + bob), s1 + 6, l1)
        # the boiler body
        body = svg.lin([(0, BRASS_LIGHT), (0.45, BRASS), (1, BRASS_DARK)], 0, 0, 1, 0)
        svg.rect(78, 88 + bob, 112, 112, body, rx=34, stroke=INK, sw=4)
        for k in range(5):
            svg.circle(90 + k * 22, 188 + bob, 4, BRASS_DARK)
        gear(svg, 134, 150 + bob, 22, 9, 40 * t)
        # the window of the cabin and the inventor inside
        svg.rect(100, 58 + bob, 70, 56, "visor_dark", rx=26, stroke=INK, sw=4)
        glass = svg.lin([(0, LENS, 0.95), (1, "visor_dark", 0.9)])
        svg.rect(106, 63 + bob, 58, 46, glass, rx=22)
        face_y = 88 + bob + (4 if pose == "hurt" else 0)
        svg.circle(136, face_y, 15, "#ffd6b0", INK, 2.5)
        # goggles and a white tuft of hair
        svg.path(f"M118,{fmt(face_y - 12)} Q122,{fmt(face_y - 30)} 134,{fmt(face_y - 18)} "
                 f"Q142,{fmt(face_y - 32)} 152,{fmt(face_y - 14)} Z", "white", INK, 2)
        eye = "white" if pose not in ("hurt", "die") else "red_light"
        svg.circle(131, face_y - 3, 6, eye, INK, 2)
        svg.circle(145, face_y - 3, 6, eye, INK, 2)
        if pose in ("hurt", "die"):
            svg.line(127, face_y - 7, 135, face_y + 1, INK, 2)
            svg.line(141, face_y - 7, 149, face_y + 1, INK, 2)
        else:
            svg.circle(133, face_y - 3, 2.5, INK)
            svg.circle(147, face_y - 3, 2.5, INK)
        mouth = "M130,{0} Q138,{1} 146,{0}".format(fmt(face_y + 7), fmt(face_y + (3 if pose == "hurt" else 12)))
        svg.path(mouth, None, INK, 2.5)
        svg.path(f"M108,{fmt(70 + bob)} Q122,{fmt(64 + bob)} 128,{fmt(74 + bob)}", None, "white", 3, opacity=0.7)
        # chimney with steam
        svg.rect(160, 40 + bob, 16, 34, "stone_dark", rx=4, stroke=INK, sw=3)
        puff = 1 + 0.4 * math.sin(phase)
        svg.circle(170, 30 + bob - 6 * t, 9 * puff, STEAM, opacity=0.8)
        svg.circle(178, 16 + bob - 8 * t, 7 * puff, STEAM, opacity=0.6)
        aim = {"spray": 20 + 25 * t, "hurt": -10, "die": -30, "hand": -60}.get(pose, 5)
        arm_gun(svg, (168, 132 + bob), aim, flash if pose == "spray" else 0)
        if pose == "hand":
            # the strike: the hand is thrown out in front, low, where its hit box is
            shoulder = (118, 156)
            hand = (shoulder[0] + 20 + 88 * reach, shoulder[1] + 8 - 6 * reach)
            arm_hand(svg, shoulder, hand, reach, reach > 0.5)
    return svg


def sparks(svg, cx, cy, r, n, turn, colour=FLAME, opacity=0.9):
    for k in range(n):
        px, py = polar(cx, cy, r, turn + k * 360.0 / n)
        svg.path(sparkle_path(px, py, 8), colour, opacity=opacity)


def inventor_frames():
    for i in range(3):
        save(inventor("idle", i / 3), f"boss_inventor_idle_{i}.svg", f"the inventor's machine idling, steam puff frame {i}")
    for i in range(4):
        save(inventor("walk", i / 4), f"boss_inventor_walk_{i}.svg", f"the inventor's machine walking, stride frame {i}")
    for i, (flash, t) in enumerate(((0.0, 0.0), (1.0, 0.4), (0.6, 1.0))):
        save(inventor("spray", t, flash=flash), f"boss_inventor_spray_{i}.svg",
             f"the inventor spraying rivets forward and down, frame {i} (1 and 2 fire)")
    for i, (raised, flash) in enumerate(((0.3, 0), (0.8, 0), (1.0, 1.0), (0.6, 0.5))):
        save(inventor("rocket", 0, raised=raised, flash=flash), f"boss_inventor_launch_{i}.svg",
             f"the inventor raising his back launcher and firing a rocket, frame {i} (2 fires)")
    for i, reach in enumerate((0.0, 0.55, 1.0, 0.4)):
        save(inventor("hand", 0, reach=reach), f"boss_inventor_hand_{i}.svg",
             f"the inventor's mechanical hand strike, frame {i} (2 at full reach)")
    save(inventor("hurt", 0, tilt=-6, glow="white"), "boss_inventor_hurt.svg", "the inventor rocked by a hit")
    for i, (tilt, sink, a) in enumerate(((6, 0, 1.0), (14, 15, 1.0), (22, 40, 0.9), (28, 70, 0.85))):
        # it slumps sideways and sinks, broken, into a heap on the ground
        svg = inventor("die", 0, tilt=tilt, alpha=a, rise=sink)
        sparks(svg, 130, 140, 70 + 15 * i, 5, 20 * i)
        svg.circle(150, 110, 20 + 12 * i, STEAM, opacity=0.5)
        save(svg, f"boss_inventor_die_{i}.svg", f"the inventor's machine breaking down and toppling, frame {i}")
    for i, alpha in enumerate((0.15, 0.45, 0.75, 1.0)):
        # a trapdoor lift: the machine rises out of a glowing hatch, gears whirling in
        svg = inventor("idle", i / 4, alpha=alpha, rise=120 - 40 * i)
        svg.rect(50, 244, 160, 20, "ink_soft", rx=8, stroke=INK, sw=3)
        svg.rect(60, 248, 140, 10, FLAME, rx=5, opacity=0.7 - 0.15 * i)
        for k in range(3):
            gear(svg, 40 + 90 * k, 60 + 30 * (k % 2), 16 - 2 * i, 8, 45 * i + 30 * k, opacity=0.9 - 0.25 * i)
        save(svg, f"boss_inventor_appear_{i}.svg", f"the inventor's machine rising from its hatch, frame {i}")


def rocket(frame):
    svg = Svg(70, 34)
    flame = [14, 22, 18][frame]
    svg.path(f"M20,17 L{20 - flame},{10 - frame} L{20 - flame * 0.6},17 L{20 - flame},{24 + frame} Z", FLAME, opacity=0.95)
    svg.path(f"M20,17 L{20 - flame * 0.6},13 L{20 - flame * 0.4},17 L{20 - flame * 0.6},21 Z", "white", opacity=0.9)
    svg.path("M18,8 L28,12 L28,22 L18,26 Z", "red_dark", INK, 2)
    body = svg.lin([(0, "metal"), (0.5, "white"), (1, "stone_dark")])
    svg.path("M24,10 L54,10 Q68,17 54,24 L24,24 Z", body, INK, 2.5)
    svg.rect(36, 10, 6, 14, "red")
    svg.circle(56, 17, 3, LENS, INK, 1)
    save(svg, f"boss_inventor_rocket_{frame}.svg",
         f"the inventor's homing rocket, nose along +x, flame frame {frame} (0.7 x 0.34 units)")


def rivet(frame):
    svg = Svg(26, 26)
    svg.circle(13, 13, 12, FLAME, opacity=0.3 if frame else 0.15)
    g = svg.rad([(0, "white"), (0.5, BRASS_LIGHT), (1, BRASS_DARK)], cx=0.35, cy=0.35)
    svg.circle(13, 13, 7, g, INK, 2)
    if frame == 0:
        svg.line(9, 13, 17, 13, BRASS_DARK, 2)
    else:
        svg.line(13, 9, 13, 17, BRASS_DARK, 2)
    save(svg, f"boss_inventor_bullet_{frame}.svg", f"the hot rivet the inventor sprays, spin frame {frame} (0.26 units)")


def health_back():
    """The boss health bar's frame with the inventor's face: goggles in a brass porthole."""
    svg = Svg(560, 56)
    svg.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    svg.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    svg.circle(28, 28, 22, BRASS, INK, 4)
    svg.circle(28, 30, 14, "#ffd6b0", INK, 2)
    svg.path("M14,24 Q18,8 28,16 Q36,6 42,24 Z", "white", INK, 2)
    for ex in (22, 34):
        svg.circle(ex, 28, 5, LENS, INK, 2)
    svg.path("M22,37 Q28,41 34,37", None, INK, 2)
    save(svg, "boss_inventor_health_back.svg", "boss health bar frame with the inventor's face (UI)")


def main():
    health_back()
    inventor_frames()
    for f in range(3):
        rocket(f)
    for f in range(2):
        rivet(f)


if __name__ == "__main__":
    main()
