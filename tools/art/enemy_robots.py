"""The walking laser robot, the flying robot bat, their beams, and the singer with its shout.
World sprites, 100 px = 1 unit. Characters face right; flips happen in the engine. Beams are
short tiles drawn in the tiled mode, stretched along the beam to its length, glowing."""

import math

from svgkit import Svg, save, sparkle_path

INK = "ink"


def glow_tile(name, core, halo, w, h, purpose):
    """A horizontal beam tile: a soft halo band with a hot core line; repeats seamlessly."""
    svg = Svg(w, h)
    g = svg.lin([(0, halo, 0.0), (0.3, halo, 0.55), (0.5, "white", 0.95), (0.7, halo, 0.55), (1, halo, 0.0)])
    svg.rect(0, 0, w, h, g)
    svg.rect(0, h / 2 - h * 0.12, w, h * 0.24, core, opacity=0.95)
    svg.rect(0, h / 2 - h * 0.05, w, h * 0.1, "white", opacity=0.9)
    save(svg, name, purpose)


def end_glow(name, colour, purpose):
    svg = Svg(48, 48)
    g = svg.rad([(0, "white", 1.0), (0.35, colour, 0.85), (1, colour, 0.0)])
    svg.circle(24, 24, 24, g)
    svg.path(sparkle_path(24, 24, 14), "white", opacity=0.9)
    save(svg, name, purpose)


def robot_laze(frame, state):
    """The walking robot: a boxy body on two treads with a chest emitter; 100x110."""
    svg = Svg(100, 110)
    bob = (2 if frame else 0) if state != "attack" else 0
    step = (-4 if frame else 4) if state == "move" else 0
    # treads
    for x, dx in ((28, step), (62, -step)):
        svg.rect(x - 12 + dx, 92, 24, 16, "stone_dark", rx=6, stroke=INK, sw=3)
        svg.circle(x - 5 + dx, 100, 3, "metal")
        svg.circle(x + 5 + dx, 100, 3, "metal")
    # body
    body = svg.lin([(0, "metal"), (1, "metal_dark")])
    svg.rect(18, 38 - bob, 64, 56, body, rx=10, stroke=INK, sw=3.5)
    svg.rect(24, 44 - bob, 20, 6, "white", rx=3, opacity=0.5)
    # head with a visor
    svg.rect(30, 10 - bob, 40, 30, "stone", rx=8, stroke=INK, sw=3.5)
    svg.rect(36, 18 - bob, 30, 12, "visor_dark", rx=5)
    eye = "red" if state == "attack" else "visor"
    svg.circle(58, 24 - bob, 4, eye)
    svg.line(50, 10 - bob, 50, 2 - bob, INK, 3)
    svg.circle(50, 3 - bob, 3.5, "red" if frame else "orange")
    # chest emitter at (70, 64): the beam's origin
    hot = state == "attack"
    svg.circle(72, 64 - bob, 10, "ink_soft", INK, 3)
    g = svg.rad([(0, "white"), (0.5, "red_light" if hot else "stone"), (1, "red" if hot else "stone_dark")])
    svg.circle(72, 64 - bob, 6, g)
    if hot:
        svg.circle(72, 64, 14, "red", opacity=0.35 if frame else 0.2)
    save(svg, f"enemy_robot_laze_{state}_{frame}.svg",
         f"walking laser robot, {state} frame {frame}; chest emitter at (72, 64) (1.0 x 1.1 units)")


def robot_bat(frame, state):
    """The flying robot: a round drone with bat wings and two eye lenses; 120x80."""
    svg = Svg(120, 80)
    up = frame == 0
    wing = svg.lin([(0, "purple"), (1, "purple_dark")])
    for side in (-1, 1):
        tip_y = 14 if up else 58
        x0 = 60 + side * 18
        x1 = 60 + side * 58
        mid = 60 + side * 40
        svg.path(f"M{x0},34 L{x1},{tip_y} L{mid},{44 if up else 50} L{60 + side * 30},{52 if up else 46} Z",
                 wing, INK, 3)
    body = svg.rad([(0, "metal"), (0.7, "stone"), (1, "stone_dark")], cx=0.4, cy=0.35)
    svg.circle(60, 40, 22, body, INK, 3.5)
    svg.rect(48, 58, 24, 8, "stone_dark", rx=4, stroke=INK, sw=2.5)
    hot = state == "attack"
    for x in (52, 68):
        svg.circle(x, 38, 6, "ink_soft", INK, 2)
        svg.circle(x, 38, 3.5, "green_light" if hot else "visor")
    if hot:
        svg.circle(60, 38, 18, "green", opacity=0.25)
    save(svg, f"enemy_robot_bat_{state}_{frame}.svg",
         f"flying robot bat, {state} frame {frame}; eyes at (52, 38) and (68, 38) (1.2 x 0.8 units)")


def singer(frame, state):
    """The singer: a round-bellied frog-like crooner with a big mouth; 100x110."""
    svg = Svg(100, 110)
    bob = 2 if frame else 0
    step = (3 if frame else -3) if state == "move" else 0
    for x, dx in ((34, step), (66, -step)):
        svg.ellipse(x + dx, 104, 13, 6, "orange_dark", INK, 3)
    skin = svg.rad([(0, "#ffd1a6"), (0.6, "orange"), (1, "orange_dark")], cx=0.4, cy=0.3)
    svg.ellipse(50, 66 - bob, 36, 38, skin, INK, 3.5)
    svg.ellipse(50, 78 - bob, 22, 20, "cream", opacity=0.8)
    for x in (36, 64):
        svg.circle(x, 34 - bob, 10, "white", INK, 3)
        svg.circle(x + 2, 35 - bob, 4.5, INK)
    if state == "shout":
        open_r = 16 if frame else 12
        svg.ellipse(50, 58 - bob, open_r + 4, open_r, "red_dark", INK, 3)
        svg.ellipse(50, 64 - bob, open_r * 0.6, open_r * 0.4, "red_light")
    else:
        svg.path(f"M34,{56 - bob} Q50,{66 - bob} 66,{56 - bob}", None, INK, 3.5)
    # a small bow tie
    svg.path(f"M40,{46 - bob} L50,{50 - bob} L40,{54 - bob} Z M60,{46 - bob} L50,{50 - bob} L60,{54 - bob} Z",
             "purple", INK, 2)
    save(svg, f"enemy_singer_{state}_{frame}.svg", f"singer, {state} frame {frame} (1.0 x 1.1 units)")


def singer_voice(frame):
    """The shout: rings of sound spreading from the mouth; 260x120, centred."""
    svg = Svg(260, 120)
    for i, r in enumerate((20, 36, 52)):
        rr = r + (6 if frame else 0)
        svg.ellipse(130, 60, rr * 2.3, rr, None, "purple", 6 - i, opacity=0.8 - i * 0.2)
    for a in (-30, 0, 30, 150, 180, 210):
        x = 130 + math.cos(math.radians(a)) * 112
        y = 60 - math.sin(math.radians(a)) * 44
        svg.path(sparkle_path(x, y, 6), "gold", opacity=0.9)
    save(svg, f"enemy_singer_voice_{frame}.svg", f"singer's shout area, frame {frame} (2.6 x 1.2 units)")


def main():
    for state in ("idle", "move", "attack"):
        for frame in (0, 1):
            robot_laze(frame, state)
    for state in ("fly", "attack"):
        for frame in (0, 1):
            robot_bat(frame, state)
    for state in ("idle", "move", "shout"):
        for frame in (0, 1):
            singer(frame, state)
    for frame in (0, 1):
        singer_voice(frame)
    glow_tile("enemy_robot_laze_beam.svg", "red", "red_light", 32, 24,
              "robot chest beam tile, stretched along the beam (0.32 x 0.24 units)")
    glow_tile("enemy_robot_bat_beam.svg", "green", "green_light", 32, 16,
              "robot bat eye beam tile, stretched along the beam (0.32 x 0.16 units)")
    end_glow("enemy_robot_laze_glow.svg", "red", "glow where the robot's beam is stopped (0.48 units)")


if __name__ == "__main__":
    main()
