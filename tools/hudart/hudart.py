#!/usr/bin/env python3
"""Draws the level screen's controls, and the tutorial's arrows, hint and marks
in the level, as flat SVGs into data/art/hud/.

    python3 tools/hudart/hudart.py

The look follows the interface art in data/art/ui/: a face in a bright colour
with the shared dark outline, a darker copy of the face a few units lower as
its shadow, and a pale highlight arc at the top left. Every picture is drawn in
canvas units at the size the level screen shows it, so outlines keep one weight
across the set. Standard library only; the committed files are its output.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HUD = os.path.join(ROOT, "data", "art", "hud")

OUT = "#1d2b3a"  # the outline of the interface art
SW = 6  # outline width of button faces
ICON_SW = 4  # outline width of the small drawings on a face
SHADOW_DROP = 5  # how far the shadow of a face sits below it

BUTTON = 120  # side of a round button's canvas
ICON = 96  # side of a vehicle icon's canvas

BLUE, BLUE_LIGHT = "#3fa7d6", "#8fd3f2"
GREEN, GREEN_LIGHT = "#5cc15a", "#a8e59a"
ORANGE, ORANGE_LIGHT = "#ff9f1c", "#ffd08a"
PURPLE, PURPLE_LIGHT = "#8e6bd8", "#c7b5f2"
RED, RED_DARK = "#e5484d", "#b1302f"
GOLD, GOLD_DARK, GOLD_LIGHT = "#ffd23f", "#e08a00", "#fff3c4"
STEEL, STEEL_LIGHT, STEEL_DARK = "#9aa8b6", "#d5dde5", "#66768a"
WOOD, WOOD_DARK = "#e8a955", "#b87434"
WHITE = "#ffffff"
GLASS = "#bfe8fb"
ROAD, ROAD_LINE = "#4a5262", "#f2f4f7"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w, h, w, h, "".join("  " + line + "\n" for line in body)))


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def path(d, fill="none", stroke=OUT, sw=ICON_SW, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return s + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=ICON_SW, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"' % (f(x), f(y), f(w), f(h), fill)
    if rx:
        s += ' rx="%s"' % f(rx)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw))
    return s + extra + "/>"


def poly(points, fill, stroke=OUT, sw=ICON_SW):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"
    return path(d, fill, stroke, sw)


def arc(cx, cy, r, from_deg, to_deg, colour, width):
    """An open arc, angles clockwise from the right as the screen shows them."""
    a0, a1 = math.radians(from_deg), math.radians(to_deg)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if abs(to_deg - from_deg) > 180 else 0
    return path("M%s %s A%s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1)),
                stroke=colour, sw=width)


def face(side, colour, light):
    """A round button face filling a square canvas, with room for its shadow."""
    r = side / 2 - SW / 2 - SHADOW_DROP / 2 - 1
    cx = side / 2
    cy = side / 2 - SHADOW_DROP / 2
    return [
        circle(cx, cy + SHADOW_DROP, r, OUT),
        circle(cx, cy, r, colour, OUT, SW),
        arc(cx, cy, r * 0.68, 200, 265, light, 7),
    ]


def face_centre(side):
    return side / 2, side / 2 - SHADOW_DROP / 2


def star_points(cx, cy, outer, inner, tips=5):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / tips)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- joystick ------------------------------------------------------------------------

def joystick_base():
    s, c = 240, 120
    # A pale disc that lets the sky show through its colour without being
    # see-through: a darker rim keeps its edge readable over any backdrop.
    return svg(s, s, [
        circle(c, c, 112, "#1d2b3a", extra=' fill-opacity="0.35"'),
        circle(c, c, 106, "#e8f5fc", OUT, SW, extra=' fill-opacity="0.55"'),
        circle(c, c, 78, "none", "#ffffff", 4, extra=' stroke-opacity="0.8" stroke-dasharray="10 12"'),
        poly([(c, 26), (c - 14, 44), (c + 14, 44)], WHITE, OUT, 3),
        poly([(c, 214), (c - 14, 196), (c + 14, 196)], WHITE, OUT, 3),
        poly([(26, c), (44, c - 14), (44, c + 14)], WHITE, OUT, 3),
        poly([(214, c), (196, c - 14), (196, c + 14)], WHITE, OUT, 3),
    ])


def joystick_knob():
    s = 80
    cx, cy = 40, 38
    return svg(s, s, [
        circle(cx, cy + 3, 34, OUT),
        circle(cx, cy, 34, BLUE, OUT, 5),
        circle(cx, cy, 20, "#2f8fbd", "#2a7aa3", 3),
        arc(cx, cy, 24, 200, 265, BLUE_LIGHT, 6),
    ])


# --- the load button -----------------------------------------------------------------

def hook_shape(cx, top, open_jaw):
    """A crane hook hanging from a short cable: shank, bowl and tip."""
    shank_bottom = top + 34
    bowl_r = 15
    bowl_cy = shank_bottom + 4
    # A half circle under the shank and an upturned tip; the armed hook's tip
    # stands wider, open for a load.
    bowl = "M%s %s A%s %s 0 0 1 %s %s L%s %s" % (
        f(cx), f(bowl_cy - 2), f(bowl_r), f(bowl_r), f(cx - 2 * bowl_r), f(bowl_cy - 2),
        f(cx - 2 * bowl_r + (-4 if open_jaw else 2)), f(bowl_cy - (16 if open_jaw else 8)))
    cable = "M%s %s L%s %s" % (f(cx), f(top), f(cx), f(shank_bottom))
    eye = circle(cx, top + 12, 6, STEEL, OUT, 3)
    block = rect(cx - 9, top + 16, 18, 16, STEEL, 3, OUT, 3)
    return [
        path(cable, stroke=OUT, sw=5),
        eye,
        block,
        path(bowl, stroke=OUT, sw=11),
        path(bowl, stroke=STEEL_LIGHT, sw=5),
    ]


HOOK_SCALE = 1.3


def hook_button(state):
    s = BUTTON
    cx, cy = face_centre(s)
    colour, light = {"idle": (BLUE, BLUE_LIGHT), "armed": (GREEN, GREEN_LIGHT), "loaded": (ORANGE, ORANGE_LIGHT)}[state]
    body = face(s, colour, light)
    hx = cx + 10
    if state == "armed":
        # The glow: a soft ring of light around the open hook, ready to catch.
        body.append(circle(cx, cy + 4, 32, "#fffbd0", extra=' fill-opacity="0.55"'))
        body.append(circle(cx, cy + 4, 22, "#ffffff", extra=' fill-opacity="0.6"'))
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            x0, y0 = cx + 36 * math.cos(a), cy + 4 + 36 * math.sin(a)
            x1, y1 = cx + 44 * math.cos(a), cy + 4 + 44 * math.sin(a)
            body.append(path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke="#fffbd0", sw=5))
    # The hook is drawn small and scaled up about the face's centre, so that
    # its strokes stay bold next to the other buttons' drawings.
    body.append('<g transform="translate(%s %s) scale(%s) translate(%s %s)">' % (f(cx), f(cy), f(HOOK_SCALE), f(-cx), f(-cy)))
    body += hook_shape(hx, cy - 40, state == "armed")
    body.append("</g>")
    if state == "loaded":
        # A crate hanging in the bowl of the hook.
        x, y, w = cx - 22, cy + 6, 44
        body += [
            rect(x, y, w, 34, WOOD, 4, OUT, ICON_SW),
            path("M%s %s L%s %s M%s %s L%s %s" % (f(x + 4), f(y + 4), f(x + w - 4), f(y + 30),
                                                  f(x + w - 4), f(y + 4), f(x + 4), f(y + 30)), stroke=WOOD_DARK, sw=4),
            rect(x, y, w, 34, "none", 4, OUT, ICON_SW),
        ]
    return svg(s, s, body)


# --- speed-up button -----------------------------------------------------------------

def speedup_base():
    return svg(BUTTON, BUTTON, face(BUTTON, ORANGE, ORANGE_LIGHT))


def chevron(cx, cy, size):
    pts = [(cx - size * 0.5, cy - size), (cx + size * 0.5, cy), (cx - size * 0.5, cy + size)]
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return [path(d, stroke=OUT, sw=16), path(d, stroke=WHITE, sw=8)]


def speedup_arrow(n):
    # Both chevrons sit on the face's canvas; the first leaves room on its right
    # for the second, so together they read as "faster".
    cx, cy = face_centre(BUTTON)
    x = cx - 12 if n == 1 else cx + 14
    return svg(BUTTON, BUTTON, chevron(x, cy, 22))


# --- vehicle icons ------------------------------------------------------------------

def wheel(cx, cy, r):
    return [circle(cx, cy, r, "#2b2f37", OUT, 3), circle(cx, cy, r * 0.4, STEEL_LIGHT)]


def icon_truck():
    b = [
        rect(8, 30, 52, 36, RED, 5),
        rect(58, 40, 28, 26, "#3f8fd8", 5),
        rect(64, 45, 16, 11, GLASS, 2, OUT, 3),
        rect(6, 62, 84, 8, STEEL_DARK, 3, OUT, 3),
    ]
    return svg(ICON, ICON, b + wheel(24, 72, 10) + wheel(72, 72, 10))


def icon_jeep():
    b = [
        path("M10 64 L10 46 L28 44 L36 30 L64 30 L72 44 L86 48 L86 64 Z", "#6b8e3d"),
        poly([(40, 34), (60, 34), (65, 44), (38, 44)], GLASS, OUT, 3),
        rect(4, 40, 8, 14, STEEL, 2, OUT, 3),
    ]
    return svg(ICON, ICON, b + wheel(26, 68, 11) + wheel(70, 68, 11))


def ship(dx, scale):
    def p(x, y):
        return (dx + x * scale, y * scale + (1 - scale) * 80)
    pts = [p(6, 54), p(90, 54), p(80, 74), p(14, 74)]
    cab = [p(54, 30), p(78, 30), p(78, 54), p(54, 54)]
    funnel = [p(62, 16), p(72, 16), p(72, 30), p(62, 30)]
    return [
        poly(funnel, ORANGE),
        poly(cab, WHITE),
        poly(pts, RED),
        path("M%s %s L%s %s" % (f(p(10, 62)[0]), f(p(10, 62)[1]), f(p(86, 62)[0]), f(p(86, 62)[1])), stroke=WHITE, sw=3),
        rect(p(20, 40)[0], p(20, 40)[1], 24 * scale, 14 * scale, "#3f8fd8", 2, OUT, 3),
    ]


def water_line():
    return path("M2 80 Q14 74 26 80 T50 80 T74 80 T98 80", stroke="#3f8fd8", sw=5)


def icon_ship():
    return svg(ICON, ICON, ship(0, 1.0) + [water_line()])


def icon_ships():
    # Two boats, the one behind smaller, so two ships read at a glance.
    return svg(ICON, ICON, ship(34, 0.62) + ship(-4, 0.78) + [water_line()])


def icon_train():
    b = [
        rect(44, 26, 34, 38, "#2f6fb0", 4),
        rect(50, 32, 22, 14, GLASS, 2, OUT, 3),
        rect(8, 40, 40, 24, "#3d4452", 6),
        rect(18, 24, 10, 18, "#3d4452", 2),
        rect(14, 18, 18, 8, RED, 2, OUT, 3),
        rect(40, 22, 42, 8, RED, 3, OUT, 3),
        poly([(4, 64), (4, 56), (10, 56), (10, 64)], STEEL),
        path("M2 80 L94 80", stroke=STEEL_DARK, sw=4),
    ]
    return svg(ICON, ICON, b + wheel(20, 68, 8) + wheel(40, 68, 8) + wheel(66, 68, 9))


def icon_helicopter():
    b = [
        path("M14 28 L82 28", stroke=OUT, sw=5),
        rect(44, 28, 6, 10, STEEL, 1, OUT, 3),
        path("M40 52 L10 48 L8 40 L14 40 L22 46 L40 44", "#ffc83d"),
        path("M40 40 Q44 36 60 36 Q82 36 84 54 Q84 66 64 66 L44 66 Q36 66 36 56 Z", "#ffc83d"),
        path("M62 40 Q78 40 80 54 L62 54 Z", GLASS, OUT, 3),
        path("M40 76 L78 76 M48 66 L46 76 M70 66 L72 76", stroke=OUT, sw=4),
        circle(10, 42, 7, "none", OUT, 3),
    ]
    return svg(ICON, ICON, b)


# --- camera, tip, pause, tutorial ----------------------------------------------------

def camera_body(cx, cy):
    return [
        rect(cx - 26, cy - 14, 52, 34, STEEL_LIGHT, 6, OUT, ICON_SW),
        rect(cx - 12, cy - 22, 20, 10, STEEL_LIGHT, 3, OUT, ICON_SW),
        circle(cx, cy + 3, 12, "#2b2f37", OUT, ICON_SW),
        circle(cx - 3, cy, 4, WHITE),
    ]


def camera_follow():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, BLUE, BLUE_LIGHT) + camera_body(cx, cy - 12)
    # A small helicopter under the camera: the view follows it.
    hx, hy = cx + 4, cy + 30
    body += [
        path("M%s %s L%s %s" % (f(hx - 20), f(hy - 12), f(hx + 20), f(hy - 12)), stroke=OUT, sw=4),
        path("M%s %s L%s %s" % (f(hx), f(hy - 12), f(hx), f(hy - 6)), stroke=OUT, sw=3),
        path("M%s %s L%s %s" % (f(hx - 8), f(hy), f(hx - 28), f(hy - 4)), stroke=OUT, sw=5),
        '<ellipse cx="%s" cy="%s" rx="13" ry="8" fill="%s" stroke="%s" stroke-width="3"/>' % (f(hx), f(hy), GOLD, OUT),
        path("M%s %s Q%s %s %s %s" % (f(hx + 2), f(hy - 6), f(hx + 11), f(hy - 5), f(hx + 12), f(hy + 1)), stroke=GLASS, sw=3),
    ]
    return svg(BUTTON, BUTTON, body)


def camera_free():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, PURPLE, PURPLE_LIGHT) + camera_body(cx, cy + 2)
    # Four arrows around the camera: the view moves freely.
    for (dx, dy) in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (cx + dx * 44, cy + 2 + dy * 44)
        base = (cx + dx * 34, cy + 2 + dy * 34)
        side = (-dy * 8, dx * 8)
        body.append(poly([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])], WHITE, OUT, 3))
    return svg(BUTTON, BUTTON, body)


def tip():
    cx, cy = face_centre(BUTTON)
    bulb = "M%s %s A24 24 0 1 1 %s %s L%s %s L%s %s Z" % (
        f(cx - 12), f(cy + 14), f(cx + 12), f(cy + 14), f(cx + 11), f(cy + 22), f(cx - 11), f(cy + 22))
    # The bulb's rays and glass sit a little above the middle to leave room for the screw base.
    body = face(BUTTON, GREEN, GREEN_LIGHT)
    for i in range(5):
        a = math.radians(-170 + i * 40)
        body.append(path("M%s %s L%s %s" % (f(cx + 32 * math.cos(a)), f(cy - 6 + 32 * math.sin(a)),
                                            f(cx + 42 * math.cos(a)), f(cy - 6 + 42 * math.sin(a))), stroke=GOLD_LIGHT, sw=5))
    body += [
        path(bulb, GOLD, OUT, ICON_SW),
        arc(cx, cy - 6, 15, 200, 260, WHITE, 5),
        rect(cx - 11, cy + 22, 22, 8, STEEL_LIGHT, 2, OUT, 3),
        rect(cx - 8, cy + 30, 16, 7, STEEL, 3, OUT, 3),
    ]
    # Move the bulb up so its centre of weight is the face's centre.
    return svg(BUTTON, BUTTON, body[:3] + ['<g transform="translate(0 -4)">'] + body[3:] + ["</g>"])


def pause():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, BLUE, BLUE_LIGHT) + [
        rect(cx - 20, cy - 24, 14, 48, WHITE, 4),
        rect(cx + 6, cy - 24, 14, 48, WHITE, 4),
    ]
    return svg(BUTTON, BUTTON, body)


def tutorial():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, PURPLE, PURPLE_LIGHT) + [
        # A mortarboard: the cap under a flat square seen from the front.
        path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (f(cx - 20), f(cy - 2), f(cx - 20), f(cy + 18),
                                                     f(cx + 20), f(cy + 18), f(cx + 20), f(cy - 2), f(cx - 20), f(cy - 2)),
             "#2b2f37", OUT, ICON_SW),
        poly([(cx, cy - 30), (cx + 40, cy - 10), (cx, cy + 8), (cx - 40, cy - 10)], "#3d4452", OUT, ICON_SW),
        path("M%s %s L%s %s L%s %s" % (f(cx), f(cy - 10), f(cx + 30), f(cy - 4), f(cx + 30), f(cy + 18)), stroke=GOLD, sw=4),
        circle(cx + 30, cy + 22, 5, GOLD, OUT, 2),
        circle(cx, cy - 10, 4, GOLD, OUT, 2),
    ]
    return svg(BUTTON, BUTTON, body)


# --- stars, clock, progress ------------------------------------------------------------

STAR = 96


def star():
    c = STAR / 2
    return svg(STAR, STAR, [
        poly([(x, y + 4) for x, y in star_points(c, c + 2, 44, 20)], GOLD_DARK, GOLD_DARK, 6),
        poly(star_points(c, c + 2, 44, 20), GOLD, OUT, 5),
        poly(star_points(c, c + 4, 26, 12), "#ffe27a", None, 0),
        path("M%s %s L%s %s" % (f(c - 8), f(c - 22), f(c - 2), f(c - 34)), stroke=GOLD_LIGHT, sw=5),
    ])


def star_slot():
    c = STAR / 2
    return svg(STAR, STAR, [
        # A pale, half-clear fill with the dark outline reads over the sky and the win panel alike.
        poly(star_points(c, c + 2, 44, 20), "#ffffff", OUT, 5).replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.35"'),
        poly(star_points(c, c + 2, 34, 15), "none", OUT, 3).replace("/>", ' stroke-opacity="0.45" stroke-dasharray="6 6"/>'),
    ])


def clock_panel():
    w, h = 360, 110
    return svg(w, h, [
        rect(4, 10, w - 8, h - 14, OUT, 48, None, 0),
        rect(5, 4, w - 10, h - 16, "#fdf7e6", 45, OUT, SW),
        rect(18, 14, w - 36, 18, "#ffffff", 9, None, 0, extra=' fill-opacity="0.8"'),
    ])


def flag(x, top, colour, checker):
    body = [path("M%s %s L%s %s" % (f(x), f(top), f(x), f(top + 30)), stroke=OUT, sw=3)]
    cloth = [(x, top), (x + 16, top + 2), (x + 16, top + 12), (x, top + 11)]
    body.append(poly(cloth, colour, OUT, 2))
    if checker:
        for i in range(4):
            for j in range(2):
                if (i + j) % 2 == 0:
                    body.append(rect(x + i * 4, top + 1 + j * 5, 4, 5, OUT, 0, None, 0))
    return body


def progress_track():
    w, h = 600, 36
    # Flags and road ends live in the outer 40 units so that the middle stretches plainly.
    body = [
        rect(2, 4, w - 4, h - 6, OUT, 14, None, 0),
        rect(3, 2, w - 6, h - 8, ROAD, 13, OUT, 4),
        # A solid centre line: the middle must stretch without a pattern to break.
        path("M44 %s L556 %s" % (f(h / 2 - 3), f(h / 2 - 3)), stroke=ROAD_LINE, sw=3, extra=' stroke-opacity="0.7"'),
        rect(10, 6, 26, h - 16, GREEN, 6, OUT, 2),
        rect(w - 36, 6, 26, h - 16, "#ffffff", 6, OUT, 2),
    ]
    body += flag(16, 3, GREEN_LIGHT, False)
    body += flag(w - 30, 3, WHITE, True)
    return svg(w, h, body)


def marker():
    s = 64
    pin = "M32 60 L18 44 A20 20 0 1 1 46 44 Z"
    return svg(s, s, [
        path(pin, "#ffffff", OUT, 4),
        circle(32, 28, 15, "#e8f5fc", "#9fc6dc", 2),
    ])


# --- the helicopters' abilities ----------------------------------------------------------------

def ability_lightning():
    cx, cy = face_centre(BUTTON)
    bolt = [(cx + 6, cy - 40), (cx - 20, cy + 4), (cx - 2, cy + 4), (cx - 10, cy + 40), (cx + 20, cy - 8), (cx + 2, cy - 8), (cx + 12, cy - 40)]
    return svg(BUTTON, BUTTON, face(BUTTON, PURPLE, PURPLE_LIGHT) + [poly(bolt, GOLD, OUT, ICON_SW)])


def ability_bombs():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, RED, "#f6a3a5")
    for dx, dy, sc in ((-16, 6, 0.8), (14, -4, 1.0)):
        x, y = cx + dx, cy + dy
        body.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(x), f(y - 24 * sc), f(x - 16 * sc), f(y - 14 * sc), f(x - 16 * sc), f(y + 14 * sc), f(x), f(y + 24 * sc),
            f(x + 16 * sc), f(y + 14 * sc), f(x + 16 * sc), f(y - 14 * sc), f(x), f(y - 24 * sc)), "#3d4452", OUT, ICON_SW))
        fin = [(x - 9 * sc, y - 30 * sc), (x + 9 * sc, y - 30 * sc), (x + 5 * sc, y - 20 * sc), (x - 5 * sc, y - 20 * sc)]
        body.append(poly(fin, STEEL, OUT, 3))
        body.append(path("M%s %s L%s %s" % (f(x - 4 * sc), f(y - 8 * sc), f(x - 6 * sc), f(y + 6 * sc)), stroke=STEEL_LIGHT, sw=3))
    return svg(BUTTON, BUTTON, body)


def ability_gun():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, STEEL_DARK, STEEL_LIGHT) + [
        rect(cx - 34, cy - 10, 48, 20, "#3d4452", 4),
        rect(cx + 12, cy - 5, 26, 10, "#2b2f37", 2),
        rect(cx - 24, cy + 8, 12, 20, "#3d4452", 3),
    ]
    for i in range(3):
        body.append(rect(cx - 28 + i * 12, cy - 26 + (i % 2) * 4, 6, 12, GOLD, 2, OUT, 2))
    body.append(poly([(cx + 40, cy), (cx + 50, cy - 8), (cx + 48, cy), (cx + 50, cy + 8)], ORANGE, OUT, 2))
    return svg(BUTTON, BUTTON, body)


def ability_rockets():
    cx, cy = face_centre(BUTTON)
    body = face(BUTTON, ORANGE, ORANGE_LIGHT)
    body.append('<g transform="rotate(-45 %s %s)">' % (f(cx), f(cy)))
    body += [
        poly([(cx - 10, cy + 26), (cx - 4, cy + 38), (cx, cy + 30), (cx + 4, cy + 38), (cx + 10, cy + 26)], GOLD, OUT, 3),
        poly([(cx - 10, cy + 12), (cx - 20, cy + 28), (cx - 10, cy + 26)], RED, OUT, 3),
        poly([(cx + 10, cy + 12), (cx + 20, cy + 28), (cx + 10, cy + 26)], RED, OUT, 3),
        path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            f(cx - 10), f(cy + 26), f(cx - 10), f(cy - 16), f(cx - 10), f(cy - 34), f(cx), f(cy - 42),
            f(cx + 10), f(cy - 34), f(cx + 10), f(cy - 16), f(cx + 10), f(cy + 26)), WHITE, OUT, ICON_SW),
        circle(cx, cy - 12, 5, GLASS, OUT, 3),
        path("M%s %s Q%s %s %s %s" % (f(cx - 10), f(cy - 22), f(cx), f(cy - 26), f(cx + 10), f(cy - 22)), stroke=RED, sw=4),
    ]
    body.append("</g>")
    return svg(BUTTON, BUTTON, body)


def cooldown():
    # The same disc as a face, dark and half see-through: laid over a button, it
    # dims it while the ability recharges (an image fill draws the part left).
    cx, cy = face_centre(BUTTON)
    r = BUTTON / 2 - SW / 2 - SHADOW_DROP / 2 - 1 + SW / 2
    return svg(BUTTON, BUTTON, [circle(cx, cy, r, "#0d1620", extra=' fill-opacity="0.62"')])


SKIN, SKIN_SHADE = "#ffd9b0", "#e9b98a"

def shifted(points, dy):
    return [(x, y + dy) for x, y in points]


# --- the tutorial: its arrows, the slide hint, the marks it puts in the level -------------------------------------------------------------------------

ARROW_W, ARROW_H = 120, 160


def tutorial_arrow(pointing="down"):
    """The tutorial's fat arrow pointing down, or the same arrow turned to point right.

    The game turns the downward one to any other direction; a right-pointing
    one is drawn as its own picture because a quarter turn of an interface
    picture is drawn unturned by the software renderer.
    """
    w, h = ARROW_W, ARROW_H
    c = w / 2
    shaft = 24  # half its width
    head = 52   # half the head's width
    neck = 82   # where the head begins
    tip = h - 14
    top = 10
    outline = [(c - shaft, top), (c + shaft, top), (c + shaft, neck), (c + head, neck),
               (c, tip), (c - head, neck), (c - shaft, neck)]
    stripes = [((c - shaft + 10, top + 12), (c - shaft + 10, neck - 6), 7),
               ((c - head + 16, neck + 8), (c - 10, tip - 26), 6)]
    if pointing == "right":
        # Mirrored across the diagonal: the tip goes to the right edge, the
        # highlighted left side to the top, where the light comes from.
        turn = lambda p: (p[1], p[0])
        outline = [turn(p) for p in outline]
        stripes = [(turn(a), turn(b), sw) for a, b, sw in stripes]
        w, h = h, w
    body = [poly(shifted(outline, SHADOW_DROP - 2), OUT, OUT, SW), poly(outline, ORANGE, OUT, SW)]
    for a, b, sw in stripes:
        body.append(path("M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), stroke=ORANGE_LIGHT, sw=sw))
    return svg(w, h, body)


# --- the slide hint --------------------------------------------------------------------

def slide_hint():
    """A finger on the screen between two arrows: drag the view sideways."""
    w, h = 300, 220
    cx = w / 2
    body = []
    # The double arrow above the finger.
    y = 46
    for side in (-1, 1):
        pts = [(cx + side * 30, y - 10), (cx + side * 92, y - 10), (cx + side * 92, y - 28),
               (cx + side * 136, y), (cx + side * 92, y + 28), (cx + side * 92, y + 10), (cx + side * 30, y + 10)]
        body.append(poly(shifted(pts, 4), OUT, OUT, 5))
        body.append(poly(pts, WHITE, OUT, 5))
    # The hand: a raised finger, the fist below it and the cuff.
    body.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
        f(cx - 18), f(96), f(cx), f(72), f(cx + 18), f(96), f(cx + 20), f(150), f(cx + 16), f(150), f(cx - 16), f(150)),
        SKIN, OUT, 5))
    body.append(rect(cx - 44, 132, 92, 66, SKIN, 26, OUT, 5))
    body.append(path("M%s %s L%s %s M%s %s L%s %s" % (f(cx - 8), f(150), f(cx - 8), f(170), f(cx + 14), f(150),
                                                     f(cx + 14), f(170)), stroke=SKIN_SHADE, sw=5))
    body.append(rect(cx - 40, 192, 84, 24, "#3fa7d6", 8, OUT, 5))
    # The touch: a ring where the fingertip meets the screen.
    body.append(circle(cx, 84, 26, "none", WHITE, 5, extra=' stroke-opacity="0.9"'))
    return svg(w, h, body)


# --- places in the level ---------------------------------------------------------------

def tutorial_target():
    """A place to fly to: a ring of dashes round a pale disc, readable over any sky."""
    s = 240
    c = s / 2
    return svg(s, s, [
        circle(c, c, 108, GOLD, OUT, 6, extra=' fill-opacity="0.28"'),
        circle(c, c, 92, "none", WHITE, 10, extra=' stroke-dasharray="26 18" stroke-opacity="0.95"'),
        circle(c, c, 40, "none", ORANGE, 10, extra=' stroke-opacity="0.9"'),
        circle(c, c, 12, ORANGE, OUT, 4),
    ])


def road_barrier():
    """The road barrier that keeps the truck waiting: a post and a striped boom."""
    w, h = 200, 160
    body = [
        rect(16, 40, 28, 116, STEEL, 6, OUT, 5),
        rect(8, 140, 44, 18, STEEL_DARK, 4, OUT, 5),
        # The boom, red and white in turns.
        rect(30, 52, 164, 26, WHITE, 10, OUT, 5),
    ]
    stripe = 24
    x = 58
    while x + stripe <= 186:
        body.append(rect(x, 54, stripe, 22, RED, 0, None, 0))
        x += stripe * 2
    body.append(rect(30, 52, 164, 26, "none", 10, OUT, 5))
    body.append(circle(30, 64, 14, GOLD, OUT, 5))
    body.append(circle(30, 64, 5, OUT))
    # The hanging leg at the boom's end, so it reads as a barrier from afar.
    body.append(rect(176, 78, 12, 76, STEEL, 4, OUT, 4))
    return svg(w, h, body)


PICTURES = {
    "joystick_base.svg": joystick_base,
    "joystick_knob.svg": joystick_knob,
    "hook_idle.svg": lambda: hook_button("idle"),
    "hook_armed.svg": lambda: hook_button("armed"),
    "hook_loaded.svg": lambda: hook_button("loaded"),
    "speedup_base.svg": speedup_base,
    "speedup_arrow1.svg": lambda: speedup_arrow(1),
    "speedup_arrow2.svg": lambda: speedup_arrow(2),
    "icon_truck.svg": icon_truck,
    "icon_ship.svg": icon_ship,
    "icon_jeep.svg": icon_jeep,
    "icon_ships.svg": icon_ships,
    "icon_train.svg": icon_train,
    "icon_helicopter.svg": icon_helicopter,
    "camera_follow.svg": camera_follow,
    "camera_free.svg": camera_free,
    "tip.svg": tip,
    "pause.svg": pause,
    "tutorial.svg": tutorial,
    "star.svg": star,
    "star_slot.svg": star_slot,
    "clock_panel.svg": clock_panel,
    "progress_track.svg": progress_track,
    "marker.svg": marker,
    "ability_lightning.svg": ability_lightning,
    "ability_bombs.svg": ability_bombs,
    "ability_gun.svg": ability_gun,
    "ability_rockets.svg": ability_rockets,
    "cooldown.svg": cooldown,
    "tutorial_arrow.svg": tutorial_arrow,
    "tutorial_arrow_right.svg": lambda: tutorial_arrow("right"),
    "slide_hint.svg": slide_hint,
    "tutorial_target.svg": tutorial_target,
    "road_barrier.svg": road_barrier,
}


def main():
    os.makedirs(HUD, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(HUD, name), "w") as out:
            out.write(draw())
    print("%d pictures in %s" % (len(PICTURES), os.path.relpath(HUD, ROOT)))


if __name__ == "__main__":
    main()
