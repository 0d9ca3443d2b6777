"""Hero frames and portraits.

Every hero frame is a 140x120 canvas (1.4 x 1.2 world units at 100 px per
unit); the hero faces right, its body is centred on x = 70 and the ground
line is y = 116, so all clips of a hero share one pivot (the canvas centre).
The muzzle point of the attack frames is listed in the sprite manifest.
"""

import math

from svgkit import HERO_COLOURS, Svg, fmt, save, sparkle_path

INK = "ink"
SW = 4.0
W, H = 140, 120
PAD = 10  # drawing space is 120 wide; the margin leaves room for the muzzle flash


def shade(hero):
    base, dark, light = HERO_COLOURS[hero]
    return base, dark, light


def body_fill(svg, hero):
    base, dark, light = shade(hero)
    return svg.rad([(0.0, light), (0.55, base), (1.0, dark)], cx=0.35, cy=0.3, r=0.8)


def muzzle_flash(svg, x, y, size, hero):
    base, _, light = shade(hero)
    pts = []
    for i in range(16):
        r = size if i % 2 == 0 else size * 0.45
        a = math.radians(i * 22.5)
        pts.append((x + r * math.cos(a) * 1.25, y + r * math.sin(a) * 0.8))
    svg.poly(pts, "gold", "orange", 2.5)
    svg.circle(x, y, size * 0.42, "white")
    svg.circle(x, y, size * 0.25, light)


def thruster_flame(svg, x, y, length, width, phase):
    wob = 2.0 * math.sin(phase)
    d = (f"M{fmt(x - width)},{fmt(y)} Q{fmt(x - width * 0.8 + wob)},{fmt(y + length * 0.6)} "
         f"{fmt(x + wob)},{fmt(y + length)} Q{fmt(x + width * 0.8 + wob)},{fmt(y + length * 0.6)} "
         f"{fmt(x + width)},{fmt(y)} Z")
    svg.path(d, "orange", "orange_dark", 2.0)
    d2 = (f"M{fmt(x - width * 0.55)},{fmt(y)} Q{fmt(x - width * 0.4)},{fmt(y + length * 0.45)} "
          f"{fmt(x + wob * 0.5)},{fmt(y + length * 0.7)} Q{fmt(x + width * 0.4)},{fmt(y + length * 0.45)} "
          f"{fmt(x + width * 0.55)},{fmt(y)} Z")
    svg.path(d2, "gold")
    svg.ellipse(x, y + 3, width * 0.3, length * 0.18, "white", opacity=0.9)


def shadow(svg, width=34.0, alpha=0.18):
    svg.ellipse(60, 116, width, 4, INK, opacity=alpha)


# ---------------------------------------------------------------- red -----

def draw_red(svg, p):
    """Round jet robot: hovers on a belly thruster, jet pack on the back."""
    base, dark, light = shade("red")
    dy, tilt = p.get("dy", 0.0), p.get("tilt", 0.0)
    shadow(svg, 26 - min(p.get("air", 0.0), 14), 0.16)
    with svg.group(f"translate(0 {fmt(dy)}) rotate({fmt(tilt)} 60 56)"):
        thruster_flame(svg, 58, 86, p.get("flame", 22.0), 9.0, p.get("phase", 0.0))
        # jet pack behind the body, with its own small flame
        svg.rect(14, 38, 22, 38, "metal", rx=7, stroke=INK, sw=SW)
        svg.rect(18, 44, 14, 8, base, rx=3)
        svg.rect(17, 74, 16, 7, "metal_dark", rx=2, stroke=INK, sw=3)
        thruster_flame(svg, 25, 81, p.get("flame", 22.0) * 0.55, 5.5, p.get("phase", 0.0) + 1.7)
        # antenna
        svg.line(54, 24, 48, 9, INK, 3.5)
        svg.circle(48, 8, 5, "gold", INK, 3)
        # belly nozzle
        svg.rect(48, 80, 20, 9, "metal_dark", rx=3, stroke=INK, sw=3)
        # body
        svg.circle(60, 54, 33, body_fill(svg, "red"), INK, SW)
        svg.path("M31,62 Q60,78 89,62 Q86,76 60,86 Q34,76 31,62 Z", dark, opacity=0.55)
        svg.ellipse(46, 36, 10, 6, "white", opacity=0.45)
        # visor with two eyes looking right
        svg.path("M56,38 H84 Q94,38 94,50 Q94,62 84,62 H62 Q52,62 52,50 Q52,38 56,38 Z", INK)
        eye = p.get("eye", 1.0)
        svg.rect(68, 50 - 7 * eye, 7, 14 * eye, "visor", rx=3.5)
        svg.rect(80, 50 - 7 * eye, 7, 14 * eye, "visor", rx=3.5)
        svg.path("M58,42 H70", None, "white", 2.5, opacity=0.5)
        # arm holding a small blaster
        ang = p.get("arm", 20.0)
        with svg.group(f"rotate({fmt(-ang)} 62 68)"):
            svg.rect(60, 63, 26, 10, light, rx=5, stroke=INK, sw=3)
            svg.rect(82, 60, 16, 12, "metal", rx=3, stroke=INK, sw=3)
            svg.rect(96, 62, 5, 7, INK, rx=1.5)
            if p.get("flash"):
                muzzle_flash(svg, 108, 65.5, p["flash"], "red")


# --------------------------------------------------------------- blue -----

def leg(svg, hip, a_hip, knee_bend, colour, boot, length=17.0):
    hx, hy = hip
    a1 = math.radians(a_hip)
    kx, ky = hx + length * math.sin(a1), hy + length * math.cos(a1)
    a2 = math.radians(a_hip - knee_bend)
    fx, fy = kx + length * math.sin(a2), ky + length * math.cos(a2)
    svg.polyline([(hx, hy), (kx, ky), (fx, fy)], INK, 11)
    svg.polyline([(hx, hy), (kx, ky), (fx, fy)], colour, 5.5)
    foot_ang = math.degrees(a2) * 0.5
    with svg.group(f"rotate({fmt(-foot_ang)} {fmt(fx)} {fmt(fy)})"):
        svg.path(f"M{fmt(fx - 7)},{fmt(fy - 4)} H{fmt(fx + 6)} Q{fmt(fx + 13)},{fmt(fy - 3)} {fmt(fx + 13)},{fmt(fy + 3)} "
                 f"H{fmt(fx - 7)} Z", boot, INK, 3)
        svg.rect(fx - 7, fy + 1.5, 20, 3.5, "white", rx=1.5)


def arm(svg, shoulder, angle, colour, length=22.0):
    sx, sy = shoulder
    a = math.radians(angle)
    hx, hy = sx + length * math.cos(a), sy - length * math.sin(a)
    svg.line(sx, sy, hx, hy, INK, 10)
    svg.line(sx, sy, hx, hy, colour, 5)
    svg.circle(hx, hy, 5, "white", INK, 2.5)
    return hx, hy


def draw_blue(svg, p):
    """Slim runner: big round helmet, scarf, long springy legs."""
    base, dark, light = shade("blue")
    dy, tilt = p.get("dy", 0.0), p.get("tilt", 0.0)
    shadow(svg, 22 - min(p.get("air", 0.0), 12), 0.16)
    legs = p.get("legs", ((8, 10), (-8, 10)))
    arms = p.get("arms", (-110, -70))
    with svg.group(f"translate(0 {fmt(dy)}) rotate({fmt(tilt)} 60 80)"):
        # scarf trailing behind
        sw_ = p.get("scarf", 0.0)
        svg.path(f"M52,52 Q{fmt(34 + sw_)},{fmt(48 - sw_ * 0.5)} {fmt(18 + sw_ * 0.4)},{fmt(58 + sw_)} "
                 f"Q{fmt(32)},{fmt(56 + sw_ * 0.3)} {fmt(22 + sw_ * 0.6)},{fmt(68 + sw_ * 0.6)} "
                 f"Q40,60 54,58 Z", "gold", INK, 3)
        # far arm and leg
        arm(svg, (58, 60), arms[1], dark)
        leg(svg, (56, 80), legs[1][0], legs[1][1], dark, "blue_dark")
        # torso
        svg.path("M46,56 Q60,50 74,56 L72,82 Q60,86 48,82 Z", body_fill(svg, "blue"), INK, SW)
        svg.path("M58,56 L62,56 L63,82 L57,82 Z", "white", opacity=0.8)
        svg.rect(46, 76, 28, 7, "blue_dark", rx=3, stroke=INK, sw=2.5)
        svg.rect(57, 76, 6, 7, "gold", rx=1.5)
        # near leg
        leg(svg, (63, 80), legs[0][0], legs[0][1], base, "blue")
        # helmet head
        svg.circle(62, 34, 21, body_fill(svg, "blue"), INK, SW)
        svg.path("M58,18 Q70,12 78,24", None, "white", 3, opacity=0.5)
        svg.path("M60,28 H78 Q86,28 86,36 Q86,44 78,44 H64 Q58,44 58,36 Z", INK)
        svg.path("M64,31 H77 Q82,31 82,36 Q82,41 77,41 H66 Q62,41 62,36 Z", "visor")
        svg.rect(70, 32, 4, 5, "white", rx=1.5, opacity=0.9)
        # fin on the helmet
        svg.path("M50,16 Q44,4 36,6 Q42,12 44,22 Z", "gold", INK, 3)
        # near arm, maybe holding a wrist blaster
        hx, hy = arm(svg, (62, 60), arms[0], light)
        if p.get("gun"):
            a = math.radians(arms[0])
            with svg.group(f"rotate({fmt(-arms[0])} {fmt(hx)} {fmt(hy)})"):
                svg.rect(hx - 4, hy - 6, 16, 11, "metal", rx=3, stroke=INK, sw=3)
                svg.rect(hx + 11, hy - 3, 4, 5, INK, rx=1)
                if p.get("flash"):
                    muzzle_flash(svg, hx + 24, hy - 0.5, p["flash"], "blue")


# -------------------------------------------------------------- green -----

def draw_green(svg, p):
    """Heavy tank bruiser: tracks, broad hull, dome head, big cannon fist."""
    base, dark, light = shade("green")
    dy, tilt = p.get("dy", 0.0), p.get("tilt", 0.0)
    shadow(svg, 44 - min(p.get("air", 0.0), 16), 0.2)
    spin = p.get("spin", 0.0)
    with svg.group(f"translate(0 {fmt(dy)}) rotate({fmt(tilt)} 60 100)"):
        if p.get("boost"):
            for bx in (34, 86):
                thruster_flame(svg, bx, 114, p["boost"], 6.0, p.get("phase", 0.0) + bx)
        # tracks
        svg.rect(14, 90, 92, 26, "ink_soft", rx=13, stroke=INK, sw=SW)
        for i, wx in enumerate((27, 45, 63, 81, 95)):
            r = 8 if i not in (0, 4) else 7
            svg.circle(wx if i < 4 else 94, 103, r, "metal", INK, 2.5)
            a = math.radians(spin + i * 20)
            cx = wx if i < 4 else 94
            svg.line(cx - r * 0.7 * math.cos(a), 103 - r * 0.7 * math.sin(a),
                     cx + r * 0.7 * math.cos(a), 103 + r * 0.7 * math.sin(a), "metal_dark", 2.5)
        # tread teeth shift with the wheels
        off = (spin / 90.0 * 6.0) % 12.0
        for i in range(8):
            tx = 22 + off + i * 12
            if tx < 100:
                svg.rect(tx, 88.5, 6, 3.5, INK, rx=1)
        # hull
        svg.path("M20,92 L26,56 Q28,48 38,48 H84 Q94,48 96,56 L102,92 Z", body_fill(svg, "green"), INK, SW)
        svg.path("M22,80 H100 L102,92 H20 Z", dark, opacity=0.6)
        svg.rect(30, 60, 10, 10, "gold", rx=2, stroke=INK, sw=2.5)
        svg.circle(35, 65, 2, INK)
        svg.path("M34,53 H62", None, "white", 3, opacity=0.45)
        # dome head
        svg.path("M42,50 Q42,26 62,26 Q82,26 82,50 Z", body_fill(svg, "green"), INK, SW)
        svg.path("M60,34 H84 Q90,34 90,40 Q90,46 84,46 H62 Z", INK)
        glow = p.get("eye", 1.0)
        svg.rect(68, 40 - 3 * glow, 17, 6 * glow, "visor", rx=3)
        svg.path("M50,32 Q56,28 62,29", None, "white", 2.5, opacity=0.55)
        # cannon fist
        rec = p.get("recoil", 0.0)
        lift = p.get("lift", 0.0)
        with svg.group(f"translate({fmt(-rec)} {fmt(-lift)})"):
            svg.circle(74, 68, 11, light, INK, SW)
            svg.rect(78, 60, 28, 18, "metal", rx=5, stroke=INK, sw=SW)
            svg.rect(84, 60, 5, 18, "metal_dark")
            svg.rect(104, 63, 6, 12, INK, rx=2)
            if p.get("flash"):
                muzzle_flash(svg, 120, 69, p["flash"], "green")


DRAW = {"red": draw_red, "blue": draw_blue, "green": draw_green}


# ---------------------------------------------------------------- poses ---

def poses(hero):
    """Named clips -> list of pose dicts. Frame counts match the clips the
    animation controllers expect."""
    if hero == "red":
        return {
            "idle": [dict(dy=0, flame=18, phase=0), dict(dy=2.5, flame=14, phase=2, eye=0.85)],
            "move": [dict(dy=0, tilt=8, flame=24, phase=0), dict(dy=1.5, tilt=9, flame=20, phase=1.5),
                     dict(dy=0, tilt=8, flame=26, phase=3), dict(dy=-1.5, tilt=7, flame=21, phase=4.5)],
            "fly": [dict(dy=-4, tilt=14, flame=30, phase=0, air=8, arm=35),
                    dict(dy=-3, tilt=15, flame=27, phase=2.5, air=8, arm=32)],
            "jump": [dict(dy=-6, tilt=-6, flame=30, phase=1, air=12, arm=50),
                     dict(dy=-2, tilt=4, flame=12, phase=3, air=10, arm=-5)],
            "attack": [dict(dy=0, flame=18, arm=0), dict(dy=0, flame=18, arm=0, flash=12),
                       dict(dy=0, flame=18, arm=8, tilt=-3)],
        }
    if hero == "blue":
        return {
            "idle": [dict(dy=0, legs=((6, 8), (-6, 8)), arms=(-100, -80)),
                     dict(dy=1.5, legs=((6, 14), (-6, 14)), arms=(-96, -84), scarf=3)],
            "move": [dict(dy=0, tilt=6, legs=((30, 10), (-28, 20)), arms=(-140, -40), scarf=4),
                     dict(dy=-2, tilt=6, legs=((4, 10), (-10, 80)), arms=(-95, -85), scarf=8),
                     dict(dy=0, tilt=6, legs=((-28, 20), (30, 10)), arms=(-40, -140), scarf=4),
                     dict(dy=-2, tilt=6, legs=((-10, 80), (4, 10)), arms=(-85, -95), scarf=8)],
            "fly": [dict(dy=-4, tilt=18, legs=((-20, 30), (-40, 40)), arms=(-160, -150), scarf=10, air=10),
                    dict(dy=-3, tilt=18, legs=((-24, 36), (-44, 34)), arms=(-165, -155), scarf=14, air=10)],
            "jump": [dict(dy=-8, legs=((50, 90), (20, 100)), arms=(60, 120), scarf=-6, air=14),
                     dict(dy=-3, legs=((12, 6), (-14, 14)), arms=(40, 140), scarf=-10, air=10)],
            "attack": [dict(dy=0, legs=((14, 8), (-14, 8)), arms=(0, -80), gun=True),
                       dict(dy=0, legs=((14, 8), (-14, 8)), arms=(0, -80), gun=True, flash=11),
                       dict(dy=0, tilt=-4, legs=((14, 12), (-14, 12)), arms=(12, -80), gun=True)],
        }
    return {
        "idle": [dict(dy=0, spin=0), dict(dy=1.5, spin=0, eye=0.7)],
        "move": [dict(dy=0, spin=0), dict(dy=-1, spin=22.5), dict(dy=0, spin=45), dict(dy=-1, spin=67.5)],
        "fly": [dict(dy=-6, boost=14, phase=0, air=12), dict(dy=-5, boost=11, phase=2, air=12)],
        "jump": [dict(dy=-8, tilt=-5, boost=18, air=16, lift=4), dict(dy=-3, tilt=4, air=12, lift=-2)],
        "attack": [dict(recoil=0), dict(recoil=0, flash=13), dict(recoil=5, tilt=-2)],
    }


def beam(svg, hero, width, alpha, sparkles):
    base, _, light = shade(hero)
    g = svg.lin([(0, "white", 0.0), (0.3, light, 0.9), (1, "white", 0.95)])
    svg.rect(60 - width / 2, 0, width, 118, g, rx=width / 2, opacity=alpha)
    svg.rect(60 - width / 5, 0, width / 2.5, 118, "white", rx=width / 5, opacity=alpha)
    svg.ellipse(60, 114, width * 0.9, 5, light, opacity=alpha * 0.8)
    for (x, y, r) in sparkles:
        svg.path(sparkle_path(x, y, r), "white", light, 1.5)


def hero_frames(hero):
    draw = DRAW[hero]
    clips = poses(hero)
    idle = clips["idle"][0]
    # appear: beam lands, hero fades in; disappear is its mirror
    clips_fx = {
        "appear": [(34, 0.9, 0.15, [(36, 30, 8), (88, 60, 6), (46, 96, 5)]),
                   (24, 0.7, 0.55, [(30, 50, 7), (92, 28, 9), (82, 100, 5)]),
                   (10, 0.35, 1.0, [(26, 70, 6), (96, 44, 7), (60, 8, 6)])],
        "disappear": [(10, 0.35, 1.0, [(24, 40, 6), (94, 70, 7)]),
                      (24, 0.7, 0.5, [(32, 28, 8), (90, 88, 6), (58, 6, 6)]),
                      (34, 0.9, 0.1, [(40, 20, 9), (84, 52, 7), (30, 100, 5), (92, 10, 5)])],
    }
    for clip, frames in clips.items():
        for i, pose in enumerate(frames):
            svg = Svg(W, H)
            with svg.group(f"translate({PAD} 0)"):
                draw(svg, pose)
            save(svg, f"hero_{hero}_{clip}_{i}.svg", f"{hero} hero, {clip} frame {i}")
    for clip, frames in clips_fx.items():
        for i, (bw, balpha, halpha, sparkles) in enumerate(frames):
            svg = Svg(W, H)
            stretch = 1.0 + (1.0 - halpha) * 0.35
            svg.open(f"translate({PAD} 0)")
            with svg.group(f"translate(60 116) scale({fmt(1.0 / stretch)} {fmt(stretch)}) translate(-60 -116)",
                           alpha=halpha):
                draw(svg, idle)
            beam(svg, hero, bw, balpha, sparkles)
            svg.close()
            save(svg, f"hero_{hero}_{clip}_{i}.svg", f"{hero} hero, {clip} frame {i} (switch beam)")


def portrait(hero):
    base, dark, light = shade(hero)
    svg = Svg(128, 128)
    bg = svg.rad([(0, "white"), (0.5, light), (1, base)], cx=0.5, cy=0.35, r=0.7)
    svg.circle(64, 64, 60, bg, "ink", 5)
    svg.circle(64, 64, 52, None, "white", 3, opacity=0.5)
    svg.ellipse(64, 104, 34, 7, "white", opacity=0.35)
    # the whole hero, scaled to sit inside the round frame (no clipping in nanosvg)
    cx, cy, k = {"red": (58, 58, 0.98), "blue": (56, 62, 0.92), "green": (62, 74, 0.84)}[hero]
    t = f"translate(64 66) scale({fmt(k)}) translate({-cx} {-cy})"
    with svg.group(t):
        DRAW[hero](svg, poses(hero)["idle"][0] | {"dy": 0})
    save(svg, f"portrait_{hero}.svg", f"{hero} hero portrait (status bar, hero buttons)")


def main():
    for hero in ("red", "blue", "green"):
        hero_frames(hero)
        portrait(hero)


if __name__ == "__main__":
    main()
