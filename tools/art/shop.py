"""Shop art at the 1280x720 reference resolution (1 SVG px = 1 UI px): the board, the hero
rows, the offer card, its price plate and lock, and one picture per offer."""

from svgkit import HERO_COLOURS, Svg, fmt, heart_path, rounded_rect_path, save, sparkle_path
from ui import INK, arc_points, framed_panel, icon_coin, icon_lock, outlined_lines, outlined_path

BOARD = (1240, 650)
ROW = (660, 176)
CARD = (168, 164)
PLATE = (150, 46)
PICTURE = 96


def board():
    w, h = BOARD
    svg = Svg(w, h)
    framed_panel(svg, 4, 4, w - 8, h - 8, 44)
    save(svg, "shop_board.svg", "shop board: the whole shop screen's frame")


def rows():
    w, h = ROW
    for hero, (base, dark, light) in HERO_COLOURS.items():
        svg = Svg(w, h)
        svg.rect(4, 8, w - 8, h - 12, dark, rx=28, stroke=INK, sw=4)
        g = svg.lin([(0, light), (1, base)])
        svg.rect(4, 4, w - 8, h - 12, g, rx=28, stroke=INK, sw=4)
        svg.rect(20, 12, w - 40, 12, "white", rx=6, opacity=0.35)
        save(svg, f"shop_row_{hero}.svg", f"shop row behind the {hero} hero's offers")


def card():
    w, h = CARD
    svg = Svg(w, h)
    svg.rect(4, 10, w - 8, h - 14, "panel_frame_dark", rx=22, stroke=INK, sw=5)
    g = svg.lin([(0, "#ffffff"), (1, "#dbe9ff")])
    svg.rect(4, 4, w - 8, h - 14, g, rx=22, stroke=INK, sw=5)
    svg.rect(16, 12, w - 32, 10, "white", rx=5, opacity=0.8)
    save(svg, "shop_offer.svg", "shop offer card: caption, picture and price plate sit on it")

    w, h = PLATE
    svg = Svg(w, h)
    svg.rect(3, 7, w - 6, h - 10, "gold_dark", rx=16, stroke=INK, sw=4)
    svg.rect(3, 3, w - 6, h - 10, "gold", rx=16, stroke=INK, sw=4)
    svg.rect(14, 8, w - 28, 8, "white", rx=4, opacity=0.5)
    save(svg, "shop_price_plate.svg", "gold plate under an offer's price")

    w, h = CARD
    svg = Svg(w, h)
    # Dim enough to read as "not now", light enough to still show the picture and price.
    svg.rect(4, 4, w - 8, h - 14, INK, rx=22, opacity=0.5)
    icon_lock(svg, w - 30, 74, 20)
    save(svg, "shop_lock.svg", "lock laid over a shop offer that does not apply now")


def _picture(name, purpose, draw):
    svg = Svg(PICTURE, PICTURE)
    draw(svg, PICTURE / 2, PICTURE / 2)
    save(svg, name, purpose)


def _heart(svg, cx, cy, s, hero):
    base, dark, light = HERO_COLOURS[hero]
    g = svg.rad([(0, light), (0.6, base), (1, dark)], cx=0.35, cy=0.3)
    svg.path(heart_path(cx, cy, s), g, INK, 5)
    svg.ellipse(cx - s * 0.5, cy - s * 0.45, s * 0.22, s * 0.14, "white", opacity=0.7)


def life(hero):
    def draw(svg, cx, cy):
        # Wings either side of the heart: a life that brings the hero back.
        for k in (-1, 1):
            d = (f"M{fmt(cx + k * 14)},{fmt(cy - 4)} Q{fmt(cx + k * 46)},{fmt(cy - 34)} {fmt(cx + k * 44)},{fmt(cy - 6)} "
                 f"Q{fmt(cx + k * 40)},{fmt(cy + 10)} {fmt(cx + k * 16)},{fmt(cy + 12)} Z")
            outlined_path(svg, d, 3)
        _heart(svg, cx, cy + 4, 28, hero)
        svg.path(sparkle_path(cx + 26, cy - 26, 10), "gold", INK, 2)
    _picture(f"shop_life_{hero}.svg", f"shop picture: a life for the {hero} hero", draw)


def hp(hero):
    def draw(svg, cx, cy):
        base, dark, light = HERO_COLOURS[hero]
        # A potion: round flask, neck and cork, red health inside, a plus on the glass.
        svg.rect(cx - 9, cy - 38, 18, 12, "dirt", rx=3, stroke=INK, sw=3)
        svg.rect(cx - 11, cy - 28, 22, 16, "metal", rx=4, stroke=INK, sw=4)
        svg.circle(cx, cy + 10, 30, "#eef5ff", INK, 5)
        svg.path(f"M{fmt(cx - 27)},{fmt(cy + 8)} Q{fmt(cx)},{fmt(cy - 2)} {fmt(cx + 27)},{fmt(cy + 8)} "
                 f"A27,27 0 0 1 {fmt(cx - 27)},{fmt(cy + 8)} Z", "red")
        svg.rect(cx - 5, cy + 2, 10, 28, "white", rx=3)
        svg.rect(cx - 14, cy + 11, 28, 10, "white", rx=3)
        svg.ellipse(cx - 12, cy - 4, 7, 4, "white", opacity=0.7)
        svg.circle(cx + 28, cy - 26, 9, base, INK, 3)
        svg.circle(cx + 28, cy - 26, 4, light)
        del dark
    _picture(f"shop_hp_{hero}.svg", f"shop picture: health for the {hero} hero", draw)


def magnet(svg, cx, cy):
    pts = arc_points(cx, cy - 2, 26, 180, 360, 16)
    left = [(cx - 26, cy + 30), (cx - 26, cy - 2)]
    right = [(cx + 26, cy - 2), (cx + 26, cy + 30)]
    outlined_lines(svg, [left + pts[1:] + right[1:]], 20, "red", 4)
    for k in (-1, 1):
        svg.rect(cx + k * 26 - 11, cy + 22, 22, 14, "metal", stroke=INK, sw=3)
    for dx, dy in ((-34, -32), (34, -32), (0, -40)):
        svg.path(sparkle_path(cx + dx, cy + dy, 7), "gold", INK, 1.5)


def power(svg, cx, cy):
    # A fist of fire: a flame with a burst ring around it.
    svg.circle(cx, cy + 4, 36, "orange", INK, 4, opacity=0.35)
    d = (f"M{fmt(cx)},{fmt(cy - 38)} Q{fmt(cx + 34)},{fmt(cy - 4)} {fmt(cx + 22)},{fmt(cy + 24)} "
         f"Q{fmt(cx + 12)},{fmt(cy + 38)} {fmt(cx)},{fmt(cy + 38)} Q{fmt(cx - 12)},{fmt(cy + 38)} {fmt(cx - 22)},{fmt(cy + 24)} "
         f"Q{fmt(cx - 30)},{fmt(cy + 2)} {fmt(cx - 10)},{fmt(cy - 14)} Q{fmt(cx - 6)},{fmt(cy)} {fmt(cx)},{fmt(cy - 38)} Z")
    svg.path(d, svg.lin([(0, "gold"), (1, "orange_dark")]), INK, 5)
    d2 = (f"M{fmt(cx)},{fmt(cy - 6)} Q{fmt(cx + 16)},{fmt(cy + 12)} {fmt(cx + 8)},{fmt(cy + 26)} "
          f"Q{fmt(cx)},{fmt(cy + 32)} {fmt(cx - 8)},{fmt(cy + 26)} Q{fmt(cx - 14)},{fmt(cy + 12)} {fmt(cx)},{fmt(cy - 6)} Z")
    svg.path(d2, "#fff3a6")


def shield(svg, cx, cy):
    d = (f"M{fmt(cx)},{fmt(cy - 38)} L{fmt(cx + 32)},{fmt(cy - 26)} Q{fmt(cx + 32)},{fmt(cy + 18)} {fmt(cx)},{fmt(cy + 40)} "
         f"Q{fmt(cx - 32)},{fmt(cy + 18)} {fmt(cx - 32)},{fmt(cy - 26)} Z")
    svg.path(d, svg.lin([(0, "blue_light"), (1, "blue")]), INK, 5)
    d2 = (f"M{fmt(cx)},{fmt(cy - 26)} L{fmt(cx + 20)},{fmt(cy - 18)} Q{fmt(cx + 20)},{fmt(cy + 12)} {fmt(cx)},{fmt(cy + 27)} Z")
    svg.path(d2, "white", opacity=0.45)
    svg.path(sparkle_path(cx - 10, cy - 4, 12), "gold", INK, 2)


def energy(svg, cx, cy):
    svg.circle(cx, cy, 36, "visor", INK, 4, opacity=0.4)
    d = (f"M{fmt(cx + 8)},{fmt(cy - 40)} L{fmt(cx - 22)},{fmt(cy + 6)} L{fmt(cx - 2)},{fmt(cy + 6)} "
         f"L{fmt(cx - 10)},{fmt(cy + 40)} L{fmt(cx + 22)},{fmt(cy - 8)} L{fmt(cx + 2)},{fmt(cy - 8)} Z")
    outlined_path(svg, d, 3, "gold")
    svg.path(sparkle_path(cx + 26, cy - 24, 8), "white", INK, 1.5)


def video(svg, cx, cy):
    svg.path(rounded_rect_path(cx - 40, cy - 28, 80, 56, 12), svg.lin([(0, "#5b6078"), (1, INK)]), INK, 4)
    svg.path(rounded_rect_path(cx - 32, cy - 20, 64, 40, 8), "sky_top")
    d = f"M{fmt(cx - 10)},{fmt(cy - 14)} L{fmt(cx + 16)},{fmt(cy)} L{fmt(cx - 10)},{fmt(cy + 14)} Z"
    outlined_path(svg, d, 3)
    icon_coin(svg, cx + 30, cy + 26, 13)


def main():
    board()
    rows()
    card()
    for hero in HERO_COLOURS:
        life(hero)
        hp(hero)
    for name, draw, purpose in (("magnet", magnet, "a magnet that pulls pickups in"),
                                ("power", power, "power: an aura that hurts enemies nearby"),
                                ("shield", shield, "a shield against damage"),
                                ("energy", energy, "energy: stronger jumps and bullets"),
                                ("video", video, "watch a video for gold")):
        _picture(f"shop_{name}.svg", f"shop picture: {purpose}", draw)


if __name__ == "__main__":
    main()
