"""The burrowing boss (a great armoured shell grub) and its dirt. World sprites, 100 px = 1 unit.

Body frames are 260x200 (2.6 x 2 units), facing right, body centred on x = 130, ground line
y = 192; its collider is about 2 x 1.3 units. The travelling frames under ground are taller,
260x460, with the mound of dirt at the top: drawn at the burrow height (1 unit below the
surface) the mound sits on the ground above the boss. The boss is drawn behind the ground tiles,
so it sinks into the ground and bursts out of it."""

import math

from svgkit import Svg, fmt, save

INK = "ink"
BS = (260, 200)
SHELL = "#8a5a3c"
SHELL_DARK = "#5e3a26"
SHELL_LIGHT = "#c48a5c"
BELLY = "#f2d7a6"
HORN = "#fff6e5"
EYE = "#ff8c42"
DIRT = "#c98a4b"
DIRT_DARK = "#8c5a2b"
STONE = "#a9b4c2"


def clods(svg, cx, cy, spread, t, count=9, seed=3, size=1.0):
    """Clods of dirt and pebbles flying out from (cx, cy); t: 0 .. 1 along their flight."""
    for k in range(count):
        a = math.radians(20 + (140 * ((k * 37 + seed * 11) % count)) / max(count - 1, 1))
        d = spread * (0.35 + 0.65 * t) * (0.7 + 0.3 * ((k * 7 + seed) % 5) / 4)
        x = cx + d * math.cos(a)
        y = cy - d * math.sin(a) + 60 * t * t
        r = (5 + (k * 3 + seed) % 6) * size * (1.0 - 0.3 * t)
        fill = STONE if k % 4 == 0 else (DIRT_DARK if k % 2 else DIRT)
        svg.circle(x, y, r, fill, INK, 2)


def dirt_pile(svg, cx, base, width, height, bumps=5):
    """A heap of loose dirt standing on the line y = base."""
    pts = [f"M{fmt(cx - width / 2)},{fmt(base)}"]
    for k in range(bumps + 1):
        x = cx - width / 2 + width * k / bumps
        y = base - height * math.sin(math.pi * k / bumps) * (0.85 + 0.15 * (k % 2))
        pts.append(f"L{fmt(x)},{fmt(y)}")
    pts.append(f"L{fmt(cx + width / 2)},{fmt(base)} Z")
    svg.path(" ".join(pts), DIRT, INK, 4)
    for k in range(bumps):
        svg.circle(cx - width / 3 + (2 * width / 3) * k / max(bumps - 1, 1), base - height * 0.35 - 6 * (k % 2),
                   4, DIRT_DARK)


def grub(svg, cx, cy, pose="idle", t=0.0, squash=0.0):
    """The grub's body centred at (cx, cy), facing right."""
    legs = 4
    step = math.sin(t * math.pi * 2)
    if pose not in ("burrow", "burst", "die"):
        for k in range(legs):
            lx = cx - 60 + k * 36
            swing = (step if k % 2 else -step) * (10 if pose in ("walk", "charge") else 2)
            svg.line(lx, cy + 30, lx + 6 + swing, cy + 56, INK, 11)
            svg.line(lx, cy + 30, lx + 6 + swing, cy + 56, SHELL_DARK, 6)
    # belly and the shell's plates, back to front
    svg.ellipse(cx, cy + 16, 92, 30 - squash * 6, BELLY, INK, 5)
    for k in range(5):
        px = cx - 72 + k * 34
        h = 46 + 10 * math.sin(math.pi * (k + 0.5) / 5)
        svg.path(f"M{fmt(px - 24)},{fmt(cy + 14)} Q{fmt(px - 20)},{fmt(cy - h - squash * 8)} {fmt(px + 14)},"
                 f"{fmt(cy - h + 6 - squash * 8)} Q{fmt(px + 30)},{fmt(cy - h / 2)} {fmt(px + 22)},{fmt(cy + 14)} Z",
                 SHELL if k % 2 else SHELL_LIGHT, INK, 4)
        # a spike on every plate
        svg.path(f"M{fmt(px - 4)},{fmt(cy - h + 4 - squash * 8)} l6,-18 l8,16 z", HORN, INK, 2.5)
    # head with its drilling horn and mandibles
    hx, hy = cx + 82, cy + 4
    svg.ellipse(hx, hy, 30, 26, SHELL_DARK, INK, 4)
    bite = 10 if pose in ("charge", "burst", "appear") else 3 + 2 * step
    svg.path(f"M{fmt(hx + 18)},{fmt(hy + 6)} q22,{fmt(4 + bite)} 30,{fmt(-2 + bite)} q-14,0 -26,-10 z", HORN, INK, 3)
    svg.path(f"M{fmt(hx + 18)},{fmt(hy - 2)} l36,-6 l-34,-12 z", HORN, INK, 3)
    for k in range(3):
        svg.line(hx + 26 + k * 8, hy - 10 + k * 1, hx + 26 + k * 8, hy - 3, INK, 1.5)
    if pose == "stunned":
        svg.line(hx - 6, hy - 14, hx + 8, hy - 2, INK, 4)
        svg.line(hx - 6, hy - 2, hx + 8, hy - 14, INK, 4)
    elif pose in ("hurt", "die"):
        svg.path(f"M{fmt(hx - 8)},{fmt(hy - 8)} l14,-4", None, INK, 4)
    else:
        svg.circle(hx + 2, hy - 8, 8, EYE, INK, 3)
        svg.circle(hx + 5, hy - 8, 3.5, INK)
    svg.path(f"M{fmt(hx - 14)},{fmt(hy - 22)} L{fmt(hx + 14)},{fmt(hy - 16)}", None, INK, 5)


def body_frame(pose, t=0.0, lift=0.0, lying=0.0, alpha=1.0):
    """A 260x200 frame: the grub standing (or sunk by -lift, raised by +lift), with the pose's extras."""
    w, h = BS
    svg = Svg(w, h)
    ground = 192
    cx = 120
    breathe = math.sin(t * math.pi * 2) * 3 if pose in ("idle", "stunned") else 0
    cy = ground - 60 - lift + breathe
    if pose != "burst":
        svg.ellipse(cx + 10, ground - 2, 100, 9, INK, opacity=0.25)
    transform = f"rotate({fmt(-lying)} {cx} {ground - 40})" if lying else None
    with svg.group(transform, alpha):
        grub(svg, cx, cy, pose, t, squash=0.3 if pose == "burrow" else 0.0)
    if pose == "charge":
        for k in range(3):
            svg.ellipse(30 - k * 10, ground - 14 - k * 8, 22 - k * 4, 10 - k * 2, "#e8d8c0", INK, 2, opacity=0.8)
        for k in range(3):
            svg.line(8, 70 + k * 24, 40 + 10 * math.sin(t * 6 + k), 70 + k * 24, "white", 5, opacity=0.7)
    if pose == "stunned":
        for k in range(3):
            a = t * math.pi * 2 + k * 2.1
            sx, sy = cx + 82 + 26 * math.cos(a), 34 + 8 * math.sin(a)
            svg.path(f"M{fmt(sx)},{fmt(sy - 9)} l3,6 l7,1 l-5,5 l1,7 l-6,-3 l-6,3 l1,-7 l-5,-5 l7,-1 z",
                     "#ffd23f", INK, 2)
    if pose == "burrow":
        dirt_pile(svg, cx + 10, ground, 230, 26 + 20 * t)
        clods(svg, cx + 10, ground - 20, 70, t, count=7, seed=5, size=0.9)
    if pose in ("burst", "appear"):
        dirt_pile(svg, cx + 10, ground + 6, 240, 30 * (1 - t) + 8)
        clods(svg, cx + 10, ground - 30, 120, t, count=11, seed=7)
    if pose == "hurt":
        svg.path(f"M{fmt(cx + 70)},40 l10,-18 l4,16 l16,-10 l-6,18 z", "white", INK, 2, opacity=0.9)
    return svg


def travel_frame(t):
    """Under ground: only the mound of dirt the grub pushes up, its spikes showing through."""
    svg = Svg(260, 460)
    base, cx = 130, 130
    wob = math.sin(t * math.pi * 2) * 4
    dirt_pile(svg, cx, base, 220, 56 + wob, bumps=6)
    for k in range(3):
        x = cx - 50 + k * 50
        svg.path(f"M{fmt(x - 8)},{fmt(base - 40 - wob)} l8,-26 l10,24 z", "#fff6e5", INK, 2.5)
    clods(svg, cx + 80, base - 20, 40, (t * 2) % 1, count=4, seed=2, size=0.7)
    clods(svg, cx - 80, base - 20, 40, (t * 2 + 0.5) % 1, count=4, seed=9, size=0.7)
    return svg


def dirt_burst(t):
    """The dirt thrown up by a burst (an effect of its own, 200x200)."""
    svg = Svg(200, 200)
    clods(svg, 100, 170, 130, t, count=14, seed=4, size=1.2)
    svg.ellipse(100, 178, 80 * (0.6 + 0.4 * t), 16, DIRT, INK, 3, opacity=1 - 0.6 * t)
    return svg


def health_bar():
    """The burrower's health-bar frame: the shared bar's size and fill, its face at its end."""
    back = Svg(560, 56)
    back.rect(3, 3, 554, 50, "#26395a", rx=14, stroke=INK, sw=5)
    back.rect(54, 14, 492, 28, "#4a4e69", rx=8)
    # the shell's spiked rim over the head, then the head with its eye and drilling horn
    back.path("M8,30 Q10,4 30,6 Q48,8 50,28 Z", SHELL_LIGHT, INK, 3)
    for sx in (16, 29, 42):
        back.path(f"M{sx - 4},{12 if sx == 29 else 16} l4,-11 l5,11 z", HORN, INK, 2)
    back.ellipse(28, 34, 19, 16, SHELL_DARK, INK, 4)
    back.path("M40,38 q10,4 14,0 q-6,-2 -12,-6 z", HORN, INK, 2)
    back.path("M40,30 l14,-3 l-13,-6 z", HORN, INK, 2)
    back.circle(29, 30, 6, EYE, INK, 2.5)
    back.circle(31, 30, 2.6, INK)
    back.path("M16,22 L36,25", None, INK, 3.5, cap="round")
    save(back, "boss_burrower_health_back.svg", "the burrower's health bar frame with its face (UI; the shared fill)")


def main():
    health_bar()
    for i in range(2):
        save(body_frame("idle", i / 2), f"boss_burrower_idle_{i}.svg", f"burrowing boss (a shell grub) idle, frame {i}")
    for i in range(4):
        save(body_frame("walk", i / 4), f"boss_burrower_walk_{i}.svg", f"burrowing boss walking, frame {i}")
    for i in range(3):
        save(body_frame("appear", i / 3, lift=-120 + 60 * i), f"boss_burrower_appear_{i}.svg",
             f"burrowing boss climbing out of the ground as it comes on, frame {i}")
    for i in range(3):
        save(body_frame("burrow", i / 3, lift=-50 * i), f"boss_burrower_burrow_{i}.svg",
             f"burrowing boss digging itself into the ground, frame {i}")
    for i in range(2):
        save(travel_frame(i / 2), f"boss_burrower_travel_{i}.svg",
             f"burrowing boss travelling under ground: its mound of dirt (2.6 x 4.6, mound on top), frame {i}")
    for i in range(3):
        save(body_frame("burst", i / 3, lift=10 * i), f"boss_burrower_burst_{i}.svg",
             f"burrowing boss bursting up out of the ground in a spray of dirt, frame {i}")
    for i in range(4):
        save(body_frame("charge", i / 4), f"boss_burrower_charge_{i}.svg", f"burrowing boss charging, frame {i}")
    for i in range(2):
        save(body_frame("stunned", i / 2), f"boss_burrower_stunned_{i}.svg",
             f"burrowing boss resting stunned after a charge or a burst, frame {i}")
    save(body_frame("hurt"), "boss_burrower_hurt.svg", "burrowing boss hurt")
    for i in range(3):
        save(body_frame("die", i / 3, lying=60 * i, alpha=1 - 0.2 * i), f"boss_burrower_die_{i}.svg",
             f"burrowing boss dying, rolling onto its back, frame {i}")
    for i in range(3):
        save(dirt_burst(i / 2), f"boss_burrower_dirt_{i}.svg", f"the dirt a burrowing boss throws up, frame {i}")


if __name__ == "__main__":
    main()
