#!/usr/bin/env python3
"""The middle-distance scenery of the levels: eighty background packages (ten
per terrain). The road's grass, the water and the shore are the level
builder's own pieces (data/art/level, the level files' terrain).

Writes data/art/scenery/*.svg and data/scenery/packages.json. Run from
anywhere: python3 tools/sceneryart/sceneryart.py

Packages are drawn in world units with y up from their base line, the road's
height, at PX pixels per unit. A level places a package with its pivot on a
point 3.8 units above the road, so the pivot sits that far above the base line.
Each package is then washed toward its terrain's haze colour: the rewinder
slides them slower than the road, and a paler, softer palette is what keeps
them reading as further away than the loads and vehicles.
"""
import json
import math
import os
import random
import re

PX = 100                     # pixels per world unit, as for the loads and vehicles
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "data", "art", "scenery")
LISTING = os.path.join(ROOT, "data", "scenery", "packages.json")

ROAD_BELOW_PIVOT = 3.8       # world y of the road under a package placed at y = 0
# How far a package runs under its base line, hidden by the terrain. Where a
# pit in the road shows what is under it, a package's ground goes on solid for
# SOLID_BELOW and then fades out (Pic.fading) rather than ending on a straight,
# outlined edge. The fade is short: see-through pixels are what the software
# renderer blends one by one.
BELOW = 0.65
SOLID_BELOW = 0.4
SIZED_BELOW = 0.4            # the packages give their heights with this much under the base line
OUT = "#2c3a4a"              # outline, before the haze softens it
SW = 0.045                   # outline width in units, a little finer than the road's objects
HAZE = 0.2                   # share of the haze colour mixed into every package colour
WATERLINE = 1.2              # the sea's surface above a water package's base line (-2.6 against -3.8)

# The sea: one gradient for the surface picture and the front wave, so the two meet without a step.
SEA_TOP, SEA_MID, SEA_DEEP = "#7cc8e6", "#4fa8d4", "#2f7fb4"
SEA_DEPTH = 6.0              # depth of the sea picture, its gradient runs over it
FOAM = "#eef9fd"

# Per terrain: haze colour, ground of the package's patch (fill, shade).
THEMES = [
    ("#d6ecf6", "#7ccf55", "#5fb040"),   # 0 grass
    ("#f6e2c6", "#c3b04c", "#a08a36"),   # 1 autumn
    ("#e2e6ee", "#c8946a", "#a7754f"),   # 2 rocky
    ("#d8eef8", SEA_TOP, SEA_MID),        # 3 sea
    ("#d4eee2", "#4fb45a", "#3a9447"),   # 4 jungle
    ("#f6e6c8", "#efc47e", "#d6a65e"),   # 5 desert
    ("#dcecf2", "#b4cf64", "#93b04a"),   # 6 railway plains
    ("#e6eef8", "#f4f8fc", "#c9d8e8"),   # 7 snow
]


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def hazed(text, haze):
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: mix(m.group(0).lower(), haze, HAZE), text)


# --- a picture in world units ----------------------------------------------------

class Pic:
    """A canvas w units wide and h - SIZED_BELOW units tall over its base line, which
    lies `below` units over its bottom edge; shapes take world coordinates with y up
    from the base line."""

    def __init__(self, w, h, below=BELOW):
        self.w, self.h, self.below = w, h - SIZED_BELOW + below, below
        self.body = []
        self.defs = []
        self.foams = []
        self.extent = [w, h, 0.0, 0.0]
        self.oy = 0.0  # raises what follows, to stand a piece on a rock or an island

    def X(self, x):
        return f(x * PX)

    def Y(self, y):
        return f((self.h - self.below - y - self.oy) * PX)

    def reach(self, x0, y0, x1, y1):
        """Keeps the extent of what is drawn, so that pieces cut by the canvas edge are caught."""
        y0, y1 = y0 + self.oy, y1 + self.oy
        e = self.extent
        self.extent = [min(e[0], x0), min(e[1], y0), max(e[2], x1), max(e[3], y1)]

    def pts(self, points):
        for x, y in points:
            self.reach(x, y, x, y)
        return " L".join("%s %s" % (self.X(x), self.Y(y)) for x, y in points)

    def _stroke(self, stroke, sw):
        if not stroke:
            return ""
        return ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw * PX))

    def poly(self, points, fill, stroke=OUT, sw=SW, extra=""):
        self.body.append('<path d="M%s Z" fill="%s"%s%s/>\n' % (self.pts(points), fill, self._stroke(stroke, sw), extra))

    def polyline(self, points, stroke, sw):
        self.body.append('<path d="M%s" fill="none"%s/>\n' % (self.pts(points), self._stroke(stroke, sw)))

    def line(self, x1, y1, x2, y2, stroke=OUT, sw=SW):
        self.polyline([(x1, y1), (x2, y2)], stroke, sw)

    def circle(self, x, y, r, fill, stroke=OUT, sw=SW):
        self.reach(x - r, y - r, x + r, y + r)
        self.body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>\n' % (
            self.X(x), self.Y(y), f(r * PX), fill, self._stroke(stroke, sw)))

    def ellipse(self, x, y, rx, ry, fill, stroke=OUT, sw=SW):
        self.reach(x - rx, y - ry, x + rx, y + ry)
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>\n' % (
            self.X(x), self.Y(y), f(rx * PX), f(ry * PX), fill, self._stroke(stroke, sw)))

    def rect(self, x, y, w, h, fill, stroke=OUT, sw=SW, rx=0):
        """x, y: the bottom-left corner."""
        r = ' rx="%s"' % f(rx * PX) if rx else ""
        self.reach(x, y, x + w, y + h)
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>\n' % (
            self.X(x), self.Y(y + h), f(w * PX), f(h * PX), r, fill, self._stroke(stroke, sw)))

    def raw(self, text):
        self.body.append(text)

    def fading(self, colour):
        """A fill of the colour that fades out from SOLID_BELOW under the base line to the canvas's bottom edge."""
        gid = "foot%d" % len(self.defs)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
                         '</linearGradient>\n' % (gid, self.Y(-min(SOLID_BELOW, self.below)), self.Y(-self.below),
                                                   colour, colour))
        return "url(#%s)" % gid

    def svg(self):
        w, h = round(self.w * PX), round(self.h * PX)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
        defs = "<defs>\n" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def rotated(cx, cy, points, angle):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def curve(x0, x1, height, steps=24):
    """A smooth rise and fall from x0 to x1 (half a sine), points along the top."""
    return [(x0 + (x1 - x0) * i / steps, height(i / steps)) for i in range(steps + 1)]


# --- shared pieces ---------------------------------------------------------------

def patch(p, x0, x1, rise, fill, shade):
    """The ground a group stands on: a low mound reaching under the base line."""
    top = curve(x0, x1, lambda t: rise * math.sin(math.pi * t) ** 0.6)
    p.poly([(x0 - 0.2, -p.below)] + top + [(x1 + 0.2, -p.below)], p.fading(fill), None)
    p.polyline(top, OUT, SW)
    inner = curve(x0 + 0.4, x1 - 0.4, lambda t: rise * 0.45 * math.sin(math.pi * t) - 0.05)
    p.poly([(x0 + 0.4, -p.below + 0.02)] + inner + [(x1 - 0.4, -p.below + 0.02)], p.fading(shade), None)


def blob(p, parts, fill, stroke=OUT, sw=SW):
    """Overlapping circles with one outline round the lot."""
    for x, y, r in parts:
        p.circle(x, y, r, stroke, stroke, sw * 2)
    for x, y, r in parts:
        p.circle(x, y, r, fill, None)


def tree(p, x, size, leaf, dark, light, trunk="#8b5a35", tall=False):
    tw = size * 0.07
    p.poly([(x - tw, -0.2), (x - tw * 0.6, size * 0.6), (x + tw * 0.6, size * 0.6), (x + tw, -0.2)], trunk)
    cy = size * 0.7
    if tall:
        parts = [(x, cy + size * (0.05 + 0.17 * k), size * (0.2 + 0.05 * min(k, 3 - k))) for k in range(4)]
    else:
        parts = [(x, cy + size * 0.2, size * 0.3), (x - size * 0.24, cy, size * 0.23),
                 (x + size * 0.25, cy + 0.02, size * 0.24), (x, cy - size * 0.06, size * 0.25)]
    blob(p, parts, dark)
    for px, py, r in parts:
        p.circle(px - r * 0.08, py + r * 0.13, r * 0.85, leaf, None)
    hx, hy, hr = parts[-1] if tall else parts[0]
    p.ellipse(hx - hr * 0.35, hy + hr * 0.4, hr * 0.3, hr * 0.17, light, None)


def bush(p, x, size, leaf, light):
    parts = [(x - size * 0.45, size * 0.3, size * 0.38), (x, size * 0.45, size * 0.5), (x + size * 0.45, size * 0.3, size * 0.36)]
    blob(p, parts, leaf)
    p.ellipse(x - size * 0.12, size * 0.72, size * 0.2, size * 0.1, light, None)


def fir(p, x, size, leaf="#4f9a6a", dark="#3b7e55", trunk="#6b4a32", snow=None):
    p.rect(x - size * 0.05, -0.2, size * 0.1, size * 0.3, trunk)
    for i in range(3):
        base = size * (0.2 + i * 0.26)
        top = base + size * 0.48
        half = size * 0.36 * (1 - i * 0.24)
        p.poly([(x - half, base), (x, top), (x + half, base), (x, base - size * 0.05)], leaf)
        p.poly([(x + 0.02, top - 0.08), (x + half - 0.06, base + 0.02), (x + 0.02, base - size * 0.03)], dark, None)
        if snow:
            h2 = half * 0.9
            p.poly([(x - h2, base + 0.01), (x, base - size * 0.04), (x + h2, base + 0.01), (x + h2 * 0.7, base + size * 0.07),
                    (x + h2 * 0.3, base + size * 0.04), (x - h2 * 0.1, base + size * 0.08), (x - h2 * 0.55, base + size * 0.045),
                    (x - h2 * 0.8, base + size * 0.07)], snow, OUT, SW * 0.6)
            p.poly([(x - size * 0.07, top - size * 0.12), (x, top), (x + size * 0.07, top - size * 0.12),
                    (x, top - size * 0.09)], snow, OUT, SW * 0.6)


def fence(p, x0, x1, height=0.7, wood="#c89a62"):
    n = max(2, int((x1 - x0) / 0.6))
    for rail in (0.3, 0.58):
        p.rect(x0 - 0.05, height * rail, x1 - x0 + 0.1, 0.09, wood)
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        p.poly([(x - 0.06, -0.1), (x - 0.06, height), (x, height + 0.08), (x + 0.06, height), (x + 0.06, -0.1)], wood)


def flowers(p, rng, x0, x1, colours, count=6):
    for _ in range(count):
        p.circle(rng.uniform(x0, x1), rng.uniform(0.05, 0.2), 0.06, rng.choice(colours), OUT, SW * 0.4)


def house(p, x, w, h, wall="#f3e6cc", roof="#d9574a", trim="#8b5a35", chimney=True):
    if chimney:
        p.rect(x + w * 0.22, h + w * 0.12, w * 0.13, w * 0.3, "#b86a4a")
    p.rect(x - w / 2, 0, w, h, wall)
    p.poly([(x - w / 2 - 0.2, h - 0.05), (x, h + w * 0.42), (x + w / 2 + 0.2, h - 0.05)], roof)
    p.poly([(x - w * 0.1, h + w * 0.3), (x, h + w * 0.36), (x + w * 0.32, h + w * 0.1), (x + w * 0.22, h + w * 0.05)],
           mix(roof, "#ffffff", 0.3), None)
    p.rect(x - w * 0.1, 0, w * 0.2, h * 0.55, trim, rx=0.04)
    for wx in (x - w * 0.33, x + w * 0.2):
        p.rect(wx, h * 0.45, w * 0.16, h * 0.28, "#9fd3ec")
        p.line(wx + w * 0.08, h * 0.45, wx + w * 0.08, h * 0.73, OUT, SW * 0.5)


def barn(p, x, w, h, wall="#c9473c", roof="#6e5a4e"):
    p.rect(x - w / 2, 0, w, h, wall)
    for i in range(1, 6):
        xx = x - w / 2 + w * i / 6
        p.line(xx, 0.05, xx, h - 0.05, mix(wall, "#000000", 0.2), SW * 0.5)
    p.poly([(x - w / 2 - 0.15, h), (x - w * 0.36, h + w * 0.26), (x, h + w * 0.42),
            (x + w * 0.36, h + w * 0.26), (x + w / 2 + 0.15, h)], roof)
    dw, dh = w * 0.34, h * 0.7
    p.rect(x - dw / 2, 0, dw, dh, "#f4efe4")
    p.rect(x - dw / 2 + 0.08, 0.08, dw - 0.16, dh - 0.16, wall, OUT, SW * 0.6)
    p.line(x - dw / 2 + 0.08, 0.08, x + dw / 2 - 0.08, dh - 0.08, "#f4efe4", 0.08)
    p.line(x - dw / 2 + 0.08, dh - 0.08, x + dw / 2 - 0.08, 0.08, "#f4efe4", 0.08)
    p.poly([(x - w * 0.1, h + w * 0.12), (x, h + w * 0.22), (x + w * 0.1, h + w * 0.12), (x + w * 0.1, h), (x - w * 0.1, h)], "#f4efe4")


def windmill(p, x, height, turn, body="#f1e7d2", cap="#c9573f", sail="#f8f4ea"):
    bw, tw = height * 0.2, height * 0.12
    p.poly([(x - bw, 0), (x - tw, height * 0.8), (x + tw, height * 0.8), (x + bw, 0)], body)
    p.poly([(x - tw - 0.1, height * 0.8), (x - tw * 0.7, height * 0.9), (x, height * 0.96), (x + tw * 0.7, height * 0.9),
            (x + tw + 0.1, height * 0.8)], cap)
    p.rect(x - height * 0.04, 0, height * 0.08, height * 0.15, "#8b5a35", rx=0.04)
    p.rect(x - height * 0.035, height * 0.45, height * 0.07, height * 0.09, "#9fd3ec")
    hub = (x, height * 0.85)
    ln = height * 0.5
    for k in range(4):
        a = turn + k * math.pi / 2
        p.poly(rotated(hub[0], hub[1], [(0.1, -0.05), (ln, -0.05), (ln, 0.05), (0.1, 0.05)], a), "#8b5a35", OUT, SW * 0.6)
        p.poly(rotated(hub[0], hub[1], [(ln * 0.25, 0.06), (ln, 0.06), (ln, ln * 0.2), (ln * 0.25, ln * 0.14)], a), sail,
               OUT, SW * 0.7)
    p.circle(hub[0], hub[1], 0.14, "#8b5a35")


def haybale(p, x, r=0.4, hay="#e8c55a"):
    p.circle(x, r - 0.05, r, hay)
    p.circle(x, r - 0.05, r * 0.55, mix(hay, "#a07820", 0.25), OUT, SW * 0.4)
    p.circle(x, r - 0.05, r * 0.2, mix(hay, "#a07820", 0.4), None)


def rock(p, x, w, h, fill, shade, light):
    pts = [(x - w / 2, -0.2), (x - w * 0.44, h * 0.55), (x - w * 0.15, h), (x + w * 0.22, h * 0.9), (x + w / 2, h * 0.35),
           (x + w / 2, -0.2)]
    p.poly(pts, fill)
    p.poly([(x + w * 0.05, h * 0.82), (x + w * 0.22, h * 0.88), (x + w * 0.46, h * 0.35), (x + w * 0.46, -0.15),
            (x + w * 0.1, -0.15)], shade, None)
    p.poly([(x - w * 0.38, h * 0.55), (x - w * 0.15, h * 0.93), (x - w * 0.22, h * 0.5)], light, None)


def layered(p, rows, fill, bands, outline=OUT):
    """A rock shape given as rows (y, left, right) from the bottom up, with
    strata bands across it: each band is cut to the outline by interpolating the rows."""
    p.poly([(l, y) for y, l, r in rows] + [(r, y) for y, l, r in reversed(rows)], fill, outline)

    def at(y):
        for (y0, l0, r0), (y1, l1, r1) in zip(rows, rows[1:]):
            if y0 <= y <= y1:
                t = (y - y0) / (y1 - y0) if y1 > y0 else 0
                return l0 + (l1 - l0) * t, r0 + (r1 - r0) * t
        return rows[-1][1], rows[-1][2]
    for y0, y1, colour in bands:
        steps = 6
        left = [(at(y0 + (y1 - y0) * i / steps)[0] + 0.03, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)]
        right = [(at(y0 + (y1 - y0) * i / steps)[1] - 0.03, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)]
        p.poly(left + list(reversed(right)), colour, None)
    p.poly([(l, y) for y, l, r in rows] + [(r, y) for y, l, r in reversed(rows)], "none", outline)


def cactus(p, x, size, fill="#5aa757", shade="#478b45", arms=((-1, 0.42, 0.72), (1, 0.55, 0.85))):
    wd = size * 0.16

    def stem(x0, y0, x1, y1, w):
        return (x0, y0, x1, y1, w)
    segs = [stem(x, -0.1, x, size, wd)]
    for side, y0, y1 in arms:
        ax = x + side * size * 0.28
        segs.append(stem(ax, size * y0, ax, size * y1, wd * 0.7))
        segs.append(stem(ax, size * y0, x, size * y0, wd * 0.7))
    for x0, y0, x1, y1, w in segs:
        p.line(x0, y0, x1, y1, OUT, w + SW * 2)
    for x0, y0, x1, y1, w in segs:
        p.line(x0, y0, x1, y1, fill, w)
    p.line(x + wd * 0.18, 0.1, x + wd * 0.18, size * 0.95, shade, wd * 0.25)


def palm(p, x, size, lean, leaf="#4fb35a", dark="#3b8a44", trunk="#b0844f"):
    tx, ty = x + lean * size, size
    steps = 8
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        cx = x + lean * size * t * t
        w = size * (0.05 - 0.02 * t)
        left.append((cx - w, size * t))
        right.append((cx + w, size * t))
    p.poly(left + list(reversed(right)), trunk)
    for i in range(1, steps):
        (lx, ly), (rx, ry) = left[i], right[i]
        p.line(lx + 0.02, ly, rx - 0.02, ry + 0.06, mix(trunk, "#000000", 0.3), SW * 0.5)
    for ang, ln in ((200, 0.75), (-20, 0.75), (165, 1.0), (15, 1.0), (130, 0.85), (50, 0.85), (95, 0.6)):
        # each frond arches up from the crown and droops toward its tip
        a = math.radians(ang)
        L = size * 0.55 * ln
        ctrl = (tx + math.cos(a) * L * 0.55, ty + L * (0.15 + 0.45 * max(0.0, math.sin(a))))
        end = (tx + math.cos(a) * L, ty + math.sin(a) * L * 0.35 - L * 0.35)
        steps = 10
        mid, left, right = [], [], []
        for i in range(steps + 1):
            t = i / steps
            bx = (1 - t) ** 2 * tx + 2 * (1 - t) * t * ctrl[0] + t * t * end[0]
            by = (1 - t) ** 2 * ty + 2 * (1 - t) * t * ctrl[1] + t * t * end[1]
            dx = 2 * (1 - t) * (ctrl[0] - tx) + 2 * t * (end[0] - ctrl[0])
            dy = 2 * (1 - t) * (ctrl[1] - ty) + 2 * t * (end[1] - ctrl[1])
            dl = math.hypot(dx, dy) or 1
            wd = L * 0.12 * math.sin(math.pi * min(1.0, t * 1.15)) ** 0.8
            mid.append((bx, by))
            left.append((bx - dy / dl * wd, by + dx / dl * wd))
            right.append((bx + dy / dl * wd, by - dx / dl * wd))
        p.poly(left + list(reversed(right)), leaf)
        p.polyline(mid, dark, SW * 0.6)
    p.circle(tx, ty - 0.05, size * 0.05, "#7a5a34")


def seagull(p, x, y, s=0.35):
    p.polyline([(x - s, y + s * 0.15), (x - s * 0.5, y + s * 0.35), (x, y), (x + s * 0.5, y + s * 0.35), (x + s, y + s * 0.15)],
               "#4a5868", 0.06)


def foam(p, x, w):
    p.foams.append((x, w))


SEA_FADE = 0.4  # the sea over a water package's foot fades out over this much at each end


def sea_front(p):
    """The sea over a water package's foot, in the sea picture's own top colour and
    unwashed by the haze. In a level the sea is drawn over it anyway, except where a
    package stands behind the shore: there it must melt into the backdrop's sea, so
    its ends fade out (small see-through pieces only). Then the foam where each piece
    meets the water."""
    q = Pic(p.w, p.h + SIZED_BELOW - p.below, p.below)  # the same canvas
    fade = SEA_FADE / p.w
    q.defs.append('<linearGradient id="seafoot" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="%s" y2="0">' % q.X(p.w) +
                  '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="%s" stop-color="%s"/>'
                  '<stop offset="%s" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
                  '</linearGradient>\n' % (SEA_TOP, "%.3f" % fade, SEA_TOP, "%.3f" % (1 - fade), SEA_TOP, SEA_TOP))
    q.rect(0, -p.below, p.w, WATERLINE + p.below, "url(#seafoot)", None)
    for x, w in p.foams:
        q.ellipse(x, WATERLINE, w / 2, 0.1, FOAM, "#a8dcef", SW * 0.6)
    return "".join(q.defs), "".join(q.body)


# --- autumn -------------------------------------------------------------------------

MAPLES = [("#e0523a", "#b83a2a"), ("#f0923a", "#c8702a"), ("#f2c14e", "#c99a30")]


def maple(p, x, size, colours, tall=False):
    tree(p, x, size, colours[0], colours[1], "#ffd8a8", "#7a4a2c", tall)


def hay_cart(p, x, w=2.6):
    for wx in (x - w * 0.3, x + w * 0.3):
        p.circle(wx, 0.38, 0.38, "#8b5a35")
        p.circle(wx, 0.38, 0.1, "#5a3a24", None)
        for k in range(4):
            a = k * math.pi / 4
            p.line(wx - 0.3 * math.cos(a), 0.38 - 0.3 * math.sin(a), wx + 0.3 * math.cos(a), 0.38 + 0.3 * math.sin(a),
                   "#5a3a24", SW * 0.6)
    parts = [(x - w * 0.28, 1.2, 0.45), (x, 1.35, 0.55), (x + w * 0.28, 1.2, 0.45)]
    blob(p, parts, "#e8c55a")
    for k in range(5):
        hx = x - w * 0.35 + w * 0.7 * k / 4
        p.line(hx, 1.2, hx + 0.15, 1.45, "#c99a30", SW * 0.6)
    p.rect(x - w / 2, 0.7, w, 0.45, "#b87a45")
    p.line(x - w / 2 + 0.1, 0.92, x + w / 2 - 0.1, 0.92, "#8b5a35", SW * 0.6)
    p.line(x + w / 2, 0.85, x + w / 2 + 0.9, 0.55, "#8b5a35", 0.08)


def pumpkin(p, x, r=0.22):
    p.ellipse(x, r * 0.85, r * 1.2, r * 0.9, "#f08a2a")
    p.line(x, r * 0.2, x, r * 1.6, "#c8651a", SW * 0.6)
    p.line(x, r * 1.7, x + 0.05, r * 2.0, "#4f7a2a", 0.05)


def leaf_pile(p, x, w, rng):
    parts = [(x - w * 0.25, 0.05, w * 0.28), (x + w * 0.2, 0.02, w * 0.25), (x, 0.1, w * 0.3)]
    blob(p, parts, "#e07a36")
    for _ in range(6):
        p.circle(x + rng.uniform(-w * 0.4, w * 0.4), rng.uniform(0.1, w * 0.3), 0.05, rng.choice(["#f2c14e", "#d9503a"]), None)


def scarecrow(p, x, h=2.2):
    p.line(x, -0.1, x, h, "#8b5a35", 0.09)
    p.line(x - 0.7, h * 0.68, x + 0.7, h * 0.68, "#8b5a35", 0.08)
    p.poly([(x - 0.3, h * 0.35), (x - 0.35, h * 0.75), (x + 0.35, h * 0.75), (x + 0.3, h * 0.35)], "#5f86c8")
    p.line(x - 0.35, h * 0.72, x - 0.75, h * 0.62, "#5f86c8", 0.14)
    p.line(x + 0.35, h * 0.72, x + 0.75, h * 0.62, "#5f86c8", 0.14)
    p.circle(x, h * 0.84, 0.2, "#f1dcae")
    p.poly([(x - 0.35, h * 0.9), (x + 0.35, h * 0.9), (x + 0.18, h * 0.95), (x, h * 1.08), (x - 0.18, h * 0.95)], "#c99a30")


# --- rocky --------------------------------------------------------------------------

SAND, SAND_DARK, SAND_LIGHT = "#d39c6c", "#b67d52", "#e8be92"
GREY, GREY_DARK, GREY_LIGHT = "#a9a7ae", "#8a8892", "#d2d0d6"


def spire(p, x, h, base, rng, fill=SAND):
    rows = []
    n = 6
    for i in range(n + 1):
        t = i / n
        half = base / 2 * (1 - 0.6 * t) + rng.uniform(-0.08, 0.08) * (0 < i < n)
        shift = 0.15 * math.sin(t * 3 + x)
        rows.append((-0.2 + (h + 0.2) * t, x - half + shift, x + half + shift))
    top = rows[-1]
    rows[-1] = (top[0], top[1] + 0.08, top[2] - 0.08)
    bands = [(h * k / 5, h * k / 5 + h * 0.08, mix(fill, "#ffffff", 0.25) if k % 2 else mix(fill, "#000000", 0.14))
             for k in range(1, 5)]
    layered(p, rows, fill, bands)
    p.poly([(rows[1][2] - 0.05, rows[1][0]), (rows[-2][2] - 0.04, rows[-2][0]), (rows[-2][2] - 0.22, rows[-2][0]),
            (rows[1][2] - base * 0.25, rows[1][0])], mix(fill, "#000000", 0.12), None)


def boulder(p, x, w, h, colours=(SAND, SAND_DARK, SAND_LIGHT)):
    rock(p, x, w, h, *colours)


def shrub(p, x, s=0.5):
    for k in range(5):
        a = math.radians(40 + k * 25)
        p.line(x, 0, x + math.cos(a) * s, math.sin(a) * s * 1.2, "#8a7a4a", 0.05)
    blob(p, [(x - s * 0.3, s * 0.6, s * 0.25), (x + s * 0.25, s * 0.7, s * 0.22), (x, s * 0.9, s * 0.25)], "#9aa85a")


def mine_tower(p, x, h=5.2):
    legs = [(x - 1.0, 0), (x - 0.35, h * 0.9)], [(x + 1.0, 0), (x + 0.35, h * 0.9)]
    back = [(x + 0.2, 0), (x - 0.1, h * 0.88)]
    p.line(back[0][0] + 1.3, 0, x + 0.3, h * 0.85, "#7a5a3a", 0.12)
    for (ax, ay), (bx, by) in legs:
        p.line(ax, ay, bx, by, "#8b5a35", 0.16)
    for k in range(5):
        t0, t1 = k / 5, (k + 1) / 5
        lx0, lx1 = x - 1.0 + 0.65 * t0, x - 1.0 + 0.65 * t1
        rx0, rx1 = x + 1.0 - 0.65 * t0, x + 1.0 - 0.65 * t1
        y0, y1 = h * 0.9 * t0, h * 0.9 * t1
        p.line(lx0, y0, rx1, y1, "#a87a4a", 0.06)
        p.line(rx0, y0, lx1, y1, "#a87a4a", 0.06)
        p.line(lx1, y1, rx1, y1, "#8b5a35", 0.08)
    p.rect(x - 0.6, h * 0.88, 1.2, 0.14, "#8b5a35")
    p.circle(x, h * 0.98, 0.45, "none", "#5a3a24", 0.1)
    for k in range(3):
        a = k * math.pi / 3
        p.line(x - 0.42 * math.cos(a), h * 0.98 - 0.42 * math.sin(a), x + 0.42 * math.cos(a), h * 0.98 + 0.42 * math.sin(a),
               "#5a3a24", 0.04)
    p.circle(x, h * 0.98, 0.08, "#5a3a24", None)
    p.line(x, h * 0.98 - 0.45, x, 0.9, "#4a4a50", 0.035)
    p.rect(x - 0.35, 0, 0.7, 0.9, "#7a8088")


def engine_house(p, x, w=1.8, h=1.5):
    p.rect(x - w / 2, 0, w, h, "#c7b59a")
    p.poly([(x - w / 2 - 0.1, h), (x, h + 0.5), (x + w / 2 + 0.1, h)], "#6e6a72")
    p.rect(x + w * 0.2, h, 0.25, 0.9, "#8a6a5a")
    p.rect(x - w * 0.3, h * 0.4, w * 0.2, h * 0.3, "#f2d98a")


def mine_entrance(p, x, w=2.4, h=2.0):
    layered(p, [(-0.2, x - w * 0.9, x + w * 0.9), (h * 0.6, x - w * 0.8, x + w * 0.75), (h * 1.25, x - w * 0.4, x + w * 0.45),
                (h * 1.45, x - w * 0.1, x + w * 0.15)], SAND,
            [(h * 0.9, h * 1.0, SAND_LIGHT), (h * 0.35, h * 0.45, SAND_DARK)])
    p.rect(x - w * 0.32, 0, w * 0.64, h * 0.75, "#3a2c26")
    for px in (x - w * 0.32, x + w * 0.32 - 0.14):
        p.rect(px, 0, 0.14, h * 0.75, "#8b5a35")
    p.rect(x - w * 0.38, h * 0.72, w * 0.76, 0.16, "#8b5a35")


def mine_cart(p, x):
    p.line(x - 1.2, 0.05, x + 1.2, 0.05, "#7a7a80", 0.06)
    p.poly([(x - 0.6, 0.25), (x - 0.7, 0.85), (x + 0.7, 0.85), (x + 0.6, 0.25)], "#8a8f98")
    blob(p, [(x - 0.3, 0.85, 0.22), (x + 0.1, 0.92, 0.25), (x + 0.4, 0.85, 0.18)], "#4a4a52")
    for wx in (x - 0.35, x + 0.35):
        p.circle(wx, 0.2, 0.14, "#5a5e66")


# --- sea ----------------------------------------------------------------------------

def lighthouse(p, x, h=5.0):
    base = WATERLINE
    rows = [(base - 0.4, x - 1.5, x + 1.4), (base + 0.4, x - 1.2, x + 1.1), (base + 0.8, x - 0.6, x + 0.7)]
    layered(p, rows, GREY, [(base + 0.2, base + 0.32, GREY_LIGHT)])
    bw, tw = 0.55, 0.36
    top = base + 0.7 + h * 0.7
    for k in range(5):
        y0 = base + 0.7 + (top - base - 0.7) * k / 5
        y1 = base + 0.7 + (top - base - 0.7) * (k + 1) / 5
        w0 = bw + (tw - bw) * k / 5
        w1 = bw + (tw - bw) * (k + 1) / 5
        p.poly([(x - w0, y0), (x - w1, y1), (x + w1, y1), (x + w0, y0)], "#e2574c" if k % 2 else "#f7f4ee")
    p.rect(x - tw - 0.15, top, (tw + 0.15) * 2, 0.14, "#4a5868")
    p.rect(x - tw * 0.8, top + 0.14, tw * 1.6, 0.5, "#ffd86b")
    p.line(x, top + 0.14, x, top + 0.64, OUT, SW * 0.6)
    p.poly([(x - tw - 0.05, top + 0.64), (x, top + 1.05), (x + tw + 0.05, top + 0.64)], "#e2574c")
    p.rect(x - 0.12, base + 0.7, 0.24, 0.4, "#6a7a8a", rx=0.06)
    foam(p, x, 3.0)


def buoy(p, x, colour, s=1.0):
    y = WATERLINE - 0.1
    p.poly([(x - 0.4 * s, y), (x - 0.3 * s, y + 0.5 * s), (x + 0.3 * s, y + 0.5 * s), (x + 0.4 * s, y)], colour)
    p.rect(x - 0.3 * s, y + 0.18 * s, 0.6 * s, 0.12 * s, "#f7f4ee", OUT, SW * 0.5)
    p.line(x - 0.2 * s, y + 0.5 * s, x, y + 1.2 * s, OUT, 0.05)
    p.line(x + 0.2 * s, y + 0.5 * s, x, y + 1.2 * s, OUT, 0.05)
    p.poly([(x - 0.16 * s, y + 1.15 * s), (x, y + 1.4 * s), (x + 0.16 * s, y + 1.15 * s)], colour)
    p.circle(x, y + 1.05 * s, 0.09 * s, "#ffe27a", OUT, SW * 0.5)
    foam(p, x, 1.1 * s)


def sailboat(p, x, s=1.0, sail="#f7f4ee", hull="#3f7fc8"):
    y = WATERLINE - 0.15
    p.poly([(x - 1.6 * s, y + 0.55 * s), (x - 1.1 * s, y), (x + 1.2 * s, y), (x + 1.8 * s, y + 0.6 * s)], hull)
    p.line(x - 1.45 * s, y + 0.42 * s, x + 1.65 * s, y + 0.46 * s, "#f7f4ee", 0.06)
    p.line(x, y + 0.55 * s, x, y + 3.6 * s, "#8b5a35", 0.08)
    p.poly([(x - 0.08, y + 0.75 * s), (x - 0.08, y + 3.4 * s), (x - 1.4 * s, y + 0.8 * s)], sail)
    p.poly([(x + 0.08, y + 0.8 * s), (x + 0.08, y + 3.2 * s), (x + 1.3 * s, y + 0.8 * s)], mix(sail, "#e2574c", 0.15))
    p.poly([(x, y + 3.6 * s), (x + 0.45 * s, y + 3.5 * s), (x, y + 3.4 * s)], "#e2574c")
    foam(p, x, 3.4 * s)


def fishing_boat(p, x, s=1.0):
    y = WATERLINE - 0.15
    p.poly([(x - 1.8 * s, y + 0.7 * s), (x - 1.3 * s, y), (x + 1.4 * s, y), (x + 1.9 * s, y + 0.8 * s)], "#e2574c")
    p.line(x - 1.6 * s, y + 0.5 * s, x + 1.75 * s, y + 0.55 * s, "#f7f4ee", 0.07)
    p.rect(x - 0.2 * s, y + 0.7 * s, 1.1 * s, 0.8 * s, "#f7f4ee")
    p.rect(x + 0.05 * s, y + 1.05 * s, 0.3 * s, 0.28 * s, "#9fd3ec", OUT, SW * 0.6)
    p.rect(x + 0.5 * s, y + 1.05 * s, 0.3 * s, 0.28 * s, "#9fd3ec", OUT, SW * 0.6)
    p.line(x - 1.0 * s, y + 0.7 * s, x - 1.0 * s, y + 2.4 * s, "#8b5a35", 0.07)
    p.line(x - 1.0 * s, y + 2.3 * s, x - 1.7 * s, y + 0.75 * s, OUT, 0.03)
    p.rect(x + 0.3 * s, y + 1.5 * s, 0.2 * s, 0.35 * s, "#4a5868")
    foam(p, x, 3.6 * s)


def sea_rock(p, x, w, h):
    rows = [(WATERLINE - 0.4, x - w / 2, x + w / 2), (WATERLINE + h * 0.5, x - w * 0.4, x + w * 0.42),
            (WATERLINE + h * 0.85, x - w * 0.2, x + w * 0.25), (WATERLINE + h, x - w * 0.05, x + w * 0.08)]
    layered(p, rows, GREY, [(WATERLINE + h * 0.3, WATERLINE + h * 0.38, GREY_LIGHT),
                            (WATERLINE + h * 0.62, WATERLINE + h * 0.68, GREY_DARK)])
    foam(p, x, w * 1.05)


def island(p, x, w, rise=0.7):
    """A sand bank in the sea; returns the height of its top above the base line."""
    p.poly([(x - w / 2, WATERLINE - 0.3)] + curve(x - w / 2, x + w / 2, lambda t: WATERLINE - 0.1 + rise * math.sin(math.pi * t) ** 0.5)
           + [(x + w / 2, WATERLINE - 0.3)], "#e9d49b")
    p.poly(curve(x - w * 0.3, x + w * 0.3, lambda t: WATERLINE + rise * 0.55 * math.sin(math.pi * t)) , "#dcc282", None)
    foam(p, x, w * 1.05)
    return WATERLINE + rise


# --- jungle -------------------------------------------------------------------------

JUNGLE, JUNGLE_DARK, JUNGLE_LIGHT = "#46a84f", "#2f8a3e", "#8fdc8a"


def fern(p, x, size, rng, leaf="#5cbf5a", rib="#2f8a3e"):
    for ang in (150, 125, 100, 80, 55, 30):
        a = math.radians(ang + rng.uniform(-6, 6))
        ln = size * (0.75 + 0.25 * math.sin(a))
        pts_l, pts_r = [], []
        steps = 9
        for i in range(steps + 1):
            t = i / steps
            # fronds rise and droop at their tips
            cx = x + math.cos(a) * ln * t
            cy = math.sin(a) * ln * t - 0.35 * ln * t * t * abs(math.cos(a))
            wdt = size * 0.16 * math.sin(math.pi * min(1.0, t * 1.1)) * (1.0 if i % 2 else 0.6)
            nx, ny = -math.sin(a), math.cos(a)
            pts_l.append((cx + nx * wdt, cy + ny * wdt))
            pts_r.append((cx - nx * wdt, cy - ny * wdt))
        p.poly(pts_l + list(reversed(pts_r)), leaf)
        p.polyline([((l[0] + r[0]) / 2, (l[1] + r[1]) / 2) for l, r in zip(pts_l, pts_r)], rib, SW * 0.6)


def stilt_hut(p, x, w=2.6, lift=1.3):
    for sx in (x - w * 0.4, x - w * 0.13, x + w * 0.13, x + w * 0.4):
        p.line(sx, -0.1, sx, lift + 0.1, "#8b6a3e", 0.1)
    p.line(x - w * 0.4, 0.2, x + w * 0.13, lift, "#a5844e", 0.05)
    p.line(x + w * 0.4, 0.2, x - w * 0.13, lift, "#a5844e", 0.05)
    p.rect(x - w / 2 - 0.1, lift, w + 0.2, 0.16, "#b08a52")
    p.rect(x - w * 0.4, lift + 0.16, w * 0.8, 1.0, "#d9b77a")
    for k in range(1, 6):
        xx = x - w * 0.4 + w * 0.8 * k / 6
        p.line(xx, lift + 0.2, xx, lift + 1.12, "#b08a52", SW * 0.5)
    p.rect(x - w * 0.1, lift + 0.16, w * 0.2, 0.65, "#6a4a2a")
    roof = [(x - w * 0.62, lift + 1.0), (x - w * 0.1, lift + 2.0), (x + w * 0.1, lift + 2.0), (x + w * 0.62, lift + 1.0)]
    p.poly(roof, "#c8a04e")
    n = 10
    fringe = []
    for i in range(n + 1):
        xx = x - w * 0.62 + w * 1.24 * i / n
        fringe.append((xx, lift + 1.0))
        if i < n:
            fringe.append((xx + w * 0.062, lift + 0.85))
    p.polyline(fringe, "#a8823a", SW * 0.8)
    # ladder to the door
    lx = x + w / 2 + 0.1
    p.line(lx + 0.5, -0.1, lx, lift, "#8b6a3e", 0.06)
    p.line(lx + 0.85, -0.1, lx + 0.35, lift, "#8b6a3e", 0.06)
    for k in range(1, 5):
        t = k / 5
        p.line(lx + 0.5 - 0.5 * t, lift * t, lx + 0.85 - 0.5 * t, lift * t, "#8b6a3e", 0.05)


def jungle_tree(p, x, size):
    p.poly([(x - 0.35, -0.2), (x - 0.15, size * 0.65), (x + 0.15, size * 0.65), (x + 0.35, -0.2)], "#7a5a3a")
    p.line(x - 0.1, size * 0.4, x - 0.8, size * 0.62, "#7a5a3a", 0.14)
    parts = [(x - size * 0.28, size * 0.7, size * 0.22), (x + size * 0.3, size * 0.72, size * 0.2),
             (x, size * 0.82, size * 0.26), (x - size * 0.12, size * 0.66, size * 0.2), (x + size * 0.14, size * 0.64, size * 0.2)]
    blob(p, parts, JUNGLE_DARK)
    for px, py, r in parts:
        p.circle(px - r * 0.06, py + r * 0.15, r * 0.82, JUNGLE, None)
    p.ellipse(x - size * 0.1, size * 0.95, size * 0.12, size * 0.05, JUNGLE_LIGHT, None)
    for vx in (x - size * 0.3, x + size * 0.22):
        p.polyline([(vx, size * 0.6), (vx + 0.05, size * 0.45), (vx - 0.03, size * 0.32)], "#3a7a3a", 0.04)


def banana(p, x, size):
    p.poly([(x - 0.12, -0.1), (x - 0.08, size * 0.6), (x + 0.08, size * 0.6), (x + 0.12, -0.1)], "#9aa85a")
    for ang in (160, 120, 70, 25):
        a = math.radians(ang)
        tip = (x + math.cos(a) * size * 0.55, size * 0.6 + math.sin(a) * size * 0.3 - size * 0.12)
        mid = (x + math.cos(a) * size * 0.3, size * 0.6 + math.sin(a) * size * 0.32)
        nx, ny = -(mid[1] - size * 0.6), mid[0] - x
        nl = math.hypot(nx, ny) or 1
        nx, ny = nx / nl * size * 0.1, ny / nl * size * 0.1
        p.poly([(x, size * 0.6), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)], "#6cc35a")
        p.line(x, size * 0.6, tip[0], tip[1], "#3a8a3e", SW * 0.6)


def jungle_flowers(p, rng, x0, x1):
    flowers(p, rng, x0, x1, ["#ff6f91", "#ffd166", "#f78c3b"], 7)


# --- desert -------------------------------------------------------------------------

DUNE, DUNE_DARK, DUNE_LIGHT = "#f0c27a", "#d9a35e", "#f8dcaa"


def dune(p, x0, x1, h, crest=0.55):
    cx = x0 + (x1 - x0) * crest
    steps = 12
    left = [(x0 + (cx - x0) * i / steps, h * math.sin(math.pi / 2 * i / steps) ** 1.6) for i in range(steps + 1)]
    right = [(cx + (x1 - cx) * i / steps, h * math.cos(math.pi / 2 * i / steps) ** 0.8) for i in range(1, steps + 1)]
    p.poly([(x0, -p.below)] + left + right + [(x1, -p.below)], p.fading(DUNE), None)
    p.polyline(left + right, OUT, SW)
    p.poly([(cx, h)] + right + [(x1, -p.below + 0.05), (cx + (x1 - cx) * 0.1, -p.below + 0.05)], p.fading(DUNE_DARK),
           None)
    p.polyline([(x0 + (cx - x0) * 0.4, h * 0.3), (x0 + (cx - x0) * 0.7, h * 0.55)], DUNE_LIGHT, 0.06)


def tent(p, x, w=3.4, h=1.9, cloth="#e9dcc0", stripe="#c9573f"):
    pts = [(x - w / 2, 0), (x - w * 0.32, h * 0.75), (x - w * 0.1, h), (x + w * 0.1, h), (x + w * 0.32, h * 0.75), (x + w / 2, 0)]
    p.poly(pts, cloth)
    p.poly([(x - w * 0.44, h * 0.2), (x - w * 0.36, h * 0.55), (x + w * 0.36, h * 0.55), (x + w * 0.44, h * 0.2)], stripe, None)
    p.poly(pts, "none")
    p.poly([(x - w * 0.12, 0), (x, h * 0.62), (x + w * 0.12, 0)], "#6a4a3a")
    for side in (-1, 1):
        p.line(x + side * w * 0.1, h, x + side * w * 0.1, h + 0.3, "#8b5a35", 0.06)
        p.line(x + side * w * 0.32, h * 0.75, x + side * (w / 2 + 0.5), 0, "#7a6a5a", 0.025)


def mesa(p, x, w, h):
    rows = [(-0.2, x - w / 2, x + w / 2), (h * 0.25, x - w * 0.42, x + w * 0.44), (h * 0.35, x - w * 0.33, x + w * 0.36),
            (h * 0.92, x - w * 0.29, x + w * 0.31), (h, x - w * 0.3, x + w * 0.3)]
    layered(p, rows, "#d9926a", [(h * 0.45, h * 0.55, "#e8b08a"), (h * 0.7, h * 0.76, "#c27a56"),
                                 (h * 0.86, h * 0.92, "#ecbd98"), (h * 0.05, h * 0.15, "#c27a56")])
    p.poly([(x + w * 0.15, h * 0.92), (x + w * 0.29, h * 0.92), (x + w * 0.34, h * 0.35), (x + w * 0.44, h * 0.25),
            (x + w * 0.5, -0.15), (x + w * 0.3, -0.15), (x + w * 0.25, h * 0.3)], "#c27a56", None)


def barrel_cactus(p, x, r=0.35):
    p.ellipse(x, r * 0.8, r, r * 0.9, "#5aa757")
    for dx in (-0.5, 0, 0.5):
        p.line(x + dx * r, 0.1, x + dx * r * 0.8, r * 1.55, "#478b45", SW * 0.6)
    p.circle(x, r * 1.7, 0.08, "#ff6f91", OUT, SW * 0.5)


def pond(p, x, w):
    p.ellipse(x, 0.02, w / 2, 0.2, "#6cc0e0", OUT, SW * 0.8)
    p.ellipse(x - w * 0.1, 0.06, w * 0.2, 0.05, "#bfe8f6", None)


# --- railway plains -------------------------------------------------------------------

def silo(p, x, w=1.3, h=4.0, body="#c9d1d9", band="#9aa8b6"):
    p.poly([(x - w / 2, 0)] + [(x - w / 2 * math.cos(math.pi * i / 12), h + w * 0.4 * math.sin(math.pi * i / 12))
                               for i in range(13)] + [(x + w / 2, 0)], body)
    p.line(x - w / 2 + 0.03, h, x + w / 2 - 0.03, h, band, SW * 0.8)
    for k in range(1, 5):
        p.line(x - w / 2 + 0.03, h * k / 5, x + w / 2 - 0.03, h * k / 5, band, SW * 0.6)
    p.rect(x - w / 2 + 0.08, 0.1, w * 0.22, h - 0.2, mix(body, "#ffffff", 0.35), None)
    p.line(x + w * 0.28, 0.1, x + w * 0.28, h, "#6a7480", 0.03)
    p.line(x + w * 0.42, 0.1, x + w * 0.42, h, "#6a7480", 0.03)
    for k in range(12):
        yy = 0.3 + (h - 0.4) * k / 11
        p.line(x + w * 0.28, yy, x + w * 0.42, yy, "#6a7480", 0.02)


def telegraph(p, xs, h=3.6):
    for x in xs:
        p.line(x, -0.1, x, h, "#8b5e3c", 0.12)
        p.line(x - 0.55, h * 0.9, x + 0.55, h * 0.9, "#8b5e3c", 0.1)
        for dx in (-0.45, 0.45):
            p.circle(x + dx, h * 0.9 + 0.08, 0.05, "#e8f0f6", OUT, SW * 0.4)
    for a, b in zip(xs, xs[1:]):
        for dx in (-0.45, 0.45):
            ya = h * 0.9 + 0.1
            p.polyline(curve(a + dx, b + dx, lambda t: ya - 0.35 * math.sin(math.pi * t), 10), "#3d3530", 0.025)


def signal_box(p, x, w=2.6):
    p.rect(x - w / 2, 0, w, 1.2, "#b8604a")
    for k in range(1, 4):
        p.line(x - w / 2 + 0.05, 0.3 * k, x + w / 2 - 0.05, 0.3 * k, "#96503c", SW * 0.4)
    p.rect(x - w / 2 - 0.1, 1.2, w + 0.2, 1.2, "#e6d2a4")
    for k in range(4):
        wx = x - w / 2 + 0.12 + k * (w - 0.24) / 4
        p.rect(wx, 1.4, (w - 0.24) / 4 - 0.1, 0.75, "#9fd3ec", OUT, SW * 0.6)
    p.poly([(x - w / 2 - 0.35, 2.4), (x - w * 0.2, 3.05), (x + w * 0.2, 3.05), (x + w / 2 + 0.35, 2.4)], "#5f6b78")
    p.rect(x + w * 0.2, 2.7, 0.22, 0.6, "#96503c")
    # the stair up to the operating floor
    for k in range(5):
        p.rect(x + w / 2 + 0.1 + k * 0.12, 0.24 * k, 0.25, 0.24, "#8a6a5a", OUT, SW * 0.5)


def semaphore(p, x, h=3.4, raised=True):
    p.line(x, -0.1, x, h, OUT, 0.1 + SW * 2)
    p.line(x, -0.1, x, h, "#dfe6ee", 0.1)
    a = math.radians(40 if raised else 0)
    p.poly(rotated(x, h * 0.85, [(0, -0.09), (0.9, -0.09), (0.9, 0.09), (0, 0.09)], a), "#e2574c", OUT, SW * 0.6)
    p.poly(rotated(x, h * 0.85, [(0.65, -0.09), (0.75, -0.09), (0.75, 0.09), (0.65, 0.09)], a), "#f7f4ee", None)
    p.circle(x, h + 0.08, 0.1, "#4a5868")
    p.line(x - 0.25, 0.2, x + 0.25, 0.2, "#4a5868", 0.06)


def wheat(p, rng, x0, x1, h=0.9):
    def height(t):
        # the field rounds off at its ends, the crop standing highest in the middle
        return h * 0.8 * min(1.0, math.sin(math.pi * t) * 3) + 0.08 * math.sin(t * 12)
    field = curve(x0, x1, height)
    p.poly([(x0, -p.below)] + field + [(x1, -p.below)], p.fading("#e8c55a"), None)
    p.polyline(field, OUT, SW)
    n = int((x1 - x0) / 0.18)
    for i in range(n):
        x = x0 + 0.25 + (x1 - x0 - 0.5) * i / max(1, n - 1) + rng.uniform(-0.04, 0.04)
        top = height((x - x0) / (x1 - x0)) + rng.uniform(0.05, 0.25)
        p.line(x, h * 0.5, x + 0.04, top, "#c99a30", 0.025)
        p.ellipse(x + 0.05, top + 0.06, 0.045, 0.11, "#f2d47a", "#b8892a", SW * 0.3)
    for k in range(3):
        y = h * (0.2 + 0.2 * k)
        p.polyline(curve(x0 + 0.2, x1 - 0.2, lambda t, y=y: y + 0.04 * math.sin(t * 20 + k), 16), "#d4ad45", 0.03)


def water_tower(p, x, h=4.2):
    for dx in (-0.7, 0.7):
        p.line(x + dx, -0.1, x + dx * 0.7, h * 0.62, "#6a7480", 0.1)
    for k in range(3):
        y0, y1 = h * 0.62 * k / 3, h * 0.62 * (k + 1) / 3
        p.line(x - 0.7 + 0.21 * k / 3 * 3 / 3, y0, x + 0.7 - 0.21 * (k + 1) / 3, y1, "#8a94a0", 0.04)
        p.line(x + 0.7 - 0.21 * k / 3, y0, x - 0.7 + 0.21 * (k + 1) / 3, y1, "#8a94a0", 0.04)
    p.rect(x - 0.9, h * 0.62, 1.8, h * 0.28, "#8fb3c8", rx=0.1)
    for k in range(1, 6):
        xx = x - 0.9 + 1.8 * k / 6
        p.line(xx, h * 0.62 + 0.05, xx, h * 0.9 - 0.05, "#6f93a8", SW * 0.5)
    p.poly([(x - 1.0, h * 0.9), (x, h * 1.0), (x + 1.0, h * 0.9)], "#5f6b78")
    p.line(x + 0.9, h * 0.75, x + 1.4, h * 0.55, "#4a5868", 0.08)


# --- snow ---------------------------------------------------------------------------

SNOW, SNOW_SHADE = "#ffffff", "#dce7f2"


def log_cabin(p, x, w=3.0, h=1.8):
    p.rect(x + w * 0.2, h + 0.3, 0.3, 0.9, "#8a7a7a")
    p.rect(x + w * 0.17, h + 1.1, 0.36, 0.15, SNOW, OUT, SW * 0.6)
    for k in range(int(h / 0.3)):
        y = k * 0.3
        p.rect(x - w / 2, y, w, 0.3, "#a8723e" if k % 2 else "#b9824a", OUT, SW * 0.6, rx=0.12)
    p.rect(x - w * 0.12, 0, w * 0.26, h * 0.7, "#6a4a2a")
    p.rect(x + w * 0.22, h * 0.35, w * 0.2, h * 0.32, "#ffd86b")
    p.line(x + w * 0.32, h * 0.35, x + w * 0.32, h * 0.67, OUT, SW * 0.5)
    roof = [(x - w / 2 - 0.35, h - 0.05), (x, h + w * 0.45), (x + w / 2 + 0.35, h - 0.05)]
    p.poly(roof, "#7a4e30")
    p.poly([(x - w / 2 - 0.42, h - 0.05), (x - w / 2 - 0.3, h + 0.12), (x, h + w * 0.45 + 0.14), (x + w / 2 + 0.3, h + 0.12),
            (x + w / 2 + 0.42, h - 0.05), (x + w * 0.3, h + 0.12), (x + w * 0.1, h - 0.02), (x - w * 0.15, h + 0.14),
            (x - w * 0.35, h + 0.02)], SNOW)


def snowman(p, x, s=1.0):
    p.circle(x, 0.5 * s, 0.55 * s, SNOW)
    p.circle(x, 1.25 * s, 0.4 * s, SNOW)
    p.circle(x, 1.85 * s, 0.3 * s, SNOW)
    p.ellipse(x + 0.1 * s, 1.1 * s, 0.18 * s, 0.22 * s, SNOW_SHADE, None)
    p.poly([(x - 0.34 * s, 1.62 * s), (x + 0.34 * s, 1.62 * s), (x + 0.3 * s, 1.52 * s), (x - 0.3 * s, 1.52 * s)], "#e2574c")
    p.poly([(x + 0.1 * s, 1.56 * s), (x + 0.3 * s, 1.56 * s), (x + 0.36 * s, 1.2 * s), (x + 0.18 * s, 1.22 * s)], "#e2574c")
    p.poly([(x + 0.05 * s, 1.86 * s), (x + 0.45 * s, 1.8 * s), (x + 0.05 * s, 1.76 * s)], "#f08a2a", OUT, SW * 0.5)
    for dx in (-0.1, 0.12):
        p.circle(x + dx * s, 1.95 * s, 0.035 * s, OUT, None)
    p.rect(x - 0.22 * s, 2.08 * s, 0.44 * s, 0.4 * s, "#3a4250")
    p.rect(x - 0.32 * s, 2.06 * s, 0.64 * s, 0.07 * s, "#3a4250")
    for side in (-1, 1):
        p.polyline([(x + side * 0.38 * s, 1.3 * s), (x + side * 0.85 * s, 1.6 * s), (x + side * 1.0 * s, 1.58 * s)],
                   "#7a5a3a", 0.05)
    for k in range(3):
        p.circle(x - 0.02 * s, (1.1 + 0.15 * k) * s, 0.035 * s, OUT, None)


def ski_hut(p, x, w=2.8, h=3.2):
    p.rect(x - w * 0.42, 0, w * 0.84, 0.9, "#b9824a")
    p.poly([(x - w / 2 - 0.1, 0.1), (x, h), (x + w / 2 + 0.1, 0.1)], "#c9573f")
    p.poly([(x - w * 0.3, 0.9), (x, h * 0.72), (x + w * 0.3, 0.9)], "#b9824a")
    p.poly([(x - w * 0.14, 0.9), (x, h * 0.5), (x + w * 0.14, 0.9)], "#9fd3ec", OUT, SW * 0.6)
    p.rect(x - w * 0.12, 0, w * 0.24, 0.8, "#6a4a2a")
    p.poly([(x - w / 2 - 0.16, 0.1), (x - w / 2 + 0.05, 0.35), (x - 0.08, h + 0.08), (x + 0.08, h + 0.08),
            (x + w / 2 - 0.05, 0.35), (x + w / 2 + 0.16, 0.1), (x + w * 0.35, 0.55), (x + 0.05, h - 0.25),
            (x - w * 0.25, 0.7)], SNOW, OUT, SW * 0.8)
    p.poly([(x - w * 0.2, 0.95), (x - w * 0.08, 1.0), (x, h * 0.35), (x - w * 0.05, h * 0.3)], SNOW, None)
    p.rect(x - 0.5, h * 0.25, 1.0, 0.3, "#f7f4ee", OUT, SW * 0.5)
    p.line(x - 0.3, h * 0.25 + 0.15, x + 0.3, h * 0.25 + 0.15, "#3f7fc8", 0.06)


def skis(p, x):
    for k, colour in enumerate(("#e2574c", "#3f7fc8")):
        xx = x + k * 0.3
        p.line(xx, 0.0, xx + 0.25, 1.7, colour, 0.09)
        p.line(xx + 0.5, 0.0, xx + 0.52, 1.4, "#4a5868", 0.03)


def woodpile(p, x, n=3):
    for row in range(n):
        for k in range(n - row):
            cx = x + (k - (n - row - 1) / 2) * 0.36
            p.circle(cx, 0.17 + row * 0.3, 0.17, "#c99a62")
            p.circle(cx, 0.17 + row * 0.3, 0.06, "#a8723e", None)
    p.poly([(x - n * 0.2, n * 0.3 - 0.05), (x, n * 0.3 + 0.1), (x + n * 0.2, n * 0.3 - 0.05)], SNOW, OUT, SW * 0.6)


def snow_rock(p, x, w, h):
    rock(p, x, w, h, "#9fb0c2", "#7f91a6", "#d5dfea")
    p.poly([(x - w * 0.42, h * 0.5), (x - w * 0.15, h), (x + w * 0.22, h * 0.9), (x + w * 0.3, h * 0.7), (x, h * 0.78),
            (x - w * 0.25, h * 0.62)], SNOW, OUT, SW * 0.6)


def snow_mound(p, x0, x1, rise):
    patch(p, x0, x1, rise, SNOW, SNOW_SHADE)


# --- the packages -------------------------------------------------------------------
# Each returns its picture; w and h stay within 6..10 by 4..9 units.

def start(t, w, h):
    p = Pic(w, h)
    haze, ground, shade = THEMES[t]
    if t != 3:
        patch(p, 0.3, w - 0.3, 0.35, ground, shade)
    return p


GREEN = ("#6cc04a", "#4f9a35", "#a5e07a")


def grass_packages():
    L, D, Lt = GREEN

    def trees(rng):
        p = start(0, 8, 6.2)
        tree(p, 2.2, 3.4, L, D, Lt)
        tree(p, 5.6, 3.0, L, D, Lt)
        tree(p, 4.0, 4.3, L, D, Lt)
        bush(p, 1.0, 0.6, L, Lt)
        bush(p, 6.9, 0.55, L, Lt)
        return p

    def farmhouse(rng):
        p = start(0, 9.5, 6.0)
        tree(p, 7.4, 3.6, L, D, Lt)
        house(p, 4.0, 3.0, 1.8)
        fence(p, 0.6, 2.4)
        flowers(p, rng, 2.6, 5.6, ["#ff6f91", "#ffd166", "#ffffff"])
        return p

    def windmill_bushes(rng):
        p = start(0, 8, 8.4)
        windmill(p, 4.0, 5.8, 0.35)
        bush(p, 1.3, 0.7, L, Lt)
        bush(p, 6.8, 0.6, L, Lt)
        return p

    def barn_bales(rng):
        p = start(0, 9, 6.4)
        barn(p, 3.6, 3.6, 2.2)
        haybale(p, 6.6, 0.45)
        haybale(p, 7.6, 0.4)
        haybale(p, 7.1, 0.38)
        return p

    def tall_trees(rng):
        p = start(0, 6.5, 7.6)
        tree(p, 2.0, 4.8, L, D, Lt, tall=True)
        tree(p, 4.5, 4.0, L, D, Lt, tall=True)
        bush(p, 3.3, 0.5, L, Lt)
        flowers(p, rng, 0.8, 5.8, ["#ff6f91", "#ffd166"])
        return p

    def homestead(rng):
        p = start(0, 10, 6.6)
        barn(p, 6.8, 3.4, 2.1)
        house(p, 2.7, 2.6, 1.6)
        fence(p, 4.3, 4.9)
        return p

    def mill_and_cottage(rng):
        p = start(0, 9, 8.2)
        windmill(p, 6.0, 5.4, 0.9)
        house(p, 2.3, 2.4, 1.5, "#f6f0dc", "#5f86c8")
        bush(p, 8.2, 0.5, L, Lt)
        return p

    def old_oak(rng):
        p = start(0, 7, 6.8)
        tree(p, 3.2, 5.0, L, D, Lt)
        fence(p, 4.8, 6.6)
        flowers(p, rng, 0.8, 4.6, ["#ff6f91", "#ffffff", "#ffd166"], 8)
        return p

    def barn_and_tree(rng):
        p = start(0, 10, 6.6)
        tree(p, 2.0, 3.8, L, D, Lt)
        barn(p, 5.5, 3.4, 2.0, "#b85a3a")
        fence(p, 7.4, 9.4)
        return p

    def hedgerow(rng):
        p = start(0, 8, 5.6)
        for x in (1.0, 2.3, 5.7, 7.0):
            bush(p, x, 0.65, L, Lt)
        tree(p, 3.3, 3.2, L, D, Lt)
        tree(p, 4.7, 2.6, L, D, Lt)
        return p

    return [trees, farmhouse, windmill_bushes, barn_bales, tall_trees, homestead, mill_and_cottage, old_oak,
            barn_and_tree, hedgerow]


def autumn_packages():
    red, orange, yellow = MAPLES

    def maples(rng):
        p = start(1, 8, 6.2)
        maple(p, 2.0, 3.2, orange)
        maple(p, 5.8, 3.0, yellow)
        maple(p, 3.9, 4.2, red)
        leaf_pile(p, 6.9, 0.8, rng)
        return p

    def hay_cart_maple(rng):
        p = start(1, 8.5, 6.0)
        maple(p, 6.4, 3.8, red)
        hay_cart(p, 2.9)
        return p

    def farmhouse_maples(rng):
        p = start(1, 10, 6.2)
        maple(p, 1.8, 3.3, orange)
        house(p, 4.8, 3.0, 1.8, "#f3e6cc", "#7a5a4a")
        maple(p, 7.9, 3.6, red)
        pumpkin(p, 6.7)
        return p

    def harvest(rng):
        p = start(1, 7, 5.8)
        maple(p, 2.4, 3.6, yellow)
        leaf_pile(p, 4.6, 1.0, rng)
        pumpkin(p, 5.6)
        pumpkin(p, 6.2, 0.18)
        pumpkin(p, 1.0, 0.2)
        return p

    def brown_barn(rng):
        p = start(1, 9.5, 6.4)
        barn(p, 3.5, 3.6, 2.2, "#9a5a36", "#5a4a40")
        maple(p, 7.2, 3.8, orange)
        return p

    def cart_and_bales(rng):
        p = start(1, 9, 5.6)
        hay_cart(p, 3.0)
        haybale(p, 6.4, 0.45)
        haybale(p, 7.4, 0.42)
        fence(p, 0.4, 1.5)
        return p

    def tall_maple(rng):
        p = start(1, 6.5, 8.2)
        maple(p, 3.0, 5.2, red, tall=True)
        bush(p, 5.2, 0.55, "#c8702a", "#ffd8a8")
        leaf_pile(p, 1.2, 0.7, rng)
        return p

    def scarecrow_field(rng):
        p = start(1, 7.5, 5.6)
        scarecrow(p, 3.6)
        pumpkin(p, 1.6)
        pumpkin(p, 2.3, 0.18)
        haybale(p, 5.6, 0.42)
        return p

    def maple_row(rng):
        p = start(1, 10, 6.0)
        for x, s, c in ((1.6, 3.0, red), (4.0, 3.5, orange), (6.4, 3.1, yellow), (8.5, 2.7, red)):
            maple(p, x, s, c)
        fence(p, 0.4, 9.6, 0.6, "#b88a52")
        return p

    def farm_cart(rng):
        p = start(1, 10, 6.2)
        house(p, 2.6, 2.8, 1.7, "#efe0c0", "#b84a3a")
        hay_cart(p, 6.9, 2.4)
        return p

    return [maples, hay_cart_maple, farmhouse_maples, harvest, brown_barn, cart_and_bales, tall_maple, scarecrow_field,
            maple_row, farm_cart]


def rocky_packages():
    def spires(rng):
        p = start(2, 7, 7.4)
        spire(p, 2.4, 5.8, 2.0, rng)
        spire(p, 4.9, 4.2, 1.7, rng)
        boulder(p, 6.2, 0.9, 0.6)
        return p

    def boulders(rng):
        p = start(2, 8, 4.8)
        boulder(p, 2.2, 2.6, 1.8)
        boulder(p, 4.4, 1.8, 1.2, (GREY, GREY_DARK, GREY_LIGHT))
        boulder(p, 6.2, 2.2, 1.5)
        shrub(p, 7.4)
        return p

    def headframe(rng):
        p = start(2, 8, 7.4)
        engine_house(p, 6.0)
        mine_tower(p, 3.0, 5.4)
        boulder(p, 7.3, 0.8, 0.5)
        return p

    def spire_and_rocks(rng):
        p = start(2, 7.5, 8.4)
        spire(p, 3.4, 7.0, 2.4, rng)
        boulder(p, 1.2, 1.4, 0.9)
        boulder(p, 5.8, 1.8, 1.1, (GREY, GREY_DARK, GREY_LIGHT))
        return p

    def mine_mouth(rng):
        p = start(2, 9, 5.6)
        mine_entrance(p, 3.4)
        mine_cart(p, 6.6)
        shrub(p, 8.4, 0.45)
        return p

    def three_spires(rng):
        p = start(2, 8, 7.0)
        spire(p, 1.8, 4.0, 1.4, rng, "#c98a5e")
        spire(p, 4.0, 5.6, 1.8, rng)
        spire(p, 6.2, 3.2, 1.4, rng, "#dca67a")
        return p

    def tower_by_spire(rng):
        p = start(2, 9.5, 7.2)
        spire(p, 7.4, 5.4, 2.0, rng)
        mine_tower(p, 3.0, 5.0)
        return p

    def scrub(rng):
        p = start(2, 7, 4.8)
        boulder(p, 1.6, 1.8, 1.1, (GREY, GREY_DARK, GREY_LIGHT))
        shrub(p, 3.3, 0.6)
        boulder(p, 5.0, 2.2, 1.5)
        shrub(p, 6.4, 0.45)
        return p

    def balanced_rock(rng):
        p = start(2, 6.5, 7.0)
        spire(p, 3.2, 4.0, 1.6, rng, "#c98a5e")
        p.oy = 3.85
        p.ellipse(3.3, 0.6, 1.1, 0.7, SAND, OUT)
        p.ellipse(3.6, 0.45, 0.6, 0.35, SAND_DARK, None)
        p.ellipse(2.9, 0.85, 0.4, 0.18, SAND_LIGHT, None)
        p.oy = 0.0
        shrub(p, 5.3, 0.5)
        return p

    def butte(rng):
        p = start(2, 9, 5.8)
        mesa(p, 4.4, 6.4, 3.8)
        shrub(p, 8.2, 0.55)
        boulder(p, 1.0, 1.0, 0.6)
        return p

    return [spires, boulders, headframe, spire_and_rocks, mine_mouth, three_spires, tower_by_spire, scrub,
            balanced_rock, butte]


def sea_packages():
    def lighthouse_rock(rng):
        p = start(3, 7, 8.2)
        lighthouse(p, 3.5, 5.2)
        seagull(p, 5.8, 6.2)
        return p

    def buoys(rng):
        p = start(3, 6, 4.8)
        buoy(p, 1.8, "#e2574c")
        buoy(p, 4.3, "#4fb35a", 0.85)
        return p

    def sailing(rng):
        p = start(3, 7, 6.8)
        sailboat(p, 3.5, 1.2)
        return p

    def rocks(rng):
        p = start(3, 8, 5.0)
        sea_rock(p, 2.2, 2.4, 1.6)
        sea_rock(p, 4.6, 1.6, 2.4)
        sea_rock(p, 6.4, 1.4, 0.9)
        return p

    def gull_island(rng):
        p = start(3, 9, 7.4)
        top = island(p, 4.5, 6.4)
        p.oy = top - 0.15
        palm(p, 3.6, 3.2, 0.25)
        palm(p, 5.2, 2.4, -0.3, "#5cc166")
        p.oy = 0.0
        for x, y in ((1.4, 5.4), (2.2, 5.9), (6.9, 5.2), (7.6, 5.7)):
            seagull(p, x, y)
        return p

    def regatta(rng):
        p = start(3, 9, 5.8)
        sailboat(p, 2.6, 0.9, "#f7f4ee", "#e2574c")
        sailboat(p, 6.6, 0.75, "#ffe9a8", "#3f7fc8")
        return p

    def stacks(rng):
        p = start(3, 7.5, 6.8)
        sea_rock(p, 2.4, 1.8, 4.2)
        sea_rock(p, 4.8, 1.4, 3.0)
        seagull(p, 5.9, 5.4)
        seagull(p, 6.6, 5.9, 0.28)
        return p

    def beacon(rng):
        p = start(3, 7, 5.6)
        sea_rock(p, 2.4, 2.6, 1.2)
        p.oy = 1.0
        buoy(p, 2.4 - 0.0, "#e2574c", 1.2)
        p.foams.pop()
        p.oy = 0.0
        buoy(p, 5.4, "#4fb35a", 0.8)
        return p

    def trawler(rng):
        p = start(3, 8, 5.4)
        fishing_boat(p, 4.0, 1.1)
        seagull(p, 6.6, 4.6)
        seagull(p, 1.4, 4.2, 0.28)
        return p

    def rocky_islet(rng):
        p = start(3, 8, 6.0)
        top = island(p, 4.0, 5.4, 0.5)
        sea_rock(p, 2.6, 1.8, 1.6)
        p.oy = top - 0.15
        bush(p, 4.9, 0.6, "#5cc166", "#a5e07a")
        p.oy = 0.0
        seagull(p, 5.8, 4.8)
        seagull(p, 6.6, 5.2, 0.3)
        return p

    return [lighthouse_rock, buoys, sailing, rocks, gull_island, regatta, stacks, beacon, trawler, rocky_islet]


def jungle_packages():
    def palms(rng):
        p = start(4, 8, 7.4)
        palm(p, 2.4, 4.6, 0.2)
        palm(p, 5.2, 5.4, -0.15, "#5cc166")
        fern(p, 6.8, 1.0, rng)
        return p

    def stilt_village(rng):
        p = start(4, 8.5, 6.4)
        stilt_hut(p, 3.0)
        palm(p, 6.9, 4.6, -0.2)
        return p

    def ferns(rng):
        p = start(4, 7, 4.8)
        fern(p, 2.1, 2.0, rng)
        fern(p, 4.8, 2.5, rng, "#4fb35a")
        return p

    def big_tree(rng):
        p = start(4, 8, 7.6)
        jungle_tree(p, 4.0, 6.0)
        fern(p, 1.4, 1.3, rng)
        fern(p, 6.8, 1.1, rng)
        return p

    def hut_and_ferns(rng):
        p = start(4, 8, 5.8)
        fern(p, 1.2, 1.3, rng)
        stilt_hut(p, 4.2, 2.4, 1.1)
        fern(p, 6.6, 1.2, rng, "#4fb35a")
        return p

    def bananas(rng):
        p = start(4, 7.5, 6.8)
        banana(p, 1.8, 2.8)
        palm(p, 3.8, 5.0, 0.1)
        banana(p, 5.9, 2.3)
        return p

    def flowering(rng):
        p = start(4, 7, 6.2)
        palm(p, 3.5, 4.2, -0.2, "#5cc166")
        bush(p, 5.4, 0.75, JUNGLE, JUNGLE_LIGHT)
        bush(p, 1.3, 0.6, JUNGLE, JUNGLE_LIGHT)
        jungle_flowers(p, rng, 0.6, 6.4)
        return p

    def giant_fern(rng):
        p = start(4, 9, 6.0)
        fern(p, 2.9, 3.2, rng)
        stilt_hut(p, 6.9, 2.2, 1.0)
        return p

    def canopy(rng):
        p = start(4, 9, 8.2)
        jungle_tree(p, 3.4, 6.6)
        palm(p, 6.8, 4.6, -0.1)
        return p

    def grove(rng):
        p = start(4, 9, 7.6)
        palm(p, 1.8, 4.0, 0.25)
        palm(p, 3.9, 5.6, 0.05, "#5cc166")
        palm(p, 6.6, 4.6, -0.25)
        fern(p, 5.2, 1.2, rng)
        fern(p, 7.9, 1.0, rng)
        return p

    return [palms, stilt_village, ferns, big_tree, hut_and_ferns, bananas, flowering, giant_fern, canopy, grove]


def desert_packages():
    def dunes(rng):
        p = start(5, 9, 4.8)
        dune(p, 0.2, 6.0, 1.0)
        dune(p, 3.6, 8.8, 0.7, 0.4)
        return p

    def cacti(rng):
        p = start(5, 7, 6.2)
        cactus(p, 2.2, 3.4)
        cactus(p, 4.6, 2.4, arms=((1, 0.45, 0.75),))
        barrel_cactus(p, 5.9)
        return p

    def nomad_camp(rng):
        p = start(5, 9, 5.6)
        tent(p, 3.6)
        cactus(p, 7.4, 2.2, arms=((-1, 0.4, 0.7),))
        return p

    def mesa_far(rng):
        p = start(5, 10, 6.0)
        mesa(p, 5.0, 8.6, 4.2)
        return p

    def dune_cactus(rng):
        p = start(5, 8, 5.6)
        dune(p, 0.4, 7.6, 1.1, 0.6)
        p.oy = 0.6
        cactus(p, 2.4, 2.6)
        p.oy = 0.0
        return p

    def stones(rng):
        p = start(5, 7, 4.8)
        boulder(p, 2.0, 2.2, 1.3, ("#d9926a", "#c27a56", "#ecbd98"))
        cactus(p, 4.4, 1.9, arms=((1, 0.5, 0.8),))
        boulder(p, 5.8, 1.2, 0.7, ("#d9926a", "#c27a56", "#ecbd98"))
        return p

    def oasis(rng):
        p = start(5, 8.5, 6.4)
        pond(p, 4.2, 4.4)
        palm(p, 2.6, 4.4, 0.2)
        palm(p, 5.8, 3.6, -0.25, "#5cc166")
        return p

    def two_tents(rng):
        p = start(5, 10, 5.4)
        tent(p, 3.0, 3.2, 1.8, "#e9dcc0", "#3f7fc8")
        tent(p, 7.0, 2.6, 1.5, "#efe4cc", "#c9573f")
        return p

    def mesa_and_cactus(rng):
        p = start(5, 9, 6.2)
        mesa(p, 3.6, 5.8, 3.4)
        cactus(p, 7.6, 3.0)
        return p

    def barrel_cacti(rng):
        p = start(5, 7.5, 4.8)
        dune(p, 0.3, 7.2, 0.8, 0.35)
        for x, r in ((3.0, 0.4), (4.0, 0.3), (5.2, 0.36)):
            p.oy = 0.45
            barrel_cactus(p, x, r)
        p.oy = 0.0
        return p

    return [dunes, cacti, nomad_camp, mesa_far, dune_cactus, stones, oasis, two_tents, mesa_and_cactus, barrel_cacti]


def plains_packages():
    def silos(rng):
        p = start(6, 7, 6.4)
        silo(p, 2.4, 1.4, 4.6)
        silo(p, 4.2, 1.3, 3.8, "#d8d0c0", "#b0a890")
        bush(p, 6.0, 0.5, "#86b85a", "#c6e79a")
        return p

    def wires(rng):
        p = start(6, 9.5, 5.2)
        telegraph(p, [1.0, 4.7, 8.4])
        bush(p, 6.3, 0.45, "#86b85a", "#c6e79a")
        return p

    def signal_post(rng):
        p = start(6, 7.5, 5.2)
        signal_box(p, 3.0)
        semaphore(p, 6.4, 3.6)
        return p

    def wheat_field(rng):
        p = start(6, 9, 4.8)
        wheat(p, rng, 0.5, 8.5)
        return p

    def silo_barn(rng):
        p = start(6, 9, 6.6)
        barn(p, 3.2, 3.4, 2.1, "#c9473c")
        silo(p, 6.2, 1.4, 4.8)
        return p

    def bales_in_wheat(rng):
        p = start(6, 9, 4.8)
        wheat(p, rng, 0.4, 5.4, 0.8)
        haybale(p, 6.4, 0.45)
        haybale(p, 7.6, 0.42)
        return p

    def water_tank(rng):
        p = start(6, 6.5, 5.8)
        water_tower(p, 3.2, 4.6)
        bush(p, 5.4, 0.45, "#86b85a", "#c6e79a")
        return p

    def wires_over_wheat(rng):
        p = start(6, 9.5, 5.2)
        wheat(p, rng, 0.4, 9.1, 0.7)
        telegraph(p, [2.0, 7.4])
        return p

    def junction(rng):
        p = start(6, 10, 5.6)
        signal_box(p, 5.0, 2.4)
        telegraph(p, [1.0])
        semaphore(p, 8.6, 3.4, False)
        return p

    def farm_and_field(rng):
        p = start(6, 10, 5.4)
        house(p, 2.4, 2.8, 1.7, "#f3e6cc", "#5f86c8")
        wheat(p, rng, 4.4, 9.6, 0.8)
        return p

    return [silos, wires, signal_post, wheat_field, silo_barn, bales_in_wheat, water_tank, wires_over_wheat, junction,
            farm_and_field]


def snow_packages():
    def firs(rng):
        p = start(7, 7.5, 6.2)
        fir(p, 2.0, 3.6, snow=SNOW)
        fir(p, 4.0, 4.6, snow=SNOW)
        fir(p, 5.9, 3.0, snow=SNOW)
        return p

    def cabin(rng):
        p = start(7, 9, 6.2)
        log_cabin(p, 3.6)
        fir(p, 7.4, 3.8, snow=SNOW)
        return p

    def snowman_firs(rng):
        p = start(7, 7.5, 6.0)
        fir(p, 1.6, 3.8, snow=SNOW)
        snowman(p, 4.2)
        fir(p, 6.2, 3.0, snow=SNOW)
        return p

    def ski_hut_skis(rng):
        p = start(7, 7, 5.4)
        ski_hut(p, 3.0)
        skis(p, 5.4)
        return p

    def forest(rng):
        p = start(7, 9, 7.8)
        for x, s in ((1.4, 3.6), (3.0, 5.2), (4.8, 6.0), (6.5, 4.4), (7.75, 3.2)):
            fir(p, x, s, snow=SNOW)
        return p

    def cabin_snowman(rng):
        p = start(7, 9.5, 6.0)
        log_cabin(p, 3.2, 2.8, 1.6)
        snowman(p, 7.4, 0.9)
        return p

    def snowy_rocks(rng):
        p = start(7, 7, 5.6)
        snow_rock(p, 2.2, 2.4, 1.5)
        fir(p, 4.6, 3.6, snow=SNOW)
        snow_rock(p, 6.0, 1.2, 0.8)
        return p

    def hut_and_fir(rng):
        p = start(7, 8, 6.0)
        fir(p, 1.6, 4.2, snow=SNOW)
        ski_hut(p, 5.2, 2.6, 3.0)
        return p

    def little_snowman(rng):
        p = start(7, 7, 5.8)
        fir(p, 1.6, 3.4, snow=SNOW)
        fir(p, 5.4, 4.0, snow=SNOW)
        snowman(p, 3.6, 0.75)
        return p

    def woodcutter(rng):
        p = start(7, 10, 6.4)
        fir(p, 1.4, 3.6, snow=SNOW)
        log_cabin(p, 4.8, 3.0, 1.8)
        woodpile(p, 8.1)
        return p

    return [firs, cabin, snowman_firs, ski_hut_skis, forest, cabin_snowman, snowy_rocks, hut_and_fir, little_snowman,
            woodcutter]


THEME_PACKAGES = [grass_packages, autumn_packages, rocky_packages, sea_packages, jungle_packages, desert_packages,
                  plains_packages, snow_packages]


NOTE = ("Scenery of the levels, written by tools/sceneryart/sceneryart.py. Sizes are world units; the pivot is the "
        "fraction of the picture from its bottom left that sits on the object's position. Packages: ten per terrain, "
        "placed at world y = 0 with their base line on the road 3.8 units lower (terrain 3: the sea's surface lies "
        "1.2 units over the base line).")


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def rounded(v):
    return round(v, 4)


def main():
    packages = []
    for t, make in enumerate(THEME_PACKAGES):
        for k, draw in enumerate(make()):
            p = draw(random.Random(8000 + 10 * t + k))
            x0, y0, x1, y1 = p.extent
            margin = 0.05
            if x0 < margin or x1 > p.w - margin or y1 > p.h - p.below - margin:
                raise SystemExit("t%d_p%d (%s) runs past its canvas: x %.2f..%.2f of %.2f, top %.2f of %.2f" % (
                    t, k, draw.__name__, x0, x1, p.w, y1, p.h - p.below))
            name = "t%d_p%d.svg" % (t, k)
            text = hazed(p.svg(), THEMES[t][0])
            if t == 3:
                defs, body = sea_front(p)
                text = text.replace("</svg>", body + "</svg>")
                text = text.replace(">\n", ">\n<defs>\n" + defs + "</defs>\n", 1)
            write(name, text)
            packages.append({"terrain": t, "index": k, "file": "scenery/" + name, "size": [float(p.w), float(p.h)],
                             "pivot": [0.5, rounded((p.below + ROAD_BELOW_PIVOT) / p.h)]})
    os.makedirs(os.path.dirname(LISTING), exist_ok=True)
    with open(LISTING, "w") as out:
        out.write("{\n  \"note\": %s,\n  \"packages\": [\n" % json.dumps(NOTE))
        out.write(",\n".join("    " + json.dumps(e) for e in packages))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
