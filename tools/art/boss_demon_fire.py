"""The fire demon, the last boss (city 6), and its fireball. World sprites, 100 px = 1 unit;
the demon is drawn facing the viewer (it has no facing of its own, so it is never flipped).

Demon frames are 320x320 (3.2 x 3.2 units), body centred on (160, 170); its solid collider is
about 1.6 x 1.9 units. The aimed fireball leaves its open mouth, about (0.3, 0.45) units from the
centre; the ring bursts from the centre of its chest. The fireball is 64x64."""

import math

from svgkit import Svg, fmt, save, sparkle_path

INK = "ink"
W, H = 320, 320
LAVA = "#ff5a1f"
LAVA_DARK = "#a8230c"
EMBER = "#ffb23f"
CORE = "#fff3b0"
HORN = "#3a2a2e"
SKIN = "#c2321a"
SKIN_DARK = "#6e1208"


def polar(x, y, length, degrees):
    a = math.radians(degrees)
    return x + length * math.cos(a), y - length * math.sin(a)


def flame_path(x, y, w, h, lean=0.0):
    """A tongue of flame standing on (x, y), h high and w wide."""
    tip = (x + lean * h, y - h)
    return (f"M{fmt(x - w / 2)},{fmt(y)} Q{fmt(x - w * 0.7)},{fmt(y - h * 0.45)} {fmt(tip[0])},{fmt(tip[1])} "
            f"Q{fmt(x + w * 0.7)},{fmt(y - h * 0.45)} {fmt(x + w / 2)},{fmt(y)} Z")


def crown_of_flames(svg, cx, y, t, scale=1.0, alpha=1.0):
    for k in range(7):
        dx = (k - 3) * 22 * scale
        h = (48 + 18 * math.sin(t * math.pi * 2 + k * 1.7)) * scale
        lean = 0.15 * math.sin(t * math.pi * 2 + k)
        svg.path(flame_path(cx + dx, y, 26 * scale, h, lean), LAVA, opacity=0.85 * alpha)
        svg.path(flame_path(cx + dx, y, 14 * scale, h * 0.6, lean), EMBER, opacity=0.9 * alpha)


def wing(svg, root, side, flap):
    """A bat wing of scorched leather; flap 0 (up) .. 1 (down)."""
    base = 30 - 55 * flap
    angles = [base + 40, base + 10, base - 20]
    pts = [root]
    for i, a in enumerate(angles):
        a = a if side > 0 else 180 - a
        pts.append(polar(*root, 120 - i * 18, a))
    d = f"M{fmt(root[0])},{fmt(root[1])}"
    for i in range(1, len(pts)):
        px, py = pts[i]
        d += f" L{fmt(px)},{fmt(py)}"
        if i < len(pts) - 1:
            nx, ny = pts[i + 1]
            mx, my = (px + nx) / 2, (py + ny) / 2
            inward = polar(mx, my, 0, 0)
            d += f" Q{fmt(inward[0] + (root[0] - mx) * 0.25)},{fmt(inward[1] + (root[1] - my) * 0.25)} "
            d += f"{fmt(nx)},{fmt(ny)}"
    d += f" Q{fmt((pts[-1][0] + root[0]) / 2)},{fmt((pts[-1][1] + root[1]) / 2 + 20)} {fmt(root[0])},{fmt(root[1])} Z"
    g = svg.lin([(0, "#5a1a22"), (1, "#2a0c14")])
    svg.path(d, g, INK, 4)
    for px, py in pts[1:]:
        svg.line(root[0], root[1], px, py, "#8a2a2a", 3, opacity=0.8)


def demon(pose="idle", t=0.0, alpha=1.0, tilt=0.0, flash=False):
    """One frame. pose: idle, fly, bullet, multi, appear, hurt, die."""
    svg = Svg(W, H)
    cx, cy = 160, 170
    bob = math.sin(t * math.pi * 2) * 6 if pose in ("idle", "multi") else 0
    lean = {"fly": 8, "bullet": -6, "hurt": -14, "die": -20}.get(pose, 0) + tilt
    with svg.group(f"rotate({fmt(-lean)} {cx} {cy})", alpha):
        cy += bob
        glow = svg.rad([(0, EMBER, 0.55), (1, LAVA, 0)])
        svg.circle(cx, cy, 150, glow)
        flap = 0.5 + 0.5 * math.sin(t * math.pi * 2)
        if pose == "fly":
            flap = [0.0, 0.5, 1.0, 0.5][int(t * 4) % 4]
        if pose in ("die", "hurt"):
            flap = 0.9
        if pose == "multi":
            flap = 0.0 if t > 0.3 else 0.6
        wing(svg, (cx - 34, cy - 30), -1, flap)
        wing(svg, (cx + 34, cy - 30), 1, flap)
        # tail of fire below, in place of legs
        for k in range(3):
            svg.path(flame_path(cx + (k - 1) * 22, cy + 58, 34, -60 - 12 * math.sin(t * 6.3 + k), 0),
                     LAVA, opacity=0.8)
        svg.path(f"M{cx - 44},{cy + 30} Q{cx},{cy + 120} {cx + 44},{cy + 30} Z", SKIN_DARK, INK, 4)
        # body: a barrel of cracked rock with lava in the cracks
        body = svg.rad([(0, "#e2542c"), (0.7, SKIN), (1, SKIN_DARK)], cx=0.45, cy=0.35)
        svg.ellipse(cx, cy, 62, 70, body, INK, 5)
        core_r = 16 + (22 * t if pose == "multi" else 4 * math.sin(t * math.pi * 2))
        core = svg.rad([(0, "white"), (0.35, CORE), (1, LAVA, 0.2)])
        svg.circle(cx, cy + 6, core_r + 8, core)
        for a in (20, 100, 160, 250, 320):
            p0 = polar(cx, cy + 6, core_r, a)
            p1 = polar(cx, cy + 6, core_r + 26, a + 12)
            svg.line(p0[0], p0[1], p1[0], p1[1], EMBER, 4, opacity=0.9)
        # arms
        arms = {"bullet": ((30, -30), (200, 230)), "multi": ((60, 30), (120, 150)) if t > 0.3 else ((-30, -60), (210, 240)),
                "hurt": ((80, 60), (100, 120)), "die": ((-60, -80), (240, 260)),
                "appear": ((70, 50), (110, 130))}.get(pose, ((-20, -50), (200, 230)))
        for (a_up, a_low), sh in zip(arms, ((cx + 52, cy - 28), (cx - 52, cy - 28))):
            elbow = polar(*sh, 44, a_up)
            hand = polar(*elbow, 40, a_low if sh[0] > cx else a_low)
            svg.polyline([sh, elbow, hand], INK, 20)
            svg.polyline([sh, elbow, hand], SKIN, 13)
            for k in (-20, 0, 20):
                claw = polar(*hand, 16, (a_low + k))
                svg.line(hand[0], hand[1], claw[0], claw[1], HORN, 5)
            if pose == "multi" and t > 0.3:
                svg.path(sparkle_path(hand[0], hand[1], 18), CORE, opacity=0.9)
        # head
        hx, hy = cx, cy - 78
        head = svg.rad([(0, "#ef6a3a"), (1, SKIN_DARK)], cx=0.45, cy=0.35)
        svg.ellipse(hx, hy, 46, 40, head, INK, 5)
        for side in (-1, 1):
            horn = (f"M{fmt(hx + side * 28)},{fmt(hy - 24)} Q{fmt(hx + side * 70)},{fmt(hy - 40)} "
                    f"{fmt(hx + side * 62)},{fmt(hy - 92)} Q{fmt(hx + side * 50)},{fmt(hy - 52)} "
                    f"{fmt(hx + side * 14)},{fmt(hy - 34)} Z")
            svg.path(horn, HORN, INK, 4)
        crown_of_flames(svg, hx, hy - 30, t, 0.8)
        # eyes: slits of white heat, shut when hurt or dying
        eye = CORE
        if pose in ("hurt", "die"):
            for ex in (hx - 18, hx + 18):
                svg.line(ex - 10, hy - 12, ex + 10, hy - 2, INK, 5)
                svg.line(ex - 10, hy - 2, ex + 10, hy - 12, INK, 5)
        else:
            for side in (-1, 1):
                ex = hx + side * 18
                svg.path(f"M{ex - 14},{hy - 4} Q{ex},{hy - 20} {ex + 14},{hy - 10} "
                         f"Q{ex},{hy} {ex - 14},{hy - 4} Z", eye, INK, 3)
                svg.circle(ex + side * 2, hy - 8, 3.5, LAVA_DARK)
        # mouth: open with a fireball's glow as it spits
        if pose == "bullet":
            r = 10 + 12 * t
            svg.ellipse(hx + 30, hy + 22, 18, 12 + 6 * t, INK)
            svg.circle(hx + 30, hy + 22, r, svg.rad([(0, "white"), (0.5, CORE), (1, LAVA)]))
        elif pose in ("multi", "appear"):
            svg.ellipse(hx, hy + 20, 20, 12, INK)
            svg.ellipse(hx, hy + 22, 12, 6, LAVA)
        else:
            svg.path(f"M{hx - 20},{hy + 16} Q{hx},{hy + 28} {hx + 20},{hy + 16}", None, INK, 5)
            for k in (-12, 12):
                svg.path(f"M{hx + k - 4},{hy + 19} l4,8 l4,-8 z", "white", INK, 1.5)
        if flash:
            svg.ellipse(cx, cy - 30, 130, 140, "white", opacity=0.4)
        if pose == "multi" and t > 0.3:
            for k in range(10):
                p = polar(cx, cy + 6, 90 + 30 * t, k * 36)
                svg.circle(p[0], p[1], 10, EMBER, opacity=0.7)
    return svg


def demon_frames():
    plan = [
        ("idle", 2, "the fire demon hovering, wings beating and its crown of flames flickering"),
        ("fly", 4, "the fire demon flying, wings in a full stroke"),
        ("bullet", 3, "the fire demon spitting an aimed fireball (frame 2 releases it)"),
        ("multi", 3, "the fire demon gathering its core and bursting a ring of fireballs (frame 2)"),
    ]
    for pose, count, purpose in plan:
        for i in range(count):
            name = {"bullet": "spit", "multi": "ring"}.get(pose, pose)
            save(demon(pose, i / count), f"boss_demon_fire_{name}_{i}.svg", f"{purpose}, frame {i}")
    save(demon("hurt", 0.0, flash=True), "boss_demon_fire_hurt.svg", "the fire demon flinching from a hit")
    for i, (alpha, tilt) in enumerate(((1.0, 15), (0.85, 50), (0.7, 90))):
        save(demon("die", 0.0, alpha=alpha, tilt=tilt), f"boss_demon_fire_die_{i}.svg",
             f"the fire demon falling, its fire going out, frame {i}")
    for i, alpha in enumerate((0.15, 0.5, 0.85)):
        svg = Svg(W, H)
        for k in range(9):
            x = 40 + k * 30
            svg.path(flame_path(x, 300, 40, 80 + 120 * i + 30 * math.sin(k * 1.3)), LAVA, opacity=0.8)
            svg.path(flame_path(x, 300, 20, 50 + 80 * i), EMBER, opacity=0.9)
        body = demon("appear", i / 3, alpha=alpha)
        svg.body.extend(body.body)
        svg.defs.extend(body.defs)
        save(svg, f"boss_demon_fire_appear_{i}.svg", f"the fire demon rising out of a pillar of flame, frame {i}")


def fireball(frame):
    svg = Svg(64, 64)
    c = 32
    for k in range(5):
        a = k * 72 + frame * 24
        p = polar(c, c, 18 + 4 * ((k + frame) % 2), a)
        svg.circle(p[0], p[1], 10, LAVA, opacity=0.55)
    g = svg.rad([(0, "white"), (0.35, CORE), (0.75, EMBER), (1, LAVA)])
    svg.circle(c, c, 17 + frame, g, LAVA_DARK, 2.5)
    svg.path(sparkle_path(c - 5, c - 6, 7 + 2 * frame), "white", opacity=0.85)
    save(svg, f"boss_demon_fire_bullet_{frame}.svg", f"the fire demon's fireball, flicker frame {frame} (0.64 units)")


def health_bar():
    """The fire demon's health-bar frame: the shared bar's size and fill, its face at its end."""
    back = Svg(560, 56)
    back.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    back.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    for side in (-1, 1):
        back.path(f"M{28 + side * 12},18 Q{28 + side * 26},12 {28 + side * 22},2 Q{28 + side * 16},12 "
                  f"{28 + side * 5},14 Z", HORN, INK, 2)
    back.circle(28, 31, 20, SKIN, INK, 4)
    back.path(flame_path(28, 14, 16, 12), LAVA, opacity=0.9)
    for ex in (20, 36):
        back.path(f"M{ex - 6},28 Q{ex},22 {ex + 6},26 Q{ex},30 {ex - 6},28 Z", CORE, INK, 1.5)
    back.path("M20,39 Q28,45 36,39", None, INK, 2.5, cap="round")
    save(back, "boss_demon_fire_health_back.svg", "the fire demon's health bar frame with its face (UI; the shared fill)")


def main():
    health_bar()
    demon_frames()
    for f in range(3):
        fireball(f)


if __name__ == "__main__":
    main()
