#!/usr/bin/env python3
"""Draws the twelve language flags as SVG into data/art/flags/.

Each flag is a 90 x 60 picture in the game's flat look: plain colour fields,
a rounded corner and a thin dark outline, with coats of arms reduced to a few
plain shapes. The renderer the game uses has no clip paths, so every shape
that reaches the edge is cut to the rounded outline here, as a polygon.

    python3 tools/flagart/flagart.py            # write every flag
    python3 tools/flagart/flagart.py --out DIR  # somewhere else
"""

import argparse
import math
import os
import sys

CANVAS_W = 90.0
CANVAS_H = 60.0
OUTLINE = 2.5  # the stroke straddles the flag's edge, so it ends at the canvas edge
CORNER = 7.0
CORNER_STEPS = 10  # segments of each rounded corner
INK = "#1d2b3a"
EMBLEM_LINE = 0.7  # the outline round the shapes of a coat of arms

# The flag's own rectangle: inside the canvas by half the outline.
LEFT = OUTLINE / 2.0
TOP = OUTLINE / 2.0
WIDTH = CANVAS_W - OUTLINE
HEIGHT = CANVAS_H - OUTLINE

# A soft sheen across the top, as on the game's buttons.
SHEEN_INSET = 6.0
SHEEN_TOP = 4.5
SHEEN_HEIGHT = 7.0
SHEEN_OPACITY = 0.22

WHITE = "#ffffff"


# --- geometry -----------------------------------------------------------------

def fx(u):
    """A fraction of the flag's length as a canvas x."""
    return LEFT + u * WIDTH


def fy(v):
    """A fraction of the flag's height as a canvas y (down)."""
    return TOP + v * HEIGHT


def rounded_rect(x, y, w, h, r, steps=CORNER_STEPS):
    """The outline of a rounded rectangle as a convex polygon, clockwise on screen."""
    corners = [
        (x + w - r, y + r, -90.0),  # top right: from straight up round to the right
        (x + w - r, y + h - r, 0.0),
        (x + r, y + h - r, 90.0),
        (x + r, y + r, 180.0),
    ]
    points = []
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


FLAG_OUTLINE = rounded_rect(LEFT, TOP, WIDTH, HEIGHT, CORNER)


def clip(subject, window):
    """The part of a polygon inside a convex window (Sutherland-Hodgman)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0.0

    def crossing(p, q, a, b):
        dx, dy = q[0] - p[0], q[1] - p[1]
        ex, ey = b[0] - a[0], b[1] - a[1]
        t = (ex * (p[1] - a[1]) - ey * (p[0] - a[0])) / (ey * dx - ex * dy)
        return (p[0] + t * dx, p[1] + t * dy)

    out = list(subject)
    for i in range(len(window)):
        a, b = window[i], window[(i + 1) % len(window)]
        points, out = out, []
        for j in range(len(points)):
            p, q = points[j - 1], points[j]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(crossing(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(crossing(p, q, a, b))
        if not out:
            break
    return out


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def band(a, b, near, far):
    """A strip along the line a->b between offsets near and far to its left on screen."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    nx, ny = dy / length, -dx / length
    return [(a[0] + nx * near, a[1] + ny * near), (b[0] + nx * near, b[1] + ny * near),
            (b[0] + nx * far, b[1] + ny * far), (a[0] + nx * far, a[1] + ny * far)]


def cubic(p0, p1, p2, p3, steps=12):
    """Points of a cubic curve after p0, up to and including p3."""
    points = []
    for i in range(1, steps + 1):
        t = i / steps
        s = 1.0 - t
        points.append((s ** 3 * p0[0] + 3 * s * s * t * p1[0] + 3 * s * t * t * p2[0] + t ** 3 * p3[0],
                       s ** 3 * p0[1] + 3 * s * s * t * p1[1] + 3 * s * t * t * p2[1] + t ** 3 * p3[1]))
    return points


def shield(cx, top, half_width, height, straight=0.45):
    """A heater shield: flat top, straight sides for a part of its height, then
    curving in to a point. Convex, so it can clip what lies on it."""
    bottom = top + height
    side = top + height * straight
    right = [(cx + half_width, top), (cx + half_width, side)]
    right += cubic((cx + half_width, side), (cx + half_width, side + (bottom - side) * 0.55),
                   (cx + half_width * 0.45, bottom), (cx, bottom))
    left = [(2 * cx - x, y) for x, y in reversed(right[:-1])]
    return right + left


# --- drawing --------------------------------------------------------------------

def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


class Picture:
    def __init__(self):
        self.parts = []

    def polygon(self, points, fill, stroke=None, clip_to=FLAG_OUTLINE):
        if clip_to is not None:
            points = clip(points, clip_to)
        if len(points) < 3:
            return
        d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"
        self.parts.append(f'<path d="{d}" fill="{fill}"{line(stroke)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, stroke_width=None):
        width = f' stroke-width="{fmt(stroke_width)}"' if stroke_width else ""
        stroke_attr = f' stroke="{stroke}"{width}' if stroke else ""
        self.parts.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{stroke_attr}/>')

    def ring(self, cx, cy, r, colour, width):
        self.parts.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" '
                          f'stroke="{colour}" stroke-width="{fmt(width)}"/>')

    def ellipse_ring(self, cx, cy, rx, ry, colour, width):
        self.parts.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
                          f'stroke="{colour}" stroke-width="{fmt(width)}"/>')

    def svg(self):
        sheen = rounded_rect(LEFT + SHEEN_INSET, SHEEN_TOP, WIDTH - 2 * SHEEN_INSET, SHEEN_HEIGHT, SHEEN_HEIGHT / 2)
        sheen_d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in sheen) + " Z"
        frame = (f'<rect x="{fmt(LEFT)}" y="{fmt(TOP)}" width="{fmt(WIDTH)}" height="{fmt(HEIGHT)}" '
                 f'rx="{fmt(CORNER)}" fill="none" stroke="{INK}" stroke-width="{fmt(OUTLINE)}"/>')
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(CANVAS_W)}" height="{fmt(CANVAS_H)}" '
                f'viewBox="0 0 {fmt(CANVAS_W)} {fmt(CANVAS_H)}">\n'
                f'  {body}\n'
                f'  <path d="{sheen_d}" fill="{WHITE}" fill-opacity="{fmt(SHEEN_OPACITY)}"/>\n'
                f'  {frame}\n'
                f'</svg>\n')


def line(stroke):
    return f' stroke="{stroke}" stroke-width="{fmt(EMBLEM_LINE)}" stroke-linejoin="round"' if stroke else ""


def horizontal(picture, colours, shares=None):
    shares = shares or [1] * len(colours)
    total = float(sum(shares))
    v = 0.0
    for colour, share in zip(colours, shares):
        picture.polygon(box(fx(-0.1), fy(v), fx(1.1), fy(v + share / total)), colour)
        v += share / total


def vertical(picture, colours, shares=None):
    shares = shares or [1] * len(colours)
    total = float(sum(shares))
    u = 0.0
    for colour, share in zip(colours, shares):
        picture.polygon(box(fx(u), fy(-0.1), fx(u + share / total), fy(1.1)), colour)
        u += share / total


# --- the flags --------------------------------------------------------------------

def english(p):
    blue, red = "#1c3f94", "#d62839"
    unit = HEIGHT / 30.0  # the crosses' widths are set in thirtieths of the height
    p.polygon(box(fx(-0.1), fy(-0.1), fx(1.1), fy(1.1)), blue)
    centre = (fx(0.5), fy(0.5))
    corners = [(fx(0), fy(0)), (fx(1), fy(0)), (fx(1), fy(1)), (fx(0), fy(1))]
    for corner in corners:
        p.polygon(band(centre, corner, -3 * unit, 3 * unit), WHITE)
    # The red diagonals are offset so that each arm turns the same way round,
    # the broad white above the red next to the hoist at the top.
    for corner in corners:
        p.polygon(band(centre, corner, 0.0, 2 * unit), red)
    half_white, half_red = 5 * unit, 3 * unit
    cx, cy = centre
    p.polygon(box(fx(-0.1), cy - half_white, fx(1.1), cy + half_white), WHITE)
    p.polygon(box(cx - half_white, fy(-0.1), cx + half_white, fy(1.1)), WHITE)
    p.polygon(box(fx(-0.1), cy - half_red, fx(1.1), cy + half_red), red)
    p.polygon(box(cx - half_red, fy(-0.1), cx + half_red, fy(1.1)), red)


def polish(p):
    horizontal(p, [WHITE, "#dc143c"])


def italian(p):
    vertical(p, ["#009246", WHITE, "#ce2b37"])


def dutch(p):
    horizontal(p, ["#ae1c28", WHITE, "#21468b"])


def spanish(p):
    red, yellow, dark = "#c60b1e", "#f1bf00", "#7a1a10"
    horizontal(p, [red, yellow, red], [1, 2, 1])
    cx, top = fx(1.0 / 3.0), fy(0.34)
    half, height = HEIGHT * 0.105, HEIGHT * 0.3
    outline = shield(cx, top, half, height, straight=0.5)
    p.polygon(outline, red, clip_to=None)
    mid_x, mid_y = cx, top + height * 0.45
    p.polygon(box(cx, top, cx + half, mid_y), WHITE, clip_to=outline)
    p.polygon(box(cx - half, mid_y, cx, top + height), yellow, clip_to=outline)
    stripe = half / 5.0
    for k in (1, 3):
        x = cx - half + k * stripe
        p.polygon(box(x, mid_y, x + stripe, top + height), red, clip_to=outline)
    p.polygon(outline, "none", stroke=dark, clip_to=None)
    # A crown over the shield, and the two pillars beside it.
    crown_base = top - HEIGHT * 0.015
    crown_top = crown_base - HEIGHT * 0.08
    crown = [(cx - half, crown_base), (cx + half, crown_base), (cx + half * 1.05, crown_top + HEIGHT * 0.02),
             (cx + half * 0.5, crown_top + HEIGHT * 0.035), (cx, crown_top), (cx - half * 0.5, crown_top + HEIGHT * 0.035),
             (cx - half * 1.05, crown_top + HEIGHT * 0.02)]
    p.polygon(crown, yellow, stroke=dark, clip_to=None)
    pillar_w, pillar_h = HEIGHT * 0.04, height * 0.85
    for side in (-1, 1):
        x = cx + side * (half + HEIGHT * 0.06)
        p.polygon(box(x - pillar_w / 2, top + height * 0.08, x + pillar_w / 2, top + height * 0.08 + pillar_h),
                  "#e9e4d8", stroke=dark, clip_to=None)
        p.polygon(box(x - pillar_w * 0.9, top + height * 0.03, x + pillar_w * 0.9, top + height * 0.1),
                  yellow, stroke=dark, clip_to=None)


def french(p):
    vertical(p, ["#0055a4", WHITE, "#ef4135"])


def russian(p):
    horizontal(p, [WHITE, "#0039a6", "#d52b1e"])


def czech(p):
    horizontal(p, [WHITE, "#d7141a"])
    p.polygon([(fx(-0.1), fy(-0.1)), (fx(0.5), fy(0.5)), (fx(-0.1), fy(1.1))], "#11457e")


def german(p):
    horizontal(p, ["#202020", "#dd0000", "#ffce00"])


def bangla(p):
    p.polygon(box(fx(-0.1), fy(-0.1), fx(1.1), fy(1.1)), "#006a4e")
    p.circle(fx(0.45), fy(0.5), HEIGHT / 3.0, "#f42a41")


def slovak(p):
    red, blue = "#ee1c25", "#0b4ea2"
    horizontal(p, [WHITE, blue, red])
    cx, top = fx(0.34), fy(0.2)
    half, height = HEIGHT * 0.2, HEIGHT * 0.6
    border = shield(cx, top, half, height)
    p.polygon(border, WHITE, stroke="#1d2b3a", clip_to=None)
    inset = HEIGHT * 0.03
    inner = shield(cx, top + inset, half - inset, height - inset * 2.2)
    p.polygon(inner, red, clip_to=None)
    # Three blue hills along the bottom of the shield, the middle one the highest.
    base = top + height * 0.74
    humps = ((-0.66, 0.0, 0.4), (0.0, 0.08, 0.44), (0.66, 0.0, 0.4))  # centre, rise, radius

    def ground(x):
        y = top + height
        for centre, rise, radius in humps:
            dx = x - (cx + centre * half)
            r = radius * half
            if abs(dx) < r:
                y = min(y, base - rise * height - math.sqrt(r * r - dx * dx))
        return y

    steps = 48
    hills = [(cx - half, top + height)]
    hills += [(cx - half + 2 * half * i / steps, ground(cx - half + 2 * half * i / steps)) for i in range(steps + 1)]
    hills.append((cx + half, top + height))
    p.polygon(hills, blue, clip_to=inner)
    summit = ground(cx)
    # The double cross standing on the middle hill, its lower bar the longer.
    bar = HEIGHT * 0.045
    cross_top, cross_foot = top + height * 0.1, summit + bar / 2
    p.polygon(box(cx - bar / 2, cross_top, cx + bar / 2, cross_foot), WHITE, clip_to=None)
    upper, lower = top + height * 0.23, top + height * 0.4
    p.polygon(box(cx - half * 0.34, upper - bar / 2, cx + half * 0.34, upper + bar / 2), WHITE, clip_to=None)
    p.polygon(box(cx - half * 0.5, lower - bar / 2, cx + half * 0.5, lower + bar / 2), WHITE, clip_to=None)


def portuguese(p):
    green, red, yellow, blue, dark = "#046a38", "#da291c", "#ffe14d", "#1d3f9a", "#5a1a10"
    vertical(p, [green, red], [2, 3])
    cx, cy = fx(0.4), fy(0.5)
    r = HEIGHT * 0.25
    # The armillary sphere as a ring with its equator and one tilted band.
    p.ring(cx, cy, r, dark, 3.4)
    p.ring(cx, cy, r, yellow, 2.2)
    p.ellipse_ring(cx, cy, r, r * 0.28, yellow, 1.4)
    half, height = HEIGHT * 0.12, HEIGHT * 0.3
    top = cy - height * 0.48
    outer = shield(cx, top, half, height, straight=0.55)
    p.polygon(outer, red, stroke=dark, clip_to=None)
    inset = HEIGHT * 0.03
    inner = shield(cx, top + inset, half - inset, height - inset * 2.2, straight=0.55)
    p.polygon(inner, WHITE, clip_to=None)
    # Five small blue shields in a cross.
    step = HEIGHT * 0.055
    size = HEIGHT * 0.036
    middle = top + inset + (height - inset * 2.2) * 0.42
    for dx, dy in ((0, -1), (-1, 0), (0, 0), (1, 0), (0, 1)):
        x, y = cx + dx * step, middle + dy * step
        p.polygon(box(x - size / 2, y - size / 2, x + size / 2, y + size / 2), blue, clip_to=None)


FLAGS = {
    "english": english,
    "polish": polish,
    "italian": italian,
    "dutch": dutch,
    "spanish": spanish,
    "french": french,
    "russian": russian,
    "czech": czech,
    "german": german,
    "bangla": bangla,
    "slovak": slovak,
    "portuguese": portuguese,
}


def draw(name):
    picture = Picture()
    FLAGS[name](picture)
    return picture.svg()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "data", "art", "flags"))
    parser = argparse.ArgumentParser(description="Draw the language flags as SVG.")
    parser.add_argument("--out", default=default_out, help="folder for the flags (default: data/art/flags)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name in FLAGS:
        path = os.path.join(args.out, name + ".svg")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(draw(name))
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
