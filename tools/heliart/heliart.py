#!/usr/bin/env python3
"""Draws the twelve helicopter models and writes their description.

Every model is built from a few shapes in world units (x forward, y up, the
origin at the centre of mass). The shapes are sampled into polygons so that
stripes and windows can be cut out of the body by clipping, which keeps them
inside the outline whatever the body's curve. Run from anywhere:

    python3 tools/heliart/heliart.py

It rewrites data/art/helicopters/hNN/*.svg and data/helicopters/*.json.
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART_DIR = os.path.join(ROOT, "data", "art", "helicopters")
DATA_DIR = os.path.join(ROOT, "data", "helicopters")

PIXELS_PER_UNIT = 200          # document size; the game rasterises at draw size
OUTLINE = 0.035                # dark rim outside the silhouette, world units
DETAIL_LINE = 0.014
INK = "#23262c"                # outlines and dark details
CURVE_STEPS = 14

# Tinted parts are light greys so that multiplying by a palette colour keeps
# the shading: a light top, the base tone and a shadowed underside.
GREY_LIGHT = "#fbfbfb"
GREY_BASE = "#e2e2e2"
GREY_SHADE = "#b4b4b4"

# Untinted metal for gear, masts and rotors.
METAL_LIGHT = "#9aa1ab"
METAL = "#6b727c"
METAL_DARK = "#474c54"

GLASS_TOP = "#d9f3ff"
GLASS_BOTTOM = "#5fa6d6"

PALETTE = [
    ("cream", "#f4efe1"),
    ("orange", "#f58a2b"),
    ("purple", "#8a5cd8"),
    ("charcoal", "#3a3e46"),
    ("pink", "#f27cb0"),
    ("yellow", "#f8cd30"),
    ("amber", "#e39a2d"),
    ("cyan", "#3fc7db"),
    ("blue", "#3a72d8"),
    ("navy", "#2a3f80"),
    ("army green", "#5b7b3a"),
    ("lime", "#9cd23d"),
    ("red", "#e23b3e"),
    ("silver", "#d0d6de"),
    ("slate", "#48556a"),
    ("teal", "#1fa88c"),
    ("sky", "#8fd2f5"),
    ("white", "#f7f7f5"),
    ("olive", "#8e8a3c"),
    ("brown", "#8a5a36"),
    ("black", "#202226"),
]


# --- geometry -----------------------------------------------------------------

def parse_path(text):
    """Absolute M, L, C, Q and Z commands into a list of sampled polygons."""
    tokens = text.replace(",", " ").split()
    polys, current, i = [], [], 0
    command = None
    def number():
        nonlocal i
        value = float(tokens[i])
        i += 1
        return value
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
        if command == "M":
            if current:
                polys.append(current)
            current = [(number(), number())]
            command = "L"
        elif command == "L":
            current.append((number(), number()))
        elif command == "Q":
            p0 = current[-1]
            c, p = (number(), number()), (number(), number())
            for s in range(1, CURVE_STEPS + 1):
                t = s / CURVE_STEPS
                u = 1 - t
                current.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p[0],
                                u * u * p0[1] + 2 * u * t * c[1] + t * t * p[1]))
        elif command == "C":
            p0 = current[-1]
            c1, c2, p = (number(), number()), (number(), number()), (number(), number())
            for s in range(1, CURVE_STEPS + 1):
                t = s / CURVE_STEPS
                u = 1 - t
                current.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p[0],
                                u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p[1]))
        elif command == "Z":
            if current:
                polys.append(current)
            current = []
            command = None
        else:
            raise ValueError("unknown path command %r" % command)
    if current:
        polys.append(current)
    return polys


def clip_half(poly, a, b, c):
    """Keeps the side where a*x + b*y + c >= 0 (Sutherland-Hodgman)."""
    out = []
    n = len(poly)
    for k in range(n):
        p, q = poly[k], poly[(k + 1) % n]
        dp = a * p[0] + b * p[1] + c
        dq = a * q[0] + b * q[1] + c
        if dp >= 0:
            out.append(p)
        if (dp >= 0) != (dq >= 0):
            t = dp / (dp - dq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def clip(poly, *planes):
    for plane in planes:
        poly = clip_half(poly, *plane)
        if not poly:
            break
    return poly


def above(y, slope=0.0):
    """Half-plane y >= y0 + slope * x."""
    return (-slope, 1.0, -y)


def below(y, slope=0.0):
    return (slope, -1.0, y)


def right_of(x):
    return (1.0, 0.0, -x)


def left_of(x):
    return (-1.0, 0.0, x)


def transform(poly, angle=0.0, pivot=(0.0, 0.0), shift=(0.0, 0.0)):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    for x, y in poly:
        dx, dy = x - pivot[0], y - pivot[1]
        out.append((pivot[0] + ca * dx - sa * dy + shift[0], pivot[1] + sa * dx + ca * dy + shift[1]))
    return out


def circle(cx, cy, r, steps=40):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def ellipse(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * k / steps), cy + ry * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def rect(x0, y0, x1, y1, r=0.0):
    if r <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    k = 0.45 * r
    return parse_path("M %f %f L %f %f C %f %f %f %f %f %f L %f %f C %f %f %f %f %f %f "
                      "L %f %f C %f %f %f %f %f %f L %f %f C %f %f %f %f %f %f Z" % (
                          x0 + r, y0, x1 - r, y0, x1 - k, y0, x1, y0 + k, x1, y0 + r,
                          x1, y1 - r, x1, y1 - k, x1 - k, y1, x1 - r, y1,
                          x0 + r, y1, x0 + k, y1, x0, y1 - k, x0, y1 - r,
                          x0, y0 + r, x0, y0 + k, x0 + k, y0, x0 + r, y0))[0]


def capsule(p, q, r, steps=10):
    """A rounded bar from p to q of radius r: struts, tubes and blades."""
    ang = math.atan2(q[1] - p[1], q[0] - p[0])
    pts = []
    for k in range(steps + 1):
        a = ang + math.pi / 2 - math.pi * k / steps
        pts.append((q[0] + r * math.cos(a), q[1] + r * math.sin(a)))
    for k in range(steps + 1):
        a = ang - math.pi / 2 - math.pi * k / steps
        pts.append((p[0] + r * math.cos(a), p[1] + r * math.sin(a)))
    return pts


def pod(x0, x1, yb, yt, nose=0.4, chin=0.45, rear=0.18, top_rise=0.0, belly_drop=0.0):
    """A rounded fuselage: a flat-ish roof, a rounded nose at x1 whose tip sits
    at `chin` of the height, and a rounded rear."""
    ym = yb + (yt - yb) * chin
    h = yt - yb
    return parse_path(
        "M %f %f C %f %f %f %f %f %f C %f %f %f %f %f %f C %f %f %f %f %f %f "
        "C %f %f %f %f %f %f C %f %f %f %f %f %f Z" % (
            x0 + rear, yt,
            (x0 + x1) / 2, yt + top_rise, x1 - nose, yt + top_rise * 0.5, x1 - nose * 0.55, yt - h * 0.08,
            x1 - nose * 0.2, yt - h * 0.25, x1, ym + h * 0.2, x1, ym,
            x1, ym - h * 0.25, x1 - nose * 0.3, yb, x1 - nose, yb,
            (x0 + x1) / 2, yb - belly_drop, x0 + rear, yb - belly_drop * 0.5, x0 + rear * 0.4, yb + h * 0.2,
            x0 - rear * 0.2, yb + h * 0.5, x0, yt, x0 + rear, yt))[0]


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def simplify(poly, count):
    """Drops the corners that carry the least area until `count` remain."""
    poly = list(poly)
    while len(poly) > count:
        best, best_area = 0, None
        for k in range(len(poly)):
            a, b, c = poly[k - 1], poly[k], poly[(k + 1) % len(poly)]
            area = abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]))
            if best_area is None or area < best_area:
                best, best_area = k, area
        del poly[best]
    return poly


# --- SVG writing ----------------------------------------------------------------

class Canvas:
    def __init__(self, width, height, origin):
        self.width, self.height, self.origin = width, height, origin
        self.defs, self.body, self.gradients = [], [], {}

    def xy(self, p):
        return ((p[0] + self.origin[0]) * PIXELS_PER_UNIT, (self.height - (p[1] + self.origin[1])) * PIXELS_PER_UNIT)

    def d(self, polys):
        out = []
        for poly in polys:
            if len(poly) < 3:
                continue
            # One winding for every ring, so overlapping shapes of one path
            # add up under the nonzero rule instead of punching holes.
            area = sum(poly[k - 1][0] * poly[k][1] - poly[k][0] * poly[k - 1][1] for k in range(len(poly)))
            if area < 0:
                poly = poly[::-1]
            pts = [self.xy(p) for p in poly]
            out.append("M" + " L".join("%.1f %.1f" % p for p in pts) + "Z")
        return " ".join(out)

    def gradient(self, stops, vertical=True):
        key = (tuple(stops), vertical)
        if key not in self.gradients:
            gid = "g%d" % len(self.gradients)
            self.gradients[key] = gid
            end = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
            s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (
                o, c, (' stop-opacity="%g"' % a) if a < 1 else "") for o, c, a in stops)
            self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, end, s))
        return "url(#%s)" % self.gradients[key]

    def fill(self, polys, fill, opacity=1.0):
        if not isinstance(polys[0][0], tuple):
            polys = [polys]
        self.body.append('<path d="%s" fill="%s"%s/>' % (
            self.d(polys), fill, (' fill-opacity="%g"' % opacity) if opacity < 1 else ""))

    def stroke(self, polys, color=INK, width=DETAIL_LINE, opacity=1.0, closed=True, fill="none"):
        if not isinstance(polys[0][0], tuple):
            polys = [polys]
        if closed:
            d = self.d(polys)
        else:
            d = " ".join("M" + " L".join("%.1f %.1f" % self.xy(p) for p in poly) for poly in polys)
        self.body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round" '
                         'stroke-linecap="round"%s/>' % (
                             d, fill, color, width * PIXELS_PER_UNIT,
                             (' stroke-opacity="%g"' % opacity) if opacity < 1 else ""))

    def rim(self, polys, width=OUTLINE):
        """A dark shape a little larger than the polygons: drawn under them it
        leaves an even outline round their union, with no lines inside."""
        self.stroke(polys, INK, 2 * width, fill=INK)

    def save(self, path):
        w, h = self.width * PIXELS_PER_UNIT, self.height * PIXELS_PER_UNIT
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (round(w), round(h), round(w), round(h),
                                                   "".join(self.defs), "\n".join(self.body)))
        with open(path, "w") as f:
            f.write(text)


SHADE = [(0, GREY_LIGHT, 1), (0.35, GREY_BASE, 1), (1, GREY_SHADE, 1)]
METAL_SHADE = [(0, METAL_LIGHT, 1), (0.5, METAL, 1), (1, METAL_DARK, 1)]
GLASS = [(0, GLASS_TOP, 1), (1, GLASS_BOTTOM, 1)]
WRECK = [(0, "#6d645c", 1), (1, "#3b3632", 1)]
WRECK_TONES = ["#6a625b", "#57504a", "#4b4540", "#756a5f", "#5e5650", "#4f4944"]


# --- the models ------------------------------------------------------------------

class Model:
    """Shapes of one helicopter in world units about its centre of mass."""

    def __init__(self, index, name, ability, size, origin):
        self.index, self.name, self.ability = index, name, ability
        self.size, self.origin = size, origin
        self.parts = []        # per part number: list of polygons
        self.glass = []        # windows
        self.gear = []         # skids, struts, wheels (metal)
        self.gear_dark = []    # tyres
        self.lines = []        # thin panel lines (open polylines)
        self.dots = []         # rivets and lamps: (x, y, r, colour)
        self.rotors = []       # (hub x, hub y, half span)
        self.tail_rotor = None  # (x, y, r)
        self.masts = []        # (x, y0, y1)
        self.tail_parts = set()   # part numbers that bend off in a crash
        self.tail_root = (0.0, 0.0)
        self.hook = (0.0, 0.0)
        self.hook_trigger = (0.5, 0.3)
        self.bombs, self.bullets, self.rockets = [], [], []
        self.collider = []
        self.decor = []        # extra untinted fills (colour, polys) drawn in details
        self.over_glass = []   # untinted fills drawn over the windows
        self.engine_part = None  # the part that smoulders in the wreck; the last by default

    def part(self, number, *polys):
        while len(self.parts) <= number:
            self.parts.append([])
        self.parts[number].extend(polys)

    def body_polys(self):
        return [p for polys in self.parts for p in polys]


def skids(m, front_x, rear_x, y_body, y_skid, x0, x1, tube=0.035):
    for x in (rear_x, front_x):
        m.gear.append(capsule((x, y_body), (x + 0.06, y_skid), 0.03))
    m.gear.append(capsule((x0, y_skid), (x1, y_skid), tube))
    # The upturned toe of the skid.
    m.gear.append(capsule((x1, y_skid), (x1 + 0.1, y_skid + 0.08), tube))


def wheel(m, x, y, r, strut_from=None):
    if strut_from:
        m.gear.append(capsule(strut_from, (x, y), 0.035))
    m.gear_dark.append(circle(x, y, r))
    m.gear.append(circle(x, y, r * 0.45))


def boom(x_root, x_tip, root_bot, root_top, tip_bot, tip_top):
    return parse_path("M %f %f L %f %f Q %f %f %f %f L %f %f Z" % (
        x_root, root_bot, x_tip + 0.04, tip_bot, x_tip - 0.02, (tip_bot + tip_top) / 2, x_tip + 0.04, tip_top,
        x_root, root_top))[0]


def fin(x_tip, y, height, sweep=0.16, chord=0.2, down=0.0):
    """A swept vertical fin standing on the boom's end."""
    pts = [(x_tip + chord * 0.35, y), (x_tip - sweep, y + height), (x_tip - sweep - chord * 0.45, y + height),
           (x_tip - chord, y)]
    if down > 0:
        pts = [(x_tip + chord * 0.1, y - down * 0.3)] + pts + [(x_tip - chord * 0.6, y - down)]
    return pts


def stabiliser(x, y, span=0.28, thick=0.05):
    return rect(x - span / 2, y - thick / 2, x + span / 2, y + thick / 2, thick / 2)


def engine(x0, x1, y0, y1, slope=0.06):
    return parse_path("M %f %f L %f %f C %f %f %f %f %f %f L %f %f C %f %f %f %f %f %f Z" % (
        x0 - slope, y0, x1 + slope, y0, x1, y0, x1, y1, x1 - 0.08, y1, x0 + 0.1, y1,
        x0, y1, x0 - slope * 0.6, y0 + 0.02, x0 - slope, y0))[0]


def finish(m, body, boom_poly, skid_y, boom_root_x, tip):
    """Hook point, collider and crash bend common to every model."""
    m.hook = (0.0, skid_y - 0.02)
    m.tail_root = (boom_root_x, (tip[1] + tip[2]) / 2)
    pts = [p for p in body] + [(x, y) for poly in m.gear for x, y in poly]
    pts += [p for p in m.parts[-1][0]] if m.parts else []
    hull = convex_hull(pts)
    front = clip(hull, right_of(boom_root_x))
    front = simplify(front, 8)
    # Insert the boom where the clipped hull has its vertical rear edge.
    xr = boom_root_x
    rear = [p for p in front if abs(p[0] - xr) < 1e-6]
    others = [p for p in front if abs(p[0] - xr) >= 1e-6]
    if len(rear) >= 2:
        ytop = max(p[1] for p in rear)
        ybot = min(p[1] for p in rear)
        ring = convex_hull(others + [(xr, ytop), (xr, ybot)])
        # Walk the hull anticlockwise and replace the rear edge with the boom.
        k = ring.index((xr, ytop))
        ring = ring[k:] + ring[:k]
        boom_top = max(p[1] for p in boom_poly if abs(p[0] - xr) < 0.05)
        boom_bot = min(p[1] for p in boom_poly if abs(p[0] - xr) < 0.05)
        tail = [(xr, ytop), (xr, boom_top), (tip[0], tip[2]), (tip[0], tip[1]), (xr, boom_bot), (xr, ybot)]
        rest = [p for p in ring if p not in ((xr, ytop), (xr, ybot))]
        m.collider = tail + rest
    else:
        m.collider = simplify(hull, 10)
    m.collider = [(round(x, 3), round(y, 3)) for x, y in m.collider]


def lamp(m, x, y, colour="#ff5a4a"):
    m.dots.append((x, y, 0.028, INK))
    m.dots.append((x, y, 0.018, colour))


def door(m, x0, x1, y0, y1):
    m.lines.append([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)])


def model_rogue():
    m = Model(0, "Rogue", "none", (2.4, 1.2), (1.2, 0.52))
    body = pod(-0.42, 0.78, -0.26, 0.3, nose=0.42, chin=0.4, rear=0.2)
    tail = boom(-0.3, -1.02, 0.0, 0.2, 0.08, 0.15)
    m.part(0, body)
    m.part(1, tail, fin(-1.0, 0.12, 0.36, sweep=0.12, chord=0.22, down=0.14),
           stabiliser(-0.72, 0.1, 0.26))
    m.part(2, engine(-0.3, 0.2, 0.26, 0.4))
    m.glass.append(clip(body, right_of(0.28), above(-0.02, 0.32)))
    m.glass.append(clip(body, right_of(-0.2), left_of(0.2), above(0.02)))
    skids(m, 0.42, -0.22, -0.2, -0.42, -0.42, 0.72)
    m.masts.append((0.0, 0.38, 0.5))
    m.rotors.append((0.0, 0.52, 1.14))
    m.tail_rotor = (-1.0, 0.22, 0.17)
    door(m, -0.2, 0.2, -0.18, 0.0)
    lamp(m, -0.98, 0.5)
    m.tail_parts = {1}
    finish(m, body, tail, -0.42, -0.3, (-1.02, 0.08, 0.15))
    return m


def model_dextrous():
    m = Model(1, "Dextrous", "none", (2.4, 1.2), (1.18, 0.5))
    body = pod(-0.5, 0.92, -0.22, 0.26, nose=0.62, chin=0.28, rear=0.26)
    tail = boom(-0.35, -1.05, 0.0, 0.18, 0.09, 0.14)
    m.part(0, body)
    m.part(1, tail, fin(-1.02, 0.12, 0.4, sweep=0.18, chord=0.2, down=0.1),
           stabiliser(-1.1, 0.5, 0.3, 0.045))
    m.part(2, engine(-0.32, 0.3, 0.22, 0.36))
    m.glass.append(clip(body, right_of(0.38), above(-0.06, 0.22)))
    m.glass.append(clip(body, right_of(-0.05), left_of(0.3), above(0.0)))
    m.glass.append(clip(body, right_of(-0.36), left_of(-0.12), above(0.0)))
    skids(m, 0.5, -0.18, -0.18, -0.4, -0.4, 0.8)
    m.masts.append((0.02, 0.34, 0.47))
    m.rotors.append((0.02, 0.49, 1.12))
    m.tail_rotor = (-1.04, 0.2, 0.16)
    lamp(m, 0.05, -0.22)
    m.tail_parts = {1}
    finish(m, body, tail, -0.4, -0.35, (-1.05, 0.09, 0.14))
    return m


def model_bubble():
    m = Model(2, "Bubble", "none", (2.4, 1.2), (1.12, 0.5))
    body = pod(-0.38, 0.58, -0.3, 0.36, nose=0.5, chin=0.45, rear=0.34)
    tub = clip(body, below(-0.02, -0.12))
    tail = boom(-0.3, -1.08, 0.06, 0.13, 0.08, 0.12)
    m.part(0, tub, rect(-0.42, -0.3, 0.1, -0.16, 0.06))
    m.part(1, tail, fin(-1.06, 0.1, 0.26, sweep=0.08, chord=0.16, down=0.16),
           stabiliser(-0.9, 0.06, 0.2, 0.04))
    m.part(2, rect(-0.58, -0.12, -0.22, 0.2, 0.07))
    m.glass.append(clip(body, above(-0.02, -0.12)))
    m.lines.append([(0.18, 0.35), (0.36, -0.02)])
    skids(m, 0.3, -0.25, -0.26, -0.44, -0.46, 0.6)
    m.masts.append((-0.12, 0.3, 0.52))
    m.rotors.append((-0.12, 0.54, 1.08))
    m.tail_rotor = (-1.06, 0.16, 0.16)
    m.dots += [(-0.48, 0.06, 0.03, "#2b2d31"), (-0.34, 0.06, 0.03, "#2b2d31")]
    m.tail_parts = {1}
    finish(m, body, tail, -0.44, -0.3, (-1.08, 0.08, 0.12))
    return m


def model_suspect():
    m = Model(3, "Suspect", "none", (2.4, 1.25), (1.2, 0.54))
    body = pod(-0.48, 0.8, -0.26, 0.3, nose=0.36, chin=0.5, rear=0.14, belly_drop=0.04)
    tail = boom(-0.35, -0.9, -0.02, 0.2, 0.06, 0.16)
    shroud = circle(-0.98, 0.14, 0.2)
    m.part(0, body)
    m.part(1, tail, shroud, fin(-1.0, 0.28, 0.2, sweep=0.1, chord=0.18))
    m.part(2, clip(body, above(-0.13), below(-0.04)))
    m.part(3, engine(-0.36, 0.22, 0.26, 0.41))
    m.glass.append(clip(body, right_of(0.36), above(-0.04, 0.2)))
    m.glass.append(clip(body, right_of(-0.05), left_of(0.3), above(0.03)))
    m.decor.append(("#1c1e22", circle(-0.98, 0.14, 0.13)))
    skids(m, 0.44, -0.22, -0.22, -0.44, -0.44, 0.74)
    m.masts.append((-0.04, 0.39, 0.52))
    m.rotors.append((-0.04, 0.54, 1.12))
    m.tail_rotor = (-0.98, 0.14, 0.12)
    # A searchlight under the nose.
    m.gear.append(rect(0.46, -0.34, 0.62, -0.24, 0.04))
    m.dots.append((0.62, -0.29, 0.035, "#fff3a8"))
    door(m, -0.08, 0.26, -0.2, 0.0)
    m.tail_parts = {1}
    finish(m, body, tail, -0.44, -0.35, (-1.16, 0.0, 0.3))
    return m


def model_maverick():
    m = Model(4, "Maverick", "none", (2.6, 1.25), (1.28, 0.54))
    body = parse_path("M -0.5 0.3 L 0.3 0.3 L 0.72 0.04 Q 0.84 -0.04 0.78 -0.14 L 0.6 -0.28 "
                      "L -0.36 -0.28 Q -0.56 -0.26 -0.56 0.02 Q -0.56 0.28 -0.5 0.3 Z")[0]
    tail = boom(-0.4, -1.12, -0.02, 0.22, 0.07, 0.15)
    m.part(0, body)
    m.part(1, tail, fin(-1.1, 0.12, 0.42, sweep=0.2, chord=0.24, down=0.18),
           stabiliser(-0.78, 0.1, 0.3))
    m.part(2, clip(body, above(-0.2, 0.12), below(-0.1, 0.12)))
    m.part(3, engine(-0.42, 0.2, 0.27, 0.42))
    m.glass.append(clip(body, right_of(0.28), above(-0.03)))
    m.glass.append(clip(body, right_of(-0.02), left_of(0.24), above(0.03)))
    m.glass.append(clip(body, right_of(-0.4), left_of(-0.08), above(0.03)))
    skids(m, 0.44, -0.26, -0.24, -0.45, -0.5, 0.76)
    m.masts.append((-0.08, 0.4, 0.53))
    m.rotors.append((-0.08, 0.55, 1.24))
    m.tail_rotor = (-1.12, 0.22, 0.18)
    lamp(m, -1.2, 0.52)
    door(m, -0.02, 0.26, -0.22, 0.0)
    m.tail_parts = {1}
    finish(m, body, tail, -0.45, -0.4, (-1.12, 0.07, 0.15))
    return m


def model_turbo():
    m = Model(5, "Turbo", "none", (2.6, 1.2), (1.28, 0.5))
    body = pod(-0.62, 1.05, -0.2, 0.2, nose=0.82, chin=0.22, rear=0.3, top_rise=0.06)
    tail = boom(-0.45, -1.02, -0.04, 0.14, 0.04, 0.11)
    shroud = parse_path("M -0.86 0.02 L -0.84 0.22 L -1.02 0.5 L -1.2 0.5 L -1.22 0.0 Z")[0]
    m.part(0, body)
    m.part(1, tail, shroud, stabiliser(-0.8, 0.06, 0.28, 0.04))
    m.part(2, clip(body, above(-0.08, -0.06), below(-0.02, -0.06)))
    m.part(3, engine(-0.42, 0.3, 0.17, 0.31, 0.1))
    m.glass.append(clip(body, right_of(0.28), above(-0.02, 0.18)))
    m.decor.append(("#1c1e22", circle(-1.08, 0.24, 0.12)))
    wheel(m, 0.55, -0.36, 0.07, (0.5, -0.18))
    wheel(m, -0.3, -0.36, 0.07, (-0.25, -0.18))
    m.masts.append((-0.04, 0.26, 0.4))
    m.rotors.append((-0.04, 0.42, 1.22))
    m.tail_rotor = (-1.08, 0.24, 0.11)
    m.lines.append([(-0.38, 0.03), (0.08, 0.03)])
    lamp(m, 0.1, -0.2, "#7dff7a")
    m.tail_parts = {1}
    finish(m, body, tail, -0.43, -0.45, (-1.22, 0.0, 0.5))
    return m


def model_rescue():
    m = Model(6, "Rescue", "none", (2.9, 1.35), (1.4, 0.58))
    body = pod(-0.62, 0.95, -0.32, 0.34, nose=0.44, chin=0.42, rear=0.2, belly_drop=0.04)
    tail = boom(-0.45, -1.28, -0.02, 0.24, 0.08, 0.17)
    m.part(0, body)
    m.part(1, tail, fin(-1.26, 0.13, 0.42, sweep=0.16, chord=0.26, down=0.16),
           stabiliser(-0.95, 0.1, 0.32))
    m.part(2, clip(body, above(-0.16), below(-0.07)), clip(tail, above(0.06, 0.03), below(0.11, 0.03)))
    winch_arm = rect(0.14, 0.33, 0.56, 0.42, 0.035)
    m.part(3, winch_arm, capsule((0.52, 0.38), (0.52, 0.26), 0.032))
    # The arm is tinted like the body by default, so a line keeps it apart.
    m.lines.append(winch_arm + [winch_arm[0]])
    m.part(4, engine(-0.45, 0.16, 0.3, 0.47))
    m.glass.append(clip(body, right_of(0.52), above(-0.06, 0.3)))
    m.glass.append(clip(body, right_of(0.22), left_of(0.46), above(0.02)))
    m.glass.append(rect(-0.3, 0.04, -0.1, 0.2, 0.04))
    door(m, -0.4, 0.0, -0.26, 0.26)
    m.decor.append(("#ffffff", rect(-0.76, -0.06, -0.54, 0.16, 0.02)))
    m.decor.append(("#e23b3e", rect(-0.69, -0.04, -0.61, 0.14)))
    m.decor.append(("#e23b3e", rect(-0.74, 0.01, -0.56, 0.09)))
    # The winch cable drum hangs from the arm.
    m.over_glass.append((INK, rect(0.44, 0.12, 0.6, 0.27, 0.04)))
    m.over_glass.append(("#8a919b", rect(0.46, 0.14, 0.58, 0.25, 0.03)))
    m.over_glass.append((INK, rect(0.515, 0.0, 0.525, 0.14)))
    m.over_glass.append((INK, capsule((0.49, 0.0), (0.55, 0.0), 0.02)))
    wheel(m, 0.62, -0.46, 0.085, (0.58, -0.3))
    wheel(m, -0.28, -0.46, 0.095, (-0.24, -0.3))
    m.masts.append((-0.12, 0.45, 0.58))
    m.rotors.append((-0.12, 0.6, 1.38))
    m.tail_rotor = (-1.28, 0.24, 0.2)
    lamp(m, -0.3, 0.48, "#ff8a3a")
    m.tail_parts = {1}
    finish(m, body, tail, -0.55, -0.45, (-1.28, 0.08, 0.17))
    m.hook = (0.0, -0.56)
    return m


def model_lightning():
    m = Model(7, "Lightning", "lightning", (2.8, 1.3), (1.36, 0.56))
    body = parse_path("M -0.56 0.3 L 0.2 0.32 L 0.86 0.0 L 1.0 -0.08 L 0.8 -0.2 L 0.4 -0.3 "
                      "L -0.4 -0.28 Q -0.62 -0.22 -0.62 0.04 Q -0.62 0.26 -0.56 0.3 Z")[0]
    tail = boom(-0.45, -1.22, -0.02, 0.22, 0.07, 0.14)
    m.part(0, body)
    m.part(1, tail, parse_path("M -1.08 0.12 L -1.28 0.5 L -1.4 0.5 L -1.3 0.12 L -1.36 -0.14 L -1.22 -0.14 Z")[0],
           stabiliser(-0.95, 0.08, 0.3))
    m.part(2, clip(body, above(-0.2, 0.15), below(-0.12, 0.15)))
    m.part(3, rect(0.2, -0.42, 0.78, -0.3, 0.05), rect(0.25, -0.32, 0.42, -0.24))
    m.part(4, engine(-0.44, 0.16, 0.28, 0.44))
    m.glass.append(clip(body, right_of(0.3), above(0.0, 0.1)))
    m.glass.append(clip(body, right_of(-0.1), left_of(0.24), above(0.05)))
    m.gear.append(rect(0.76, -0.39, 0.9, -0.33, 0.02))
    m.dots.append((0.9, -0.36, 0.045, "#e9ff7a"))
    m.dots.append((0.9, -0.36, 0.022, "#ffffff"))
    skids(m, 0.4, -0.3, -0.26, -0.5, -0.52, 0.66)
    m.masts.append((-0.1, 0.4, 0.54))
    m.rotors.append((-0.1, 0.56, 1.32))
    m.tail_rotor = (-1.3, 0.24, 0.16)
    door(m, -0.06, 0.22, -0.22, 0.02)
    m.bullets = [(0.94, -0.36)]
    m.tail_parts = {1}
    finish(m, body, tail, -0.52, -0.45, (-1.36, -0.14, 0.5))
    return m


def model_boomber():
    m = Model(8, "Boomber", "bombs", (2.9, 1.35), (1.42, 0.6))
    body = pod(-0.62, 0.94, -0.32, 0.4, nose=0.56, chin=0.42, rear=0.24, belly_drop=0.1)
    tail = boom(-0.45, -1.22, 0.02, 0.28, 0.12, 0.2)
    m.part(0, body)
    m.part(1, tail, fin(-1.2, 0.16, 0.4, sweep=0.12, chord=0.3, down=0.2),
           stabiliser(-0.9, 0.14, 0.36, 0.06))
    m.part(2, rect(-0.4, -0.44, 0.44, -0.26, 0.07))
    m.part(3, clip(body, above(0.08, 0.08), below(0.16, 0.08)))
    m.part(4, engine(-0.46, 0.2, 0.36, 0.54))
    # A bomb-aimer's glazed nose, framed.
    nose = clip(body, right_of(0.56))
    m.glass.append(nose)
    m.lines.append([(0.72, 0.36), (0.72, -0.3)])
    m.lines.append([(0.56, 0.06), (0.95, 0.06)])
    m.glass.append(clip(body, right_of(0.16), left_of(0.46), above(0.18)))
    for x in (-0.2, 0.18):
        m.decor.append(("#23262c", [(x - 0.21, -0.43), (x - 0.21, -0.58), (x - 0.12, -0.52), (x - 0.12, -0.47)]))
        m.decor.append(("#23262c", capsule((x - 0.14, -0.5), (x + 0.11, -0.5), 0.075)))
        m.decor.append(("#555b64", capsule((x - 0.13, -0.495), (x + 0.1, -0.495), 0.054)))
        m.decor.append(("#f8cd30", rect(x + 0.02, -0.545, x + 0.045, -0.445)))
    skids(m, 0.54, -0.44, -0.26, -0.66, -0.66, 0.84)
    m.masts.append((-0.1, 0.52, 0.64))
    m.rotors.append((-0.1, 0.66, 1.4))
    m.tail_rotor = (-1.22, 0.28, 0.2)
    lamp(m, -1.26, 0.56)
    m.bombs = [(0.0, -0.52)]
    m.tail_parts = {1}
    finish(m, body, tail, -0.66, -0.45, (-1.22, 0.12, 0.2))
    return m


def model_shooter():
    m = Model(9, "Shooter", "machineGun", (3.0, 1.3), (1.48, 0.56))
    m.engine_part = 3
    body = parse_path("M -0.6 0.22 L -0.1 0.3 L 0.24 0.34 Q 0.56 0.24 0.84 0.02 Q 1.0 -0.1 0.86 -0.18 "
                      "L 0.4 -0.26 L -0.46 -0.24 Q -0.66 -0.18 -0.64 0.02 Z")[0]
    tail = boom(-0.5, -1.26, -0.06, 0.2, 0.05, 0.13)
    m.part(0, body)
    m.part(1, tail, parse_path("M -1.12 0.1 L -1.3 0.46 L -1.42 0.46 L -1.32 0.06 L -1.36 -0.16 L -1.24 -0.14 Z")[0],
           stabiliser(-1.0, 0.06, 0.34))
    m.part(2, clip(body, above(-0.16, 0.05), below(-0.1, 0.05)))
    m.part(3, engine(-0.5, 0.06, 0.22, 0.42))
    m.part(4, rect(-0.34, -0.12, 0.14, -0.04, 0.04))
    m.part(5, rect(-0.3, -0.26, 0.26, -0.13, 0.06))
    m.glass.append(clip(body, right_of(0.3), above(0.02, 0.1)))
    m.glass.append(clip(body, right_of(0.0), left_of(0.26), above(0.12)))
    m.gear.append(capsule((0.26, -0.195), (0.56, -0.195), 0.022))
    m.gear.append(rect(0.62, -0.34, 0.74, -0.2, 0.04))
    m.gear.append(capsule((0.7, -0.3), (0.92, -0.3), 0.018))
    wheel(m, 0.5, -0.46, 0.07, (0.46, -0.24))
    wheel(m, -0.34, -0.46, 0.07, (-0.3, -0.24))
    wheel(m, -1.14, -0.04, 0.045)
    m.masts.append((-0.2, 0.4, 0.52))
    m.rotors.append((-0.2, 0.54, 1.36))
    m.tail_rotor = (-1.32, 0.2, 0.17)
    m.bullets = [(0.58, -0.195), (0.94, -0.3)]
    m.tail_parts = {1}
    finish(m, body, tail, -0.53, -0.5, (-1.42, -0.16, 0.46))
    m.hook = (0.0, -0.53)
    return m


def model_doublerotor():
    m = Model(10, "Doublerotor", "hook", (3.6, 1.5), (1.8, 0.62))
    m.engine_part = 4
    body = parse_path("M -1.3 0.26 L 1.0 0.26 Q 1.32 0.24 1.42 0.04 Q 1.48 -0.14 1.34 -0.26 L 1.1 -0.32 "
                      "L -0.9 -0.32 L -1.36 -0.06 Q -1.44 0.16 -1.3 0.26 Z")[0]
    rear_pylon = parse_path("M -1.34 0.18 L -0.66 0.2 L -0.76 0.56 Q -1.04 0.62 -1.26 0.58 Z")[0]
    front_pylon = rect(0.8, 0.2, 1.2, 0.36, 0.06)
    m.part(0, body)
    m.part(1, clip(body, above(-0.12), below(-0.04)))
    m.part(2, rear_pylon, front_pylon)
    m.part(3, clip(body, right_of(1.0), below(0.02)))
    m.part(4, rect(-0.6, 0.2, 0.3, 0.36, 0.07))
    m.part(5, parse_path("M -1.36 -0.06 L -0.9 -0.32 L -0.7 -0.32 L -0.7 0.0 L -1.34 0.05 Z")[0])
    m.glass.append(clip(body, right_of(1.0), above(0.45, -0.35)))
    for x in (-0.4, -0.1, 0.2, 0.5):
        m.glass.append(rect(x, 0.02, x + 0.16, 0.16, 0.05))
    door(m, 0.7, 0.92, -0.26, 0.12)
    wheel(m, 0.9, -0.44, 0.09, (0.86, -0.3))
    wheel(m, -0.7, -0.44, 0.1, (-0.66, -0.3))
    wheel(m, -0.46, -0.44, 0.1)
    m.masts += [(-1.0, 0.56, 0.68), (1.0, 0.34, 0.56)]
    m.rotors += [(-1.0, 0.7, 0.74), (1.0, 0.58, 0.74)]
    lamp(m, -1.2, 0.6)
    m.gear.append(rect(-0.06, -0.4, 0.06, -0.3, 0.02))
    finish(m, body, body, -0.54, -1.46, (-1.46, -0.1, 0.2))
    m.collider = [pt_round(p) for p in simplify(convex_hull(
        body + rear_pylon + [q for g in m.gear for q in g]), 10)]
    m.hook = (0.0, -0.42)
    m.hook_trigger = (0.7, 0.35)
    return m


def pt_round(p):
    return (round(p[0], 3), round(p[1], 3))


def model_merins():
    m = Model(11, "Merins", "rockets", (3.1, 1.35), (1.52, 0.58))
    m.engine_part = 4
    body = pod(-0.6, 1.0, -0.28, 0.3, nose=0.6, chin=0.3, rear=0.2, top_rise=0.03)
    tail = boom(-0.45, -1.3, 0.0, 0.22, 0.16, 0.23)
    m.part(0, body)
    m.part(1, tail, fin(-1.28, 0.2, 0.36, sweep=0.2, chord=0.26, down=0.2),
           stabiliser(-1.34, 0.54, 0.3, 0.045))
    m.part(2, parse_path("M -0.44 -0.04 L 0.26 -0.04 L 0.34 -0.15 L -0.48 -0.15 Z")[0])
    m.part(3, clip(body, above(0.06, 0.05), below(0.12, 0.05)))
    m.part(4, engine(-0.5, 0.2, 0.26, 0.46))
    m.part(5, parse_path("M -0.34 -0.17 L 0.3 -0.17 Q 0.4 -0.17 0.4 -0.23 L 0.4 -0.31 Q 0.4 -0.35 0.3 -0.35 "
                         "L -0.34 -0.35 Q -0.42 -0.35 -0.42 -0.26 Q -0.42 -0.17 -0.34 -0.17 Z")[0])
    m.glass.append(clip(body, right_of(0.5), above(-0.08, 0.3)))
    m.glass.append(clip(body, right_of(0.16), left_of(0.44), above(0.14)))
    for y in (-0.22, -0.3):
        tip = [(0.38, y + 0.03), (0.46, y + 0.03), (0.53, y), (0.46, y - 0.03), (0.38, y - 0.03)]
        m.decor.append(("#23262c", [(p[0] + (0.012 if p[0] > 0.4 else 0),
                                     p[1] + (0.012 if p[1] > y else -0.012 if p[1] < y else 0)) for p in tip]))
        m.decor.append(("#f7f7f5", tip))
        m.decor.append(("#e23b3e", [(0.46, y + 0.03), (0.53, y), (0.46, y - 0.03)]))
    # Exhaust stack behind the engine and a sensor ball under the nose.
    m.gear.append(capsule((-0.5, 0.34), (-0.66, 0.4), 0.045))
    m.gear.append(circle(0.78, -0.3, 0.07))
    m.gear_dark.append(circle(0.8, -0.3, 0.035))
    skids(m, 0.5, -0.36, -0.24, -0.5, -0.56, 0.84)
    m.masts.append((-0.14, 0.43, 0.56))
    m.rotors.append((-0.14, 0.58, 1.44))
    m.tail_rotor = (-1.3, 0.3, 0.18)
    lamp(m, -1.36, 0.56)
    m.rockets = [(0.54, -0.22), (0.54, -0.3)]
    m.tail_parts = {1}
    finish(m, body, tail, -0.5, -0.45, (-1.3, 0.16, 0.23))
    return m


MODELS = [model_rogue, model_dextrous, model_bubble, model_suspect, model_maverick, model_turbo,
          model_rescue, model_lightning, model_boomber, model_shooter, model_doublerotor, model_merins]


# --- output ------------------------------------------------------------------------

def new_canvas(m):
    return Canvas(m.size[0], m.size[1], m.origin)


def draw_gear(c, m, wreck=False):
    polys = m.gear + m.gear_dark
    if not polys:
        return
    c.rim(polys)
    if m.gear_dark:
        c.fill(m.gear_dark, "#2b2d31" if not wreck else "#1c1b1a")
    if m.gear:
        c.fill(m.gear, c.gradient(METAL_SHADE if not wreck else WRECK))


def rotor_polys(m, rotors=None):
    discs, blades, hubs = [], [], []
    for x, y, span in (m.rotors if rotors is None else rotors):
        discs.append(ellipse(x, y, span, 0.085))
        blades.append(parse_path("M %f %f L %f %f Q %f %f %f %f L %f %f Q %f %f %f %f Z" % (
            x - span, y - 0.008, x + span, y - 0.008, x + span + 0.02, y + 0.004, x + span, y + 0.016,
            x - span, y + 0.016, x - span - 0.02, y + 0.004, x - span, y - 0.008))[0])
        hubs.append(rect(x - 0.07, y - 0.04, x + 0.07, y + 0.05, 0.03))
    return discs, blades, hubs


def draw_rotor(c, m, rotors=None):
    discs, blades, hubs = rotor_polys(m, rotors)
    if not discs:
        return
    # A faint disc reads as the blur of the spinning blades.
    c.fill(discs, c.gradient([(0, "#30343a", 0.05), (0.5, "#30343a", 0.3), (1, "#30343a", 0.05)], False))
    c.rim(blades, 0.02)
    c.fill(blades, c.gradient(METAL_SHADE))
    c.rim(hubs, 0.02)
    c.fill(hubs, c.gradient(METAL_SHADE))


def draw_tail_rotor(c, m):
    if not m.tail_rotor:
        return
    x, y, r = m.tail_rotor
    c.fill(circle(x, y, r), "#30343a", 0.25)
    blades = [capsule((x, y - r), (x, y + r), 0.022), capsule((x - r, y), (x + r, y), 0.022)]
    blades = [transform(b, 30, (x, y)) for b in blades]
    c.rim(blades, 0.018)
    c.fill(blades, c.gradient(METAL_SHADE))
    c.rim(circle(x, y, 0.035), 0.015)
    c.fill(circle(x, y, 0.035), METAL_LIGHT)


def draw_masts(c, m, fill):
    masts = [rect(x - 0.035, y0, x + 0.035, y1) for x, y0, y1 in m.masts]
    if masts:
        c.rim(masts, 0.02)
        c.fill(masts, fill)


def write_model(m):
    folder = os.path.join(ART_DIR, "h%02d" % m.index)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.endswith(".svg"):
            os.remove(os.path.join(folder, name))

    # Outline under everything tinted: the union's rim, masts included.
    c = new_canvas(m)
    draw_masts(c, m, c.gradient(METAL_SHADE))
    c.rim(m.body_polys())
    c.save(os.path.join(folder, "outline.svg"))

    c = new_canvas(m)
    draw_gear(c, m)
    c.save(os.path.join(folder, "gear.svg"))

    for number, polys in enumerate(m.parts):
        c = new_canvas(m)
        c.fill(polys, c.gradient(SHADE))
        c.save(os.path.join(folder, "part%d.svg" % number))

    c = new_canvas(m)
    for colour, polys in m.decor:
        c.fill(polys, colour)
    if m.glass:
        glass = [g for g in m.glass if len(g) >= 3]
        c.fill(glass, c.gradient(GLASS))
        # A soft diagonal glint across each pane.
        glints = []
        for g in glass:
            x0 = min(p[0] for p in g)
            x1 = max(p[0] for p in g)
            y1 = max(p[1] for p in g)
            mid = x0 + 0.45 * (x1 - x0)
            band = clip(g, (1.0, 0.8, -(mid + 0.8 * y1) + 0.02), (-1.0, -0.8, (mid + 0.8 * y1) + 0.1))
            if len(band) >= 3:
                glints.append(band)
        if glints:
            c.fill(glints, "#ffffff", 0.45)
        c.stroke(glass, INK, 0.022)
    for colour, polys in m.over_glass:
        c.fill(polys, colour)
    if m.lines:
        c.stroke(m.lines, INK, DETAIL_LINE, 0.7, closed=False)
    for x, y, r, colour in m.dots:
        c.fill(circle(x, y, r, 12), colour)
    c.save(os.path.join(folder, "details.svg"))

    # One layer per rotor, so that each can spin about its own hub.
    for number, rotor in enumerate(m.rotors):
        c = new_canvas(m)
        draw_rotor(c, m, [rotor])
        c.save(os.path.join(folder, rotor_file(number)))

    if m.tail_rotor:
        c = new_canvas(m)
        draw_tail_rotor(c, m)
        c.save(os.path.join(folder, "tailrotor.svg"))

    write_crash(m, folder)


def write_crash(m, folder):
    """The wreck: darkened, the tail bent down, the rotor snapped, on its skids."""
    c = new_canvas(m)
    tilt, pivot = -6.0, (0.0, -0.2)
    def pose(poly, number=None):
        p = poly
        if number in m.tail_parts:
            p = transform(p, 18, m.tail_root)
        return transform(p, tilt, pivot, (0, -0.04))
    gear = [transform(g, -2, pivot, (0, 0.02)) for g in m.gear + m.gear_dark]
    c.rim(gear)
    c.fill(gear, c.gradient(WRECK))
    body = []
    c_parts = []
    for number, polys in enumerate(m.parts):
        posed = [pose(poly, number) for poly in polys]
        body += posed
        c_parts.append(posed)
    c.rim(body)
    for number, posed in enumerate(c_parts):
        c.fill(posed, WRECK_TONES[number % len(WRECK_TONES)])
    # Light from above over the whole wreck, as on the living parts.
    c.fill(body, c.gradient([(0, "#ffffff", 0.22), (0.45, "#ffffff", 0.0), (1, "#000000", 0.35)]))
    glass = [pose(g) for g in m.glass if len(g) >= 3]
    if glass:
        c.fill(glass, "#2c3238")
        c.stroke(glass, INK, 0.022)
        cracks = []
        for g in glass:
            x0, x1 = min(p[0] for p in g), max(p[0] for p in g)
            y0, y1 = min(p[1] for p in g), max(p[1] for p in g)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            cracks.append([(x0 + 0.02, y1 - 0.02), (cx, cy), (cx + 0.03, y0 + 0.02)])
            cracks.append([(cx, cy), (x1 - 0.02, cy + 0.02)])
        c.stroke(cracks, "#8fa3b3", 0.01, 0.8, closed=False)
    # Dents: short creases across the skin.
    xs = [p[0] for p in m.parts[0][0]]
    ys = [p[1] for p in m.parts[0][0]]
    bx0, bx1, by0, by1 = min(xs), max(xs), min(ys), max(ys)
    creases = []
    for k, f in enumerate((0.22, 0.5, 0.74)):
        x = bx0 + f * (bx1 - bx0)
        y = by0 + (0.3 + 0.15 * k) * (by1 - by0)
        creases.append(transform([(x - 0.05, y + 0.1), (x + 0.02, y + 0.03), (x - 0.03, y - 0.03), (x + 0.04, y - 0.1)],
                                 tilt, pivot, (0, -0.04)))
    c.stroke(creases, INK, 0.016, 0.8, closed=False)
    # Snapped blade stubs on the masts.
    for x, y0, y1 in m.masts:
        stub = transform(capsule((x - 0.3, y1 + 0.02), (x + 0.25, y1 - 0.06), 0.028), tilt, pivot)
        c.rim(stub, 0.02)
        c.fill(stub, "#4a4642")
    for dx, dy, rx, ry in ((0.05 * (bx1 - bx0), 0.02, 0.2, 0.09), (-0.25 * (bx1 - bx0), -0.05, 0.14, 0.07)):
        c.fill(transform(ellipse(dx, dy, rx, ry, 24), tilt + 10, pivot, (0, -0.04)), "#1a1817", 0.3)
    # A last glow in the engine.
    engine_poly = m.parts[m.engine_part if m.engine_part is not None else -1][0]
    ex = sum(p[0] for p in engine_poly) / len(engine_poly)
    ey = max(p[1] for p in engine_poly) - 0.04
    glow = transform([(ex, ey)], tilt, pivot, (0, -0.04))[0]
    c.fill(ellipse(glow[0], glow[1], 0.08, 0.04, 20), "#ff7a2a", 0.7)
    c.fill(ellipse(glow[0], glow[1], 0.04, 0.02, 16), "#ffd35a", 0.9)
    c.save(os.path.join(folder, "crash.svg"))


def rotor_file(number):
    return "rotor.svg" if number == 0 else "rotor%d.svg" % (number + 1)


# Flight tuning per model. The lift always balances the model's 5.3 kg; the
# steering force decides how briskly it moves and, against the drag, its top
# speed (force / (5.3 x drag)): from about 6.8 units/s for the first model to
# about 9 for the last, the garage's power order. A drag of 2 lets a released
# helicopter lose nearly all its speed within 1.5 s.
BASE_ACCELERATION = 72.0
ACCELERATION_PER_POWER = 2.1
FLIGHT_DRAG = 2.0
FLIGHT_ANGULAR_DRAG = 2.5


def flight(m):
    return {"accelerationForce": round(BASE_ACCELERATION + ACCELERATION_PER_POWER * m.index, 2),
            "drag": FLIGHT_DRAG, "angularDrag": FLIGHT_ANGULAR_DRAG}


def skid_bottom(m):
    """The lowest point of the gear (or of the collider, if that reaches lower):
    where the model stands on the ground."""
    ys = [y for poly in m.gear + m.gear_dark for _, y in poly] + [y for _, y in m.collider]
    return round(min(ys), 3)


HOOK_SIZE = (0.3, 0.3)  # world units; the picture hangs from the middle of its top edge


def write_hook():
    """The cable and the hook that hang under every model: a shackle on the
    cable, then the hook's shank and its bowl, open to the front."""
    w, h = HOOK_SIZE[0] * PIXELS_PER_UNIT, HOOK_SIZE[1] * PIXELS_PER_UNIT
    cx = w / 2
    hook = "M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L %.1f %.1f" % (
        cx, 0.52 * h, cx, 0.72 * h, 0.15 * w, 0.15 * w, cx - 0.3 * w, 0.72 * h, cx - 0.3 * w, 0.64 * h)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           '<line x1="%.1f" y1="0" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
           '<line x1="%.1f" y1="0" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n'
           '<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>\n'
           '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
           '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n'
           '</svg>\n') % (w, h, w, h, cx, cx, 0.45 * h, INK, cx, cx, 0.45 * h, METAL_LIGHT,
                          hook, INK, hook, METAL_LIGHT, cx - 0.14 * w, 0.36 * h, 0.28 * w, 0.2 * h, METAL, INK)
    with open(os.path.join(ART_DIR, "hook.svg"), "w") as f:
        f.write(svg)


def pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def describe(m):
    layers = [{"file": "outline.svg", "tinted": False}, {"file": "gear.svg", "tinted": False}]
    for number in range(len(m.parts)):
        layers.append({"file": "part%d.svg" % number, "tinted": True, "part": number})
    layers.append({"file": "details.svg", "tinted": False})
    for number in range(len(m.rotors)):
        layers.append({"file": rotor_file(number), "tinted": False, "role": "rotor"})
    if m.tail_rotor:
        layers.append({"file": "tailrotor.svg", "tinted": False, "role": "tailRotor"})
    folder = "helicopters/h%02d/" % m.index
    for layer in layers:
        layer["file"] = folder + layer["file"]
    return {
        "index": m.index,
        "name": m.name,
        "ability": m.ability,
        "size": list(m.size),
        "pivot": [round(m.origin[0] / m.size[0], 4), round(m.origin[1] / m.size[1], 4)],
        "layers": layers,
        "crash": folder + "crash.svg",
        "rotors": [pt((x, y)) for x, y, _ in m.rotors],
        "tailRotor": pt(m.tail_rotor[:2]) if m.tail_rotor else None,
        "hook": pt(m.hook),
        "hookTrigger": list(m.hook_trigger),
        "bombs": [pt(p) for p in m.bombs],
        "bullets": [pt(p) for p in m.bullets],
        "rockets": [pt(p) for p in m.rockets],
        "collider": [pt(p) for p in m.collider],
        "skidBottom": skid_bottom(m),
        "flight": flight(m),
    }


def compact_json(value, indent=0):
    """JSON with one line per model field: short arrays stay on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        items = ['%s  "%s": %s' % (pad, k, compact_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        items = [pad + "  " + json.dumps(v, separators=(", ", ": ")) for v in value] \
            if all(len(v) <= 4 for v in value) else [pad + "  " + compact_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, separators=(", ", ": "))


CANVAS_MARGIN = OUTLINE + 0.03
CANVAS_STEP = 0.05


def fit_canvas(m):
    """Sizes the shared canvas to everything drawn, with a margin for the rim,
    so that no layer is cut off; the centre of mass stays the origin."""
    polys = m.body_polys() + m.gear + m.gear_dark + [g for g in m.glass if g]
    polys += [p for _, ps in m.decor + m.over_glass for p in (ps if isinstance(ps[0][0], tuple) else [ps])]
    discs, blades, hubs = rotor_polys(m)
    polys += discs + blades + hubs
    if m.tail_rotor:
        polys.append(circle(*m.tail_rotor))
    pts = [p for poly in polys for p in poly] + m.collider + [m.hook]
    x0 = min(p[0] for p in pts) - CANVAS_MARGIN
    x1 = max(p[0] for p in pts) + CANVAS_MARGIN
    y0 = min(p[1] for p in pts) - CANVAS_MARGIN
    y1 = max(p[1] for p in pts) + CANVAS_MARGIN
    w = math.ceil((x1 - x0) / CANVAS_STEP) * CANVAS_STEP
    h = math.ceil((y1 - y0) / CANVAS_STEP) * CANVAS_STEP
    m.size = (round(w, 3), round(h, 3))
    m.origin = (round(-x0 + (w - (x1 - x0)) / 2, 4), round(-y0 + (h - (y1 - y0)) / 2, 4))


def main():
    os.makedirs(DATA_DIR, exist_ok=True)
    models = [make() for make in MODELS]
    for m in models:
        fit_canvas(m)
    for m in models:
        write_model(m)
    write_hook()
    with open(os.path.join(DATA_DIR, "models.json"), "w") as f:
        f.write(compact_json({"about": "Generated by tools/heliart/heliart.py. Points are world units about the "
                                       "centre of mass; pivot is where that centre sits, as a fraction of the "
                                       "picture from its bottom left. Layers stack in order on one canvas; "
                                       "tinted layers carry the part of that number; each rotor has a layer "
                                       "of its own. hookTrigger is the size of the box hanging under the hook "
                                       "point; the lightning beam leaves from the bullets point. skidBottom is "
                                       "where the model stands; flight holds the steering force, drag and "
                                       "angular drag.",
                              "models": [describe(m) for m in models]}) + "\n")
    with open(os.path.join(DATA_DIR, "palette.json"), "w") as f:
        f.write(compact_json({"colors": [{"index": k, "name": n, "hex": h} for k, (n, h) in enumerate(PALETTE)]})
                + "\n")


if __name__ == "__main__":
    main()
