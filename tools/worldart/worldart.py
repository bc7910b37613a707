#!/usr/bin/env python3
"""Draws the loads, constructions and effects of the levels as flat SVGs and
writes data/world/objects.json, which gives each picture its size in world
units and its pivot. Run from anywhere: paths are relative to this file.

Every picture is drawn at PX pixels per world unit so that outlines keep one
weight across the set; the engine stretches them to their world size."""

import json
import math
import os
import random

PX = 100  # pixels per world unit
OUT = "#1f2a3a"  # the outline shared with the helicopters and the menu
SW = 5  # outline width in pixels
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "data", "art")

WOOD, WOOD_LIGHT, WOOD_DARK = "#e8a955", "#f6c985", "#b87434"
STEEL, STEEL_LIGHT, STEEL_DARK = "#9aa8b6", "#c9d3dc", "#66768a"
RED, RED_DARK = "#e5484d", "#b1302f"
YELLOW, YELLOW_DARK = "#ffc83d", "#e09a12"
BLUE, BLUE_DARK = "#3f8fd8", "#2a69a8"
COAL, COAL_LIGHT = "#2b2f37", "#555c69"
BRICK = ["#c9623f", "#d4714b", "#bb5737", "#cf6a45"]
MORTAR = "#8f4a33"
GOLD, GOLD_DARK = "#ffd23f", "#d19a14"
WHITE = "#ffffff"


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def rect(x, y, w, h, fill, rx=0, sw=SW, stroke=OUT, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"' % (f(x), f(y), f(w), f(h), fill)
    if rx:
        s += ' rx="%s"' % f(rx)
    if sw:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw))
    return s + extra + "/>\n"


def circle(cx, cy, r, fill, sw=SW, stroke=OUT, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if sw:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>\n"


def ellipse(cx, cy, rx, ry, fill, sw=SW, stroke=OUT):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
    if sw:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + "/>\n"


def poly(points, fill, sw=SW, stroke=OUT, extra=""):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"
    return path(d, fill, sw, stroke, extra)


def path(d, fill, sw=SW, stroke=OUT, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if sw:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return s + extra + "/>\n"


def line(x1, y1, x2, y2, width=SW, stroke=OUT, opacity=1.0):
    op = ' stroke-opacity="%s"' % f(opacity) if opacity < 1 else ""
    return '<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>\n' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(width), op)


def shine(x, y, w, h, rx=0, opacity=0.35):
    """A soft highlight: white with no outline."""
    return rect(x, y, w, h, WHITE, rx, 0, extra=' fill-opacity="%s"' % f(opacity))


def shade(x, y, w, h, rx=0, opacity=0.18):
    return rect(x, y, w, h, "#000000", rx, 0, extra=' fill-opacity="%s"' % f(opacity))


def star(cx, cy, r_out, r_in, points, turn=0.0, jitter=None):
    pts = []
    for i in range(points * 2):
        a = turn + math.pi * i / points
        r = r_out if i % 2 == 0 else r_in
        if jitter:
            r *= jitter[i % len(jitter)]
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


def hazard(x, y, w, h, a=YELLOW, b=COAL, step=None, lean=1):
    """Diagonal hazard stripes filling a box, outlined. No clipping exists in
    the rasteriser, so each stripe is cut to the box by hand."""
    step = step or h
    out = rect(x, y, w, h, a, 0, 0)
    k = 0
    t = -h
    while t < w:
        if k % 2 == 0:
            # A parallelogram from t to t+step along the top, shifted by h at the bottom.
            top0, top1 = t + h, t + h + step
            bot0, bot1 = t, t + step
            if lean < 0:
                top0, top1, bot0, bot1 = bot0, bot1, top0, top1
            # Keep the slant where the stripe is cut by a side of the box.
            pts = clip_stripe(x, y, w, h, top0, top1, bot0, bot1)
            if pts:
                out += poly(pts, b, 0)
        k += 1
        t += step
    out += rect(x, y, w, h, "none", 0, SW * 0.8)
    return out


def clip_stripe(x, y, w, h, top0, top1, bot0, bot1):
    """Clips the quad (top0,0) (top1,0) (bot1,h) (bot0,h) to 0..w."""
    quad = [(top0, 0.0), (top1, 0.0), (bot1, h), (bot0, h)]

    def clip(pts, inside, cross):
        res = []
        for i in range(len(pts)):
            p, q = pts[i], pts[(i + 1) % len(pts)]
            if inside(p):
                res.append(p)
            if inside(p) != inside(q):
                res.append(cross(p, q))
        return res

    def at_x(p, q, xv):
        t = (xv - p[0]) / (q[0] - p[0])
        return (xv, p[1] + t * (q[1] - p[1]))

    pts = clip(quad, lambda p: p[0] >= 0, lambda p, q: at_x(p, q, 0.0))
    if pts:
        pts = clip(pts, lambda p: p[0] <= w, lambda p, q: at_x(p, q, float(w)))
    if len(pts) < 3:
        return None
    return [(x + px, y + py) for px, py in pts]


def rivet(cx, cy, r=4):
    return circle(cx, cy, r, STEEL_LIGHT, 2)


def grad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def radial(gid, inner, outer):
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, inner, outer))


# --- loads -------------------------------------------------------------------

def crate(w, h, frame, body=WOOD, light=WOOD_LIGHT, dark=WOOD_DARK, brace=True):
    m = SW / 2 + 1
    iw, ih = w - 2 * m, h - 2 * m
    out = rect(m, m, iw, ih, dark, 6)
    # Planks across, behind the frame.
    planks = max(2, round(ih / 40))
    ph = (ih - 2 * frame) / planks
    for i in range(planks):
        y = m + frame + i * ph
        out += rect(m + frame, y, iw - 2 * frame, ph, body if i % 2 == 0 else light, 0, SW * 0.6)
    # The diagonal brace, as a band between two corners.
    d = frame * 0.7
    x0, y0, x1, y1 = m + frame, m + ih - frame, m + iw - frame, m + frame
    if brace:
        out += poly([(x0, y0 - d), (x1 - d, y1), (x1, y1), (x1, y1 + d), (x0 + d, y0), (x0, y0)], light, SW * 0.8)
    # The frame on top.
    out += rect(m, m, iw, frame, body, 4, SW * 0.8) + rect(m, m + ih - frame, iw, frame, body, 4, SW * 0.8)
    out += rect(m, m, frame, ih, body, 4, SW * 0.8) + rect(m + iw - frame, m, frame, ih, body, 4, SW * 0.8)
    out += shine(m + 4, m + 3, iw - 8, frame * 0.35, 3)
    # Nails at the corners.
    for cx in (m + frame / 2, m + iw - frame / 2):
        for cy in (m + frame / 2, m + ih - frame / 2):
            out += circle(cx, cy, max(2.5, frame * 0.14), STEEL_DARK, 0)
    out += rect(m, m, iw, ih, "none", 6)
    return out


def large_crate():
    return crate(200, 200, 30)


def small_crate():
    return crate(100, 100, 17)


def barrel(x, y, w, h, body, dark, bands, stripes=False):
    r = w * 0.18
    out = rect(x, y, w, h, body, r)
    out += rect(x + w * 0.62, y + 3, w * 0.3, h - 6, dark, r * 0.8, 0, extra=' fill-opacity="0.45"')
    out += shine(x + w * 0.12, y + 6, w * 0.14, h - 12, w * 0.07, 0.4)
    if stripes:
        out += hazard(x, y + h * 0.36, w, h * 0.28, step=h * 0.14)
    for by in bands:
        out += rect(x - 2, y + by * h - 4, w + 4, 8, STEEL_DARK, 4, SW * 0.7)
    out += rect(x, y, w, h, "none", r)
    return out


def load_barrel():
    return barrel(4, 4, 72, 92, BLUE, BLUE_DARK, (0.12, 0.5, 0.88))


def ram():
    out = ""
    # The hook ring sits over the balance point.
    out += rect(138, 16, 24, 16, STEEL_DARK, 4, SW * 0.8)
    out += circle(150, 13, 9, "none", 9) + circle(150, 13, 9, "none", 4, STEEL_LIGHT)
    # The log.
    out += rect(22, 24, 256, 32, WOOD_DARK, 14)
    out += rect(26, 28, 248, 12, "#c98745", 6, 0)
    for gx, gy, gl in ((60, 44, 40), (120, 36, 50), (190, 46, 45), (225, 34, 30), (95, 50, 20)):
        out += line(gx, gy, gx + gl, gy, 2.5, "#8a5425")
    out += shine(30, 27, 240, 5, 2, 0.3)
    out += rect(22, 24, 256, 32, "none", 14)
    # Iron caps, with the striking end heavier on the right.
    out += rect(4, 20, 28, 40, STEEL, 8) + shine(8, 23, 20, 6, 3)
    out += rect(262, 18, 34, 44, STEEL, 8) + shine(266, 21, 26, 6, 3)
    for cy in (30, 50):
        out += rivet(18, cy, 3.5) + rivet(279, cy, 3.5)
    # A strap holding the ring bracket to the log.
    out += rect(136, 22, 28, 36, STEEL_DARK, 4, SW * 0.8) + rivet(150, 40, 4)
    return out


def warning_triangle(cx, cy, s):
    h = s * 0.87
    out = poly([(cx, cy - h * 0.62), (cx + s / 2, cy + h * 0.38), (cx - s / 2, cy + h * 0.38)], YELLOW, SW)
    out += rect(cx - s * 0.055, cy - h * 0.3, s * 0.11, h * 0.42, OUT, s * 0.05, 0)
    out += circle(cx, cy + h * 0.23, s * 0.065, OUT, 0)
    return out


def explosives():
    out = crate(120, 100, 16, RED, "#f06a5f", RED_DARK, brace=False)
    out += rect(36, 26, 48, 46, WHITE, 6, SW * 0.8)
    out += warning_triangle(60, 51, 38)
    # A fuse curling from the top.
    out += path("M90 10 Q96 0 106 6", "none", 4, OUT) + poly(spark_shape(107, 6, 6), "#ffd93d", 1.5, "#e07a12")
    return out


def coal():
    out = ""
    rnd = random.Random(5)
    lumps = [(28, 40, 15), (50, 30, 17), (74, 32, 16), (94, 42, 13), (40, 24, 12), (62, 18, 13),
             (84, 24, 11), (20, 48, 10), (102, 48, 9)]
    for x, y, r in lumps:
        pts = star(x, y + 4, r, r * 0.82, 4, rnd.random(), [1.0, 0.85, 1.05, 0.9])
        out += poly(pts, COAL, SW * 0.8)
        out += poly([(x - r * 0.4, y - r * 0.1), (x - r * 0.05, y - r * 0.55), (x + r * 0.2, y - r * 0.2)],
                    COAL_LIGHT, 0)
    # The tub: a tapered steel bucket with a rolled rim and handle lugs.
    out += poly([(8, 48), (112, 48), (100, 86), (20, 86)], "#7b8797")
    out += poly([(60, 50), (110, 50), (99, 84), (60, 84)], STEEL_DARK, 0, extra=' fill-opacity="0.5"')
    out += shine(22, 54, 12, 26, 5, 0.35)
    out += rect(4, 44, 112, 12, STEEL, 6, SW * 0.9) + shine(8, 46, 104, 3, 1.5)
    out += line(30, 66, 30, 80, 3, OUT, 0.5) + line(90, 66, 90, 80, 3, OUT, 0.5)
    out += poly([(8, 48), (112, 48), (100, 86), (20, 86)], "none")
    return out


def heavy():
    out = "<defs>" + grad("steel", "#8794a3", "#4d5968") + "</defs>\n"
    # The lifting lug on top.
    out += rect(105, 6, 40, 28, STEEL_DARK, 8) + circle(125, 18, 7, COAL, 3)
    out += rect(8, 28, 234, 128, "url(#steel)", 10)
    # Thick ribs down the sides.
    for x in (44, 86, 164, 206):
        out += rect(x - 7, 34, 14, 96, "#6f7d8c", 4, SW * 0.7) + shine(x - 5, 36, 4, 90, 2, 0.25)
    # The weight plate.
    out += rect(100, 48, 50, 44, "#d9dee4", 5, SW * 0.8)
    out += rect(110, 58, 30, 8, OUT, 2, 0) + rect(110, 72, 30, 8, OUT, 2, 0)
    out += hazard(10, 130, 230, 24, step=16)
    for x in (20, 230):
        for y in (40, 118):
            out += rivet(x, y, 4.5)
    out += shine(14, 32, 222, 8, 4, 0.28)
    out += rect(8, 28, 234, 128, "none", 10)
    return out


def chest():
    out = "<defs>" + grad("lid", "#b2683a", "#8a4a24") + "</defs>\n"
    body = "#9c5a30"
    # The rounded lid over the box.
    out += path("M6 46 L6 34 Q6 8 70 8 Q134 8 134 34 L134 46 Z", "url(#lid)")
    out += rect(6, 44, 128, 52, body, 6)
    for y in (56, 72):
        out += line(10, y, 130, y, 2.5, "#6d3a1c")
    out += shine(12, 14, 116, 6, 3, 0.25)
    # Gold bands and corners.
    for x in (22, 110):
        out += path("M%s 46 L%s 18 Q%s 12 %s 11 L%s 11 Q%s 12 %s 18 L%s 46 Z" % (
            x - 7, x - 7, x - 7, x - 2, x + 2, x + 7, x + 7, x + 7), GOLD, SW * 0.7)
        out += rect(x - 7, 46, 14, 48, GOLD, 2, SW * 0.7) + shine(x - 5, 48, 4, 44, 2, 0.45)
    out += rect(6, 40, 128, 10, GOLD_DARK, 3, SW * 0.7)
    # The lock plate.
    out += rect(58, 36, 24, 30, GOLD, 5, SW * 0.8)
    out += circle(70, 48, 4, OUT, 0) + rect(68.5, 48, 3, 9, OUT, 1, 0)
    return out


# --- constructions -------------------------------------------------------------

def brick_rows(x, y, w, h, rows, rnd, offset=0):
    out = rect(x, y, w, h, MORTAR, 4)
    bh = h / rows
    for r in range(rows):
        by = y + r * bh
        bw = w / 2
        start = -bw / 2 if (r + offset) % 2 else 0
        bx = start
        while bx < w - 0.1:
            x0, x1 = max(bx, 0), min(bx + bw, w)
            col = BRICK[rnd.randrange(len(BRICK))]
            out += rect(x + x0 + 2, by + 2, x1 - x0 - 4, bh - 4, col, 3, 0)
            out += rect(x + x0 + 4, by + 3, x1 - x0 - 8, 4, WHITE, 2, 0, extra=' fill-opacity="0.22"')
            bx += bw
    return out


WALL_W, WALL_H = 120, 1800  # pixels: 1.2 x 18 units, from below the road to above the flight ceiling
WALL_PIVOT = (0.5, 12.0 / 18.0)  # the wall's origin, 12 units above its foot, is where the levels place it
# Where the knocks land, from the top of the picture: the air a helicopter
# swings a ram through, above the road.
WALL_CRACKS = [
    (880, [(14, 0), (40, 26), (30, 52), (62, 80), (54, 110), (88, 140)]),
    (1180, [(106, 0), (76, 30), (86, 58), (52, 84), (64, 118), (30, 150), (40, 176)]),
    (700, [(100, 0), (70, 40), (80, 70), (46, 96), (58, 130)]),
    (1380, [(20, 0), (50, 30), (36, 64), (72, 92), (60, 126), (96, 156)]),
    (1010, [(60, 0), (36, 36), (50, 66), (20, 100)]),
]
# Bricks knocked out by the fourth and fifth hits, (x, y from the top, size).
WALL_HOLES = [(30, 960, 34), (84, 1240, 30), (70, 780, 28), (34, 1420, 36)]


def wall(hits=0):
    rnd = random.Random(11)
    out = brick_rows(6, 22, WALL_W - 12, WALL_H - 26, 49, rnd)
    # Shadow down the right side so it reads as a pillar, not a flat strip.
    out += shade(WALL_W - 32, 24, 18, WALL_H - 30, 0, 0.16)
    out += rect(6, 22, WALL_W - 12, WALL_H - 26, "none", 4)
    # The stone cap.
    out += rect(3, 4, WALL_W - 6, 22, "#b7bfc7", 5) + shine(7, 7, WALL_W - 14, 5, 2, 0.4)
    # Each hit opens one more crack, from the third on wider and twinned, and
    # from the fourth on bricks come out.
    for n, (top, pts) in enumerate(WALL_CRACKS[:hits]):
        d = "M" + " L".join("%s %s" % (f(x), f(top + y)) for x, y in pts)
        width = 4 if hits < 3 else 6
        out += path(d, "none", width + 3, "#5a2c1c") + path(d, "none", max(2, width - 3), "#2a1610")
        if hits >= 3:
            d2 = "M" + " L".join("%s %s" % (f(min(WALL_W - 8, x + 10)), f(top + y + 14)) for x, y in pts[1:])
            out += path(d2, "none", 3, OUT)
    holes = {4: 2, 5: 4}.get(hits, 0)
    for x, y, r in WALL_HOLES[:holes]:
        out += poly(star(x, y, r, r * 0.78, 5, 0.4, [1.0, 0.82, 0.95, 0.86, 1.05]), "#3b1d12", SW * 0.8)
        out += poly(star(x + 2, y + 3, r * 0.55, r * 0.4, 4, 0.2), "#1f0f09", 0)
    if hits >= 5:
        # Leaning: the whole upper part is ready to come down.
        out += path("M4 620 L40 640 L76 600 L116 628", "none", 7, "#2a1610")
        out += path("M4 1560 L50 1530 L80 1570 L116 1540", "none", 7, "#2a1610")
    return out


PIECES = [
    (100, 150, [(6, 20), (58, 6), (94, 30), (90, 112), (70, 144), (14, 136), (4, 80)]),
    (90, 120, [(8, 14), (74, 6), (86, 52), (80, 112), (20, 114), (4, 64)]),
    (80, 100, [(10, 8), (60, 4), (76, 40), (66, 94), (8, 88)]),
    (70, 80, [(6, 18), (40, 4), (66, 22), (60, 74), (14, 76)]),
]


def wall_piece(i):
    w, h, pts = PIECES[i]
    out = poly(pts, BRICK[i % len(BRICK)])
    # A mortar line or two, kept inside the chunk.
    for k in range(2):
        y = h * (0.35 + 0.3 * k)
        out += line(w * 0.2, y, w * 0.8, y, 4, MORTAR)
        x = w * (0.35 + 0.3 * ((k + i) % 2))
        out += line(x, y - h * 0.12, x, y - 2, 4, MORTAR) if k == 1 else line(x, y + 2, x, y + h * 0.15, 4, MORTAR)
    out += poly([(pts[0][0] + 6, pts[0][1] + 6), (pts[1][0], pts[1][1] + 6), (pts[2][0] - 8, pts[2][1] + 4)],
                WHITE, 0, extra=' fill-opacity="0.25"')
    out += poly(pts, "none")
    return out


def explosive_obstacle():
    out = ""
    # Two barrels at the bottom, one on top, all rigged to blow.
    out += barrel(8, 76, 88, 80, RED, RED_DARK, (0.1, 0.9), True)
    out += barrel(104, 76, 88, 80, RED, RED_DARK, (0.1, 0.9), True)
    out += barrel(56, 4, 88, 72, RED, RED_DARK, (0.12, 0.88), True)
    out += rect(85, 24, 30, 32, WHITE, 5, SW * 0.7) + warning_triangle(100, 42, 22)
    return out


def explosive_stack():
    """Three explosive barrels stacked on end, rigged together."""
    out = ""
    for i, y in enumerate((172, 88, 4)):
        out += barrel(10, y, 80, 82, RED, RED_DARK, (0.12, 0.88), True)
    out += rect(34, 114, 32, 30, WHITE, 5, SW * 0.7) + warning_triangle(50, 131, 22)
    out += path("M24 86 Q14 130 24 172", "none", 3, YELLOW_DARK)
    return out


def plank_bridge():
    """A narrow bridge of planks on two stringers."""
    w, h = 480, 50
    out = rect(6, 30, w - 12, 14, WOOD_DARK, 4, SW * 0.8)
    for x in range(8, w - 30, 31):
        out += rect(x, 4, 28, 30, WOOD if (x // 31) % 2 == 0 else WOOD_LIGHT, 4, SW * 0.7)
    out += shine(10, 6, w - 20, 4, 2, 0.3)
    for x in (20, w - 20):
        out += rivet(x, 37, 4)
    return out


def explosive_pillar(mirror):
    out = "<defs>" + grad("conc", "#c4cbd2", "#98a2ac") + "</defs>\n"
    out += rect(6, 20, 68, 372, "url(#conc)", 6)
    out += shade(54, 22, 18, 368, 0, 0.14)
    lean = -1 if mirror else 1
    for y in (40, 330):
        out += hazard(6, y, 68, 36, step=18, lean=lean)
    # Charges strapped round the middle, wired together.
    for y in (150, 210):
        out += rect(14, y, 52, 40, RED, 8) + shine(18, y + 4, 44, 6, 3, 0.35)
        out += rect(4, y + 14, 72, 10, COAL, 3, SW * 0.6)
    out += path("M40 190 Q%s 200 40 210" % (60 if mirror else 20), "none", 3, YELLOW_DARK)
    out += rect(30, 256, 20, 14, COAL, 3, SW * 0.6) + circle(40, 263, 3, "#ff5a3c", 0)
    out += rect(6, 20, 68, 372, "none", 6)
    out += rect(2, 4, 76, 20, "#aab3bc", 5) + shine(6, 7, 68, 4, 2, 0.4)
    return out


def deck(w, h, body, light, marks=0):
    out = rect(4, 4, w - 8, h - 8, body, 6)
    out += shine(8, 7, w - 16, (h - 8) * 0.3, 3, 0.4)
    out += rect(4, h - 4 - (h - 8) * 0.3, w - 8, (h - 8) * 0.3, "#000000", 0, 0, extra=' fill-opacity="0.15"')
    for x in range(20, int(w) - 10, 40):
        out += rivet(x, h / 2, 3)
    out += rect(4, 4, w - 8, h - 8, "none", 6)
    return out


def lift_platform():
    out = deck(300, 44, YELLOW, WHITE)
    out += hazard(8, 26, 284, 10, step=12)
    return out


def lift2_platform():
    out = deck(600, 44, YELLOW, WHITE)
    out += hazard(8, 26, 584, 10, step=12)
    # The two spots the loads stand on.
    for cx in (150, 450):
        out += rect(cx - 60, 9, 120, 12, WHITE, 5, SW * 0.7)
        out += rect(cx - 6, 9, 12, 12, "#4cb85c", 2, SW * 0.5)
    return out


def lift_column():
    out = ""
    # A lattice mast on a striped foot, a yellow ram shaft up its middle.
    out += rect(28, 8, 64, 352, STEEL_DARK, 4)
    out += rect(46, 4, 28, 356, "#d7dde3", 3)
    out += shine(50, 6, 6, 350, 2, 0.5)
    for y in range(20, 350, 44):
        out += line(30, y, 90, y + 40, 4, OUT) + line(90, y, 30, y + 40, 4, OUT)
    out += rect(28, 8, 64, 352, "none", 4)
    out += rect(4, 356, 112, 40, "#7b8797", 6) + hazard(8, 362, 104, 16, step=14)
    out += rivet(18, 386, 4) + rivet(102, 386, 4)
    return out


def lift_gate():
    """The beam of a lift gate: a striped boom with a stop board in the middle."""
    out = rect(4, 4, 292, 36, YELLOW, 8)
    out += hazard(10, 10, 280, 24, step=20)
    out += shine(10, 6, 280, 4, 2, 0.4)
    out += rect(4, 4, 292, 36, "none", 8)
    for cx in (16, 284):
        out += rect(cx - 10, 0, 20, 44, STEEL, 4, SW * 0.8) + rivet(cx, 22, 4)
    out += circle(150, 22, 19, RED, SW * 0.9) + rect(138, 19, 24, 6, WHITE, 2, 0)
    return out


def lift_tower():
    """A lattice mast; its foot goes into the ground, the pulley sits on top."""
    w, h = 60, 800
    out = rect(8, 10, 12, h - 10, STEEL_DARK, 3, SW * 0.7) + rect(w - 20, 10, 12, h - 10, STEEL_DARK, 3, SW * 0.7)
    for y in range(20, h - 20, 50):
        out += line(14, y, w - 14, y + 50, 4, "#4d5968") + line(w - 14, y, 14, y + 50, 4, "#4d5968")
        out += line(12, y, w - 12, y, 4, "#4d5968")
    out += rect(2, 2, w - 4, 18, STEEL, 4, SW * 0.8)
    return out


def lift_pulley():
    out = circle(35, 35, 31, STEEL, SW) + circle(35, 35, 22, "#7b8797", SW * 0.6)
    for a in range(0, 360, 60):
        r = math.radians(a)
        out += line(35, 35, 35 + 21 * math.cos(r), 35 + 21 * math.sin(r), 5, STEEL_DARK)
    out += circle(35, 35, 7, COAL, 2) + shine(18, 10, 18, 6, 3, 0.45)
    return out


def lift_cable():
    return rect(1, 0, 10, 100, "#3a4250", 3, 0) + rect(3, 0, 3, 100, STEEL_LIGHT, 1.5, 0)


def lift_control():
    """The control box on a gate's tower: its lamp turns green while the lift is up."""
    out = rect(4, 4, 52, 72, "#7b8797", 6) + shine(8, 7, 44, 6, 3, 0.4)
    out += rect(14, 14, 32, 32, COAL, 16, SW * 0.8)
    out += rect(12, 54, 36, 14, YELLOW, 3, SW * 0.6) + rect(26, 57, 8, 8, OUT, 1, 0)
    return out


def lift_lamp():
    return circle(13, 13, 11, WHITE, 0) + circle(10, 9, 4, WHITE, 0, extra=' fill-opacity="0.9"')


def lift_piston():
    """The ram shaft under a pit lift's deck: a chrome rod out of a yellow sleeve."""
    w, h = 50, 400
    out = rect(14, 0, 22, h, "#d7dde3", 4, SW * 0.7) + shine(18, 2, 5, h - 4, 2, 0.6)
    out += rect(6, h * 0.55, 38, h * 0.45 - 2, YELLOW_DARK, 5, SW * 0.8) + shine(10, h * 0.56, 6, h * 0.4, 2, 0.35)
    return out


def pit_floor():
    """The bottom of a lift's pit: dark, with a warning band, where the vehicle would fall."""
    out = rect(2, 2, 316, 56, "#3b3f47", 6)
    out += hazard(10, 10, 300, 16, step=16)
    out += rect(2, 2, 316, 56, "none", 6)
    return out


def spikes():
    """A row of steel spikes on a bar."""
    out = ""
    n = 7
    for i in range(n):
        x0 = 6 + i * 40
        out += poly([(x0, 70), (x0 + 20, 6), (x0 + 40, 70)], STEEL_LIGHT, SW * 0.8)
        out += poly([(x0 + 20, 10), (x0 + 28, 66), (x0 + 38, 68)], STEEL_DARK, 0, extra=' fill-opacity="0.5"')
    out += rect(2, 64, 288, 22, COAL, 4) + shine(6, 66, 280, 4, 2, 0.25)
    return out


def lift_crossbar():
    """The girder across the top of a pit lift's gantry."""
    w, h = 480, 30
    out = rect(2, 2, w - 4, h - 4, STEEL_DARK, 4)
    for x in range(14, w - 14, 28):
        out += line(x, 6, x + 14, h - 6, 3, "#4d5968") + line(x + 14, h - 6, x + 28, 6, 3, "#4d5968")
    out += shine(6, 4, w - 12, 4, 2, 0.3)
    return out


def lift_pan():
    """The weigh pan a pit lift hangs over its pit: set a load in it and the deck comes up."""
    out = poly([(4, 8), (196, 8), (184, 46), (16, 46)], YELLOW)
    out += hazard(22, 26, 156, 12, step=12)
    out += rect(0, 2, 200, 12, STEEL, 5, SW * 0.8) + shine(4, 4, 192, 3, 1.5, 0.4)
    for cx in (12, 188):
        out += circle(cx, 8, 6, STEEL_LIGHT, 2.5)
    out += poly([(4, 8), (196, 8), (184, 46), (16, 46)], "none")
    return out


def drawbridge_half():
    out = ""
    out += rect(20, 8, 374, 36, WOOD, 6)
    for x in range(60, 394, 40):
        out += line(x, 12, x, 40, 3, WOOD_DARK)
    out += shine(24, 11, 366, 8, 3, 0.35)
    out += rect(20, 8, 374, 36, "none", 6)
    # Iron straps along the deck and a shoe at the meeting end.
    for y in (14, 38):
        out += rect(30, y - 3, 350, 6, STEEL_DARK, 3, SW * 0.5)
    out += rect(380, 6, 16, 40, STEEL, 4) + rivet(388, 26, 3)
    # The hinge drum.
    out += circle(25, 26, 21, STEEL) + circle(25, 26, 8, COAL, 3)
    return out


def drawbridge_leaf():
    """One leaf of the drawbridge, hinge on the left: planks on an iron frame,
    with warning stripes on the underside that face the road while it stands."""
    w, h = 250, 44
    out = rect(14, 4, w - 18, h - 8, WOOD, 6)
    for x in range(44, w - 8, 30):
        out += line(x, 8, x, h - 8, 3, WOOD_DARK)
    out += shine(18, 7, w - 26, 7, 3, 0.35)
    out += hazard(16, h - 15, w - 22, 9, step=12)
    out += rect(14, 4, w - 18, h - 8, "none", 6)
    out += rect(w - 14, 2, 12, h - 4, STEEL, 4) + rivet(w - 8, h / 2, 3)
    out += circle(18, h / 2, 16, STEEL) + circle(18, h / 2, 6, COAL, 3)
    return out


def suspended_platform():
    out = deck(300, 40, WOOD, WOOD_LIGHT)
    for x in range(44, 300, 44):
        out += line(x, 8, x, 32, 3, WOOD_DARK)
    for cx in (22, 278):
        out += rect(cx - 12, 6, 24, 28, STEEL, 4, SW * 0.8) + rivet(cx, 20, 4)
    return out


def chain():
    out = ""
    y = 4
    k = 0
    while y < 292:
        if k % 2 == 0:
            out += rect(4, y, 16, 28, "none", 8, 7) + rect(4, y, 16, 28, "none", 8, 3.5, STEEL_LIGHT)
        else:
            out += rect(9, y, 6, 28, STEEL, 3, 3)
        y += 22
        k += 1
    return out


def counterweight_basket():
    out = ""
    # The two ropes meet at a ring over the basket.
    out += line(90, 12, 24, 52, 4, "#8a6a44") + line(90, 12, 156, 52, 4, "#8a6a44")
    out += circle(90, 12, 8, "none", 7) + circle(90, 12, 8, "none", 3, STEEL_LIGHT)
    out += poly([(10, 50), (170, 50), (150, 134), (30, 134)], "#c98d4a")
    for y in (72, 94, 116):
        t = (y - 50) / 84
        out += line(10 + 20 * t + 4, y, 170 - 20 * t - 4, y, 4, "#9b6533")
    for x in (50, 90, 130):
        out += line(x, 56, x + (x - 90) * 0.16, 130, 3, "#9b6533")
    out += rect(4, 44, 172, 14, "#a8703a", 7, SW) + shine(10, 46, 160, 4, 2, 0.4)
    out += poly([(10, 50), (170, 50), (150, 134), (30, 134)], "none")
    return out


def gate_bar():
    out = rect(8, 4, 34, 492, WHITE, 8)
    for y in range(30, 470, 60):
        out += rect(8, y, 34, 30, RED, 0, 0)
    out += shine(12, 8, 6, 484, 3, 0.4) + shade(32, 8, 8, 484, 0, 0.12)
    out += rect(8, 4, 34, 492, "none", 8)
    out += rect(4, 2, 42, 18, STEEL, 5, SW * 0.8) + rect(4, 480, 42, 18, STEEL, 5, SW * 0.8)
    return out


def ledge():
    out = ""
    out += rect(66, 28, 28, 164, WOOD_DARK, 4) + shine(70, 30, 6, 160, 2, 0.3)
    out += poly([(80, 110), (88, 110), (140, 40), (132, 34)], WOOD, SW * 0.8)
    out += rect(40, 184, 80, 14, "#7b8797", 4)
    out += rect(6, 10, 148, 26, WOOD, 6) + shine(10, 13, 140, 6, 3, 0.4)
    out += line(56, 16, 56, 30, 2.5, WOOD_DARK) + line(106, 16, 106, 30, 2.5, WOOD_DARK)
    out += rivet(80, 23, 3.5)
    return out


def spark_shape(cx, cy, r):
    return star(cx, cy, r, r * 0.32, 4, 0.3)


def electric_target():
    out = ""
    # The copper ball on a rod, three porcelain discs, a steel box for a base.
    out += rect(36, 38, 8, 90, STEEL_DARK, 2, 3)
    for y in (58, 80, 102):
        out += ellipse(40, y, 28, 9, "#e9f1f6") + ellipse(40, y - 2, 19, 4, WHITE, 0)
    # Arcs crackling round the ball: this is what the beam has to hit.
    out += path("M22 34 L12 26 L18 22 L6 12", "none", 6, OUT) + path("M22 34 L12 26 L18 22 L6 12", "none", 3, "#7fe0ff")
    out += path("M58 34 L68 28 L62 22 L74 14", "none", 6, OUT) + path("M58 34 L68 28 L62 22 L74 14", "none", 3, "#7fe0ff")
    out += circle(40, 30, 13, "#e0883a") + circle(36, 26, 4.5, "#ffd0a0", 0)
    out += poly(spark_shape(40, 12, 10), "#fff36b", 2.5, "#e09a12")
    out += rect(8, 122, 64, 34, STEEL, 6) + shine(12, 125, 56, 6, 3)
    out += poly([(42, 127), (33, 141), (41, 141), (37, 152), (49, 136), (41, 136)], YELLOW, 1.5)
    return out


def electric_bridge():
    out = ""
    # A truss under the deck so it reads as a bridge even while it hangs.
    for x in range(20, 480, 46):
        out += line(x, 26, x + 23, 54, 5, STEEL_DARK) + line(x + 23, 54, x + 46, 26, 5, STEEL_DARK)
    out += rect(14, 50, 472, 8, STEEL_DARK, 3, SW * 0.6)
    out += rect(4, 6, 492, 24, "#4aa8e0", 5) + shine(8, 9, 484, 6, 3, 0.4)
    for x in range(24, 490, 46):
        out += rivet(x, 18, 3)
    return out


def electric_pylon():
    # A lattice mast that carries the target up where the helicopter flies;
    # its feet stand on the road beside the gap. Drawn at half its height:
    # the bridge stretches it up to the targets, which stand twice as high.
    w, h = 70, 370
    out = ""
    for y in range(20, h - 15, 30):
        t0, t1 = y / h, (y + 30) / h
        x0l, x1l = 24 - 10 * t0, 24 - 10 * t1
        x0r, x1r = 46 + 10 * t0, 46 + 10 * t1
        out += line(x0l, y, x1r, y + 30, 4, STEEL_DARK) + line(x0r, y, x1l, y + 30, 4, STEEL_DARK)
        out += line(x0l, y, x0r, y, 4, STEEL_DARK)
    out += line(24, 10, 14, h - 6, 9, OUT) + line(46, 10, 56, h - 6, 9, OUT)
    out += line(24, 10, 14, h - 6, 5, STEEL) + line(46, 10, 56, h - 6, 5, STEEL)
    out += rect(8, 2, 54, 14, STEEL_DARK, 3, SW * 0.8)
    out += rect(4, h - 16, 62, 14, "#7b8797", 4, SW * 0.8)
    return out


def electric_half(w):
    # One leaf of the bridge that the electric locks hold up; the hinge is at
    # the left end, so the leaf can be turned either way.
    out = ""
    n = max(2, round((w - 30) / 46))
    step = (w - 30) / n
    for i in range(n):
        x = 15 + i * step
        out += line(x, 22, x + step / 2, 40, 4, STEEL_DARK) + line(x + step / 2, 40, x + step, 22, 4, STEEL_DARK)
    out += rect(10, 36, w - 20, 7, STEEL_DARK, 3, SW * 0.6)
    out += rect(3, 4, w - 6, 20, "#4aa8e0", 5) + shine(7, 7, w - 14, 5, 3, 0.4)
    for i in range(n + 1):
        out += rivet(15 + i * step, 14, 3)
    out += circle(14, 14, 9, STEEL_DARK, SW * 0.6) + circle(14, 14, 3.5, OUT, 0)
    return out


def cradle():
    out = rect(4, 68, 272, 28, "#7b8797", 6) + hazard(10, 78, 260, 12, step=14)
    # Two chocks with rubber pads that the heavy load settles between.
    for x0, x1 in ((14, 84), (196, 266)):
        out += poly([(x0, 70), (x1, 70), (x1 - 8, 26), (x0 + 8, 26)], YELLOW)
        out += rect(x0 + 6, 18, x1 - x0 - 12, 12, COAL, 4, SW * 0.7)
        out += shine(x0 + 12, 34, 10, 30, 4, 0.35)
    return out


def cradle_stopper():
    out = rect(6, 10, 28, 120, COAL, 4)
    for y in range(14, 126, 24):
        out += rect(8, y, 24, 12, YELLOW, 0, 0)
    out += rect(6, 10, 28, 120, "none", 4)
    out += circle(20, 10, 8, RED, SW * 0.8)
    return out


def goal_flag():
    out = ""
    out += rect(6, 26, 10, 352, "#d7dde3", 4) + shine(8, 28, 3, 348, 1.5, 0.6)
    out += circle(11, 16, 10, GOLD)
    # A chequered cloth with a gentle wave in its lower edge.
    cw, ch, cols, rows = 24, 22, 5, 4
    x0, y0 = 16, 30
    for r in range(rows):
        for c in range(cols):
            dy = 6 * math.sin(c * 0.9)
            dy2 = 6 * math.sin((c + 1) * 0.9)
            fill = OUT if (r + c) % 2 == 0 else WHITE
            pts = [(x0 + c * cw, y0 + r * ch + dy), (x0 + (c + 1) * cw, y0 + r * ch + dy2),
                   (x0 + (c + 1) * cw, y0 + (r + 1) * ch + dy2), (x0 + c * cw, y0 + (r + 1) * ch + dy)]
            out += poly(pts, fill, 0)
    edge = [(x0 + c * cw, y0 + 6 * math.sin(c * 0.9)) for c in range(cols + 1)]
    edge += [(x0 + c * cw, y0 + rows * ch + 6 * math.sin(c * 0.9)) for c in range(cols, -1, -1)]
    out += poly(edge, "none")
    out += rect(0, 370, 22, 26, "#7b8797", 5)
    return out


def start_marker():
    out = rect(4, 20, 232, 36, "#4a5566", 10)
    out += rect(12, 26, 216, 6, WHITE, 3, 0, extra=' fill-opacity="0.15"')
    for i in range(4):
        x = 60 + i * 36
        out += poly([(x, 30), (x + 16, 30), (x + 30, 38), (x + 16, 46), (x, 46), (x + 14, 38)], "#6bdc6b", 2.5)
    for cx in (24, 216):
        out += rect(cx - 7, 8, 14, 14, STEEL_DARK, 3, 3) + circle(cx, 10, 7, "#6bdc6b", 3)
    return out


def danger_sign():
    out = rect(44, 76, 12, 80, STEEL, 3) + shine(46, 78, 3, 76, 1.5, 0.5)
    out += rect(34, 146, 32, 10, "#7b8797", 3, SW * 0.8)
    out += poly([(50, 6), (94, 84), (6, 84)], RED, SW)
    out += poly([(50, 24), (80, 76), (20, 76)], YELLOW, 0)
    out += rect(45, 36, 10, 26, OUT, 4, 0) + circle(50, 69, 5, OUT, 0)
    return out


# --- effects ---------------------------------------------------------------------

def explosion():
    rnd = random.Random(7)
    out = ""
    jit = [1.0, 0.8, 0.95, 0.75, 1.05, 0.85]
    out += poly(star(150, 150, 144, 96, 11, 0.1, jit), "#e5432e", 6)
    out += poly(star(150, 150, 112, 74, 9, 0.4, jit[::-1]), "#ff9a1f", 0)
    out += poly(star(150, 150, 76, 52, 8, 0.2, jit), "#ffd93d", 0)
    out += circle(150, 150, 36, "#fff6c4", 0)
    for _ in range(6):
        a = rnd.random() * math.tau
        r = 60 + rnd.random() * 50
        out += circle(150 + r * math.cos(a), 150 + r * math.sin(a), 5 + rnd.random() * 5, "#ffe27a", 0)
    return out


def smoke():
    out = ""
    puffs = [(44, 70, 34), (78, 66, 30), (60, 44, 30), (88, 88, 22), (30, 92, 20)]
    for x, y, r in puffs:
        out += circle(x, y, r + 2.5, "#7f8b98", 0)
    for x, y, r in puffs:
        out += circle(x, y, r - 2, "#d5dce3", 0)
    for x, y, r in puffs:
        out += circle(x - r * 0.25, y - r * 0.3, r * 0.45, WHITE, 0, extra=' fill-opacity="0.55"')
    return out


def spark():
    out = poly(star(30, 30, 27, 8, 4, 0.0), "#ffd93d", 3, "#e07a12")
    out += poly(star(30, 30, 16, 5, 4, math.pi / 4), "#fffbd0", 0)
    return out


def rocket():
    out = poly([(2, 12.5), (14, 5), (20, 12.5), (14, 20)], "#ffb43d", 2)
    out += poly([(8, 12.5), (15, 9), (15, 16)], "#fff3a0", 0)
    out += poly([(18, 2), (30, 8), (30, 17), (18, 23)], RED, 2.5)
    out += rect(24, 6, 48, 13, "#e9eef2", 3, 2.5)
    out += path("M70 6 Q86 7 88 12.5 Q86 18 70 19 Z", RED, 2.5)
    out += rect(28, 8, 40, 3, WHITE, 1.5, 0, extra=' fill-opacity="0.7"')
    return out


def bomb():
    out = poly([(2, 3), (14, 9), (14, 21), (2, 27)], STEEL_DARK, 2.5)
    out += rect(4, 13, 12, 4, STEEL_DARK, 1, 2)
    out += path("M12 8 L34 6 Q48 6 48 15 Q48 24 34 24 L12 22 Z", "#4d6a3e", 3)
    out += rect(18, 9, 20, 3, WHITE, 1.5, 0, extra=' fill-opacity="0.35"')
    out += rect(24, 7, 3, 16, YELLOW, 0, 0)
    return out


def bullet():
    out = path("M2 3 L18 3 Q28 3 29 6 Q28 9 18 9 L2 9 Z", GOLD, 2)
    out += rect(2, 3, 8, 6, GOLD_DARK, 0, 1.5)
    return out


# --- the catalogue ---------------------------------------------------------------

# name, file under data/art, size in world units, pivot (fraction from bottom left), drawing
PICTURES = [
    ("load.largeCrate", "world/loads/large_crate.svg", (2.0, 2.0), (0.5, 0.5), large_crate),
    ("load.smallCrate", "world/loads/small_crate.svg", (1.0, 1.0), (0.5, 0.5), small_crate),
    ("load.barrel", "world/loads/barrel.svg", (0.8, 1.0), (0.5, 0.5), load_barrel),
    ("load.ram", "world/loads/ram.svg", (3.0, 0.6), (0.5, 0.5), ram),
    ("load.explosives", "world/loads/explosives.svg", (1.2, 1.0), (0.5, 0.5), explosives),
    ("load.coal", "world/loads/coal.svg", (1.2, 0.9), (0.5, 0.5), coal),
    ("load.heavy", "world/loads/heavy.svg", (2.5, 1.6), (0.5, 0.5), heavy),
    ("load.chest", "world/loads/chest.svg", (1.4, 1.0), (0.5, 0.5), chest),
    ("wall", "world/constructions/wall.svg", (1.2, 18.0), WALL_PIVOT, wall),
    ("wall.hit1", "world/constructions/wall_hit1.svg", (1.2, 18.0), WALL_PIVOT, lambda: wall(1)),
    ("wall.hit2", "world/constructions/wall_hit2.svg", (1.2, 18.0), WALL_PIVOT, lambda: wall(2)),
    ("wall.hit3", "world/constructions/wall_hit3.svg", (1.2, 18.0), WALL_PIVOT, lambda: wall(3)),
    ("wall.hit4", "world/constructions/wall_hit4.svg", (1.2, 18.0), WALL_PIVOT, lambda: wall(4)),
    ("wall.hit5", "world/constructions/wall_hit5.svg", (1.2, 18.0), WALL_PIVOT, lambda: wall(5)),
    ("wall.piece0", "world/constructions/wall_piece0.svg", (1.0, 1.5), (0.5, 0.5), lambda: wall_piece(0)),
    ("wall.piece1", "world/constructions/wall_piece1.svg", (0.9, 1.2), (0.5, 0.5), lambda: wall_piece(1)),
    ("wall.piece2", "world/constructions/wall_piece2.svg", (0.8, 1.0), (0.5, 0.5), lambda: wall_piece(2)),
    ("wall.piece3", "world/constructions/wall_piece3.svg", (0.7, 0.8), (0.5, 0.5), lambda: wall_piece(3)),
    ("explosiveObstacle", "world/constructions/explosive_obstacle.svg", (2.0, 1.6), (0.5, 0.0), explosive_obstacle),
    ("explosiveStack", "world/constructions/explosive_stack.svg", (1.0, 2.6), (0.5, 0.0), explosive_stack),
    ("plankBridge", "world/constructions/plank_bridge.svg", (4.8, 0.5), (0.5, 1.0), plank_bridge),
    ("explosivePillar.left", "world/constructions/explosive_pillar_left.svg", (0.8, 4.0), (0.5, 0.0),
     lambda: explosive_pillar(False)),
    ("explosivePillar.right", "world/constructions/explosive_pillar_right.svg", (0.8, 4.0), (0.5, 0.0),
     lambda: explosive_pillar(True)),
    ("lift.platform", "world/constructions/lift_platform.svg", (3.0, 0.44), (0.5, 1.0), lift_platform),
    ("lift.column", "world/constructions/lift_column.svg", (1.2, 4.0), (0.5, 0.0), lift_column),
    ("lift2.platform", "world/constructions/lift2_platform.svg", (6.0, 0.44), (0.5, 1.0), lift2_platform),
    ("lift.gate", "world/constructions/lift_gate.svg", (3.0, 0.44), (0.5, 1.0), lift_gate),
    ("lift.tower", "world/constructions/lift_tower.svg", (0.6, 8.0), (0.5, 0.0), lift_tower),
    ("lift.pulley", "world/constructions/lift_pulley.svg", (0.7, 0.7), (0.5, 0.5), lift_pulley),
    ("lift.cable", "world/constructions/lift_cable.svg", (0.12, 1.0), (0.5, 1.0), lift_cable),
    ("lift.control", "world/constructions/lift_control.svg", (0.6, 0.8), (0.5, 0.0), lift_control),
    ("lift.lamp", "world/constructions/lift_lamp.svg", (0.26, 0.26), (0.5, 0.5), lift_lamp),
    ("lift.piston", "world/constructions/lift_piston.svg", (0.5, 4.0), (0.5, 1.0), lift_piston),
    ("lift.pitFloor", "world/constructions/pit_floor.svg", (3.2, 0.6), (0.5, 0.0), pit_floor),
    ("lift.crossbar", "world/constructions/lift_crossbar.svg", (4.8, 0.3), (0.5, 0.5), lift_crossbar),
    ("lift.pan", "world/constructions/lift_pan.svg", (2.0, 0.48), (0.5, 0.05), lift_pan),
    ("lift.spikes", "world/constructions/spikes.svg", (2.92, 0.88), (0.5, 0.0), spikes),
    ("drawbridge.half", "world/constructions/drawbridge_half.svg", (4.0, 0.52), (0.0625, 0.5), drawbridge_half),
    ("drawbridge.leaf", "world/constructions/drawbridge_leaf.svg", (2.5, 0.44), (0.072, 0.5), drawbridge_leaf),
    ("suspended.platform", "world/constructions/suspended_platform.svg", (3.0, 0.4), (0.5, 1.0),
     suspended_platform),
    ("suspended.chain", "world/constructions/chain.svg", (0.24, 3.0), (0.5, 1.0), chain),
    ("counterweight.basket", "world/constructions/counterweight_basket.svg", (1.8, 1.4), (0.5, 0.914),
     counterweight_basket),
    ("counterweight.gate", "world/constructions/gate_bar.svg", (0.5, 5.0), (0.5, 0.0), gate_bar),
    ("ledge", "world/constructions/ledge.svg", (1.6, 2.0), (0.5, 0.0), ledge),
    ("electric.target", "world/constructions/electric_target.svg", (0.8, 1.6), (0.5, 0.0), electric_target),
    ("electric.bridge", "world/constructions/electric_bridge.svg", (5.0, 0.6), (0.5, 0.5), electric_bridge),
    ("electric.pylon", "world/constructions/electric_pylon.svg", (0.7, 3.7), (0.5, 0.0), electric_pylon),
    ("electric.halfWide", "world/constructions/electric_half_wide.svg", (2.6, 0.45), (0.054, 0.69),
     lambda: electric_half(260)),
    ("electric.halfNarrow", "world/constructions/electric_half_narrow.svg", (1.3, 0.45), (0.108, 0.69),
     lambda: electric_half(130)),
    ("heavy.cradle", "world/constructions/cradle.svg", (2.8, 1.0), (0.5, 0.0), cradle),
    ("heavy.stopper", "world/constructions/cradle_stopper.svg", (0.4, 1.4), (0.5, 0.0), cradle_stopper),
    ("goal.flag", "world/constructions/goal_flag.svg", (1.4, 4.0), (0.0786, 0.0), goal_flag),
    ("start.marker", "world/constructions/start_marker.svg", (2.4, 0.6), (0.5, 0.0), start_marker),
    ("danger.sign", "world/constructions/danger_sign.svg", (1.0, 1.6), (0.5, 0.0), danger_sign),
    ("effect.explosion", "world/effects/explosion.svg", (3.0, 3.0), (0.5, 0.5), explosion),
    ("effect.smoke", "world/effects/smoke.svg", (1.2, 1.2), (0.5, 0.5), smoke),
    ("effect.spark", "world/effects/spark.svg", (0.6, 0.6), (0.5, 0.5), spark),
    ("effect.rocket", "world/effects/rocket.svg", (0.9, 0.25), (0.5, 0.5), rocket),
    ("effect.bomb", "world/effects/bomb.svg", (0.5, 0.3), (0.5, 0.5), bomb),
    ("effect.bullet", "world/effects/bullet.svg", (0.3, 0.12), (0.5, 0.5), bullet),
]


def write_svg(rel, size, body):
    w, h = round(size[0] * PX), round(size[1] * PX)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w, h, w, h, body))
    full = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


def main():
    entries = []
    for name, rel, size, pivot, draw in PICTURES:
        write_svg(rel, size, draw())
        entries.append({"name": name, "file": rel, "size": list(size), "pivot": list(pivot)})
    doc = {
        "note": "Pictures of the loads, constructions and effects. Sizes are world units; the pivot is the "
                "fraction of the picture from its bottom left that sits on the object's position. "
                "Written by tools/worldart/worldart.py.",
        "pictures": entries,
    }
    os.makedirs(os.path.join(ROOT, "data", "world"), exist_ok=True)
    with open(os.path.join(ROOT, "data", "world", "objects.json"), "w") as out:
        out.write("{\n  \"note\": %s,\n  \"pictures\": [\n" % json.dumps(doc["note"]))
        out.write(",\n".join("    " + json.dumps(e) for e in entries))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
