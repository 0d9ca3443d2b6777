"""Tiny SVG writer shared by every art generator.

Only emits what nanosvg (SDL2_image) draws well: rect, circle, ellipse, path,
polygon, line, linear/radial gradients and per-element opacity. Group opacity
is folded into each element (nanosvg does not composite groups), so a faded
group looks the same in every renderer.
"""

import math
import os

# One palette for the whole game. Every generator picks colours from here.
PALETTE = {
    "ink": "#2b2d42",        # outlines, dark details
    "ink_soft": "#4a4e69",
    "white": "#ffffff",
    "cream": "#fff6e5",
    "red": "#ef476f",
    "red_dark": "#b5234b",
    "red_light": "#ff9bb3",
    "blue": "#3a86ff",
    "blue_dark": "#1d4fb8",
    "blue_light": "#9cc6ff",
    "green": "#2ec27e",
    "green_dark": "#1a7f50",
    "green_light": "#95ecc0",
    "gold": "#ffd23f",
    "gold_dark": "#e09b00",
    "orange": "#ff8c42",
    "orange_dark": "#d9611a",
    "visor": "#7ff0ff",
    "visor_dark": "#1d8fb0",
    "grass": "#7ed957",
    "grass_dark": "#46a83a",
    "dirt": "#c98a4b",
    "dirt_dark": "#8f5a2c",
    "dirt_deep": "#6e4220",
    "stone": "#a9b4c2",
    "stone_dark": "#6b7787",
    "sky_top": "#4cc3ff",
    "sky_bottom": "#d4f3ff",
    "water": "#3bb9ea",
    "water_dark": "#1b7fb8",
    "purple": "#9b5de5",
    "purple_dark": "#62309e",
    "panel": "#fff6e5",
    "panel_frame": "#3d5a80",
    "panel_frame_dark": "#26395a",
    "metal": "#d7dde6",
    "metal_dark": "#8c97a6",
}

HERO_COLOURS = {
    "red": ("red", "red_dark", "red_light"),
    "blue": ("blue", "blue_dark", "blue_light"),
    "green": ("green", "green_dark", "green_light"),
}


def col(name):
    """Palette lookup that also lets raw '#rrggbb' strings through."""
    if name is None or name == "none" or name.startswith("#") or name.startswith("url("):
        return name
    return PALETTE[name]


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next_id = 0
        self._alpha = [1.0]

    # ---- gradients -------------------------------------------------------
    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, c = st[0], st[1]
            op = st[2] if len(st) > 2 else 1.0
            extra = f' stop-opacity="{fmt(op)}"' if op != 1.0 else ""
            out.append(f'<stop offset="{fmt(off * 100.0)}%" stop-color="{col(c)}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in bounding-box fractions; default top to bottom."""
        gid = self._id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1 * 100.0)}%" y1="{fmt(y1 * 100.0)}%" '
            f'x2="{fmt(x2 * 100.0)}%" y2="{fmt(y2 * 100.0)}%">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("r")
        fxa = f' fx="{fmt((fx if fx is not None else cx) * 100.0)}%" fy="{fmt((fy if fy is not None else cy) * 100.0)}%"'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx * 100.0)}%" cy="{fmt(cy * 100.0)}%" '
            f'r="{fmt(r * 100.0)}%"{fxa}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # ---- grouping --------------------------------------------------------
    def open(self, transform=None, alpha=1.0):
        self._alpha.append(self._alpha[-1] * alpha)
        self.body.append(f'<g transform="{transform}">' if transform else "<g>")

    def close(self):
        self._alpha.pop()
        self.body.append("</g>")

    class _Group:
        def __init__(self, svg, transform, alpha):
            self.svg, self.transform, self.alpha = svg, transform, alpha

        def __enter__(self):
            self.svg.open(self.transform, self.alpha)
            return self.svg

        def __exit__(self, *exc):
            self.svg.close()

    def group(self, transform=None, alpha=1.0):
        return Svg._Group(self, transform, alpha)

    # ---- shapes ----------------------------------------------------------
    def _attrs(self, fill, stroke, sw, opacity, cap=None):
        parts = [f'fill="{col(fill) if fill else "none"}"']
        if stroke:
            parts.append(f'stroke="{col(stroke)}" stroke-width="{fmt(float(sw))}" stroke-linejoin="round"')
            parts.append(f'stroke-linecap="{cap or "round"}"')
        a = self._alpha[-1] * (1.0 if opacity is None else opacity)
        if a < 0.999:
            parts.append(f'opacity="{fmt(a)}"')
        return " ".join(parts)

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=0, opacity=None):
        r = f' rx="{fmt(float(rx))}" ry="{fmt(float(rx))}"' if rx else ""
        self.body.append(f'<rect x="{fmt(float(x))}" y="{fmt(float(y))}" width="{fmt(float(w))}" '
                         f'height="{fmt(float(h))}"{r} {self._attrs(fill, stroke, sw, opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=None):
        self.body.append(f'<circle cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" r="{fmt(float(r))}" '
                         f'{self._attrs(fill, stroke, sw, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, opacity=None):
        self.body.append(f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" rx="{fmt(float(rx))}" '
                         f'ry="{fmt(float(ry))}" {self._attrs(fill, stroke, sw, opacity)}/>')

    def path(self, d, fill, stroke=None, sw=0, opacity=None, cap=None):
        self.body.append(f'<path d="{d}" {self._attrs(fill, stroke, sw, opacity, cap)}/>')

    def poly(self, pts, fill, stroke=None, sw=0, opacity=None):
        p = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
        self.body.append(f'<polygon points="{p}" {self._attrs(fill, stroke, sw, opacity)}/>')

    def line(self, x1, y1, x2, y2, stroke, sw, opacity=None, cap="round"):
        self.body.append(f'<line x1="{fmt(float(x1))}" y1="{fmt(float(y1))}" x2="{fmt(float(x2))}" '
                         f'y2="{fmt(float(y2))}" {self._attrs(None, stroke, sw, opacity, cap)}/>')

    def polyline(self, pts, stroke, sw, opacity=None):
        d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
        self.path(d, None, stroke, sw, opacity)

    # ---- output ----------------------------------------------------------
    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}\n' + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# ---- helpers for common shapes --------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"


def sparkle_path(cx, cy, r, thin=0.28):
    """Four-point twinkle."""
    t = r * thin
    return (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + t * 0.3)},{fmt(cy - t * 0.3)} {fmt(cx + r)},{fmt(cy)} "
            f"Q{fmt(cx + t * 0.3)},{fmt(cy + t * 0.3)} {fmt(cx)},{fmt(cy + r)} "
            f"Q{fmt(cx - t * 0.3)},{fmt(cy + t * 0.3)} {fmt(cx - r)},{fmt(cy)} "
            f"Q{fmt(cx - t * 0.3)},{fmt(cy - t * 0.3)} {fmt(cx)},{fmt(cy - r)} Z")


def heart_path(cx, cy, s):
    """Heart centred on (cx, cy), about 2s wide."""
    return (f"M{fmt(cx)},{fmt(cy + s * 0.95)} "
            f"C{fmt(cx - s * 0.2)},{fmt(cy + s * 0.75)} {fmt(cx - s * 1.05)},{fmt(cy + s * 0.2)} {fmt(cx - s * 1.0)},{fmt(cy - s * 0.3)} "
            f"C{fmt(cx - s * 0.95)},{fmt(cy - s * 0.9)} {fmt(cx - s * 0.2)},{fmt(cy - s * 1.0)} {fmt(cx)},{fmt(cy - s * 0.45)} "
            f"C{fmt(cx + s * 0.2)},{fmt(cy - s * 1.0)} {fmt(cx + s * 0.95)},{fmt(cy - s * 0.9)} {fmt(cx + s * 1.0)},{fmt(cy - s * 0.3)} "
            f"C{fmt(cx + s * 1.05)},{fmt(cy + s * 0.2)} {fmt(cx + s * 0.2)},{fmt(cy + s * 0.75)} {fmt(cx)},{fmt(cy + s * 0.95)} Z")


def rounded_rect_path(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} Q{fmt(x + w)},{fmt(y + h)} {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"Q{fmt(x)},{fmt(y + h)} {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} Q{fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)} Z")


MANIFEST = []


def record(name, w, h, purpose):
    MANIFEST.append((name, w, h, purpose))


def out_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "assets", "sprites"))


def save(svg, name, purpose):
    svg.save(os.path.join(out_dir(), name))
    record(name, svg.width, svg.height, purpose)
