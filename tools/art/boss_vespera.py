"""Vespera, the wasp queen of city 3, with her two laser drones, her sting and the honey bomb
she drops. World sprites, 100 px = 1 unit; characters face right (flips happen in the engine).

Vespera frames are 300x260 (3 x 2.6 units), body centred on (150, 130); her trigger collider is
about 1.6 x 1.4 units. The sting muzzle is at the tip of the abdomen, low and to the front when
she attacks. Drones are 80x70, their lens (the beam's origin) at the centre. The beam is a 40x28
tile stretched along the beam. The bomb is 80x80."""

import math

from enemy_robots import end_glow, glow_tile
from svgkit import Svg, fmt, save, sparkle_path

INK = "ink"
W, H = 300, 260
GOLD = "#ffc53d"
GOLD_DARK = "#c98600"
VIOLET = "#5b2a86"
VIOLET_DARK = "#36164f"
WING = "#d9f4ff"
EYE = "#ff4f8b"
BEAM = "#ff5fa2"


def polar(x, y, length, degrees):
    a = math.radians(degrees)
    return x + length * math.cos(a), y - length * math.sin(a)


def wing_pair(svg, root, flap, spread):
    """Two translucent wings from the back of the thorax; flap 0 (up) .. 1 (down)."""
    for k, (length, width, base) in enumerate(((118, 44, 118), (92, 34, 138))):
        angle = base - 70 * flap - 10 * k + spread
        tip = polar(*root, length, angle)
        mid = polar(*root, length * 0.55, angle + 14)
        mid2 = polar(*root, length * 0.55, angle - 14)
        d = (f"M{fmt(root[0])},{fmt(root[1])} Q{fmt(mid[0])},{fmt(mid[1])} {fmt(tip[0])},{fmt(tip[1])} "
             f"Q{fmt(mid2[0])},{fmt(mid2[1])} {fmt(root[0])},{fmt(root[1])} Z")
        g = svg.lin([(0, "white", 0.85), (1, WING, 0.55)])
        svg.path(d, g, INK, 3, opacity=0.9)
        vein = polar(*root, length * 0.8, angle + 3)
        svg.line(root[0], root[1], vein[0], vein[1], "visor_dark", 2, opacity=0.5)
        _ = width


def vespera(pose="idle", t=0.0, alpha=1.0, tilt=0.0, glow=None):
    """One frame. pose: idle, fly, bullet, robot, enemy, hurt, die."""
    svg = Svg(W, H)
    cx, cy = 150, 130
    bob = math.sin(t * math.pi * 2) * 5 if pose in ("idle", "robot", "enemy") else 0
    lean = {"fly": 14, "bullet": -8, "hurt": -16, "die": -30}.get(pose, 0) + tilt
    with svg.group(f"rotate({fmt(-lean)} {cx} {cy})", alpha):
        cy += bob
        # shadow of the aura
        if glow:
            svg.circle(cx, cy, 125, glow, opacity=0.18)
        flap = (0.5 + 0.5 * math.sin(t * math.pi * 2)) if pose != "die" else 0.2
        if pose == "fly":
            flap = [0.0, 0.6, 1.0, 0.4][int(t * 4) % 4]
        wing_pair(svg, (cx - 10, cy - 22), flap, 0)
        # abdomen: striped, curling forward to sting in the bullet pose
        curl = 50 if pose == "bullet" else (12 if pose == "hurt" else 0)
        base = (cx - 30, cy + 10)
        seg = []
        for i in range(4):
            ang = 200 + curl * i / 3.0
            seg.append(polar(*base, 26 + 24 * i, ang))
        for i, (sx, sy) in enumerate(reversed(seg)):
            r = 22 + (3 - i) * 4 if i < 3 else 36
            r = [24, 30, 34, 36][i]
            colour = GOLD if i % 2 == 0 else VIOLET
            svg.circle(sx, sy, r, colour, INK, 4)
        tip = polar(*seg[-1], 46, 200 + curl)
        svg.path(f"M{fmt(seg[-1][0])},{fmt(seg[-1][1] - 10)} L{fmt(tip[0])},{fmt(tip[1])} "
                 f"L{fmt(seg[-1][0])},{fmt(seg[-1][1] + 10)} Z", "stone_dark", INK, 3)
        if pose == "bullet":
            svg.path(sparkle_path(tip[0], tip[1], 16 + 10 * t), "white", opacity=0.9)
        # legs
        for k, (dx, a0) in enumerate(((-6, -100), (10, -80), (26, -60))):
            knee = polar(cx + dx, cy + 28, 26, a0 - 20 * math.sin(t * math.pi * 2 + k))
            foot = polar(*knee, 24, a0 + 30)
            svg.polyline([(cx + dx, cy + 28), knee, foot], INK, 7)
            svg.polyline([(cx + dx, cy + 28), knee, foot], VIOLET, 3.5)
        # thorax
        thorax = svg.rad([(0, "#8a4fc0"), (1, VIOLET_DARK)], cx=0.4, cy=0.35)
        svg.ellipse(cx + 8, cy, 46, 40, thorax, INK, 5)
        svg.path(f"M{cx - 20},{fmt(cy - 6)} Q{cx + 8},{fmt(cy + 14)} {cx + 36},{fmt(cy - 6)}", None, GOLD, 6)
        # arms: raised for the summon, forward for the drones' command
        arms = {"enemy": (60, 100), "robot": (20, -10), "hurt": (150, 130)}.get(pose, (-40, -60))
        for a, sh in zip(arms, ((cx + 22, cy - 12), (cx + 34, cy - 4))):
            hand = polar(*sh, 48, a)
            svg.line(sh[0], sh[1], hand[0], hand[1], INK, 10)
            svg.line(sh[0], sh[1], hand[0], hand[1], VIOLET, 5)
            svg.circle(*hand, 6, GOLD, INK, 2.5)
        if pose == "enemy":
            hx, hy = polar(cx + 28, cy - 8, 58, 80)
            r = 14 + 16 * t
            g = svg.rad([(0, "white"), (0.4, GOLD), (1, "orange_dark")])
            svg.circle(hx, hy - 22, r, g, INK, 3)
        # head
        hx, hy = cx + 62, cy - 30
        svg.circle(hx, hy, 34, GOLD, INK, 5)
        closed = pose in ("hurt", "die")
        eye_col = "white" if glow == "white" else EYE
        if closed:
            for ex in (hx + 4, hx + 20):
                svg.line(ex - 7, hy - 10, ex + 7, hy + 2, INK, 5)
                svg.line(ex - 7, hy + 2, ex + 7, hy - 10, INK, 5)
        else:
            svg.ellipse(hx + 14, hy - 6, 16, 20, VIOLET_DARK, INK, 3)
            svg.ellipse(hx + 14, hy - 6, 9, 12, eye_col if pose == "robot" else "#b31b5c")
            svg.circle(hx + 18, hy - 12, 4, "white")
        # mandibles and mouth
        svg.path(f"M{hx + 22},{hy + 18} q10,8 2,16 M{hx + 10},{hy + 22} q6,10 -4,14", None, INK, 4)
        # antennae and crown
        for a in (70, 95):
            tip2 = polar(hx - 6, hy - 28, 44, a)
            svg.line(hx - 6, hy - 28, tip2[0], tip2[1], INK, 4)
            svg.circle(*tip2, 6, BEAM if pose == "robot" else GOLD, INK, 2)
        svg.path(f"M{hx - 26},{hy - 22} l8,-24 l10,16 l8,-22 l8,22 l10,-16 l4,26 z", GOLD_DARK, INK, 3)
        svg.circle(hx - 2, hy - 34, 4, BEAM)
        if pose == "robot":
            for r in (20, 34):
                rr = r + 12 * t
                svg.circle(hx + 14, hy - 6, rr, None, BEAM, 3, opacity=0.7 - rr / 80)
        if glow == "white":
            svg.ellipse(cx, cy - 10, 120, 90, "white", opacity=0.35)
    return svg


def vespera_frames():
    plan = [
        ("idle", 2, "Vespera hovering, wings beating"),
        ("fly", 4, "Vespera flying, leaning into the flight"),
        ("bullet", 2, "Vespera curling her sting forward to fire (frame 1 releases it)"),
        ("robot", 2, "Vespera's eyes and antennae flash: she commands her drones to fire"),
        ("enemy", 2, "Vespera raises a honey bomb over her head to drop it"),
    ]
    for pose, count, purpose in plan:
        for i in range(count):
            name = {"bullet": "sting", "robot": "command", "enemy": "summon"}.get(pose, pose)
            save(vespera(pose, i / count), f"boss_vespera_{name}_{i}.svg", f"{purpose}, frame {i}")
    save(vespera("hurt", 0.0, glow="white"), "boss_vespera_hurt.svg", "Vespera flinching from a hit")
    for i, (alpha, tilt) in enumerate(((1.0, 10), (0.9, 45), (0.8, 85))):
        save(vespera("die", 0.0, alpha=alpha, tilt=tilt), f"boss_vespera_die_{i}.svg", f"Vespera falling, frame {i}")
    for i, alpha in enumerate((0.1, 0.5, 0.85)):
        svg = vespera("idle", i / 3, alpha=alpha)
        for k in range(9):
            a = k * 40 + 30 * i
            r = 120 - 35 * i
            px, py = polar(150, 130, r, a)
            svg.ellipse(px, py, 9, 6, GOLD, INK, 2, opacity=0.9 - 0.25 * i)
            svg.ellipse(px - 2, py - 6, 7, 4, "white", opacity=0.6 - 0.15 * i)
        save(svg, f"boss_vespera_appear_{i}.svg", f"Vespera forming out of a swarm of wasps, frame {i}")


def drone(frame, hot):
    svg = Svg(80, 70)
    blade = 30 if frame == 0 else 12
    svg.line(40 - blade, 8, 40 + blade, 8, INK, 6)
    svg.line(40 - blade, 8, 40 + blade, 8, "metal", 3)
    svg.line(40, 8, 40, 18, INK, 4)
    body = svg.rad([(0, "metal"), (0.7, "stone"), (1, "stone_dark")], cx=0.4, cy=0.35)
    svg.circle(40, 38, 22, body, INK, 3.5)
    svg.path("M22,46 Q40,64 58,46", GOLD, INK, 3)
    svg.circle(40, 38, 10, "ink_soft", INK, 2.5)
    g = svg.rad([(0, "white"), (0.5, BEAM if hot else "visor"), (1, "red_dark" if hot else "visor_dark")])
    svg.circle(40, 38, 7, g)
    if hot:
        svg.circle(40, 38, 16, BEAM, opacity=0.3)
    state = "firing" if hot else "hovering"
    save(svg, f"boss_vespera_drone_{'fire' if hot else 'idle'}_{frame}.svg",
         f"Vespera's laser drone {state}, rotor frame {frame}; lens at the centre (0.8 x 0.7 units)")


def sting(frame):
    svg = Svg(44, 22)
    svg.path("M2,11 L30,3 L42,11 L30,19 Z", "stone_dark", INK, 2.5)
    svg.path("M6,11 L28,6 L36,11 L28,16 Z", GOLD)
    svg.circle(10, 11, 8 if frame else 6, BEAM, opacity=0.35)
    save(svg, f"boss_vespera_bullet_{frame}.svg", f"Vespera's sting, glint frame {frame} (0.44 units)")


def bomb(kind, i):
    svg = Svg(80, 80)
    if kind == "appear":
        r = 10 + 9 * i
        svg.circle(40, 40, r + 12, GOLD, opacity=0.25)
        for k in range(6):
            px, py = polar(40, 40, 34 - 8 * i, k * 60 + 25 * i)
            svg.circle(px, py, 4, GOLD, INK, 1.5)
    else:
        r = 26
    g = svg.rad([(0, "white"), (0.35, GOLD), (1, "orange_dark")], cx=0.38, cy=0.35)
    svg.circle(40, 40, r, g, INK, 3.5)
    svg.path(f"M{40 - r * 0.7},{40 - r * 0.1} Q40,{40 + r * 0.5} {40 + r * 0.7},{40 - r * 0.1}", None,
             "orange_dark", 3)
    if kind == "fall":
        svg.path(f"M{40 - 8},{12 - 2 * i} l8,-10 l8,10 z", "white", opacity=0.6)
        svg.path(sparkle_path(52, 28, 8 + 3 * i), "white", opacity=0.9)
    what = "forming (harmless)" if kind == "appear" else "falling (armed)"
    save(svg, f"boss_vespera_bomb_{kind}_{i}.svg", f"Vespera's honey bomb {what}, frame {i} (0.8 units)")


def health_bar():
    """Vespera's health-bar frame: the shared bar's size and fill, the queen's face at its end."""
    back = Svg(560, 56)
    back.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    back.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    back.circle(28, 30, 21, GOLD, INK, 4)
    back.path("M14,12 l4,-9 l5,8 l5,-9 l5,9 l5,-8 l4,9 z", GOLD_DARK, INK, 2)
    back.circle(20, 28, 5, EYE, INK, 1.5)
    back.circle(36, 28, 5, EYE, INK, 1.5)
    back.path("M22,40 Q28,45 34,40", None, VIOLET_DARK, 2.5, cap="round")
    save(back, "boss_vespera_health_back.svg", "Vespera's health bar frame with the queen's face (UI; the shared fill)")


def main():
    health_bar()
    vespera_frames()
    for f in range(2):
        drone(f, False)
        sting(f)
        bomb("fall", f)
    for i in range(3):
        bomb("appear", i)
    glow_tile("boss_vespera_beam.svg", BEAM, "#ff9bc9", 40, 28,
              "Vespera's drone laser tile, stretched along the beam (0.28 units thick)")
    end_glow("boss_vespera_beam_glow.svg", BEAM, "glow where a drone's beam stops")


if __name__ == "__main__":
    main()
