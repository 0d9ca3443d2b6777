"""The ordinary enemies: a walking boar-beetle, a flyer, a rope monkey, the kamikaze bird of the
rings, the spitting lizard, the shooting hawk and the homing bat, each with its poses (walk or
fly, attack, hurt, die), and the two enemy bullets. World sprites, 100 px = 1 unit, facing
right (the monkey faces up: it climbs); frames are drawn centred on their object."""

import math

from svgkit import Svg, save

INK = "ink"
HURT = "#ff5a5a"


def eye(svg, x, y, r=6, angry=True, shut=False):
    if shut:  # a cross: knocked out
        svg.line(x - r, y - r, x + r, y + r, INK, 3)
        svg.line(x - r, y + r, x + r, y - r, INK, 3)
        return
    svg.circle(x, y, r, "white", INK, 2.5)
    svg.circle(x + r * 0.3, y + r * 0.1, r * 0.45, INK)
    if angry:
        svg.line(x - r, y - r - 3, x + r, y - r + 1, INK, 3.5)


def body_fill(svg, base, dark, hurt):
    if hurt:
        return svg.rad([(0, "#ffd0d0"), (1, HURT)], cx=0.4, cy=0.35)
    return svg.rad([(0, base), (1, dark)], cx=0.4, cy=0.3)


# ---- walker: a horned beetle on four stubby legs --------------------------------------------

def walker(pose, k=0):
    svg = Svg(100, 80)
    hurt, dead = pose == "hurt", pose == "die"
    tilt = 90 * k if dead else 0
    with svg.group(f"rotate({tilt} 50 60)" if tilt else None, alpha=1 - 0.45 * k if dead else 1):
        step = (1 if k % 2 else -1) * 6 if pose == "walk" else 0
        for i, x in enumerate((24, 40, 60, 76)):
            dx = step if i % 2 else -step
            svg.rect(x - 4 + dx, 56, 8, 18, "ink_soft", rx=3)
        svg.ellipse(50, 46, 38, 24, body_fill(svg, "purple", "purple_dark", hurt), INK, 3.5)
        svg.line(50, 24, 50, 68, INK, 2.5)
        svg.path("M80,40 Q98,30 94,14 Q88,28 76,32 Z", "cream", INK, 3)
        eye(svg, 72, 44, 6, shut=dead)
    save(svg, f"enemy_walker_{pose}_{k}.svg", f"walking beetle, {pose} frame {k} (1 x 0.8 units)")


# ---- flyer: a round wasp with buzzing wings -------------------------------------------------

def flyer(pose, k=0):
    svg = Svg(90, 80)
    hurt, dead = pose == "hurt", pose == "die"
    with svg.group(f"rotate({120 * k} 45 44)" if dead else None, alpha=1 - 0.45 * k if dead else 1):
        up = k % 2 == 0 and pose == "fly"
        wy = 8 if up else 26
        svg.ellipse(34, wy + 8, 14, 18, "visor", INK, 2.5, opacity=0.8)
        svg.ellipse(54, wy + 8, 12, 16, "visor", INK, 2.5, opacity=0.8)
        svg.ellipse(45, 48, 30, 20, body_fill(svg, "gold", "gold_dark", hurt), INK, 3.5)
        for x in (34, 48):
            svg.rect(x, 30, 6, 36, INK, rx=3, opacity=0.85)
        svg.path("M15,48 L2,52 L15,56 Z", INK)
        eye(svg, 64, 44, 6, shut=dead)
    save(svg, f"enemy_fly_{pose}_{k}.svg", f"flying wasp, {pose} frame {k} (0.9 x 0.8 units)")


# ---- monkey: climbs a rope head up -----------------------------------------------------------

def monkey(pose, k=0):
    svg = Svg(80, 100)
    hurt, dead = pose == "hurt", pose == "die"
    with svg.group(f"rotate({90 * k} 40 50)" if dead else None, alpha=1 - 0.45 * k if dead else 1):
        reach = (k % 2) * 10 if pose == "climb" else 5
        svg.line(22, 44, 30 - reach * 0.3, 8 + reach, "dirt_dark", 9)
        svg.line(58, 44, 50 + reach * 0.3, 18 - reach * 0.8, "dirt_dark", 9)
        svg.line(30, 80, 22, 96 - reach, "dirt_dark", 9)
        svg.line(50, 80, 58, 86 + reach * 0.8, "dirt_dark", 9)
        svg.ellipse(40, 62, 20, 24, body_fill(svg, "dirt", "dirt_dark", hurt), INK, 3.5)
        svg.circle(40, 32, 17, body_fill(svg, "dirt", "dirt_deep", hurt), INK, 3.5)
        svg.ellipse(40, 38, 11, 8, "cream", INK, 2)
        eye(svg, 33, 28, 4.5, shut=dead)
        eye(svg, 47, 28, 4.5, shut=dead)
    save(svg, f"enemy_monkey_{pose}_{k}.svg", f"rope monkey, head up, {pose} frame {k} (0.8 x 1 units)")


# ---- kamikaze bird: a sharp red dart ---------------------------------------------------------

def bird(pose, k=0):
    svg = Svg(80, 60)
    hurt, dead = pose == "hurt", pose == "die"
    with svg.group(f"rotate({150 * k} 40 30)" if dead else None, alpha=1 - 0.5 * k if dead else 1):
        wing = -16 if (pose == "fly" and k == 0) else 10
        svg.path(f"M30,30 Q38,{30 + wing} 52,{30 + wing * 1.2} Q48,34 44,36 Z", "red_dark", INK, 2.5)
        svg.path("M8,30 Q24,14 52,22 L74,30 L52,38 Q24,46 8,30 Z", body_fill(svg, "red", "red_dark", hurt), INK, 3)
        svg.path("M8,30 L0,22 L2,30 L0,38 Z", "red_dark", INK, 2)
        svg.path("M66,27 L78,30 L66,33 Z", "gold", INK, 2)
        eye(svg, 56, 27, 4.5, shut=dead)
    save(svg, f"enemy_bird_{pose}_{k}.svg", f"kamikaze bird of the rings, {pose} frame {k} (0.8 x 0.6 units)")


# ---- lizard: long, low, with a frill it opens to spit ---------------------------------------

def lizard(pose, k=0):
    svg = Svg(120, 70)
    hurt, dead = pose == "hurt", pose == "die"
    with svg.group(f"rotate({180 * k} 60 45) translate(0 {10 * k})" if dead else None,
                   alpha=1 - 0.45 * k if dead else 1):
        step = (6 if k % 2 else -6) if pose == "walk" else 0
        for i, x in enumerate((34, 52, 70, 86)):
            dx = step if i % 2 else -step
            svg.line(x, 50, x + dx - 4, 66, "green_dark", 6)
        svg.path("M4,46 Q20,40 36,42 L36,52 Q20,52 4,46 Z", "green_dark", INK, 2.5)
        svg.ellipse(62, 46, 32, 13, body_fill(svg, "grass", "green_dark", hurt), INK, 3.5)
        for x in (44, 56, 68, 80):
            svg.circle(x, 40, 3, "gold", opacity=0.9)
        attacking = pose == "attack"
        if attacking:
            svg.path("M88,26 L80,12 L96,22 L100,8 L106,24 Z", "orange", INK, 2.5)
        svg.ellipse(100, 40, 16, 10, body_fill(svg, "grass", "green_dark", hurt), INK, 3)
        jaw = 8 if attacking and k == 1 else 2
        svg.path(f"M104,44 L118,{44 + jaw} L104,{48 + jaw} Z", "red_dark", INK, 2)
        eye(svg, 102, 36, 4.5, shut=dead)
    save(svg, f"enemy_lizard_{pose}_{k}.svg", f"spitting lizard, {pose} frame {k} (1.2 x 0.7 units)")


# ---- hawk: the shooting flyer, broad wings and a gun-like beak ------------------------------

def hawk(pose, k=0):
    svg = Svg(110, 80)
    hurt, dead = pose == "hurt", pose == "die"
    with svg.group(f"rotate({100 * k} 55 40)" if dead else None, alpha=1 - 0.45 * k if dead else 1):
        wing = -22 if (pose == "fly" and k == 0) else (6 if pose != "attack" else -6)
        svg.path(f"M30,40 Q44,{36 + wing} 74,{30 + wing} Q64,44 56,48 Z", "blue_dark", INK, 3)
        svg.ellipse(52, 46, 34, 18, body_fill(svg, "blue", "blue_dark", hurt), INK, 3.5)
        svg.path("M18,44 L2,36 L6,46 L2,56 Z", "blue_dark", INK, 2.5)
        svg.circle(84, 38, 14, body_fill(svg, "blue_light", "blue", hurt), INK, 3)
        svg.rect(94, 36, 14 if pose == "attack" else 10, 7, "metal_dark", rx=2, stroke=INK, sw=2)
        if pose == "attack" and k == 1:
            svg.circle(108, 39, 6, "gold", "orange", 2)
        eye(svg, 86, 34, 5, shut=dead)
    save(svg, f"enemy_hawk_{pose}_{k}.svg", f"shooting hawk, {pose} frame {k} (1.1 x 0.8 units)")


# ---- bat: carries a lit bomb it hugs the hero with ------------------------------------------

def bat(pose, k=0):
    svg = Svg(90, 70)
    hurt = pose == "hurt"
    up = pose == "fly" and k == 0
    flap = -14 if up else 8
    for s in (-1, 1):
        x0 = 45 + s * 10
        svg.path(f"M{x0},30 Q{45 + s * 30},{14 + flap} {45 + s * 44},{24 + flap} "
                 f"Q{45 + s * 34},{34 + flap * 0.3} {45 + s * 30},{42} Q{45 + s * 20},{34} {x0},38 Z",
                 "purple_dark", INK, 2.5)
    svg.circle(45, 50, 11, INK, "ink_soft", 2)
    svg.line(45, 39, 48, 33, "dirt", 3)
    spark = 6 if pose == "attack" else 3
    svg.circle(49, 31, spark, "orange", "gold", 2)
    svg.ellipse(45, 32, 15, 13, body_fill(svg, "purple", "purple_dark", hurt), INK, 3)
    svg.path("M36,22 L34,12 L42,20 Z M54,22 L56,12 L48,20 Z", "purple_dark", INK, 2)
    eye(svg, 40, 30, 4, angry=pose == "attack")
    eye(svg, 50, 30, 4, angry=pose == "attack")
    save(svg, f"enemy_bat_{pose}_{k}.svg", f"bomb bat, {pose} frame {k} (0.9 x 0.7 units)")


def bullets():
    svg = Svg(30, 30)
    svg.circle(15, 15, 12, svg.rad([(0, "#e8ffd0"), (0.6, "grass"), (1, "green_dark")]), INK, 2.5)
    svg.circle(11, 11, 3, "white", opacity=0.8)
    save(svg, "bullet_enemy_lizard.svg", "lizard spit (0.3 units)")
    svg = Svg(36, 20)
    svg.path("M2,10 Q10,2 26,4 L34,10 L26,16 Q10,18 2,10 Z", svg.lin([(0, "gold"), (1, "orange_dark")]), INK, 2.5)
    save(svg, "bullet_enemy_fly.svg", "hawk's bullet, flying right (0.36 x 0.2 units)")


def main():
    for k in range(2):
        walker("walk", k)
        flyer("fly", k)
        monkey("climb", k)
        bird("fly", k)
        lizard("walk", k)
        lizard("attack", k)
        hawk("fly", k)
        hawk("attack", k)
        bat("fly", k)
    for draw in (walker, flyer, monkey, bird, lizard, hawk):
        draw("hurt", 0)
    for draw in (walker, flyer, monkey, bird, lizard, hawk):
        draw("die", 0)
        draw("die", 1)
    bat("attack", 0)
    bat("hurt", 0)
    bullets()


if __name__ == "__main__":
    main()
