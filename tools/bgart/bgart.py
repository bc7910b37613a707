#!/usr/bin/env python3
"""Background and ground-fill art for the eight terrains.

Writes data/art/backgrounds/terrain<N>/{far,near}.svg, data/art/backgrounds/clouds.svg
and data/art/terrain/fill<N>.svg. Run from anywhere: python3 tools/bgart/bgart.py

The game scrolls these pictures by shifting their texture offset, so each one
must repeat without a seam: ridges are sums of sines whose periods divide the
width, and every shape near an edge is drawn again one period to the side so
that what leaves on the right comes back on the left. Fill tiles wrap both ways.
"""
import math
import os
import random

W, H = 1600, 1000         # backdrop canvas: a 16:9 frame and, below it, ground enough
FRAME = 900               # for the view's bottom edge at every height (the game's layer quads allow for it)
T = 256                   # fill tile side
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "art")
MARGIN = 12               # closing edges of bands sit this far outside the canvas


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        width, height, width, height)
    if defs:
        head += "<defs>\n" + defs + "</defs>\n"
    return head + body + "</svg>\n"


def vgrad(gid, stops, y0=0, y1=FRAME):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">%s</linearGradient>\n' % (
        gid, f(y0), f(y1), s)


def sky(gid):
    return '<rect x="-10" y="-10" width="%d" height="%d" fill="url(#%s)"/>\n' % (W + 20, H + 20, gid)


# --- periodic shapes ------------------------------------------------------------

class Ridge:
    """A height line y(x) that repeats every period: sines of whole harmonics."""

    def __init__(self, rng, base, amps, period=W):
        self.base = base
        self.period = period
        self.terms = [(a, k, rng.uniform(0, 2 * math.pi)) for k, a in amps]

    def __call__(self, x):
        return self.base + sum(a * math.sin(2 * math.pi * k * x / self.period + p) for a, k, p in self.terms)


def band(ys, fill, stroke=None, width=4, extra=""):
    """A filled region under a height line, closed below the canvas, outline on top only."""
    d = "M%s %s" % (f(-MARGIN), f(ys(-MARGIN)))
    step = 8
    x = 0
    while x <= W:
        d += " L%s %s" % (f(x), f(ys(x)))
        x += step
    d += " L%s %s L%s %s L%s %s Z" % (f(W + MARGIN), f(ys(W + MARGIN)), f(W + MARGIN), f(H + MARGIN),
                                      f(-MARGIN), f(H + MARGIN))
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(width))
    return s + extra + "/>\n"


class Peaks:
    """Sharp mountain tops repeating every width: a line through peaks and valleys."""

    def __init__(self, rng, count, top, bottom, jitter):
        self.pts = []
        span = W / count
        for i in range(count):
            px = i * span + rng.uniform(-0.2, 0.2) * span
            py = rng.uniform(top, top + jitter)
            vx = px + span * rng.uniform(0.4, 0.6)
            vy = rng.uniform(bottom - jitter * 0.6, bottom)
            self.pts.append((px, py, True))
            self.pts.append((vx, vy, False))

    def points(self):
        out = []
        for shift in (-W, 0, W):
            out += [(x + shift, y, peak) for x, y, peak in self.pts]
        out.sort()
        return [p for p in out if -W * 0.4 < p[0] < W * 1.4]

    def path(self, fill, stroke, width=4):
        pts = self.points()
        d = "M%s %s " % (f(pts[0][0]), f(H + MARGIN)) + " ".join("L%s %s" % (f(x), f(y)) for x, y, _ in pts)
        d += " L%s %s Z" % (f(pts[-1][0]), f(H + MARGIN))
        return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>\n' % (
            d, fill, stroke, f(width))

    def caps(self, fill, stroke, depth, width=3):
        """Snow on the tops: a jagged cap reaching depth down each side."""
        pts = self.points()
        out = ""
        for i in range(1, len(pts) - 1):
            x, y, peak = pts[i]
            if not peak:
                continue
            (lx, ly, _), (rx, ry, _) = pts[i - 1], pts[i + 1]
            tl = min(1.0, depth / max(1.0, ly - y))
            tr = min(1.0, depth / max(1.0, ry - y))
            ax, ay = x + (lx - x) * tl, y + (ly - y) * tl
            bx, by = x + (rx - x) * tr, y + (ry - y) * tr
            teeth = []
            n = 4
            for k in range(1, n):
                t = k / n
                tx = ax + (bx - ax) * t
                ty = ay + (by - ay) * t - (depth * 0.35 if k % 2 else -depth * 0.1)
                teeth.append("L%s %s" % (f(tx), f(ty)))
            d = "M%s %s L%s %s L%s %s " % (f(ax), f(ay), f(x), f(y), f(bx), f(by)) + " ".join(reversed(teeth)) + " Z"
            out += '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>\n' % (
                d, fill, stroke, f(width))
        return out


def wrap(x, reach, draw, period=W):
    """The shape drawn at x, and again one period over where it crosses an edge."""
    reach = reach * 1.5 + 40  # outlines, leaves and leaning trunks reach past the nominal size
    out = draw(x)
    if x - reach < 0:
        out += draw(x + period)
    if x + reach > period:
        out += draw(x - period)
    return out


def spread(rng, count, jitter=0.35, period=W):
    """Positions across one period, evenly spaced with some play."""
    step = period / count
    return [(i + 0.5 + rng.uniform(-jitter, jitter)) * step for i in range(count)]


# --- scenery pieces -----------------------------------------------------------------

def blob(parts, fill, stroke, width):
    """Overlapping circles with one outline round the lot: outlines first, fills over them."""
    out = "".join('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>\n' % (
        f(x), f(y), f(r), stroke, stroke, f(width * 2)) for x, y, r in parts)
    out += "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(x), f(y), f(r), fill) for x, y, r in parts)
    return out


def round_tree(x, ground, size, leaf, leaf_dark, light, trunk, outline, tall=False):
    tw = size * 0.12
    d = "M%s %s L%s %s L%s %s L%s %s" % (
        f(x - tw), f(ground + 6), f(x - tw * 0.5), f(ground - size * 0.9), f(x + tw * 0.5), f(ground - size * 0.9),
        f(x + tw), f(ground + 6))
    out = '<path d="%s Z" fill="%s"/>\n<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (
        d, trunk, d, outline)
    cy = ground - size * 1.15
    if tall:
        parts = [(x, cy - size * (0.5 - 0.22 * k), size * (0.24 + 0.06 * min(k, 3 - k))) for k in range(4)]
    else:
        parts = [(x, cy - size * 0.25, size * 0.42), (x - size * 0.33, cy + size * 0.05, size * 0.33),
                 (x + size * 0.34, cy + size * 0.02, size * 0.35), (x, cy + size * 0.12, size * 0.36)]
    # the crown in its shade, the lit part raised over it: a darker rim below
    out += blob(parts, leaf_dark, outline, 2)
    out += "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(px - r * 0.08), f(py - r * 0.14), f(r * 0.86), leaf)
                   for px, py, r in parts)
    hx, hy, hr = parts[0]
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.6"/>\n' % (
        f(hx - hr * 0.35), f(hy - hr * 0.45), f(hr * 0.35), f(hr * 0.2), light)
    return out


def fir(x, ground, size, leaf, leaf_dark, trunk, outline, snow=None):
    w = size * 0.42
    d = "M%s %s L%s %s L%s %s L%s %s" % (f(x - size * 0.06), f(ground + 6), f(x - size * 0.06), f(ground - size * 0.25),
                                         f(x + size * 0.06), f(ground - size * 0.25), f(x + size * 0.06), f(ground + 6))
    out = '<path d="%s Z" fill="%s"/>\n<path d="%s" fill="none" stroke="%s" stroke-width="3"/>\n' % (d, trunk, d, outline)
    tiers = 3
    for i in range(tiers):
        base = ground - size * 0.2 - i * size * 0.27
        top = base - size * 0.5
        half = w * (1 - i * 0.24)
        d = "M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            f(x - half), f(base), f(x), f(top), f(x + half), f(base), f(x), f(base + size * 0.06), f(x - half), f(base))
        out += '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (d, leaf, outline)
        out += '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>\n' % (
            f(x + 2), f(top + 6), f(x + half - 4), f(base - 2), f(x + 2), f(base + 2), leaf_dark)
    if snow:
        # snow lying along the hem of each tier, where the tier above leaves it in view
        for i in range(tiers):
            base = ground - size * 0.2 - i * size * 0.27
            half = w * (1 - i * 0.24) * 0.92
            d = "M%s %s Q%s %s %s %s" % (f(x - half), f(base + 1), f(x), f(base + size * 0.07), f(x + half), f(base + 1))
            d += " L%s %s" % (f(x + half * 0.8), f(base - size * 0.07))
            for k in range(3, 0, -1):
                px = x - half * 0.8 + half * 1.6 * k / 4
                d += " Q%s %s %s %s" % (f(px + half * 0.2), f(base - size * 0.01), f(px), f(base - size * 0.07))
            d += " L%s %s Z" % (f(x - half * 0.8), f(base - size * 0.07))
            out += '<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (d, snow, outline)
        top = ground - size * 0.2 - (tiers - 1) * size * 0.27 - size * 0.5
        out += '<path d="M%s %s L%s %s L%s %s Q%s %s %s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (
            f(x - size * 0.08), f(top + size * 0.14), f(x), f(top), f(x + size * 0.08), f(top + size * 0.14),
            f(x), f(top + size * 0.1), f(x - size * 0.08), f(top + size * 0.14), snow, outline)
    return out


def palm(x, ground, size, lean, leaf, leaf_dark, trunk, outline):
    tx, ty = x + lean * size, ground - size
    out = '<path d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (
        f(x - 9), f(ground + 4), f(x + lean * size * 0.2 - 6), f(ground - size * 0.5), f(tx - 5), f(ty),
        f(tx + 5), f(ty), f(x + lean * size * 0.2 + 8), f(ground - size * 0.5), f(x + 9), f(ground + 4), trunk, outline)
    for k in range(1, 5):
        yy = ground - size * k / 5
        xx = x + (tx - x) * k / 5
        out += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="2" opacity="0.6"/>\n' % (
            f(xx - 7), f(yy), f(xx + 7), f(yy + 3), outline)
    for ang, ln in ((-160, 1.0), (-120, 0.8), (-60, 0.8), (-20, 1.0), (-200, 0.7), (20, 0.7)):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * size * 0.55 * ln, ty + math.sin(a) * size * 0.35 * ln + size * 0.18
        mx, my = tx + math.cos(a) * size * 0.3 * ln, ty + math.sin(a) * size * 0.3 * ln - size * 0.12
        nx, ny = -(my - ty), (mx - tx)
        nl = math.hypot(nx, ny) or 1
        nx, ny = nx / nl * size * 0.07, ny / nl * size * 0.07
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(tx), f(ty), f(mx + nx), f(my + ny), f(ex), f(ey), f(mx - nx), f(my - ny), f(tx), f(ty))
        out += '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (d, leaf, outline)
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>\n' % (
        f(tx), f(ty + 4), f(size * 0.05), leaf_dark, outline)
    return out


def rock(x, ground, w, h, fill, shade, light, outline, foot=60):
    d = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(x - w / 2), f(ground + foot), f(x - w * 0.42), f(ground - h * 0.6), f(x - w * 0.12), f(ground - h),
        f(x + w * 0.25), f(ground - h * 0.9), f(x + w / 2), f(ground - h * 0.35), f(x + w / 2), f(ground + foot))
    out = '<path d="%s" fill="%s"/>\n' % (d, fill)
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (d[:d.rindex(" L")], outline)
    out += '<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>\n' % (
        f(x + w * 0.05), f(ground - h * 0.8), f(x + w * 0.25), f(ground - h * 0.88), f(x + w * 0.47),
        f(ground - h * 0.35), f(x + w * 0.47), f(ground + foot - 2), shade)
    out += '<path d="M%s %s L%s %s L%s %s Z" fill="%s" opacity="0.7"/>\n' % (
        f(x - w * 0.38), f(ground - h * 0.58), f(x - w * 0.12), f(ground - h * 0.95), f(x - w * 0.2), f(ground - h * 0.5), light)
    return out


def cactus(x, ground, size, fill, shade, outline):
    def stem(x0, y0, x1, y1, wd):
        return '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
            f(x0), f(y0), f(x1), f(y1), outline, f(wd + 8)), \
            '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
            f(x0), f(y0), f(x1), f(y1), fill, f(wd))
    wd = size * 0.2
    segs = [(x, ground + 4, x, ground - size, wd),
            (x - size * 0.3, ground - size * 0.45, x - size * 0.3, ground - size * 0.75, wd * 0.7),
            (x - size * 0.3, ground - size * 0.45, x - 2, ground - size * 0.45, wd * 0.7),
            (x + size * 0.28, ground - size * 0.6, x + size * 0.28, ground - size * 0.9, wd * 0.7),
            (x + size * 0.28, ground - size * 0.6, x + 2, ground - size * 0.6, wd * 0.7)]
    outlines, fills = zip(*(stem(*s) for s in segs))
    out = "".join(outlines) + "".join(fills)
    out += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
        f(x + wd * 0.2), f(ground), f(x + wd * 0.2), f(ground - size * 0.95), shade, f(wd * 0.3))
    return out


def bush(x, ground, size, fill, light, outline):
    parts = [(x - size * 0.5, ground - size * 0.25, size * 0.4), (x, ground - size * 0.45, size * 0.5),
             (x + size * 0.5, ground - size * 0.25, size * 0.38)]
    out = blob(parts, fill, outline, 2)
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.5"/>\n' % (
        f(x - size * 0.12), f(ground - size * 0.7), f(size * 0.2), f(size * 0.1), light)
    return out


def flowers(rng, x, ground, colours):
    out = ""
    for _ in range(4):
        fx, fy = x + rng.uniform(-30, 30), ground + rng.uniform(10, 50)
        out += '<circle cx="%s" cy="%s" r="5" fill="%s" stroke="#5a3a2a" stroke-width="1.5"/>\n' % (
            f(fx), f(fy), rng.choice(colours))
    return out


# --- clouds ---------------------------------------------------------------------------

def cloud(x, y, s, opacity=0.95):
    """Puffs with one outline; a lighter copy raised a little leaves a shaded rim below."""
    parts = [(x - 60 * s, y + 4 * s, 34 * s), (x - 15 * s, y - 20 * s, 48 * s), (x + 38 * s, y - 8 * s, 40 * s),
             (x + 78 * s, y + 8 * s, 28 * s), (x + 5 * s, y + 12 * s, 36 * s), (x - 90 * s, y + 14 * s, 22 * s)]
    out = '<g opacity="%s">\n' % f(opacity)
    out += blob(parts, "#dce9f4", "#a9c3d9", 2)
    out += "".join('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>\n' % (f(px - r * 0.06), f(py - r * 0.16), f(r * 0.86))
                   for px, py, r in parts)
    out += "</g>\n"
    return out


def clouds():
    rng = random.Random(71)
    body = ""
    for i, x in enumerate(spread(rng, 5, 0.25)):
        y = (150, 280, 110, 330, 200)[i]
        s = (1.1, 0.8, 1.35, 0.7, 1.0)[i]
        body += wrap(x, 150 * s, lambda xx, y=y, s=s: cloud(xx, y, s, 0.92))
    return svg(W, FRAME, body)


# --- the eight terrains -------------------------------------------------------------

# Mountains of these terrains stand lower by so many rows, so that the level's
# view shows them whole beside the helicopter at its resting height.
FAR_DROP = {2: 270, 4: 100, 5: 20, 7: 240}


def far_layer(n):
    svg_text = far_scenery(n)
    drop = FAR_DROP.get(n, 0)
    if not drop:
        return svg_text
    # The sky stays put; everything drawn after it moves down.
    sky_rect = sky("sky")
    head, rest = svg_text.split(sky_rect, 1)
    body, tail = rest.rsplit("</svg>", 1)
    return head + sky_rect + '<g transform="translate(0,%d)">\n' % drop + body + "</g>\n</svg>" + tail


def far_scenery(n):
    rng = random.Random(100 + n)
    defs = ""
    body = ""
    if n == 0:  # green grassland
        defs += vgrad("sky", [(0, "#5cb8ee"), (0.62, "#bfe6fb"), (1, "#e6f6ff")])
        body += sky("sky")
        body += '<circle cx="1180" cy="190" r="70" fill="#fff4c2" opacity="0.85"/>\n'
        body += band(Ridge(rng, 560, [(4, 40), (3, 25), (2, 18)]), "#a8d8c4", "#8fc2ae", 3)
        body += band(Ridge(rng, 620, [(3, 30), (5, 20), (7, 9)]), "#9bd19a", "#7fb97f", 3)
        body += band(Ridge(rng, 700, [(2, 30), (4, 16), (9, 6)]), "#8cc87e", "#6fae63", 3)
    elif n == 1:  # autumn
        defs += vgrad("sky", [(0, "#79b4df"), (0.55, "#f3d3a6"), (1, "#fbe6c4")])
        body += sky("sky")
        body += '<circle cx="420" cy="260" r="80" fill="#ffe3a8" opacity="0.8"/>\n'
        body += band(Ridge(rng, 560, [(3, 45), (5, 22), (8, 8)]), "#d9b9a0", "#c7a48b", 3)
        body += band(Ridge(rng, 630, [(2, 35), (4, 20), (11, 6)]), "#e0a574", "#c98d5d", 3)
        fr = Ridge(rng, 690, [(3, 18), (7, 10)])
        body += band(lambda x: fr(x) - 10 * abs(math.sin(math.pi * 40 * x / W)), "#c98350", "#a86b3e", 3)
    elif n == 2:  # rocky mountains
        defs += vgrad("sky", [(0, "#6aa6dc"), (0.6, "#c9def0"), (1, "#e7f0f7")])
        body += sky("sky")
        p = Peaks(rng, 5, 200, 520, 90)
        body += p.path("#aebdd0", "#95a6bc", 4) + p.caps("#eef4fa", "#c3d0df", 70, 2)
        q = Peaks(rng, 7, 360, 640, 80)
        body += q.path("#9aa9bb", "#8395aa", 4) + q.caps("#e3ebf3", "#b5c3d3", 45, 2)
        body += band(Ridge(rng, 730, [(3, 20), (6, 10)]), "#8f9fae", "#7a8b9b", 3)
    elif n == 3:  # sea: sky and a far coast over a calm far sea
        defs += vgrad("sky", [(0, "#4aaee9"), (0.62, "#bde5fa"), (0.7, "#e8f7ff")], 0, FRAME)
        defs += vgrad("sea", [(0, "#8fd0ea"), (1, "#5fb3da")], 640, FRAME)
        body += sky("sky")
        body += '<circle cx="1250" cy="230" r="75" fill="#fffbe0" opacity="0.9"/>\n'
        coast = Ridge(rng, 600, [(2, 28), (3, 18), (7, 6)])
        body += band(lambda x: min(660.0, coast(x) + 40 * max(0.0, math.sin(2 * math.pi * x / W))), "#a9cbb8", "#92b7a3", 3)
        body += band(lambda x: 640, "url(#sea)")
        for k in range(14):
            x = (k + 0.5) * W / 14
            y = 680 + (k % 4) * 50
            body += wrap(x, 60, lambda xx, y=y: '<path d="M%s %s q30 -8 60 0" stroke="#d8f1fb" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.7"/>\n' % (f(xx - 30), f(y)))
        body += wrap(900, 30, lambda xx: '<path d="M%s 640 L%s 590 L%s 590 L%s 640 Z" fill="#f4f4ee" stroke="#9ab" stroke-width="2"/><rect x="%s" y="580" width="12" height="10" fill="#f6c65b"/>\n' % (
            f(xx - 9), f(xx - 5), f(xx + 5), f(xx + 9), f(xx - 6)))
    elif n == 4:  # jungle
        defs += vgrad("sky", [(0, "#6cc3c2"), (0.6, "#cdeed3"), (1, "#eaf8e4")])
        body += sky("sky")
        body += '<circle cx="800" cy="210" r="90" fill="#fbffe0" opacity="0.6"/>\n'
        body += band(Ridge(rng, 470, [(2, 60), (5, 25), (9, 8)]), "#9fd2b8", "#89c0a5", 3)
        a = Ridge(rng, 580, [(3, 30), (6, 14)])
        body += band(lambda x: a(x) - 14 * abs(math.sin(math.pi * 30 * x / W)), "#7fbf93", "#68a87d", 3)
        b = Ridge(rng, 680, [(4, 22), (8, 10)])
        body += band(lambda x: b(x) - 18 * abs(math.sin(math.pi * 24 * x / W)), "#5fa677", "#4b9063", 3)
    elif n == 5:  # desert
        defs += vgrad("sky", [(0, "#6bb8e8"), (0.6, "#f6dcaa"), (1, "#fcebc8")])
        body += sky("sky")
        body += '<circle cx="1100" cy="200" r="85" fill="#fff6cf" opacity="0.9"/>\n'

        def mesa(x0, w, top, h):
            return '<path d="M%s %s L%s %s L%s %s L%s %s L%s %s Z" fill="#dda47a" stroke="#c48a62" stroke-width="3" stroke-linejoin="round"/>\n' % (
                f(x0 - w * 0.65), f(top + h), f(x0 - w * 0.42), f(top), f(x0 + w * 0.42), f(top), f(x0 + w * 0.6), f(top + h),
                f(x0 - w * 0.65), f(top + h)) + \
                '<path d="M%s %s L%s %s" stroke="#c99068" stroke-width="4"/>\n' % (f(x0 - w * 0.48), f(top + h * 0.35), f(x0 + w * 0.48), f(top + h * 0.35))
        for x, w, top in ((250, 260, 470), (760, 170, 500), (1300, 330, 450)):
            body += wrap(x, w * 0.7, lambda xx, w=w, top=top: mesa(xx, w, top, 660 - top))
        body += band(Ridge(rng, 630, [(2, 22), (3, 16), (5, 8)]), "#f0cf97", "#dfba80", 3)
        body += band(Ridge(rng, 700, [(3, 25), (4, 12)]), "#ebc185", "#d6a96c", 3)
    elif n == 6:  # railway plains
        defs += vgrad("sky", [(0, "#73bdeb"), (0.6, "#d3ecf5"), (1, "#eef7e6")])
        body += sky("sky")
        body += '<circle cx="350" cy="190" r="65" fill="#fff6cc" opacity="0.85"/>\n'
        body += band(Ridge(rng, 610, [(2, 18), (5, 8)]), "#b5d6b6", "#9fc4a0", 3)
        fields = Ridge(rng, 650, [(3, 8), (4, 5)])
        body += band(fields, "#cfdc95", "#b4c47c", 3)
        # barns and a windmill far off
        def barn(x):
            y = fields(x)
            return '<path d="M%s %s L%s %s L%s %s L%s %s L%s %s Z" fill="#d58a74" stroke="#b06e5c" stroke-width="2"/>\n' % (
                f(x - 22), f(y + 4), f(x - 22), f(y - 18), f(x), f(y - 32), f(x + 22), f(y - 18), f(x + 22), f(y + 4))
        def mill(x):
            y = fields(x)
            s = '<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="#e8e2d6" stroke="#aaa392" stroke-width="2"/>\n' % (
                f(x - 10), f(y + 4), f(x - 5), f(y - 60), f(x + 5), f(y - 60), f(x + 10), f(y + 4))
            for a in (20, 110, 200, 290):
                r = math.radians(a)
                s += '<path d="M%s %s L%s %s" stroke="#aaa392" stroke-width="5" stroke-linecap="round"/>\n' % (
                    f(x), f(y - 60), f(x + 40 * math.cos(r)), f(y - 60 + 40 * math.sin(r)))
            return s
        for x in (180, 980):
            body += wrap(x, 30, barn)
        body += wrap(620, 50, mill)
        body += band(Ridge(rng, 720, [(2, 6), (4, 4)]), "#a9cd83", "#90b86c", 3)
        for k in range(20):
            x = (k + 0.5) * W / 20
            body += wrap(x, 70, lambda xx: '<path d="M%s 760 L%s 760" stroke="#98c074" stroke-width="4" stroke-linecap="round"/>\n' % (f(xx - 40), f(xx + 40)))
    else:  # snow
        defs += vgrad("sky", [(0, "#86b9e2"), (0.6, "#dcebf7"), (1, "#f3f8fc")])
        body += sky("sky")
        body += '<circle cx="1000" cy="230" r="70" fill="#ffffff" opacity="0.7"/>\n'
        p = Peaks(rng, 4, 230, 560, 100)
        body += p.path("#c8d8e8", "#aec3d8", 4) + p.caps("#f5f9fd", "#d0dcea", 140, 2)
        q = Peaks(rng, 6, 400, 660, 70)
        body += q.path("#d9e5f1", "#b8cbdf", 4) + q.caps("#fbfdff", "#d5e0ec", 90, 2)
        body += band(Ridge(rng, 720, [(2, 14), (5, 8)]), "#eef4fa", "#c7d6e6", 3)
    return svg(W, H, body, defs)


def near_layer(n):
    rng = random.Random(200 + n)
    defs = ""
    body = ""
    front = ""  # the nearest ground, laid over the feet of what stands on the hill
    late = ""   # marks on that ground
    if n == 0:
        hill = Ridge(rng, 690, [(2, 38), (3, 22), (5, 10)])
        body += band(hill, "#78c850", "#3f8a2c", 5)
        front = band(lambda x: hill(x) + 70 + 8 * math.sin(2 * math.pi * 4 * x / W), "#6ab845")
        for x in spread(rng, 7):
            s = rng.uniform(80, 120)
            body += wrap(x, s, lambda xx, s=s: round_tree(xx, hill(xx) + 12, s, "#6fc247", "#58a83a", "#b9ec8a", "#8b5a35", "#2f6b22"))
        for x in spread(rng, 9):
            body += wrap(x, 60, lambda xx: bush(xx, hill(xx) + 25, 36, "#5fb23f", "#a8e27d", "#2f6b22"))
        for x in spread(rng, 10):
            body += wrap(x, 40, lambda xx: flowers(random.Random(int(xx)), xx, hill(xx) + 20, ["#ffe066", "#ffffff", "#ff8fa3"]))
    elif n == 1:
        hill = Ridge(rng, 700, [(2, 34), (3, 20), (6, 8)])
        body += band(hill, "#c2a24c", "#6e5624", 5)
        front = band(lambda x: hill(x) + 70 + 8 * math.sin(2 * math.pi * 5 * x / W), "#b08f40")
        leaves = [("#e8793a", "#c95f28", "#ffc08a"), ("#f2b33d", "#d4942a", "#ffe39a"), ("#d9503a", "#b43c2a", "#ff9f86")]
        for i, x in enumerate(spread(rng, 8)):
            s = rng.uniform(80, 125)
            lf, dk, lt = leaves[i % 3]
            tall = i % 3 == 1
            body += wrap(x, s, lambda xx, s=s, lf=lf, dk=dk, lt=lt, tall=tall: round_tree(
                xx, hill(xx) + 12, s, lf, dk, lt, "#7a4a2a", "#6b3a1e", tall))
        for x in spread(rng, 24, 0.45):
            c = rng.choice(["#e8793a", "#f2b33d", "#d9503a"])
            dy = rng.uniform(30, 90)
            body += wrap(x, 20, lambda xx, c=c, dy=dy: '<ellipse cx="%s" cy="%s" rx="9" ry="4" fill="%s" stroke="#6b3a1e" stroke-width="1.5"/>\n' % (
                f(xx), f(hill(xx) + dy), c))
    elif n == 2:
        hill = Ridge(rng, 700, [(2, 30), (4, 20), (7, 10)])
        body += band(hill, "#9a9aa4", "#50525e", 5)
        front = band(lambda x: hill(x) + 60 + 10 * math.sin(2 * math.pi * 6 * x / W), "#8a8a95")
        for x in spread(rng, 6):
            w, h = rng.uniform(140, 220), rng.uniform(120, 200)
            body += wrap(x, w, lambda xx, w=w, h=h: rock(xx, hill(xx) + 20, w, h, "#a4a6b0", "#7e808c", "#d3d5dd", "#50525e"))
        for x in spread(rng, 5):
            s = rng.uniform(80, 110)
            body += wrap(x + 90, s, lambda xx, s=s: fir(xx, hill(xx) + 14, s, "#4f9a6a", "#3b7e55", "#6b4a32", "#264a36"))
        for x in spread(rng, 11):
            body += wrap(x, 40, lambda xx: rock(xx, hill(xx) + 55, 46, 30, "#b1b3bc", "#8a8c97", "#dcdee5", "#50525e"))
    elif n == 3:
        # a few islets on the far sea line, so the water of the level laps in front
        for x, w, kind in ((260, 260, 0), (900, 180, 1), (1380, 220, 2)):
            def islet(xx, w=w, kind=kind):
                top = 650
                d = "M%s 702 Q%s %s %s %s Q%s %s %s 702" % (
                    f(xx - w / 2), f(xx - w * 0.35), f(top - 20), f(xx), f(top - 30), f(xx + w * 0.35), f(top - 20), f(xx + w / 2))
                s = '<path d="%s Z" fill="#e9d49b"/>\n<path d="%s" fill="none" stroke="#8a6f3f" stroke-width="4"/>\n' % (d, d)
                if kind == 0:
                    s += palm(xx - w * 0.1, 650, 150, 0.25, "#4fb35a", "#3b8a44", "#b0844f", "#2c5a2f")
                    s += palm(xx + w * 0.05, 655, 110, -0.3, "#5cc166", "#3b8a44", "#b0844f", "#2c5a2f")
                    s += rock(xx + w * 0.25, 672, w * 0.35, 60, "#a8a49c", "#85817a", "#d6d2ca", "#55524d", 30)
                elif kind == 1:
                    s += '<path d="M%s 640 L%s 560 L%s 560 L%s 640 Z" fill="#f4f1ea" stroke="#55524d" stroke-width="3"/>\n' % (
                        f(xx - 16), f(xx - 10), f(xx + 10), f(xx + 16))
                    s += '<rect x="%s" y="585" width="28" height="12" fill="#e2574c" stroke="#55524d" stroke-width="2"/>\n' % f(xx - 13)
                    s += '<rect x="%s" y="542" width="24" height="18" fill="#ffd86b" stroke="#55524d" stroke-width="3"/>\n' % f(xx - 12)
                    s += '<path d="M%s 542 L%s 528 L%s 542 Z" fill="#e2574c" stroke="#55524d" stroke-width="3" stroke-linejoin="round"/>\n' % (
                        f(xx - 15), f(xx), f(xx + 15))
                    s += rock(xx + w * 0.28, 676, w * 0.3, 40, "#a8a49c", "#85817a", "#d6d2ca", "#55524d", 26)
                else:
                    s += palm(xx + w * 0.1, 652, 170, -0.2, "#4fb35a", "#3b8a44", "#b0844f", "#2c5a2f")
                    s += bush(xx - w * 0.2, 660, 34, "#4fb35a", "#9ee2a0", "#2c5a2f")
                    s += rock(xx - w * 0.32, 676, w * 0.28, 44, "#a8a49c", "#85817a", "#d6d2ca", "#55524d", 26)
                # the waterline hides where the island meets the sea
                s += '<ellipse cx="%s" cy="704" rx="%s" ry="9" fill="#e6f6fc" stroke="#9fd3ea" stroke-width="2"/>\n' % (
                    f(xx), f(w * 0.56))
                return s
            body += wrap(x, w, islet)
        for x, y in ((560, 420), (620, 450), (1120, 380)):
            body += wrap(x, 20, lambda xx, y=y: '<path d="M%s %s q9 -10 18 0 q9 -10 18 0" stroke="#3c4a5a" stroke-width="3" fill="none" stroke-linecap="round"/>\n' % (
                f(xx - 18), f(y)))
    elif n == 4:
        hill = Ridge(rng, 700, [(2, 30), (3, 16), (7, 8)])
        body += band(hill, "#3f9a4f", "#1f5a2c", 5)
        front = band(lambda x: hill(x) + 60 + 8 * math.sin(2 * math.pi * 5 * x / W), "#36883f")
        for x in spread(rng, 6):
            s = rng.uniform(190, 260)
            lean = rng.uniform(-0.25, 0.25)
            body += wrap(x, s * 0.7, lambda xx, s=s, lean=lean: palm(xx, hill(xx) + 10, s, lean, "#4cbb5a", "#2e8a3e", "#9b7046", "#1f5a2c"))
        for x in spread(rng, 10):
            body += wrap(x + 40, 80, lambda xx: bush(xx, hill(xx) + 30, 46, "#2f8f45", "#7fd48a", "#1f5a2c"))
        for x in spread(rng, 8):
            c = rng.choice(["#ff6f91", "#ffd166", "#f78c3b"])
            body += wrap(x, 20, lambda xx, c=c: '<circle cx="%s" cy="%s" r="7" fill="%s" stroke="#1f5a2c" stroke-width="2"/>\n' % (
                f(xx), f(hill(xx) + 40), c))
    elif n == 5:
        dune = Ridge(rng, 720, [(2, 30), (3, 22), (5, 6)])
        body += band(dune, "#f0bf6f", "#a7733a", 5)
        front = band(lambda x: dune(x) + 60 + 10 * math.sin(2 * math.pi * 3 * x / W), "#e4ad5c")
        for x in spread(rng, 5):
            s = rng.uniform(110, 170)
            body += wrap(x, s * 0.5, lambda xx, s=s: cactus(xx, dune(xx) + 14, s, "#5aa757", "#478b45", "#2d5a2c"))
        for x in spread(rng, 7):
            w = rng.uniform(60, 110)
            body += wrap(x + 110, w, lambda xx, w=w: rock(xx, dune(xx) + 30, w, w * 0.55, "#c9865a", "#a86a44", "#e8b08a", "#6e4128"))
        for k in range(16):
            x = (k + 0.5) * W / 16
            late += wrap(x, 50, lambda xx: '<path d="M%s %s q25 -6 50 0" stroke="#d49a4e" stroke-width="3" fill="none" stroke-linecap="round"/>\n' % (
                f(xx - 25), f(dune(xx) + 95)))
    elif n == 6:
        bank = Ridge(rng, 735, [(2, 6), (4, 4)])
        body += band(bank, "#9ccb6a", "#4c7a2e", 5)
        # an embankment with sleepers and rails running right across
        body += band(lambda x: 770, "#a89a86", "#5c5246", 4)
        body += band(lambda x: 800, "#b9a88e")
        for k in range(-1, 65):  # one past each end: the sleepers at the edges show on both sides
            x = (k + 0.5) * W / 64
            body += '<rect x="%s" y="762" width="12" height="14" fill="#7a553a" stroke="#4a3220" stroke-width="2"/>\n' % f(x - 6)
        body += '<rect x="%s" y="759" width="%d" height="6" fill="#c6ccd4" stroke="#565c66" stroke-width="2"/>\n' % (f(-MARGIN), W + 2 * MARGIN)
        # telegraph poles every eighth of the width, wires sagging between them
        for x in spread(rng, 4):
            body += wrap(x, 90, lambda xx: round_tree(xx, 738, 70, "#7cc653", "#62ac40", "#c1ef98", "#8b5a35", "#3b6b26"))
        for x in spread(rng, 5):
            def bale(xx):
                return ('<circle cx="%s" cy="722" r="18" fill="#e8c55a" stroke="#8a6a26" stroke-width="3"/>\n'
                        '<circle cx="%s" cy="722" r="9" fill="none" stroke="#b8923a" stroke-width="2"/>\n') % (f(xx), f(xx))
            body += wrap(x + 100, 24, bale)
        pole_gap = W / 5
        for k in range(6):
            x = k * pole_gap
            body += '<rect x="%s" y="560" width="10" height="200" fill="#8b5e3c" stroke="#4a3220" stroke-width="3"/>\n' % f(x - 5)
            body += '<rect x="%s" y="578" width="56" height="8" fill="#8b5e3c" stroke="#4a3220" stroke-width="3"/>\n' % f(x - 28)
        for k in range(-1, 6):  # the wires from the poles just off the canvas cross its edges
            x0 = k * pole_gap
            for dx in (-22, 22):
                body += '<path d="M%s 578 Q%s 612 %s 578" stroke="#3d3530" stroke-width="2" fill="none"/>\n' % (
                    f(x0 + dx), f(x0 + pole_gap / 2 + dx), f(x0 + pole_gap + dx))
        for x in spread(rng, 12):
            body += wrap(x, 40, lambda xx: bush(xx, 745, 22, "#86b85a", "#c6e79a", "#4c7a2e"))
        for k in range(40):
            x = (k + 0.5) * W / 40
            body += '<path d="M%s 830 L%s 812 M%s 832 L%s 816" stroke="#8a7a62" stroke-width="3" stroke-linecap="round"/>\n' % (
                f(x - 4), f(x - 8), f(x + 4), f(x + 9))
    else:
        hill = Ridge(rng, 700, [(2, 32), (3, 18), (6, 8)])
        body += band(hill, "#f4f8fc", "#7d98b5", 5)
        front = band(lambda x: hill(x) + 70 + 8 * math.sin(2 * math.pi * 4 * x / W), "#e1ebf5")
        for x in spread(rng, 9):
            s = rng.uniform(90, 150)
            body += wrap(x, s * 0.5, lambda xx, s=s: fir(xx, hill(xx) + 14, s, "#3f8a6a", "#2f6e54", "#6b4a32", "#1f4536", "#ffffff"))
        for x in spread(rng, 7):
            w = rng.uniform(60, 100)
            def snowy_rock(xx, w=w):
                g = hill(xx) + 40
                return rock(xx, g, w, w * 0.5, "#9fb0c2", "#7f91a6", "#d5dfea", "#3f5468") + \
                    '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="#ffffff" stroke="#8aa4c0" stroke-width="2"/>\n' % (
                        f(xx - w * 0.4), f(g - w * 0.28), f(xx - w * 0.1), f(g - w * 0.62), f(xx + w * 0.2), f(g - w * 0.46),
                        f(xx), f(g - w * 0.34), f(xx - w * 0.4), f(g - w * 0.28))
            body += wrap(x + 80, w, snowy_rock)
    body += front + late
    return svg(W, H, body, defs)


# --- ground fill tiles ------------------------------------------------------------------

def wrap2(x, y, reach, draw):
    """A shape on a tile, again on the far side of each edge it crosses."""
    out = ""
    reach = reach * 1.5 + 8  # outlines and turned shapes reach past the nominal size
    for dx in (-T, 0, T):
        for dy in (-T, 0, T):
            if -reach < x + dx < T + reach and -reach < y + dy < T + reach:
                out += draw(x + dx, y + dy)
    return out


def stone(fill, shade, outline, rx, ry, rot):
    def draw(x, y):
        return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="2.5" transform="rotate(%s %s %s)"/>\n' % (
            f(x), f(y), f(rx), f(ry), fill, outline, f(rot), f(x), f(y)) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" transform="rotate(%s %s %s)"/>\n' % (
            f(x - rx * 0.25), f(y - ry * 0.3), f(rx * 0.45), f(ry * 0.35), shade, f(rot), f(x), f(y)))
    return draw


def scatter(rng, count, reach, make):
    out = ""
    cells = int(math.ceil(math.sqrt(count)))
    step = T / cells
    for i in range(count):
        cx, cy = (i % cells + rng.uniform(0.15, 0.85)) * step, (i // cells + rng.uniform(0.15, 0.85)) * step
        out += wrap2(cx, cy, reach, make(rng))
    return out


def specks(rng, count, colour, r=2.0):
    out = ""
    for _ in range(count):
        x, y = rng.uniform(0, T), rng.uniform(0, T)
        out += wrap2(x, y, r, lambda xx, yy: '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(xx), f(yy), f(r), colour))
    return out


def wavy_lines(rng, count, colour, width, amp):
    out = ""
    for i in range(count):
        y0 = (i + 0.5) * T / count
        ph = rng.uniform(0, 2 * math.pi)
        for dy in (-T, 0, T):
            pts = " ".join("%s %s" % (f(x), f(y0 + dy + amp * math.sin(2 * math.pi * 2 * x / T + ph)))
                           for x in range(-8, T + 9, 8))
            out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
                pts, colour, f(width))
    return out


def fill_tile(n):
    rng = random.Random(300 + n)
    base = ["#9a6a43", "#8e5a36", "#8c8a92", "#e7cf95", "#6b4a30", "#e8bd72", "#9b8f80", "#e3ecf5"][n]
    # the ground colour runs past the tile so its edges draw as the inside does
    body = '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>\n' % (-MARGIN, -MARGIN, T + 2 * MARGIN, T + 2 * MARGIN, base)

    def pebbles(cols, count, rmin, rmax, outline):
        return scatter(rng, count, rmax + 4, lambda r: stone(r.choice(cols[0]), cols[1], outline, r.uniform(rmin, rmax),
                                                            r.uniform(rmin, rmax) * 0.7, r.uniform(0, 180)))
    if n == 0:
        body += specks(rng, 40, "#87593a", 3)
        body += pebbles((["#b8a58e", "#a89482", "#c9b7a0"], "#d8cab6"), 9, 8, 16, "#5a3a24")
    elif n == 1:
        body += wavy_lines(rng, 4, "#80502f", 6, 6)
        body += specks(rng, 30, "#a86a3e", 3)
        body += pebbles((["#c98a4e", "#b5733f"], "#dca56a"), 6, 6, 12, "#4f2e18")
        body += scatter(rng, 5, 12, lambda r: (lambda c: lambda x, y: '<ellipse cx="%s" cy="%s" rx="9" ry="4" fill="%s" stroke="#4f2e18" stroke-width="1.5"/>\n' % (f(x), f(y), c))(
            r.choice(["#e8793a", "#f2b33d", "#d9503a"])))
    elif n == 2:
        for i, c in enumerate(["#9a98a0", "#7f7d87", "#a6a4ab", "#86848e"]):
            y0 = i * T / 4
            ph = rng.uniform(0, 2 * math.pi)
            # each stratum is drawn where it is and one tile up, so the bottom meets the top
            for dy in (-T, 0, T):
                pts = [(x, y0 + dy + 6 * math.sin(2 * math.pi * x / T + ph)) for x in range(-8, T + 9, 8)]
                d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
                d += " L%s %s L-8 %s Z" % (f(T + 8), f(y0 + dy + T / 4 + 12), f(y0 + dy + T / 4 + 12))
                body += '<path d="%s" fill="%s" stroke="#5c5a63" stroke-width="3" stroke-linejoin="round"/>\n' % (d, c)
        body += scatter(rng, 7, 20, lambda r: (lambda x0, l: lambda x, y: '<path d="M%s %s l%s %s l%s %s" stroke="#5c5a63" stroke-width="2" fill="none" stroke-linecap="round"/>\n' % (
            f(x), f(y), f(l), f(l * 0.5), f(l * 0.6), f(-l * 0.3)))(0, r.uniform(6, 12)))
    elif n == 3:
        body += wavy_lines(rng, 6, "#d5b978", 4, 5)
        body += specks(rng, 50, "#c9ad6e", 2)
        body += scatter(rng, 4, 14, lambda r: (lambda rot: lambda x, y: '<path d="M%s %s a10 10 0 0 1 20 0 Z" fill="#f6e3d8" stroke="#9a7a52" stroke-width="2" transform="rotate(%s %s %s)"/>\n' % (
            f(x - 10), f(y), f(rot), f(x), f(y)))(r.uniform(-30, 30)))
        body += pebbles((["#b9b0a2", "#cdbfae"], "#e3d8ca"), 4, 5, 9, "#7c6748")
    elif n == 4:
        body += specks(rng, 40, "#5a3c26", 3)
        for i in range(3):
            x0 = rng.uniform(0, T)
            y0 = i * T / 3 + rng.uniform(0, 30)
            def root(x, y, seed=rng.random()):
                r = random.Random(seed)
                a, b = r.uniform(40, 80), r.uniform(-30, 30)
                return '<path d="M%s %s q%s %s %s %s t%s %s" stroke="#3a2616" stroke-width="9" fill="none" stroke-linecap="round"/>\n' % (
                    f(x), f(y), f(a / 2), f(b), f(a), f(b / 3), f(a), f(-b / 3)) + \
                    '<path d="M%s %s q%s %s %s %s t%s %s" stroke="#a77b52" stroke-width="4" fill="none" stroke-linecap="round"/>\n' % (
                    f(x), f(y), f(a / 2), f(b), f(a), f(b / 3), f(a), f(-b / 3))
            body += wrap2(x0, y0, 180, root)
        body += pebbles((["#8d7a62", "#7b6a55"], "#a8957c"), 5, 6, 11, "#2e1e12")
    elif n == 5:
        body += wavy_lines(rng, 5, "#d8a658", 4, 7)
        body += specks(rng, 60, "#f4d08f", 2)
        body += specks(rng, 30, "#c9924a", 2)
        body += pebbles((["#c9865a", "#b67650"], "#e0a47c"), 4, 6, 10, "#6e4128")
    elif n == 6:
        body += pebbles((["#b3aa9e", "#8f877d", "#a39a8e", "#c4bcb0", "#7e776f"], "#d6d0c6"), 36, 7, 13, "#4a443e")
    else:
        body += wavy_lines(rng, 4, "#c6d6e7", 10, 6)
        body += wavy_lines(rng, 4, "#ffffff", 3, 6)
        body += pebbles((["#8d7766", "#7a6656"], "#a8917e"), 5, 7, 12, "#4a3a30")
        body += pebbles((["#9aa9b8", "#8899aa"], "#c7d3df"), 5, 6, 11, "#3b4a5a")
        body += specks(rng, 24, "#b3c7dc", 2.5)
    return svg(T, T, body)


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def main():
    write("backgrounds/clouds.svg", clouds())
    for n in range(8):
        write("backgrounds/terrain%d/far.svg" % n, far_layer(n))
        write("backgrounds/terrain%d/near.svg" % n, near_layer(n))
        write("terrain/fill%d.svg" % n, fill_tile(n))


if __name__ == "__main__":
    main()
