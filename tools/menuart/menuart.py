#!/usr/bin/env python3
"""Art of the menu scene: backdrop, helipad, hangar, level strip, panel pictures, logo.

Writes every picture under data/art/menu/. Run from anywhere:
python3 tools/menuart/menuart.py

Sizes are canvas units of a 720-high screen, so the menu shows each picture at
its document size. The rasteriser knows no text, clipping or filters, so letters
are thick strokes along a skeleton and every shadow is a darker copy of the shape.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "art", "menu")
SEED = 4127

INK = "#1d2b3a"        # the outline colour of the whole interface
GOLD = "#ffb627"
GOLD_LIGHT = "#ffd23f"
GOLD_DEEP = "#e08a00"
BLUE = "#3fa7d6"
BLUE_LIGHT = "#8fd3f2"
BLUE_DEEP = "#2670a8"
RED = "#e8503a"
RED_DEEP = "#b02e22"
GREEN = "#5cc44b"
WHITE = "#ffffff"
DROP = 5               # how far the dark copy under a shape shows below it
LINE = 5               # outline width of interface pictures


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def document(width, height, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        width, height, width, height)
    if defs:
        head += "<defs>\n" + defs + "</defs>\n"
    return head + body + "</svg>\n"


def attrs(fill=None, stroke=None, width=None, extra=""):
    s = ' fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width or LINE))
    return s + extra


def path(d, fill=None, stroke=None, width=None, extra=""):
    return '<path d="%s"%s/>\n' % (d, attrs(fill, stroke, width, extra))


def rect(x, y, w, h, r, fill=None, stroke=None, width=None, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>\n' % (
        f(x), f(y), f(w), f(h), f(r), attrs(fill, stroke, width, extra))


def circle(cx, cy, r, fill=None, stroke=None, width=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s"%s/>\n' % (f(cx), f(cy), f(r), attrs(fill, stroke, width, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>\n' % (
        f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, width, extra))


def vgrad(gid, stops, y0, y1, x0=0, x1=0):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>\n' % (
        gid, f(x0), f(y0), f(x1), f(y1), s)


def rgrad(gid, stops, cx, cy, r):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>\n' % (
        gid, f(cx), f(cy), f(r), s)


def arc_points(cx, cy, r, a0, a1, steps=24):
    """Points of an arc, angles in degrees counter-clockwise as seen (y grows downwards)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return out


def star_points(cx, cy, outer, inner, turn=0.0):
    out = []
    for i in range(10):
        a = math.radians(90 + turn + i * 36)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return out


# --- shared pieces ------------------------------------------------------------------------

def plate(x, y, w, h, r, fill, drop=DROP, line=LINE, ink=INK):
    """The interface's raised plate: a dark copy below, the face with an outline on top."""
    return rect(x, y + drop, w, h, r, ink) + rect(x, y, w, h, r, fill, ink, line)


def star(cx, cy, outer, fill=GOLD_LIGHT, rim=GOLD_DEEP, ink=INK, line=LINE, drop=DROP, shine=True):
    """A gold star with an outline, a darker lower half and a glint."""
    p = star_points(cx, cy, outer, outer * 0.48)
    s = path(poly_d([(x, y + drop) for x, y in p]), ink, ink, line)
    s += path(poly_d(p), fill, ink, line)
    # the lower half in the deeper gold gives it body without a gradient per star
    lower = [p[i] for i in (3, 4, 5, 6, 7)] + [(cx, cy)]
    s += path(poly_d(lower), rim, extra=' fill-opacity="0.45"')
    if shine:
        s += path(poly_d([(cx - outer * 0.28, cy - outer * 0.18), (cx - outer * 0.05, cy - outer * 0.62)], False),
                  None, WHITE, outer * 0.13, ' stroke-opacity="0.8"')
    return s


def coin(cx, cy, r, ink=INK, line=None):
    """A coin seen from the front, the style of the interface's gold coin."""
    line = line or max(2.5, r * 0.16)
    s = circle(cx, cy + r * 0.14, r, ink)
    s += circle(cx, cy, r, GOLD, ink, line)
    s += circle(cx, cy, r * 0.62, GOLD_LIGHT, GOLD_DEEP, line * 0.6)
    s += path(poly_d(star_points(cx, cy, r * 0.38, r * 0.17)), GOLD, GOLD_DEEP, line * 0.35)
    s += path(poly_d(arc_points(cx, cy, r * 0.78, 110, 165, 8), False), None, "#fff3c4", line * 0.8)
    return s


def coin_side(cx, cy, rx, ink=INK):
    """A coin lying flat, seen from the side, for stacks."""
    ry = rx * 0.38
    t = rx * 0.28
    s = rect(cx - rx, cy - ry, 2 * rx, ry * 2 + t, ry, GOLD_DEEP, ink, 3)
    s += ellipse(cx, cy, rx, ry, GOLD_LIGHT, ink, 3)
    s += ellipse(cx, cy, rx * 0.6, ry * 0.55, None, GOLD_DEEP, 2)
    return s


def coin_stack(cx, bottom, rx, count):
    ry = rx * 0.38
    t = rx * 0.28
    return "".join(coin_side(cx, bottom - ry - t - i * t * 1.05, rx) for i in range(count))


def sparkle(cx, cy, r, colour=WHITE):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.15), f(cy - r * 0.15), f(cx + r), f(cy),
        f(cx + r * 0.15), f(cy + r * 0.15), f(cx), f(cy + r),
        f(cx - r * 0.15), f(cy + r * 0.15), f(cx - r), f(cy),
        f(cx - r * 0.15), f(cy - r * 0.15), f(cx), f(cy - r))
    return path(d, colour)


def icon_disc(cx, cy, r, fill, light):
    """Round badge behind a panel picture: the look of the interface's round button."""
    s = circle(cx, cy + DROP, r, INK)
    s += circle(cx, cy, r, fill, INK, LINE)
    s += path(poly_d(arc_points(cx, cy, r * 0.78, 100, 160, 10), False), None, light, r * 0.12)
    return s


def open_chest(x, y, w, h):
    """A wooden treasure chest with its lid thrown back; (x, y) is the top-left of its box."""
    s = rect(x, y + DROP, w, h, 10, INK)
    s += rect(x, y, w, h, 10, "#b86b32", INK, LINE)
    for i in range(1, 3):
        yy = y + h * i / 3
        s += path("M%s %s L%s %s" % (f(x + 6), f(yy), f(x + w - 6), f(yy)), None, "#8a4a20", 3)
    s += rect(x + w * 0.12, y, w * 0.1, h, 3, GOLD, INK, 3)
    s += rect(x + w * 0.78, y, w * 0.1, h, 3, GOLD, INK, 3)
    s += rect(x + w / 2 - 11, y + 6, 22, 26, 5, GOLD_LIGHT, INK, 3)
    s += circle(x + w / 2, y + 16, 3.5, INK)
    lid_h = h * 0.45
    # the lid's dark inside shows above the box
    s += path("M%s %s L%s %s L%s %s L%s %s Z" % (
        f(x + 4), f(y), f(x + 14), f(y - lid_h * 1.2), f(x + w - 14), f(y - lid_h * 1.2), f(x + w - 4), f(y)),
        "#6e3a16", INK, LINE)
    s += path("M%s %s L%s %s" % (f(x + 16), f(y - lid_h * 0.6), f(x + w - 16), f(y - lid_h * 0.6)), None, "#8a4a20", 3)
    return s


# --- the backdrop --------------------------------------------------------------------------

LAND_W, LAND_H = 2560, 720
PAD_GROUND = 640          # the foreground's flat top where the pad stands
PAD_FLAT = (1000, 1560)   # x range of that flat ground, centred on the backdrop
SEA_FROM = 1720           # the coast: left of it land, right of it the sea
HORIZON = 404


class Ridge:
    """A height line y(x) as a sum of sines."""

    def __init__(self, rng, base, amps):
        self.base = base
        self.terms = [(a, k, rng.uniform(0, 2 * math.pi)) for k, a in amps]

    def __call__(self, x):
        return self.base + sum(a * math.sin(2 * math.pi * k * x / LAND_W + p) for a, k, p in self.terms)


def band(height, fill, stroke, width, x0=-20, x1=LAND_W + 20, step=10):
    d = "M%s %s" % (f(x0), f(height(x0)))
    x = x0
    while x < x1:
        x = min(x + step, x1)
        d += " L%s %s" % (f(x), f(height(x)))
    d += " L%s %s L%s %s Z" % (f(x1), f(LAND_H + 20), f(x0), f(LAND_H + 20))
    return path(d, fill, stroke, width)


def round_tree(x, base, size, crown, dark, ink, line):
    trunk_w = size * 0.16
    s = rect(x - trunk_w / 2, base - size * 0.5, trunk_w, size * 0.5, trunk_w * 0.3, "#7a4a2a", ink, line * 0.7)
    cy = base - size * 0.78
    s += circle(x, cy, size * 0.42, crown, ink, line)
    s += circle(x + size * 0.12, cy + size * 0.1, size * 0.26, dark, extra=' fill-opacity="0.55"')
    s += circle(x - size * 0.14, cy - size * 0.14, size * 0.11, WHITE, extra=' fill-opacity="0.3"')
    return s


def pine(x, base, size, crown, ink, line):
    s = rect(x - size * 0.06, base - size * 0.25, size * 0.12, size * 0.25, 2, "#6b3f22", ink, line * 0.7)
    for i in range(3):
        w = size * (0.42 - i * 0.09)
        top = base - size * (0.55 + i * 0.22)
        bot = base - size * (0.18 + i * 0.22)
        s += path(poly_d([(x - w, bot), (x, top), (x + w, bot)]), crown, ink, line)
    return s


def house(x, base, w, h, wall, roof, ink, line):
    s = rect(x, base - h, w, h, 1, wall, ink, line)
    s += path(poly_d([(x - w * 0.12, base - h), (x + w / 2, base - h - w * 0.55), (x + w * 1.12, base - h)]),
              roof, ink, line)
    s += rect(x + w * 0.3, base - h * 0.62, w * 0.4, h * 0.32, 1, "#ffe9a8")
    return s


def church(x, base, ink, line):
    s = house(x, base, 34, 22, "#f4ead8", "#9a5a4a", ink, line)
    s += rect(x + 38, base - 44, 14, 44, 1, "#f4ead8", ink, line)
    s += path(poly_d([(x + 36, base - 44), (x + 45, base - 62), (x + 54, base - 44)]), "#5a6f8a", ink, line)
    return s


def town(rng, x0, ground):
    """A cluster of small houses on a far hill; ground(x) is that hill's top."""
    ink, line = "#5b6f7e", 1.6
    walls = ["#fdf3e1", "#f7e3c4", "#e9eef2", "#fbe2d0"]
    roofs = ["#d9674c", "#c4513e", "#e3894c", "#b8574a"]
    s = ""
    x = x0
    for i in range(9):
        w = rng.uniform(18, 30)
        h = rng.uniform(12, 20)
        if i == 4:
            s += church(x, ground(x + 26) + 4, ink, line)
            x += 64
            continue
        s += house(x, ground(x + w / 2) + 4, w, h, rng.choice(walls), rng.choice(roofs), ink, line)
        x += w + rng.uniform(4, 12)
    return s


def turbine(x, base, height, turn):
    """A distant wind turbine: a slim mast and three blades."""
    ink = "#6f8894"
    hub = (x, base - height)
    s = path(poly_d([(x - 3, base), (x - 1.5, hub[1]), (x + 1.5, hub[1]), (x + 3, base)]), "#f4f7f9", ink, 1.4)
    for k in range(3):
        a = math.radians(turn + k * 120)
        tip = (hub[0] + height * 0.5 * math.cos(a), hub[1] - height * 0.5 * math.sin(a))
        side = (hub[0] + 4 * math.cos(a + 1.2), hub[1] - 4 * math.sin(a + 1.2))
        s += path(poly_d([hub, side, tip]), "#f4f7f9", ink, 1.4)
    return s + circle(hub[0], hub[1], 2.6, "#f4f7f9", ink, 1.4)


def fence(x0, x1, ground):
    """A wooden fence along a line of ground."""
    ink, wood = INK, "#c98a4e"
    s = ""
    for rail in (14, 28):
        d = poly_d([(x, ground(x) - rail) for x in range(int(x0), int(x1) + 1, 10)], False)
        s += path(d, None, ink, 8) + path(d, None, wood, 4)
    for x in range(int(x0), int(x1) + 1, 34):
        s += rect(x - 4, ground(x) - 38, 8, 40, 2, wood, ink, 2.5)
    return s


def farm(x, base):
    ink, line = "#3c4f3a", 2.5
    s = ""
    # striped fields in front of the barn, drawn as slanted rows
    for i in range(6):
        colour = "#e8c55a" if i % 2 == 0 else "#9fcf5a"
        s += path(poly_d([(x - 150 + i * 36, base + 26), (x - 114 + i * 36, base + 26),
                          (x - 90 + i * 32, base + 4), (x - 122 + i * 32, base + 4)]), colour, ink, 1.5)
    s += rect(x + 70, base - 70, 26, 74, 12, "#d7dde3", ink, line)
    s += path("M%s %s A13 13 0 0 1 %s %s Z" % (f(x + 70), f(base - 62), f(x + 96), f(base - 62)), "#8a9aa8", ink, line)
    s += rect(x, base - 44, 64, 48, 2, "#d2473a", ink, line)
    s += path(poly_d([(x - 6, base - 42), (x + 32, base - 70), (x + 70, base - 42)]), "#8b3a30", ink, line)
    s += rect(x + 22, base - 22, 20, 26, 1, WHITE, ink, 2)
    s += path("M%s %s L%s %s M%s %s L%s %s" % (f(x + 22), f(base - 22), f(x + 42), f(base + 4),
                                                   f(x + 42), f(base - 22), f(x + 22), f(base + 4)), None, "#d2473a", 3)
    return s


def road_centre():
    """The road's centre line as (x, y, half width) from the foreground back to the town."""
    knots = [(1660, 740, 72), (1670, 640, 56), (1770, 575, 38), (1620, 528, 25), (1410, 498, 16),
             (1250, 474, 10), (1130, 450, 6), (1040, 428, 3)]
    out = []
    for i in range(len(knots) - 1):
        (x0, y0, w0), (x1, y1, w1) = knots[i], knots[i + 1]
        px, py = knots[i - 1][:2] if i > 0 else (x0, y0 + 40)
        nx, ny = knots[i + 2][:2] if i + 2 < len(knots) else (x1 - 40, y1 - 10)
        for s in range(12):
            t = s / 12
            # Catmull-Rom through the knots keeps the bends smooth
            tt, ttt = t * t, t * t * t
            x = 0.5 * ((2 * x0) + (-px + x1) * t + (2 * px - 5 * x0 + 4 * x1 - nx) * tt + (-px + 3 * x0 - 3 * x1 + nx) * ttt)
            y = 0.5 * ((2 * y0) + (-py + y1) * t + (2 * py - 5 * y0 + 4 * y1 - ny) * tt + (-py + 3 * y0 - 3 * y1 + ny) * ttt)
            out.append((x, y, w0 + (w1 - w0) * t))
    out.append(knots[-1])
    return out


def road():
    c = road_centre()
    left, right = [], []
    for i, (x, y, w) in enumerate(c):
        ax, ay = c[max(i - 1, 0)][:2]
        bx, by = c[min(i + 1, len(c) - 1)][:2]
        dx, dy = bx - ax, by - ay
        n = math.hypot(dx, dy) or 1.0
        # a road seen from above a slope: wide sideways, flattened along the view
        nx, ny = -dy / n, dx / n * 0.45
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    outline = left + right[::-1]
    s = path(poly_d(outline), "#d9c9a0", "#6b5a3e", 4)
    # the asphalt inside the verge, then the dashes in the middle, thinner with distance
    asphalt = [(x + (lx - x) * 0.78, y + (ly - y) * 0.78) for (x, y, _), (lx, ly) in zip(c, left)]
    asphalt += [(x + (rx - x) * 0.78, y + (ry - y) * 0.78) for (x, y, _), (rx, ry) in zip(c[::-1], right[::-1])]
    s += path(poly_d(asphalt), "#6f7782")
    for i in range(0, len(c) - 2, 3):
        (x0, y0, w0), (x1, y1, _) = c[i], c[i + 1]
        s += path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), None, "#fff2c0", max(1.0, w0 * 0.08))
    return s


def landscape():
    rng = random.Random(SEED)
    defs = vgrad("sea", [(0, "#7fd0ee"), (1, "#2f8fc9")], HORIZON, LAND_H)
    defs += vgrad("farhill", [(0, "#b9dcc8"), (1, "#9cc9b4")], 350, 470)
    defs += vgrad("midhill", [(0, "#8fd36a"), (1, "#6bbd4e")], 420, 620)
    defs += vgrad("near", [(0, "#6cc44e"), (1, "#4a9e3a")], 560, LAND_H)
    body = ""

    def far(x):
        coast = max(0.0, x - (SEA_FROM - 160)) * 0.4
        return 380 + 18 * math.sin(x / 260.0 + 0.6) + 10 * math.sin(x / 97.0) + coast

    body += band(far, "url(#farhill)", "#7fa99a", 2)
    # the sea from where the far hills dip under the horizon; its shore runs
    # down to the left behind the nearer land
    shore = next(x for x in range(SEA_FROM - 200, LAND_W) if far(x) >= HORIZON)
    body += path(poly_d([(shore, HORIZON), (LAND_W + 20, HORIZON), (LAND_W + 20, LAND_H + 20),
                         (shore - 260, LAND_H + 20)]), "url(#sea)")
    for i in range(14):
        wx = SEA_FROM + 60 + rng.uniform(0, LAND_W - SEA_FROM - 80)
        wy = HORIZON + 20 + i * 20 + rng.uniform(-6, 6)
        ww = 14 + (wy - HORIZON) * 0.25
        body += path("M%s %s q%s %s %s 0" % (f(wx), f(wy), f(ww / 2), f(-ww * 0.25), f(ww)), None, WHITE,
                     1.5 + (wy - HORIZON) * 0.01, ' stroke-opacity="0.6"')
    # a small boat far out
    bx, by = 2280, HORIZON + 26
    body += path(poly_d([(bx - 26, by), (bx + 26, by), (bx + 18, by + 9), (bx - 18, by + 9)]), WHITE, "#4a6a80", 1.6)
    body += path(poly_d([(bx - 2, by - 2), (bx - 2, by - 34), (bx + 18, by - 4)]), "#f7f1e0", "#4a6a80", 1.6)

    body += town(rng, 870, far)
    for x, turn in ((1470, 20), (1540, 75), (1600, 50)):
        body += turbine(x, far(x) + 6, 54, turn)
    for i in range(26):
        tx = rng.uniform(40, SEA_FROM - 200)
        if 860 < tx < 1160 or 1440 < tx < 1630:
            continue   # the town and the turbines
        body += round_tree(tx, far(tx) + 8, rng.uniform(14, 20), "#7fb98f", "#5f9a72", "#5b7f6e", 1.2)

    mid = Ridge(rng, 470, [(2, 14), (5, 9), (9, 4)])

    def midline(x):
        coast = max(0.0, x - (SEA_FROM - 40)) * 0.55
        return mid(x) + coast

    body += band(midline, "url(#midhill)", "#4f8f3c", 3, x1=SEA_FROM + 180)
    # sand where the land meets the sea
    beach = [(SEA_FROM - 60 + i * 10, midline(SEA_FROM - 60 + i * 10) - 2) for i in range(26)]
    # the sand narrows to nothing inland, so the strip ends in a point on the grass
    body += path(poly_d(beach + [(beach[-1][0] + 30, LAND_H + 20), (SEA_FROM + 80, LAND_H + 20)]), "#f1dc9a",
                 "#c9a85a", 2.5)
    body += farm(640, midline(640) + 22)
    # a lighthouse on the point, far side of the bay
    lx, ly = SEA_FROM + 120, midline(SEA_FROM + 120) - 4
    body += path(poly_d([(lx - 12, ly), (lx - 8, ly - 64), (lx + 8, ly - 64), (lx + 12, ly)]), WHITE, INK, 2.5)
    body += path(poly_d([(lx - 10, ly - 22), (lx - 9, ly - 40), (lx + 9, ly - 40), (lx + 10, ly - 22)]), RED)
    body += rect(lx - 10, ly - 78, 20, 14, 3, "#ffe27a", INK, 2.5)
    body += path(poly_d([(lx - 12, ly - 78), (lx, ly - 90), (lx + 12, ly - 78)]), RED_DEEP, INK, 2.5)

    for i in range(30):
        tx = rng.uniform(30, SEA_FROM - 80)
        if 980 < tx < 1820:
            continue   # the road's bends
        if 560 < tx < 820:
            continue   # the farm
        size = rng.uniform(30, 44)
        if rng.random() < 0.4:
            body += pine(tx, midline(tx) + 10, size * 1.3, "#3f9a4a", "#2f5a34", 2.2)
        else:
            body += round_tree(tx, midline(tx) + 10, size, "#5fb84a", "#3f8f36", "#2f5a34", 2.2)

    # the foreground: a near bank, flat where the pad stands, rising a little at the sides
    def near(x):
        lo, hi = PAD_FLAT
        if lo <= x <= hi:
            return PAD_GROUND
        edge = lo - x if x < lo else x - hi
        rise = min(edge, 260.0) / 260.0
        lift = 40 * (3 * rise * rise - 2 * rise * rise * rise)
        return PAD_GROUND - lift + 12 * math.sin(x / 130.0) * rise

    body += band(near, "url(#near)", INK, 5, step=8)
    # the road runs over the near bank down to the bottom edge
    body += road()
    body += fence(640, 960, near) + fence(1800, 1960, near)
    for x, size, kind in [(240, 96, 0), (380, 70, 1), (820, 84, 0), (930, 62, 1), (2000, 88, 0), (2140, 66, 1),
                          (2430, 92, 0)]:
        if kind:
            body += pine(x, near(x) + 6, size * 1.4, "#2f8f40", INK, 4)
        else:
            body += round_tree(x, near(x) + 6, size, "#4fae3e", "#2f7f2c", INK, 4)
    for i in range(40):
        gx = rng.uniform(0, LAND_W)
        if PAD_FLAT[0] - 20 < gx < PAD_FLAT[1] + 20:
            continue
        gy = near(gx) + rng.uniform(14, 60)
        body += path("M%s %s l4 -10 l3 10 l4 -8 l2 8" % (f(gx), f(gy)), None, "#3b8f32", 2.5)
        if i % 3 == 0:
            petals = rng.choice(["#ffffff", "#ffd23f", "#ff8aa0"])
            body += circle(gx + 20, gy - 4, 4.5, petals, INK, 1.5) + circle(gx + 20, gy - 4, 1.6, GOLD_DEEP)
    return document(LAND_W, LAND_H, body, defs)


# --- helipad and hangar -----------------------------------------------------------------------

PAD_W, PAD_H = 420, 120
PAD_STAND = 34            # the deck's middle line, where the skids go


def pad():
    defs = vgrad("deck", [(0, "#8a96a3"), (1, "#5d6976")], 18, 50)
    defs += vgrad("base", [(0, "#c9d2db"), (1, "#9aa6b2")], 56, 112)
    body = ""
    # the low platform: a block with stairs-free sides and a hazard edge
    body += rect(30, 56 + DROP, 360, 56, 12, INK)
    body += rect(30, 56, 360, 56, 12, "url(#base)", INK, LINE)
    for i in range(5):
        x = 54 + i * 68
        body += rect(x, 72, 40, 24, 5, "#7d8995", INK, 3)
        body += rect(x + 5, 76, 30, 7, 3, "#b9c4cf")
    # the deck seen from a little above: a flattened rounded face with a rim
    body += ellipse(210, PAD_STAND + 8, 200, 28, INK)
    body += ellipse(210, PAD_STAND, 200, 28, "url(#deck)", INK, LINE)
    body += ellipse(210, PAD_STAND, 176, 22, None, "#ffd23f", 5, ' stroke-dasharray="26 16"')
    # the painted H, squashed by the same view
    h = ("M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s" %
         (f(180), f(PAD_STAND - 12), f(172), f(PAD_STAND + 12), f(240), f(PAD_STAND - 12), f(248), f(PAD_STAND + 12),
          f(177), f(PAD_STAND), f(243), f(PAD_STAND)))
    body += path(h, None, WHITE, 8)
    # landing lights along the front
    for x in (60, 135, 285, 360):
        ring_y = PAD_STAND + 22 * math.sqrt(1 - ((x - 210) / 176) ** 2)
        body += circle(x, ring_y, 5, "#9bf06a", INK, 2.5)
    return document(PAD_W, PAD_H, body, defs)


HANGAR_W, HANGAR_H = 520, 360


def hangar():
    defs = vgrad("roof", [(0, "#e8edf2"), (1, "#b4c0cc")], 30, 200)
    defs += vgrad("inside", [(0, "#2a3644"), (1, "#46566a")], 140, 340)
    defs += rgrad("lamp", [(0, "#fff3c0"), (1, "#46566a")], 260, 170, 150)
    floor = 344
    body = ""
    # the curved roof of a round-topped hangar
    roof = "M30 %s L30 190 Q30 40 260 34 Q490 40 490 190 L490 %s Z" % (f(floor), f(floor))
    body += path(roof.replace("M30", "M30", 1), INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path(roof, "url(#roof)", INK, LINE)
    for i in range(1, 8):
        x = 30 + i * 57.5
        top = 190 - 150 * (1 - ((x - 260) / 230) ** 2)
        body += path("M%s %s L%s %s" % (f(x), f(top + 6), f(x), f(floor - 4)), None, "#9eabb8", 3)
    # the open doorway with the lit inside
    body += rect(120, 140, 280, floor - 140, 8, "url(#lamp)", INK, LINE)
    body += rect(140, 300, 240, floor - 300, 0, "#566779")
    body += path("M140 %s L380 %s" % (f(floor - 22), f(floor - 22)), None, "#ffd23f", 4, ' stroke-dasharray="18 12"')
    body += path("M180 158 L340 158", None, "#fff3c0", 6)
    for x in (180, 260, 340):
        body += path("M%s 142 L%s 158" % (f(x), f(x)), None, "#8a9aa8", 2)
    # the doors slid open to both sides, panels with rivets
    for x in (64, 402):
        body += rect(x, 150, 54, floor - 150, 4, "#d1473a", INK, LINE)
        for y in range(170, floor - 10, 44):
            body += path("M%s %s L%s %s" % (f(x + 6), f(y), f(x + 48), f(y + 34)), None, "#a8362c", 4)
    body += rect(120, 120, 280, 22, 6, "#ffb627", INK, 4)
    for i in range(10):
        body += path("M%s 122 l14 18" % f(128 + i * 27), None, INK, 6)
    body += rect(225, 70, 70, 36, 8, BLUE, INK, 4)
    body += path("M244 78 L244 98 M276 78 L276 98 M244 88 L276 88", None, WHITE, 6)
    # a windsock on a pole beside the hangar
    body += path("M502 %s L502 96" % f(floor), None, INK, 7)
    body += path("M502 %s L502 96" % f(floor), None, "#c9d2db", 3)
    # the wind blows towards the hangar: the sock streams out to the left over the roof
    body += path("M500 98 L500 122 L462 116 L462 106 Z", WHITE, INK, 3)
    body += path("M500 100 L488 101 L488 120 L500 120 Z", RED)
    body += path("M476 104 L468 105 L468 117 L476 118 Z", RED)
    body += path("M500 98 L500 122 L462 116 L462 106 Z", None, INK, 3)
    body += rect(30, floor - 4, 460, 12, 4, "#8a96a3", INK, 4)
    return document(HANGAR_W, HANGAR_H, body, defs)


# --- the level strip ---------------------------------------------------------------------------

TILE_W, TILE_H = 150, 170
STAR_SLOTS = [(38, 128), (75, 122), (112, 128)]   # centres of stars 1..3 on a tile
NUMBER_AREA = (20, 16, 110, 80)                    # x, y, w, h of the level number's plate


def tile(face_top, face_bottom, rim, rim_width, glow, locked):
    gid = "face"
    defs = vgrad(gid, [(0, face_top), (1, face_bottom)], 6, 160)
    x, y, w, h = NUMBER_AREA
    if glow:
        defs += rgrad("glow", [(0, glow), (1, face_top)], x + w / 2, y + h / 2, w * 0.62)
    body = rect(6, 10, 138, 154, 28, INK)
    body += rect(6, 6, 138, 154, 28, "url(#%s)" % gid, INK, LINE)
    if rim:
        body += rect(12, 12, 126, 142, 23, None, rim, rim_width)
        body += rect(12 - rim_width / 2 - 1, 12 - rim_width / 2 - 1, 126 + rim_width + 2, 142 + rim_width + 2, 25,
                     None, INK, 2)
    # a glint along the top keeps even the locked face looking like a button
    body += path("M30 16 L120 16", None, WHITE, 5, ' stroke-opacity="0.45"')
    if glow:
        body += rect(x, y, w, h, 20, "url(#glow)", INK, 3, ' stroke-opacity="0.35"')
    else:
        body += rect(x, y, w, h, 20, "#56606c", INK, 3)
        body += padlock_shape(x + w / 2, y + h / 2 + 2, 0.9)
    for cx, cy in STAR_SLOTS:
        p = star_points(cx, cy, 15, 7)
        body += path(poly_d(p), INK if not locked else "#4b5560", extra=' fill-opacity="0.35"')
    return document(TILE_W, TILE_H, body, defs)


def padlock_shape(cx, cy, scale):
    """The padlock drawn around its body's centre; at scale 1 it fills 60 x 70."""
    def sx(v):
        return cx + v * scale

    def sy(v):
        return cy + v * scale

    shackle = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
        f(sx(-13)), f(sy(-4)), f(sx(-13)), f(sy(-12)), f(13 * scale), f(13 * scale), f(sx(13)), f(sy(-12)),
        f(sx(13)), f(sy(-4)))
    s = path(shackle, None, INK, 16 * scale)
    s += path(shackle, None, "#c9d2db", 8 * scale)
    s += rect(sx(-25), sy(-4) + 4 * scale, 50 * scale, 32 * scale, 9 * scale, INK)
    s += rect(sx(-25), sy(-4), 50 * scale, 32 * scale, 9 * scale, GOLD, INK, 4.5 * scale)
    s += rect(sx(-20), sy(0), 40 * scale, 8 * scale, 4 * scale, GOLD_LIGHT)
    s += circle(sx(0), sy(11), 5 * scale, INK)
    s += path("M%s %s L%s %s" % (f(sx(0)), f(sy(11)), f(sx(0)), f(sy(21))), None, INK, 5 * scale)
    return s


def padlock():
    return document(60, 70, padlock_shape(30, 36, 1.0))


def star_small(filled):
    if filled:
        return document(40, 40, star(20, 20, 17, line=3.5, drop=2.5))
    p = star_points(20, 20, 17, 8.2)
    body = path(poly_d(p), "#4b5b6e", INK, 3.5)
    body += path(poly_d(star_points(20, 21.5, 10, 4.8)), "#34414f")
    return document(40, 40, body)


# Both back plates keep their rounded corners and rims within 64 units of each
# edge; everything between is flat colour, so a 9-slice with that border
# stretches them to any size.


def back_plate(w, h, radius, face, pane, pane_edge, top_light, bottom_shade):
    """A rounded plate for a 9-slice: a rimmed face, an inset pane and light bands along top and bottom."""
    body = rect(6, 12, w - 12, h - 18, radius, INK)
    body += rect(6, 6, w - 12, h - 18, radius, face, INK, LINE + 1)
    body += rect(18, 18, w - 36, h - 42, radius - 10, pane)
    if pane_edge:
        body += rect(18, 18, w - 36, h - 42, radius - 10, None, pane_edge, 4)
    body += rect(28, 28, w - 56, 10, 5, top_light)
    if bottom_shade:
        body += rect(28, h - 44, w - 56, 8, 4, bottom_shade)
    return document(w, h, body)


def strip_back():
    return back_plate(600, 220, 50, "#2d5f8a", "#244e74", None, "#4d84b3", "#1e4263")


def progress_badge():
    w, h = 320, 80
    body = ""
    # tails folded behind the ribbon at both ends
    for side in (1, -1):
        cx = 160 + side * 128
        tail = [(cx - side * 18, 22), (cx + side * 26, 22), (cx + side * 14, 44), (cx + side * 26, 66), (cx - side * 18, 66)]
        body += path(poly_d(tail), RED_DEEP, INK, LINE)
        body += path(poly_d([(cx - side * 18, 66), (cx - side * 6, 74), (cx - side * 6, 60)]), "#7a1e16", INK, 3)
    body += path("M40 14 L280 14 L280 62 L40 62 Z", INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path("M40 14 L280 14 L280 62 L40 62 Z", RED, INK, LINE)
    body += path("M46 22 L274 22", None, "#ff8a6e", 5)
    body += path("M44 54 L276 54", None, "#ffd23f", 3, ' stroke-dasharray="10 8"')
    return document(w, h, body)


# --- panel pictures ------------------------------------------------------------------------------

def reward(day):
    w, h = 200, 160
    body = ellipse(100, 144, 86, 10, INK, extra=' fill-opacity="0.25"')
    if day == 1:
        body += coin_stack(76, 146, 30, 4)
        body += coin(128, 112, 30)
        body += sparkle(160, 50, 11)
    elif day == 2:
        body += coin_stack(50, 146, 24, 4)
        body += coin_stack(150, 146, 24, 5)
        body += coin_stack(100, 148, 26, 6)
        body += coin(70, 112, 22)
        body += coin(130, 108, 22)
        body += sparkle(38, 40, 9) + sparkle(166, 30, 11)
    else:
        body += coin_stack(26, 148, 18, 3)
        body += open_chest(44, 84, 112, 60)
        # the heap of coins spilling over the box's rim
        for cx, cy, r in [(66, 78, 16), (134, 78, 16), (86, 66, 17), (114, 64, 17), (100, 52, 18)]:
            body += coin(cx, cy, r)
        body += coin_stack(174, 148, 18, 4)
        body += sparkle(30, 34, 10) + sparkle(172, 26, 12) + sparkle(150, 48, 7)
    return document(w, h, body)


def rate_stars():
    w, h = 400, 90
    body = ""
    for i in range(5):
        body += star(44 + i * 78, 44, 36, line=LINE)
    return document(w, h, body)


def consent():
    body = ""
    shield = "M70 12 Q96 28 122 26 Q124 86 70 128 Q16 86 18 26 Q44 28 70 12 Z"
    body += path(shield, INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path(shield, BLUE, INK, LINE)
    body += path("M70 24 Q90 36 110 36 Q110 82 70 114 Z", BLUE_DEEP, extra=' fill-opacity="0.5"')
    body += path("M44 70 L62 88 L98 50", None, INK, 22)
    body += path("M44 70 L62 88 L98 50", None, WHITE, 12)
    return document(140, 140, body)


def ads_choice():
    body = ""
    horn = "M30 58 L82 30 L82 110 L30 86 Z"
    body += path("M44 86 L52 120 L70 120 L64 92", "#c9d2db", INK, LINE)
    body += path(horn, INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path(horn, RED, INK, LINE)
    body += rect(14, 54, 22, 36, 6, "#f4f6f8", INK, LINE)
    body += ellipse(86, 70, 14, 42, GOLD, INK, LINE)
    body += ellipse(88, 70, 6, 20, GOLD_DEEP)
    for r in (16, 30):
        body += path(poly_d(arc_points(96, 70, r + 10, -35, 35, 10), False), None, INK, 6)
    return document(140, 140, body)


def more_gold():
    w, h = 220, 180
    body = ""
    # rays of light behind the burst
    for i in range(9):
        a = math.radians(30 + i * 15)
        d = poly_d([(110, 110), (110 + 96 * math.cos(a - 0.07), 110 - 96 * math.sin(a - 0.07)),
                    (110 + 96 * math.cos(a + 0.07), 110 - 96 * math.sin(a + 0.07))])
        body += path(d, "#fff1b0", extra=' fill-opacity="0.7"')
    body += open_chest(50, 108, 120, 56)
    for cx, cy, r in [(70, 100, 15), (150, 100, 15), (110, 92, 17), (88, 62, 14), (134, 56, 15), (110, 34, 14),
                      (60, 40, 11), (166, 30, 12), (40, 76, 10), (182, 74, 10)]:
        body += coin(cx, cy, r)
    body += sparkle(196, 118, 9) + sparkle(24, 120, 8) + sparkle(110, 12, 8)
    return document(w, h, body)


def video():
    body = icon_disc(45, 42, 36, GREEN, "#a6e79a")
    tri = [(36, 24), (64, 42), (36, 60)]
    body += path(poly_d(tri), WHITE, INK, 4)
    return document(90, 90, body)


def like():
    body = icon_disc(45, 42, 36, BLUE, BLUE_LIGHT)
    # the sleeve, the fist and the raised thumb
    body += rect(18, 40, 14, 30, 4, BLUE_DEEP, INK, 3.5)
    body += path("M32 44 L44 40 L46 22 Q48 14 55 16 Q60 18 58 28 L55 38 L66 38 Q72 39 71 46 L68 66 Q66 70 60 70 L32 70 Z",
                 WHITE, INK, 3.5)
    for y in (48, 56, 63):
        body += path("M56 %s L70 %s" % (f(y), f(y)), None, INK, 2.5)
    return document(90, 90, body)


def exit_door():
    body = ""
    body += rect(26, 18, 62, 106, 6, INK, extra=' transform="translate(0 %d)"' % DROP)
    body += rect(26, 18, 62, 106, 6, "#3a4a5c", INK, LINE)
    # the door swung open towards the viewer
    door = "M26 18 L62 30 L62 132 L26 124 Z"
    body += path(door, "#c97a3c", INK, LINE)
    body += path("M32 40 L56 46 L56 70 L32 66 Z", "#b0642c", INK, 2.5)
    body += circle(55, 84, 4, GOLD, INK, 2.5)
    arrow = [(74, 62), (100, 62), (100, 46), (128, 72), (100, 98), (100, 82), (74, 82)]
    body += path(poly_d(arrow), INK, INK, LINE + 6)
    body += path(poly_d(arrow), GREEN, INK, 2)
    return document(140, 140, body)


def little_helicopter(cx, cy, scale, body_fill=RED, ink=INK):
    """A cartoon helicopter seen from the side, nose to the right, centred on its cabin."""
    def d(*points):
        return poly_d([(cx + x * scale, cy + y * scale) for x, y in points], False)

    def q(text):
        # a path written in the helicopter's own units: every number pair is a point
        nums = text.split()
        out = []
        i = 0
        while i < len(nums):
            if nums[i].isalpha():
                out.append(nums[i])
                i += 1
            else:
                out.append("%s %s" % (f(cx + float(nums[i]) * scale), f(cy + float(nums[i + 1]) * scale)))
                i += 2
        return " ".join(out)

    line = 4 * scale
    s = path(d((-20, -7), (-64, -5), (-64, 1), (-20, 7)), body_fill, ink, line)
    s += path(d((-58, -2), (-68, -20), (-60, -20), (-52, -3)) + " Z", body_fill, ink, line)
    s += circle(cx - 62 * scale, cy - 4 * scale, 7 * scale, "#d7dde3", ink, line * 0.8)
    s += path(d((-10, 17), (-13, 27)) + " " + d((18, 17), (21, 27)), None, ink, line)
    s += path(d((-26, 27), (30, 27)) + " " + q("Q 38 27 40 21"), None, ink, line * 1.1)
    s += path(q("M -26 4 Q -28 -20 0 -22 L 8 -22 Q 34 -20 36 2 Q 36 18 20 18 L -12 18 Q -26 18 -26 4 Z"),
              body_fill, ink, line)
    s += path(q("M 8 -16 Q 28 -14 30 0 L 8 0 Z"), "#bfeaff", ink, line * 0.8)
    s += path(q("M -18 -4 Q -16 -14 -4 -16"), None, WHITE, line * 0.9, ' stroke-opacity="0.6"')
    s += path(d((4, -22), (4, -30)), None, ink, line * 1.2)
    s += path(d((-46, -31), (54, -31)), None, ink, line * 1.6)
    return s


def about():
    body = ""
    body += circle(110, 114, 96, INK)
    body += circle(110, 108, 96, GOLD, INK, LINE)
    body += circle(110, 108, 80, "#2d5f8a", INK, 4)
    body += circle(110, 108, 80, None, GOLD_LIGHT, 3, ' stroke-dasharray="6 8"')
    # hills and sky inside the badge, kept within its inner ring
    body += path("M44 140 Q80 118 110 132 Q140 146 176 130 Q172 160 140 178 Q110 190 80 178 Q50 162 44 140 Z",
                 GREEN, INK, 3)
    body += little_helicopter(110, 92, 1.15)
    body += path("M116 118 L116 142", None, INK, 2.5)
    body += path("M116 142 q0 8 -7 8", None, INK, 3.5)
    body += rect(100, 150, 32, 22, 4, GOLD, INK, 3)
    for x, y in ((44, 60), (176, 60)):
        body += path(poly_d(star_points(x, y, 10, 4.5)), GOLD_LIGHT, INK, 2.5)
    return document(220, 220, body)


def app_icon(gid, top, bottom):
    """The rounded square of a phone's app icon with a soft gradient."""
    defs = vgrad(gid, [(0, top), (1, bottom)], 8, 172)
    body = rect(8, 12, 164, 162, 38, INK)
    body += rect(8, 8, 164, 162, 38, "url(#%s)" % gid, INK, LINE)
    return defs, body


def other_game0():
    """Tugboat puzzle: a tug nosing a floating puzzle piece across a harbour."""
    defs, body = app_icon("sea", "#7fd6f2", "#2c7fc0")
    body += path("M12 118 Q40 108 70 118 T128 118 T170 116 L170 132 L12 132 Z", "#5cb7e6")
    # the puzzle piece, a crate with a knob on one side and a socket on the other
    body += path("M104 70 L150 70 L150 86 A8 8 0 1 1 150 100 L150 116 L104 116 L104 100 A8 8 0 1 0 104 86 Z",
                 GOLD, INK, 4)
    # the tug: hull, cabin, funnel with a band, fenders
    body += path("M22 100 L96 100 L88 124 L32 124 Z", RED, INK, 4)
    body += rect(40, 78, 34, 24, 4, WHITE, INK, 4)
    body += rect(46, 84, 10, 9, 2, "#bfeaff", INK, 2.5)
    body += rect(60, 84, 10, 9, 2, "#bfeaff", INK, 2.5)
    body += rect(48, 56, 14, 24, 3, GOLD, INK, 4)
    body += rect(48, 62, 14, 6, 1, INK)
    body += circle(92, 110, 6, "#34414f", INK, 2.5)
    body += path("M8 140 Q50 128 90 140 T172 138 L172 158 Q172 170 160 170 L20 170 Q8 170 8 158 Z", "#2567a3",
                 INK, 4)
    body += circle(60, 42, 6, WHITE, extra=' fill-opacity="0.8"') + circle(70, 30, 8, WHITE, extra=' fill-opacity="0.8"')
    return document(180, 180, body, defs)


def other_game1():
    """Train builder: a little engine on a track that is still being laid."""
    defs, body = app_icon("meadow", "#ffe08a", "#f2a94a")
    body += path("M8 116 L172 116 L172 158 Q172 170 160 170 L20 170 Q8 170 8 158 Z", "#7cc45a", INK, 4)
    for i in range(7):
        body += rect(16 + i * 22, 124, 14, 8, 2, "#8a5530", INK, 2)
    body += path("M14 128 L140 128", None, "#5d6976", 4)
    # the loose pieces of track waiting to be placed
    body += rect(142, 138, 24, 8, 2, "#8a5530", INK, 2) + rect(146, 150, 22, 8, 2, "#8a5530", INK, 2)
    body += rect(24, 76, 70, 40, 6, BLUE, INK, 4)
    body += rect(78, 52, 36, 64, 6, RED, INK, 4)
    body += rect(84, 60, 24, 18, 3, "#bfeaff", INK, 3)
    body += rect(34, 56, 14, 22, 3, "#34414f", INK, 4)
    body += path("M30 56 L52 56", None, INK, 6)
    body += path(poly_d([(18, 116), (24, 100), (24, 116)]), GOLD, INK, 3)
    for x in (40, 70, 100):
        body += circle(x, 118, 11, "#34414f", INK, 4)
        body += circle(x, 118, 4, GOLD)
    body += circle(42, 40, 9, WHITE, extra=' fill-opacity="0.85"') + circle(56, 28, 11, WHITE, extra=' fill-opacity="0.85"')
    # a wrench over the corner says the player builds the line
    jaw = poly_d(arc_points(120, 44, 10, 175, 455, 20), False)
    handle = "M127 51 L152 76"
    for colour, width in ((INK, 16), ("#c9d2db", 9)):
        body += path(jaw, None, colour, width) + path(handle, None, colour, width)
    return document(180, 180, body, defs)


def translation():
    body = ""
    # the back bubble with a Cyrillic letter, the front one with a Latin A
    back = "M58 14 L122 14 Q130 14 130 22 L130 66 Q130 74 122 74 L112 74 L116 90 L96 74 L58 74 Q50 74 50 66 L50 22 Q50 14 58 14 Z"
    body += path(back, INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path(back, GOLD, INK, LINE)
    # the letter sits right of the front bubble, which covers the back one's lower left
    zhe = "M108 26 L108 60 M94 26 L102 43 L94 60 M122 26 L114 43 L122 60 M102 43 L114 43"
    body += path(zhe, None, INK, 5)
    front = "M18 50 L82 50 Q90 50 90 58 L90 104 Q90 112 82 112 L46 112 L28 128 L32 112 L18 112 Q10 112 10 104 L10 58 Q10 50 18 50 Z"
    body += path(front, INK, extra=' transform="translate(0 %d)"' % DROP)
    body += path(front, WHITE, INK, LINE)
    body += path("M36 102 L50 62 L64 102 M41 88 L59 88", None, BLUE_DEEP, 7)
    return document(140, 140, body)


# --- the main menu column and the logo -------------------------------------------------------------

def column_back():
    # a lighter inner pane and a bright edge read as glass over the backdrop
    return back_plate(360, 620, 44, "#c6e4f5", "#def1fb", WHITE, WHITE, None)


LOGO_W, LOGO_H = 700, 220
CAP = 100                 # height of the capital and the tall letters
XH = 62                   # height of the small letters
BOWL = 28                 # radius of the round letters' bowls
STROKE = 23               # the letters' fill stroke
OUTLINE = 11              # dark edge on each side of the fill
GAP = 38                  # from one letter's last stroke to the next one's first: the edges merge
BASELINE = 186
DOT_LIFT = 4              # how far the helicopter has raised the dot of the i


def arc_up(cx, cy, r, a0, a1, steps=24):
    """Points of an arc with y up, angles in degrees counter-clockwise."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def glyph(letter):
    """The strokes of a letter as point lists, x from 0, y up from the baseline; and its width."""
    mid = XH / 2
    if letter == "H":
        return [[(0, 0), (0, CAP)], [(60, 0), (60, CAP)], [(0, CAP * 0.5), (60, CAP * 0.5)]], 60
    if letter == "e":
        return [[(4, mid), (2 * BOWL, mid)], arc_up(BOWL, mid, BOWL, 0, 315, 30)], 2 * BOWL
    if letter == "l":
        return [[(0, 0), (0, CAP)]], 0
    if letter == "i":
        return [[(0, 0), (0, XH - 6)]], 0
    if letter == "h":
        arch = arc_up(BOWL, XH - BOWL, BOWL, 180, 0, 18)
        return [[(0, 0), (0, CAP)], arch + [(2 * BOWL, 0)]], 2 * BOWL
    if letter == "a":
        return [arc_up(BOWL, mid, BOWL, 0, 360, 32), [(2 * BOWL, XH), (2 * BOWL, 0)]], 2 * BOWL
    if letter == "u":
        cup = arc_up(BOWL, BOWL, BOWL, 180, 360, 18)
        return [[(0, XH)] + cup + [(2 * BOWL, XH)], [(2 * BOWL, XH), (2 * BOWL, 0)]], 2 * BOWL
    raise ValueError(letter)


def lettering(word, x0, fill, shade):
    """The word as strokes in layers (drop, edge, fill, glint), where it ends and where its i's dot is."""
    layers = {"drop": "", "edge": "", "fill": "", "glint": ""}
    x = x0
    dots = []
    last = 0.0
    for letter in word:
        strokes, advance = glyph(letter)
        d = " ".join(poly_d([(x + sx, BASELINE - sy) for sx, sy in s], False) for s in strokes)

        def moved(dx, dy):
            return ' transform="translate(%s %s)"' % (f(dx), f(dy))

        layers["drop"] += path(d, None, INK, STROKE + 2 * OUTLINE, moved(0, 6))
        layers["edge"] += path(d, None, INK, STROKE + 2 * OUTLINE, moved(0, 0))
        layers["fill"] += path(d, None, fill, STROKE, moved(0, 0))
        layers["glint"] += path(d, None, shade, STROKE * 0.28, moved(-3, -4) + ' stroke-opacity="0.55"')
        if letter == "i":
            dots.append((x, BASELINE - XH - 34 - DOT_LIFT))
        last = x + advance
        x = last + GAP
    for dx, dy in dots:
        layers["drop"] += circle(dx, dy + 6, STROKE / 2 + OUTLINE, INK)
        layers["edge"] += circle(dx, dy, STROKE / 2 + OUTLINE, INK)
        layers["fill"] += circle(dx, dy, STROKE / 2 + 1, fill)
    return layers, last, dots


def word_width(word):
    return sum(glyph(letter)[1] for letter in word) + GAP * (len(word) - 1)


def logo():
    defs = vgrad("heli", [(0, "#fff0a0"), (0.5, "#ffc43a"), (1, "#f08a10")], BASELINE - CAP, BASELINE)
    defs += vgrad("haul", [(0, "#d8f4ff"), (0.5, "#6fcdf6"), (1, "#2a86cc")], BASELINE - CAP, BASELINE)
    space = GAP + 16
    start = (LOGO_W - word_width("Heli") - space - word_width("haul")) / 2
    first, end, dots = lettering("Heli", start, "url(#heli)", WHITE)
    second, end, _ = lettering("haul", end + space, "url(#haul)", WHITE)
    body = ""
    for layer in ("drop", "edge"):
        body += first[layer] + second[layer]
    body += first["fill"] + second["fill"] + first["glint"] + second["glint"]
    # the helicopter carries the dot of the i on its hook
    dot_x, dot_y = dots[0]
    heli_scale = 0.72
    heli_x, heli_y = dot_x - 4, 27
    top = dot_y - STROKE / 2 - OUTLINE
    body += path("M%s %s L%s %s" % (f(dot_x), f(heli_y + 15 * heli_scale), f(dot_x), f(top + 2)), None, INK, 3)
    # the hook: a shank down to a curl that holds the dot
    body += path("M%s %s L%s %s q-9 1 -8 -8" % (f(dot_x), f(top - 8), f(dot_x), f(top + 3)), None, INK, 5)
    body += path("M%s %s L%s %s q-9 1 -8 -8" % (f(dot_x), f(top - 8), f(dot_x), f(top + 3)), None, "#c9d2db", 2)
    body += little_helicopter(heli_x, heli_y, heli_scale)
    return document(LOGO_W, LOGO_H, body, defs)


# --- the set ---------------------------------------------------------------------------------------

PICTURES = [
    ("landscape", landscape), ("pad", pad), ("hangar", hangar),
    ("level_locked", lambda: tile("#8e99a6", "#6b7683", None, 0, None, True)),
    ("level_open", lambda: tile("#5cc0f0", "#2c86c8", None, 0, "#e4f7ff", False)),
    ("level_won", lambda: tile("#5cc0f0", "#2c86c8", GOLD, 7, "#fff4c4", False)),
    ("padlock", padlock), ("star_small", lambda: star_small(True)), ("star_small_empty", lambda: star_small(False)),
    ("strip_back", strip_back), ("progress_badge", progress_badge),
    ("reward_day1", lambda: reward(1)), ("reward_day2", lambda: reward(2)), ("reward_day3", lambda: reward(3)),
    ("rate_stars", rate_stars), ("consent", consent), ("ads_choice", ads_choice), ("more_gold", more_gold),
    ("video", video), ("like", like), ("exit_door", exit_door), ("about", about),
    ("other_game0", other_game0), ("other_game1", other_game1), ("translation", translation),
    ("column_back", column_back), ("logo", logo),
]


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, draw in PICTURES:
        with open(os.path.join(ROOT, name + ".svg"), "w") as out:
            out.write(draw())


if __name__ == "__main__":
    main()
