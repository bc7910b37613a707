#!/usr/bin/env python3
"""Draws the level vehicles (trucks, jeeps, ship, train) as flat SVG pictures
and writes data/vehicles/vehicles.json describing how they fit together.

Shapes are laid out in world units about the body's centre, y up, so the same
numbers place the wheels, the collider and the gauge in the JSON. Each body
gets a thick ink rim round its silhouette first, then flat fills with thin
inner lines and soft light bands on top. Run from anywhere:
    python3 tools/vehart/vehart.py
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "data", "art", "vehicles")
JSON_OUT = os.path.join(ROOT, "data", "vehicles", "vehicles.json")

PX = 100.0          # SVG pixels per world unit
INK = "#1f2a3a"     # outlines, as in the helicopter and menu art
RIM = 0.05          # silhouette outline, world units
LINE = 0.022        # inner lines
GLASS = "#9fdcf5"
STEEL = "#8b97a5"
DARK = "#333d4b"
LAMP = "#ffd75a"


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def burnt(colour):
    """A colour under soot: most of its light gone, a trace of its hue kept."""
    grey = mix(colour, "#3a3430", 0.72)
    return mix(grey, "#171412", 0.25)


# --- shapes -----------------------------------------------------------------
# A shape is a dict: kind ("poly", "circle", "line"), geometry, fill, and
# whether it belongs to the silhouette that gets the thick rim.

def poly(points, fill, rim=True, line=True, opacity=1.0):
    return {"kind": "poly", "points": points, "fill": fill, "rim": rim, "line": line, "opacity": opacity}


def box(x0, y0, x1, y1, fill, **kw):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, **kw)


def rounded(x0, y0, x1, y1, r, fill, **kw):
    pts = []
    corners = [(x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180), (x1 - r, y0 + r, 270)]
    for cx, cy, start in corners:
        for k in range(7):
            a = math.radians(start + k * 15)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, **kw)


def circle(cx, cy, r, fill, rim=True, line=True, opacity=1.0):
    return {"kind": "circle", "c": (cx, cy), "r": r, "fill": fill, "rim": rim, "line": line, "opacity": opacity}


def stroke(points, colour=INK, width=LINE, opacity=1.0):
    return {"kind": "line", "points": points, "colour": colour, "width": width, "opacity": opacity}


def shine(x0, y0, x1, y1):
    """The soft light band along the top of a panel."""
    return box(x0, y0, x1, y1, "#ffffff", rim=False, line=False, opacity=0.22)


def shade(x0, y0, x1, y1):
    return box(x0, y0, x1, y1, "#000000", rim=False, line=False, opacity=0.14)


# --- writing SVG --------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.out = []

    def xy(self, p):
        return "%.1f %.1f" % ((p[0] + self.w / 2) * PX, (self.h / 2 - p[1]) * PX)

    def path(self, pts, closed=True):
        d = "M" + " L".join(self.xy(p) for p in pts)
        return d + ("Z" if closed else "")

    def draw(self, shape, recolour=None, rim_only=False):
        fill = shape.get("fill")
        if recolour and fill:
            fill = recolour(fill)
        op = shape.get("opacity", 1.0)
        opa = ' fill-opacity="%.2f"' % op if op < 1.0 else ""
        if shape["kind"] == "line":
            colour = recolour(shape["colour"]) if recolour and shape["colour"] != INK else shape["colour"]
            sop = ' stroke-opacity="%.2f"' % op if op < 1.0 else ""
            self.out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                            'stroke-linejoin="round"%s/>' % (self.path(shape["points"], False), colour,
                                                            shape["width"] * PX, sop))
            return
        if rim_only:
            attrs = 'fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (INK, INK, 2 * RIM * PX)
        else:
            attrs = 'fill="%s"%s' % (fill, opa)
            if shape["line"]:
                attrs += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (INK, LINE * PX)
        if shape["kind"] == "poly":
            self.out.append('<path d="%s" %s/>' % (self.path(shape["points"]), attrs))
        else:
            cx, cy = shape["c"]
            x, y = self.xy((cx, cy)).split()
            self.out.append('<circle cx="%s" cy="%s" r="%.1f" %s/>' % (x, y, shape["r"] * PX, attrs))

    def reach(self, shapes):
        """How far the shapes, with their rims, reach from the centre: (x, y)."""
        far_x = far_y = 0.0
        for s in shapes:
            pad = RIM if s.get("rim") else LINE
            pts = s.get("points") or []
            if s["kind"] == "circle":
                (cx, cy), r = s["c"], s["r"]
                pts = [(cx - r, cy - r), (cx + r, cy + r)]
            for x, y in pts:
                far_x = max(far_x, abs(x) + pad)
                far_y = max(far_y, abs(y) + pad)
        return far_x, far_y

    def paint(self, shapes, recolour=None):
        fx, fy = self.reach(shapes)
        if fx > self.w / 2 + 1e-6 or fy > self.h / 2 + 1e-6:
            raise SystemExit("shapes reach %.3f x %.3f past a %.2f x %.2f canvas" % (fx, fy, self.w, self.h))
        for s in shapes:
            if s.get("rim") and s["kind"] != "line":
                self.draw(s, rim_only=True)
        for s in shapes:
            self.draw(s, recolour)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        W, H = round(self.w * PX), round(self.h * PX)
        with open(path, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                    % (W, H, W, H))
            f.write("\n".join(self.out))
            f.write("\n</svg>\n")


# --- wheels -----------------------------------------------------------------

def wheel_shapes(r, hub, spokes=5, cx=0.0, cy=0.0, rail=False):
    """A tyre with a hub whose bolts and spokes show the wheel turning."""
    s = []
    if rail:
        s.append(circle(cx, cy, r - RIM, "#4a525e"))
        s.append(circle(cx, cy, r * 0.8, hub, rim=False))
        for k in range(spokes):
            a = 2 * math.pi * k / spokes
            s.append(stroke([(cx + 0.2 * r * math.cos(a), cy + 0.2 * r * math.sin(a)),
                             (cx + 0.74 * r * math.cos(a), cy + 0.74 * r * math.sin(a))], INK, 0.07 * r * 1.6))
        s.append(circle(cx, cy, r * 0.24, mix(hub, "#ffffff", 0.3), rim=False))
        # The crank pin: the one mark that is off the axle.
        s.append(circle(cx + r * 0.5, cy, r * 0.11, "#d9dee4", rim=False))
        return s
    s.append(circle(cx, cy, r - RIM, "#2a2f38"))
    s.append(circle(cx, cy, r * 0.78, "#3a414c", rim=False, line=False))
    s.append(circle(cx, cy, r * 0.56, hub, rim=False))
    for k in range(spokes):
        a = 2 * math.pi * k / spokes + math.pi / 2
        s.append(circle(cx + 0.34 * r * math.cos(a), cy + 0.34 * r * math.sin(a), 0.07 * r,
                        mix(hub, INK, 0.55), rim=False, line=False))
    s.append(circle(cx, cy, r * 0.18, mix(hub, "#ffffff", 0.45), rim=False))
    # Tread marks round the tyre so the turn reads even on a plain hub.
    for k in range(12):
        a = 2 * math.pi * k / 12
        s.append(stroke([(cx + 0.8 * r * math.cos(a), cy + 0.8 * r * math.sin(a)),
                         (cx + (0.93 * r - RIM) * math.cos(a), cy + (0.93 * r - RIM) * math.sin(a))],
                        "#4b535f", 0.045 * r * 1.4))
    return s


def save_wheel(path, r, hub, rail=False, spokes=5):
    c = Canvas(2 * r, 2 * r)
    c.paint(wheel_shapes(r, hub, spokes, rail=rail))
    c.save(path)


def arches(wheels, r):
    """Dark half rounds over the wheels, so a turning wheel sits in the body."""
    out = []
    for x, y in wheels:
        pts = [(x + (r + 0.08) * math.cos(math.radians(a)), y + 0.04 + (r + 0.08) * math.sin(math.radians(a)))
               for a in range(0, 181, 15)]
        out.append(poly(pts, "#232b36", rim=True, line=False))
    return out


def fit(shapes, w, h):
    """The canvas grown, evenly about the centre, to hold every rim."""
    fx, fy = Canvas(w, h).reach(shapes)
    step = 0.05
    return max(w, 2 * math.ceil(fx / step - 1e-6) * step), max(h, 2 * math.ceil(fy / step - 1e-6) * step)


# --- the vehicles -------------------------------------------------------------
# Each returns (shapes, extra) where extra carries what the JSON needs.

def truck0():
    """A small delivery truck: rounded cab, cream box with a red band."""
    w, h, r = 4.0, 1.8, 0.32
    bottom = -h / 2
    wy = bottom + r
    wheels = [(1.2, wy), (-0.85, wy), (-1.5, wy)]
    body = "#e8553b"
    s = arches(wheels, r)
    s += [box(-1.92, -0.52, 1.9, -0.32, DARK)]
    s += [rounded(-1.95, -0.4, 0.5, 0.82, 0.08, "#f5efe2"), shine(-1.9, 0.62, 0.45, 0.76),
          box(-1.95, 0.0, 0.5, 0.22, body, rim=False), shade(-1.9, -0.38, 0.45, -0.22)]
    for x in (-1.35, -0.75, -0.15):
        s.append(stroke([(x, -0.36), (x, 0.78)], mix("#f5efe2", INK, 0.35), 0.018))
    cab = poly([(0.55, -0.42), (1.92, -0.42), (1.95, 0.02), (1.78, 0.16), (1.42, 0.62), (0.55, 0.62)], body)
    s += [cab, poly([(0.62, 0.42), (1.47, 0.42), (1.38, 0.56), (0.62, 0.56)], "#ffffff", rim=False, line=False,
                    opacity=0.22)]
    s += [poly([(1.0, 0.12), (1.62, 0.12), (1.36, 0.5), (1.0, 0.5)], GLASS),
          poly([(1.06, 0.42), (1.18, 0.16), (1.26, 0.16), (1.14, 0.42)], "#ffffff", rim=False, line=False,
               opacity=0.6)]
    s += [stroke([(0.85, -0.3), (0.85, 0.55)], mix(body, INK, 0.5), 0.02),
          box(0.92, -0.05, 1.08, 0.0, DARK, rim=False, line=False),
          rounded(1.82, -0.14, 1.98, 0.0, 0.03, LAMP, rim=False),
          rounded(1.8, -0.5, 2.0, -0.34, 0.04, "#c9d1da"),
          rounded(-1.98, -0.24, -1.9, -0.12, 0.02, "#e3402f", rim=False)]
    collider = [(-1.95, -0.55), (1.95, -0.55), (2.0, -0.34), (1.95, 0.02), (1.42, 0.62), (0.5, 0.82),
                (-1.95, 0.82)]
    return w, h, r, wheels, s, collider, {"wheelHub": "#d3d9df"}


def truck1():
    """A tipper: yellow cab, steel tipping bed on a ram, heavier tyres."""
    w, h, r = 4.6, 1.9, 0.36
    bottom = -h / 2
    wy = bottom + r
    wheels = [(1.45, wy), (-0.9, wy), (-1.68, wy)]
    body = "#f6b731"
    s = arches(wheels, r)
    s += [box(-2.2, -0.56, 2.2, -0.34, DARK)]
    bed = poly([(-2.28, -0.32), (0.55, -0.32), (0.7, 0.72), (-2.3, 0.72)], "#8e9aa8")
    s += [bed, shine(-2.22, 0.56, 0.62, 0.68), shade(-2.24, -0.3, 0.56, -0.16)]
    for x in (-1.7, -1.0, -0.3):
        s.append(stroke([(x, -0.3), (x + 0.02, 0.7)], "#6b7685", 0.03))
    s += [box(-2.28, 0.62, 0.72, 0.78, "#a7b2bf"), stroke([(-2.2, 0.4), (0.6, 0.4)], "#6b7685", 0.02)]
    s += [poly([(-2.3, -0.34), (-2.4, -0.3), (-2.4, 0.66), (-2.3, 0.72)], "#77828f")]
    cab = poly([(0.78, -0.44), (2.22, -0.44), (2.26, 0.1), (2.1, 0.2), (1.92, 0.72), (0.78, 0.72)], body)
    s += [cab, box(0.84, 0.54, 1.92, 0.66, "#ffffff", rim=False, line=False, opacity=0.25),
          poly([(1.28, 0.16), (2.0, 0.16), (1.84, 0.6), (1.28, 0.6)], GLASS),
          poly([(1.36, 0.52), (1.5, 0.2), (1.6, 0.2), (1.46, 0.52)], "#ffffff", rim=False, line=False, opacity=0.6),
          stroke([(1.16, -0.32), (1.16, 0.64)], mix(body, INK, 0.45), 0.02),
          box(0.78, 0.78, 1.7, 0.86, "#e89a1e"),
          rounded(1.1, 0.86, 1.3, 0.95, 0.03, "#ff7a2a", rim=False),
          box(0.82, -0.28, 2.1, -0.18, "#1f2a3a", rim=False, line=False, opacity=0.25)]
    for k in range(4):
        s.append(stroke([(0.92 + 0.08 * k, 0.1), (1.04 + 0.08 * k, 0.5)], mix(body, INK, 0.4), 0.018))
    s += [rounded(2.12, -0.12, 2.28, 0.04, 0.03, LAMP, rim=False),
          rounded(2.1, -0.54, 2.3, -0.36, 0.04, "#c9d1da"),
          stroke([(0.55, 0.6), (0.55, 1.0)], DARK, 0.05), circle(0.55, 1.02, 0.04, DARK, rim=False)]
    collider = [(-2.4, -0.57), (2.25, -0.57), (2.3, -0.36), (2.26, 0.1), (1.92, 0.86), (0.78, 0.86),
                (-2.3, 0.78), (-2.4, 0.66)]
    return w, h, r, wheels, s, collider, {"wheelHub": "#f6b731"}


def truck2():
    """A heavy lorry: tall flat-fronted blue cab and a ribbed green box."""
    w, h, r = 5.0, 2.2, 0.38
    bottom = -h / 2
    wy = bottom + r
    wheels = [(1.7, wy), (-1.05, wy), (-1.88, wy)]
    body = "#2f72d4"
    s = arches(wheels, r)
    s += [box(-2.42, -0.66, 2.42, -0.44, DARK)]
    s += [rounded(-2.46, -0.46, 0.95, 0.92, 0.06, "#3fa764"), shine(-2.4, 0.72, 0.9, 0.87),
          shade(-2.42, -0.44, 0.92, -0.26)]
    for k in range(9):
        x = -2.2 + k * 0.37
        s.append(stroke([(x, -0.36), (x, 0.84)], "#2c7c48", 0.03))
    s += [box(-2.46, 0.08, 0.95, 0.28, "#f2f0e6", rim=False),
          box(-2.46, 0.12, 0.95, 0.16, "#f6b731", rim=False, line=False)]
    cab = poly([(1.02, -0.5), (2.45, -0.5), (2.48, 0.92), (2.38, 0.98), (1.02, 0.98)], body)
    s += [cab, box(1.08, 0.8, 2.38, 0.92, "#ffffff", rim=False, line=False, opacity=0.24),
          rounded(1.7, 0.28, 2.38, 0.8, 0.05, GLASS),
          poly([(1.8, 0.72), (1.96, 0.36), (2.06, 0.36), (1.9, 0.72)], "#ffffff", rim=False, line=False, opacity=0.6),
          rounded(1.16, 0.28, 1.58, 0.8, 0.04, GLASS),
          stroke([(1.62, -0.38), (1.62, 0.9)], mix(body, INK, 0.45), 0.022),
          box(1.1, -0.16, 2.44, 0.08, "#2459a8", rim=False),
          rounded(1.2, 0.98, 2.3, 1.05, 0.03, "#f0f3f6"),
          rounded(2.32, -0.36, 2.5, -0.18, 0.03, LAMP, rim=False),
          rounded(2.34, -0.66, 2.54, -0.44, 0.04, "#c9d1da"),
          box(0.95, -0.3, 1.02, 0.9, "#555f6d", rim=False)]
    for y in (-0.08, 0.0):
        s.append(stroke([(2.2, y), (2.42, y)], "#c9d1da", 0.025))
    collider = [(-2.46, -0.67), (2.5, -0.67), (2.54, -0.44), (2.48, 0.92), (2.3, 1.05), (1.2, 1.05),
                (-2.46, 0.92)]
    return w, h, r, wheels, s, collider, {"wheelHub": "#c9d1da"}


def jeep_shapes(body, trim, hostile):
    w, h, r = 2.8, 1.6 if hostile else 1.5, 0.34
    bottom = -h / 2
    wy = bottom + r
    wheels = [(-0.82, wy), (0.88, wy)]
    s = arches(wheels, r)
    low = wy + 0.02
    hull = poly([(-1.32, low - 0.06), (1.36, low - 0.06), (1.38, 0.05), (0.62, 0.08), (0.38, 0.12),
                 (-1.3, 0.12)], body)
    s += [hull, box(-1.25, -0.04, 1.3, 0.06, "#ffffff", rim=False, line=False, opacity=0.22),
          shade(-1.28, low - 0.04, 1.34, low + 0.08)]
    # The windscreen frame, tilted back, over the open seats.
    s += [poly([(0.28, 0.1), (0.42, 0.1), (0.26, 0.58), (0.14, 0.58)], trim),
          poly([(0.3, 0.14), (0.38, 0.14), (0.26, 0.52), (0.2, 0.52)], GLASS, rim=False, line=False)]
    s += [rounded(-0.62, 0.1, -0.22, 0.36, 0.05, "#4a3b30"), rounded(-0.24, 0.1, -0.1, 0.5, 0.04, "#4a3b30")]
    s += [stroke([(-0.2, -0.15), (0.52, -0.15)], mix(body, INK, 0.5), 0.02),
          stroke([(-0.2, -0.15), (-0.2, 0.1)], mix(body, INK, 0.5), 0.02),
          rounded(1.26, -0.08, 1.4, 0.04, 0.03, LAMP, rim=False),
          rounded(1.3, low - 0.12, 1.46, low + 0.04, 0.03, trim)]
    # The spare wheel on the tailgate.
    s += wheel_shapes(0.24, trim, 5, -1.42, -0.04)
    if hostile:
        # The roof bar with its lamps and a ram on the nose: a jeep that means harm.
        s += [stroke([(-1.1, 0.12), (-0.9, 0.7), (0.14, 0.7)], DARK, 0.07),
              stroke([(-0.3, 0.12), (-0.3, 0.7)], DARK, 0.06),
              rounded(-0.86, 0.7, 0.1, 0.8, 0.03, "#2a2f38")]
        for x in (-0.7, -0.4, -0.1):
            s.append(rounded(x - 0.09, 0.68, x + 0.09, 0.84, 0.04, "#ffcf3a", rim=False))
        s += [poly([(1.36, low - 0.1), (1.52, low - 0.06), (1.52, 0.02), (1.38, 0.05)], "#2a2f38"),
              stroke([(1.44, low - 0.06), (1.44, 0.0)], "#5b6470", 0.03)]
        for x in (-1.0, -0.1, 0.8):
            s.append(poly([(x, -0.02), (x + 0.18, -0.02), (x + 0.12, 0.04), (x - 0.06, 0.04)], "#f2c230",
                          rim=False, line=False))
        top = 0.84
    else:
        s += [box(-1.1, -0.1, -0.7, 0.0, trim, rim=False, line=False),
              circle(-0.05, -0.03, 0.09, "#f2efe4", rim=False), circle(-0.05, -0.03, 0.04, body, rim=False,
                                                                       line=False),
              stroke([(-1.25, 0.12), (-1.25, 0.55)], "#4b535f", 0.025)]
        top = 0.58
    collider = [(-1.66, -0.3), (-1.32, low - 0.08), (1.46, low - 0.08), (1.5, 0.05), (0.3, top),
                (-0.9, top), (-1.66, 0.2)]
    return w, h, r, wheels, s, collider, hull["points"]


def jeep():
    w, h, r, wheels, s, collider, hull = jeep_shapes("#6f9d3a", "#c9b27a", False)
    return w, h, r, wheels, s, collider, {"wheelHub": "#c9b27a", "soot": hull}


def attack_jeep():
    w, h, r, wheels, s, collider, hull = jeep_shapes("#a8322b", "#3a3f48", True)
    return w, h, r, wheels, s, collider, {"wheelHub": "#5b6470", "soot": hull}


def ship():
    """A long, low cargo ship: a flat deck for loads from the bridge to the bow,
    the bridge on the stern; a darker hull under the waterline. It is drawn so
    the game's water levels fit it: 1.12 from keel to deck, the waterline 0.4
    above the keel, about 8 units of clear deck."""
    w, h = 10.2, 2.6
    keel = -1.25
    deck = keel + 1.12
    water = keel + 0.4
    stern, bow = -5.25, 4.95
    hull_pts = [(stern, deck), (stern + 0.05, water), (stern + 0.3, keel), (bow - 0.65, keel), (bow - 0.2, water), (bow, deck)]
    s = [poly(hull_pts, "#2f64a0")]
    below = [(bow - 0.2, water), (bow - 0.65, keel), (stern + 0.3, keel), (stern + 0.05, water)]
    s += [poly(below, "#213f67", rim=False),
          stroke([(stern + 0.05, water), (bow - 0.2, water)], "#f2f4f6", 0.05),
          poly([(stern, deck - 0.14), (bow - 0.07, deck - 0.14), (bow, deck), (stern, deck)], "#f2f4f6",
               rim=False),
          box(stern + 0.1, deck - 0.36, bow - 0.45, deck - 0.2, "#ffffff", rim=False, line=False, opacity=0.16)]
    for k in range(7):
        s.append(circle(-3.5 + 1.2 * k, deck - 0.42, 0.06, "#d6dde4", rim=False))
    # The bridge on the stern, with its funnel; everything ahead of it is clear deck.
    top = deck + 1.05
    s += [rounded(stern + 0.15, deck, stern + 1.15, top - 0.1, 0.04, "#f4f6f8"),
          rounded(stern + 0.05, top - 0.12, stern + 1.25, top, 0.03, "#3d4552"),
          box(stern + 0.22, top - 0.3, stern + 1.08, top - 0.22, "#ffffff", rim=False, line=False, opacity=0.4)]
    for x in (stern + 0.28, stern + 0.6, stern + 0.92):
        s.append(rounded(x - 0.1, top - 0.45, x + 0.1, top - 0.25, 0.03, GLASS))
    for x in (stern + 0.4, stern + 0.8):
        s.append(circle(x, deck + 0.32, 0.07, GLASS))
    s += [poly([(stern + 0.3, top), (stern + 0.7, top), (stern + 0.65, top + 0.2), (stern + 0.35, top + 0.2)],
               "#e8553b"),
          box(stern + 0.34, top + 0.14, stern + 0.66, top + 0.2, "#1f2a3a", rim=False, line=False),
          stroke([(bow - 0.25, deck), (bow - 0.25, deck + 0.55)], DARK, 0.03),
          poly([(bow - 0.24, deck + 0.55), (bow - 0.02, deck + 0.5), (bow - 0.24, deck + 0.45)], "#e8553b",
               rim=False)]
    extra = {"waterline": round(water, 3), "deck": round(deck, 3)}
    return w, h, None, [], s, hull_pts, extra


GAUGE_POS = (-1.55, 0.22)
GAUGE_SIZE = (0.44, 0.78)
GAUGE_INSET = 0.07


def locomotive():
    """A tank engine: boiler forward, cab and an open coal bunker aft."""
    w, h, r = 5.0, 2.3, 0.4
    bottom = -h / 2
    wy = bottom + r
    wheels = [(-1.4, wy), (-0.35, wy), (0.7, wy), (1.75, wy)]
    green = "#2f9a5a"
    red = "#c7402f"
    s = [box(-2.45, -0.62, 2.4, -0.38, DARK)]
    s += [poly([(2.4, -0.62), (2.62, -0.74), (2.62, -0.5), (2.4, -0.4)], "#555f6d")]
    s += [rounded(-0.7, -0.38, 2.25, 0.5, 0.22, green), shine(-0.5, 0.3, 2.05, 0.44),
          shade(-0.6, -0.36, 2.15, -0.2)]
    for x in (0.1, 0.9, 1.6):
        s.append(stroke([(x, -0.36), (x, 0.48)], "#d6b24a", 0.03))
    s += [rounded(2.2, -0.34, 2.42, 0.42, 0.06, "#3d4552")]
    s += [poly([(1.7, 0.48), (1.9, 0.48), (1.96, 1.02), (1.64, 1.02)], "#3d4552"),
          box(1.58, 1.0, 2.02, 1.1, "#2a2f38"),
          rounded(0.55, 0.46, 0.95, 0.72, 0.12, "#d6b24a")]
    s += [rounded(2.28, 0.06, 2.4, 0.2, 0.03, LAMP, rim=False)]
    # Cab.
    s += [box(-1.0, -0.4, -0.2, 0.86, red), rounded(-1.1, 0.86, -0.08, 1.0, 0.04, "#3d4552"),
          rounded(-0.82, 0.3, -0.38, 0.7, 0.05, GLASS),
          box(-0.95, 0.7, -0.25, 0.8, "#ffffff", rim=False, line=False, opacity=0.22)]
    # The coal bunker: open at the top, coal heaped over its rim.
    bunker = box(-2.4, -0.4, -1.0, 0.72, red)
    lumps = []
    for k, x in enumerate([-2.28, -2.08, -1.86, -1.64, -1.42, -1.2]):
        lumps.append(circle(x + 0.08, 0.78 + 0.05 * (k % 2), 0.12, "#262a30", rim=True))
    s += [bunker] + lumps + [box(-2.4, 0.6, -1.0, 0.72, "#a9352a", rim=False),
                             box(-2.35, 0.45, -1.05, 0.58, "#ffffff", rim=False, line=False, opacity=0.2)]
    for k, x in enumerate([-2.2, -1.9, -1.55, -1.25]):
        s.append(circle(x, 0.86 + 0.03 * (k % 2), 0.04, "#5b6470", rim=False, line=False))
    # The gauge's recess, so the separate gauge picture sits in a frame.
    gx, gy = GAUGE_POS
    gw, gh = GAUGE_SIZE
    s += [rounded(gx - gw / 2 - 0.05, gy - gh / 2 - 0.05, gx + gw / 2 + 0.05, gy + gh / 2 + 0.05, 0.07, "#8e2a20",
                  rim=False)]
    for x in (-2.3, -1.1):
        s.append(circle(x, -0.28, 0.035, "#e9c46a", rim=False, line=False))
    collider = [(-2.45, -0.63), (2.62, -0.74), (2.62, -0.5), (2.42, 0.42), (2.02, 1.1), (-0.08, 1.1),
                (-2.4, 0.9)]
    return w, h, r, wheels, s, collider, {"wheelHub": "#c7402f", "rail": True}


def wagon():
    """An open wagon of planks on two bogies."""
    w, h, r = 5.0, 1.9, 0.3
    bottom = -h / 2
    wy = bottom + r
    wheels = [(-1.85, wy), (-1.15, wy), (1.15, wy), (1.85, wy)]
    wood = "#b65a3a"
    s = [box(-2.42, -0.5, 2.42, -0.3, DARK)]
    for cx in (-1.5, 1.5):
        s.append(rounded(cx - 0.65, -0.56, cx + 0.65, -0.38, 0.04, "#4a525e"))
    s += [box(-2.35, -0.34, 2.35, 0.72, wood), shine(-2.3, 0.56, 2.3, 0.68), shade(-2.32, -0.32, 2.32, -0.18)]
    for k in range(1, 4):
        y = -0.34 + k * 0.265
        s.append(stroke([(-2.32, y), (2.32, y)], "#8a3f27", 0.02))
    for x in (-2.2, -0.8, 0.8, 2.2):
        s.append(box(x - 0.07, -0.34, x + 0.07, 0.72, "#5b6470", rim=False))
    s += [rounded(-0.55, 0.04, 0.55, 0.32, 0.05, "#f2efe4"),
          box(-2.56, -0.48, -2.42, -0.36, "#555f6d"), box(2.42, -0.48, 2.56, -0.36, "#555f6d")]
    for x in (-0.3, 0.0, 0.3):
        s.append(circle(x, 0.18, 0.06, "#262a30", rim=False, line=False))
    collider = [(-2.56, -0.52), (2.56, -0.52), (2.56, -0.36), (2.35, 0.72), (-2.35, 0.72), (-2.56, -0.36)]
    return w, h, r, wheels, s, collider, {"wheelHub": "#c7402f", "rail": True, "openTop": 0.72}


def save_gauge():
    gw, gh = GAUGE_SIZE
    bg = Canvas(gw, gh)
    bg.paint([rounded(-gw / 2 + RIM, -gh / 2 + RIM, gw / 2 - RIM, gh / 2 - RIM, 0.08, "#262d38"),
              rounded(-gw / 2 + GAUGE_INSET, -gh / 2 + GAUGE_INSET, gw / 2 - GAUGE_INSET, gh / 2 - GAUGE_INSET,
                      0.04, "#11161e", rim=False, line=False)]
             + [stroke([(gw / 2 - GAUGE_INSET - 0.08, y), (gw / 2 - GAUGE_INSET - 0.01, y)], "#6b7685", 0.018)
                for y in [-gh / 2 + GAUGE_INSET + (gh - 2 * GAUGE_INSET) * k / 4 for k in range(1, 4)]])
    bg.save(os.path.join(ART, "train", "gauge_back.svg"))
    fw, fh = gw - 2 * GAUGE_INSET, gh - 2 * GAUGE_INSET
    fill = Canvas(fw, fh)
    fill.out.append('<defs><linearGradient id="g" x1="0" y1="1" x2="0" y2="0">'
                    '<stop offset="0" stop-color="#e8442a"/><stop offset="0.55" stop-color="#ff9a2e"/>'
                    '<stop offset="1" stop-color="#ffd75a"/></linearGradient></defs>')
    W, H = fw * PX, fh * PX
    fill.out.append('<rect x="0" y="0" width="%.1f" height="%.1f" rx="3" fill="url(#g)"/>' % (W, H))
    fill.out.append('<rect x="%.1f" y="0" width="%.1f" height="%.1f" rx="2" fill="#ffffff" fill-opacity="0.3"/>'
                    % (W * 0.15, W * 0.22, H))
    fill.save(os.path.join(ART, "train", "gauge_fill.svg"))
    return {"background": "vehicles/train/gauge_back.svg", "fill": "vehicles/train/gauge_fill.svg",
            "position": list(GAUGE_POS), "size": list(GAUGE_SIZE),
            "fillSize": [round(fw, 3), round(fh, 3)], "grows": "up"}


def inside_by(ring, p):
    """How far a point lies inside a convex ring: its distance to the nearest edge."""
    best = float("inf")
    for i in range(len(ring)):
        (ax, ay), (bx, by) = ring[i], ring[(i + 1) % len(ring)]
        ex, ey = bx - ax, by - ay
        d = abs(ex * (p[1] - ay) - ey * (p[0] - ax)) / math.hypot(ex, ey)
        best = min(best, d)
    return best


def rounded_list(points):
    return [[round(x, 3), round(y, 3)] for x, y in points]


def build(name, kind, folder, make, wreck):
    w, h, r, wheels, shapes, collider, extra = make()
    w, h = (round(v, 3) for v in fit(shapes + [circle(x, y, r - LINE, "", rim=False) for x, y in wheels], w, h))
    c = Canvas(w, h)
    c.paint(shapes)
    c.save(os.path.join(ART, folder, name + ".svg" if folder == "train" else "body.svg"))
    entry = {"name": name, "kind": kind, "size": [w, h], "pivot": [0.5, 0.5],
             "body": "vehicles/%s/%s.svg" % (folder, name if folder == "train" else "body")}
    if r:
        wheel_file = "vehicles/%s/%s.svg" % (folder, name + "_wheel" if folder == "train" else "wheel")
        save_wheel(os.path.join(ART, wheel_file[len("vehicles/"):]), r, extra["wheelHub"], extra.get("rail", False),
                   8 if extra.get("rail") else 5)
        entry["wheel"] = wheel_file
        entry["wheelRadius"] = r
        entry["wheels"] = rounded_list(wheels)
    if wreck:
        wc = Canvas(w, h)
        wshapes = list(shapes)
        for x, y in wheels:
            wshapes += wheel_shapes(r, "#6b6560", 5, x, y)
        # Soot and scorch over the body, and the glass gone dark.
        wc.paint([dict(s, fill=(INK if s.get("fill") == GLASS else s.get("fill"))) for s in wshapes], burnt)
        # Soot only where there is body under it: the jeeps' is their hull, not the air over the seats.
        soot = extra.get("soot", collider)
        x0, x1 = min(p[0] for p in soot), max(p[0] for p in soot)
        y0, y1 = min(p[1] for p in soot), max(p[1] for p in soot)
        at = lambda fx, fy: (x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy)
        for fx, fy, fr in [(0.3, 0.62, 0.32), (0.55, 0.5, 0.22), (0.12, 0.7, 0.2), (0.8, 0.6, 0.2)]:
            cx, cy = at(fx, fy)
            room = inside_by(soot, (cx, cy)) - LINE
            if room > 0.05:
                wc.draw(circle(cx, cy, min(fr, room), "#0d0b0a", rim=False, line=False, opacity=0.3))
        # Creases where the blast buckled the panels.
        for fx, fy, size in [(0.22, 0.45, 0.22), (0.7, 0.72, 0.16)]:
            cx, cy = at(fx, fy)
            if inside_by(soot, (cx, cy)) > size:
                wc.draw(stroke([(cx - size, cy + size * 0.4), (cx - size * 0.2, cy - size * 0.3),
                                (cx + size * 0.3, cy + size * 0.2), (cx + size, cy - size * 0.4)],
                               "#0d0b0a", 0.025, 0.7))
        for fx, fy in [(0.35, 0.7), (0.62, 0.55)]:
            cx, cy = at(fx, fy)
            wc.draw(circle(cx, cy, 0.08, "#ff7a2a", rim=False, line=False, opacity=0.75))
            wc.draw(circle(cx, cy, 0.04, "#ffd75a", rim=False, line=False, opacity=0.9))
        wc.save(os.path.join(ART, folder, "wreck.svg"))
        entry["wreck"] = "vehicles/%s/wreck.svg" % folder
    entry["collider"] = rounded_list(collider)
    for key in ("waterline", "deck", "openTop"):
        if key in extra:
            entry[key] = extra[key]
    return entry


def main():
    vehicles = [
        build("truck0", "truck", "truck0", truck0, True),
        build("truck1", "truck", "truck1", truck1, True),
        build("truck2", "truck", "truck2", truck2, True),
        build("jeep", "jeep", "jeep", jeep, True),
        build("attackJeep", "attackJeep", "attack_jeep", attack_jeep, True),
        build("ship", "ship", "ship", ship, False),
        build("locomotive", "locomotive", "train", locomotive, False),
        build("wagon", "wagon", "train", wagon, False),
    ]
    vehicles[6]["gauge"] = save_gauge()
    doc = {
        "about": "Generated by tools/vehart/vehart.py. Sizes and points are world units; points are about the "
                 "body's centre, y up, which sits at pivot (fraction of the picture from its bottom left). "
                 "Vehicles face right. Wheels are drawn over the body at each wheel point and turn about it. "
                 "The wreck is drawn with its wheels and replaces body and wheels. The collider is convex. "
                 "The ship's waterline and deck are heights about its centre. The gauge's fill picture sits "
                 "centred in the background and is scaled from its bottom by the amount of coal.",
        "vehicles": vehicles,
    }
    os.makedirs(os.path.dirname(JSON_OUT), exist_ok=True)
    with open(JSON_OUT, "w") as f:
        f.write(format_json(doc))


def format_json(doc):
    """One vehicle field a line, so the file stays readable and diffs stay small."""
    lines = ["{", '  "about": %s,' % json.dumps(doc["about"]), '  "vehicles": [']
    for i, v in enumerate(doc["vehicles"]):
        fields = ['      %s: %s' % (json.dumps(k), json.dumps(val)) for k, val in v.items()]
        lines.append("    {")
        lines.append(",\n".join(fields))
        lines.append("    }" + ("," if i + 1 < len(doc["vehicles"]) else ""))
    lines += ["  ]", "}", ""]
    return "\n".join(lines)


if __name__ == "__main__":
    main()
