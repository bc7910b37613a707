#!/usr/bin/env python3
"""Writes the level files data/levels/level01.json .. level99.json.

Level 0 is made by hand and kept as it is. The tables (terrain, vehicle,
right border) come from data/levels/level_tables.json; the goals are this
tool's own table below.

Level file format (JSON, world units, y up; the level root sits at the origin,
so every position is a world position):

  {
    "level": 7,
    "terrain": 1,                 terrain number 0..7 (3 = water); picks the fill picture
    "ground": [[[x, y], ...], ...],
                                  terrain outlines, one closed polygon each,
                                  drawn and colliding as the same shape (tag "Ground")
    "loseAreas": [{"at": [x, y], "size": [w, h], "type": 0}, ...],
                                  trigger boxes the vehicle must not enter;
                                  type 1 blows the vehicle up, 0 stops it
    "goal": {"flag": [x, y]}      ground levels: the goal flag's world position
         or {"childX": x},        water levels: the water flag's first child, local (x, 3.23)
    "layout": [step, ...]         run in order once the level has started
  }

Layout steps; each adjustment acts on the object the last "place" made:

  {"op": "place", "load": i, "at": [x, y]}           loads[i] under the level root
  {"op": "place", "construction": i, "at": [x, y]}   constructions[i]
  {"op": "tint", "form": "all" | "secondAndThird" | "second" | "own"}
                                                     obstacle colour on all sprite renderers,
                                                     entries 1 and 2, entry 1, or the object's own
  {"op": "jeepFlag"}                                 first lose area also stops attacking jeeps
  {"op": "disarm"}                                   first lose area counts as already fired
  {"op": "moveLoseArea", "to": [x, y]}               local position of the first lose area's object
  {"op": "mirror"}                                   local scale (-1, 1)
  {"op": "moveFirstChild", "to": [x, y]}             local position of child 0
  {"op": "explosiveParts", "type": t}                type of the first two explosive parts
  {"op": "jeepTrigger", "speedArea": [s, t]}         register the jeep trigger, speed area at (s, t)
  {"op": "goal"}                                     move the flag to the file's goal

Each laid-out level has its own module, layouts/levelNN.py (see layouts/__init__.py);
the others get a rolling road and only their flag.

Usage: tools/levels/make_levels.py [--check]   (--check: report files that differ, write nothing)
"""
import json
import math
import pathlib
import random
import sys

import importlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "data" / "levels"
HAND_MADE = {0}

WATER = 3
TRAIN = 5
ROAD_Y = -3.8            # the road everywhere at the start
FLAT_START_END = 20.0    # the road stays flat to here on every ground level
LEFT_EDGE = -60.0        # beyond the helicopter's left border and the camera
BOTTOM = -14.0
RUN_OUT = 40.0           # road beyond the right border
PIECE_WIDTH = 24.0       # ground split into pieces of about this width
PIECE_OVERLAP = 0.5
SAMPLE_STEP = 2.0
FLAG_FLAT = 5.0          # flat road either side of the goal flag
APPROACH = 8.0           # the last rise to the flag's height ends this far before it

# Water levels: the pad, its quay wall, the water, and the goal island.
SHORE_END = 4.2
QUAY_TOP = -2.3
QUAY_END = 5.6
SHORE_FOOT = 7.0
WATER_FLAG_X = 80.0      # the water flag template's own x
WATER_FLAG_Y = -4.73     # so that the flag (child at local y 3.23) stands on the island
ISLAND_TOP = WATER_FLAG_Y + 3.23
ISLAND_LEAD = 0.8        # island edge this far before the flag

# Goals: ground levels a world position, water levels the flag child's local x.
GOALS = {
    0: (60, -3.49), 1: (65, -2), 2: (95, -3.5), 3: (90, -3.6), 4: (90, -3.63), 5: (100, -2.4),
    6: (105, -3.65), 7: (110, -3.63), 8: (110, -3.63), 9: (110, -2.08), 10: (120, -3.55),
    11: (120, -3.55), 12: (125, -3.63), 13: (160, -3.5), 14: (135, -2.2), 15: (180, -3.47),
    16: (-4.34, None), 17: (15.66, None), 18: (15.66, None), 19: (75.66, None), 20: (55.66, None),
    21: (175, -3.47), 22: (175, -3.47), 23: (80, -3.47), 24: (100, -3.49), 25: (120, -3.49),
    26: (120, -3.49), 27: (120, -3.49), 28: (140, -3.49), 29: (140, -3.63), 30: (180, -3.63),
    31: (180, -3.63), 32: (170, -3.45), 33: (160, -3.45), 34: (150, -3.65), 35: (160, -3.45),
    36: (180, -2.5), 37: (160, -2.22), 38: (170, -3.4), 39: (200, -1.41), 40: (160, -2.22),
    41: (170, -3.515), 42: (170, -3.515), 43: (190, -3.515), 44: (230, -3.515), 45: (180, -3.6),
    46: (230, -3.49), 47: (170, -3.53), 48: (160, -3.31), 49: (170, -3.53), 50: (140, -3.12),
    51: (85.66, None), 52: (55.66, None), 53: (85.66, None), 54: (25.66, None), 55: (55.66, None),
    56: (85.66, None), 57: (85.66, None), 58: (85.66, None), 59: (85.66, None), 60: (85.66, None),
    61: (165, -2.15), 62: (145, -2.19), 63: (110, -2.63), 64: (170, -3.44), 65: (205, -2.95),
    66: (190, -1.87), 67: (170, -2.22), 68: (170, -2.22), 69: (190, -3.53), 70: (210, -2.05),
    71: (175, -2.12), 72: (230, -3.53), 73: (230, -3.45), 74: (200, -3.21), 75: (150, -3.65),
    76: (160, -3.65), 77: (130, -3.65), 78: (160, -3.42), 79: (195, -3.21), 80: (180, -3.29),
    81: (180, -1.82), 82: (190, -3.29), 83: (190, -1.66), 84: (135, -3.12), 85: (160, -3.65),
    86: (160, -3.65), 87: (185, -3.53), 88: (180, -1.76), 89: (180, -3.55), 90: (200, -3.55),
    91: (145, -2.06), 92: (170, -3.55), 93: (205, -3.55), 94: (190, -3.55), 95: (180, -3.55),
    96: (180, -3.55), 97: (180, -1.66), 98: (160, -3.55), 99: (210, -2.02),
}

# How the road rolls on each ground theme: distance between crests, the
# tallest rise above the start road, and the steepest mean slope between two
# crests (the cosine blend is steeper by pi/2 at its middle).
THEMES = {
    0: {"spacing": 14.0, "rise": 1.2, "slope": 0.11},  # grass: soft rolling fields
    1: {"spacing": 12.0, "rise": 1.5, "slope": 0.12},  # autumn: shorter swells
    2: {"spacing": 9.0, "rise": 2.0, "slope": 0.13},   # rocky: tight bumps
    4: {"spacing": 10.0, "rise": 1.4, "slope": 0.12},  # jungle
    5: {"spacing": 20.0, "rise": 2.2, "slope": 0.10},  # desert: long dunes
    6: {"spacing": 25.0, "rise": 0.8, "slope": 0.04},  # railway plains
    7: {"spacing": 15.0, "rise": 1.6, "slope": 0.11},  # snow
}
# Rails climb only gentle grades, whatever the landscape.
TRAIN_LIMITS = {"spacing": 22.0, "rise": 0.8, "slope": 0.04}


def rounded(value):
    return round(value, 3)


def road_controls(level, theme, flag_x, flag_y):
    """Crest heights from the flat start to the flag, within the slope limit."""
    rng = random.Random(7919 * level + 17)
    xs = [FLAT_START_END]
    x = FLAT_START_END + theme["spacing"]
    approach_x = flag_x - FLAG_FLAT - APPROACH
    while x < approach_x - theme["spacing"] / 2:
        xs.append(x)
        x += theme["spacing"] * rng.uniform(0.8, 1.2)
    xs.append(approach_x)
    ys = [ROAD_Y] + [ROAD_Y + theme["rise"] * rng.random() for _ in xs[2:]] + [flag_y]
    if len(xs) == 2:
        ys = [ROAD_Y, flag_y]
    # Pull every crest within reach of its neighbours: back from the flag, then
    # forward from the fixed start.
    for i in range(len(xs) - 2, 0, -1):
        reach = theme["slope"] * (xs[i + 1] - xs[i])
        ys[i] = min(max(ys[i], ys[i + 1] - reach), ys[i + 1] + reach)
    for i in range(1, len(xs) - 1):
        reach = theme["slope"] * (xs[i] - xs[i - 1])
        ys[i] = min(max(ys[i], ys[i - 1] - reach), ys[i - 1] + reach)
    return list(zip(xs, ys))


def road_height(controls, x):
    if x <= controls[0][0]:
        return controls[0][1]
    for (x0, y0), (x1, y1) in zip(controls, controls[1:]):
        if x <= x1:
            t = (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2
    return controls[-1][1]


def road_points(controls, end_x):
    """Surface points from the left edge to end_x, flat stretches kept sparse."""
    xs = [LEFT_EDGE, FLAT_START_END]
    x = FLAT_START_END + SAMPLE_STEP
    last_curve = controls[-1][0]
    while x < last_curve:
        xs.append(x)
        x += SAMPLE_STEP
    xs += [last_curve, end_x]
    points = [(x, road_height(controls, x)) for x in xs]
    kept = [points[0]]
    for prev, here, nxt in zip(points, points[1:], points[2:]):
        if not (abs(prev[1] - here[1]) < 1e-6 and abs(here[1] - nxt[1]) < 1e-6):
            kept.append(here)
    kept.append(points[-1])
    return kept


def split_ground(surface):
    """Cuts the surface into outlines of about PIECE_WIDTH, each closed at the bottom."""
    # Each piece starts a little before the last one ends, on the last one's
    # edge: the overlap hides the hairline a shared edge leaves between two fills.
    pieces = []
    current = [surface[0]]
    for prev, point in zip(surface, surface[1:]):
        current.append(point)
        if point[0] - current[0][0] >= PIECE_WIDTH and point is not surface[-1]:
            pieces.append(current)
            t = PIECE_OVERLAP / (point[0] - prev[0])
            current = [(point[0] - PIECE_OVERLAP, point[1] + (prev[1] - point[1]) * t), point]
    if len(current) > 1:
        pieces.append(current)
    outlines = []
    for top in pieces:
        outline = [(top[0][0], BOTTOM)] + top + [(top[-1][0], BOTTOM)]
        outlines.append([[rounded(x), rounded(y)] for x, y in outline])
    return outlines


def max_slope(surface):
    return max(abs(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(surface, surface[1:]))


def ground_level(level, table):
    flag_x, flag_y = GOALS[level]
    theme = TRAIN_LIMITS if table["vehicle"] == TRAIN else THEMES[table["terrain"]]
    controls = road_controls(level, theme, flag_x, flag_y)
    end_x = table["levelMaxBorders"] + RUN_OUT
    surface = road_points(controls, end_x)
    limit = theme["slope"] * math.pi / 2 + 1e-3
    if max_slope(surface) > limit:
        raise SystemExit(f"level {level}: road slope {max_slope(surface):.3f} over {limit:.3f}")
    if abs(road_height(controls, flag_x) - flag_y) > 1e-6:
        raise SystemExit(f"level {level}: the road misses the flag")
    return {"ground": split_ground(surface), "goal": {"flag": [flag_x, flag_y]}}


def water_level(level, table):
    child_x = GOALS[level][0]
    flag_x = WATER_FLAG_X + child_x
    if flag_x > table["levelMaxBorders"] - 5:
        raise SystemExit(f"level {level}: the pier stands beyond the right border")
    shore = [[LEFT_EDGE, BOTTOM], [LEFT_EDGE, ROAD_Y], [SHORE_END, ROAD_Y], [SHORE_END + 0.2, QUAY_TOP],
             [QUAY_END, QUAY_TOP], [SHORE_FOOT, BOTTOM]]
    island_left = rounded(flag_x - ISLAND_LEAD)
    island_end = table["levelMaxBorders"] + RUN_OUT
    island = [[island_left - 0.6, BOTTOM], [island_left, rounded(ISLAND_TOP)],
              [island_end, rounded(ISLAND_TOP)], [island_end, BOTTOM]]
    return {"ground": [shore, island], "goal": {"childX": child_x}}


def surface_height(surface, x):
    """The height of a surface (points left to right) at x, straight between its points."""
    for (x0, y0), (x1, y1) in zip(surface, surface[1:]):
        if x0 <= x <= x1:
            return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    raise SystemExit(f"the surface does not reach x {x}")


def laid_out(level):
    """The level's module in layouts/, or None while it holds only its flag."""
    try:
        return importlib.import_module(f"layouts.level{level:02d}")
    except ModuleNotFoundError as e:
        if e.name != f"layouts.level{level:02d}":
            raise
        return None


def outlines(shapes):
    return [[[rounded(x), rounded(y)] for x, y in shape] for shape in shapes]


def laid_out_level(level, table, module):
    """A level of layouts/: its own road (or the standard water), lose areas, shelves and layout."""
    built = module.build(table["levelMaxBorders"] + RUN_OUT)
    if table["terrain"] == WATER:
        body = water_level(level, table)
        body["ground"] += outlines(built.get("shelves", []))
    else:
        flag_x, flag_y = GOALS[level]
        pad = surface_height(built["surface"], 0.0)
        if abs(pad - ROAD_Y) > 1e-6:
            raise SystemExit(f"level {level}: the road at the vehicle's pad is at {pad:.3f}, not {ROAD_Y} "
                             "(a rise() without its start point before it?)")
        ground = split_ground(built["surface"]) + outlines(built.get("shelves", []))
        body = {"ground": ground, "goal": {"flag": [flag_x, flag_y]}}
    body["loseAreas"] = built.get("loseAreas", [])
    body["layout"] = built["layout"]
    return body


def level_file(level, table):
    module = laid_out(level)
    if module is not None:
        body = laid_out_level(level, table, module)
    elif table["terrain"] == WATER:
        body = water_level(level, table)
    else:
        body = ground_level(level, table)
    layout = body.get("layout") or [{"op": "goal"}]
    return {"level": level, "terrain": table["terrain"], "ground": body["ground"],
            "loseAreas": body.get("loseAreas", []), "goal": body["goal"], "layout": layout}


def compact(value):
    """One outline or step a line: short enough to read, long enough to scan."""
    lines = ["{"]
    keys = list(value)
    for n, key in enumerate(keys):
        comma = "," if n + 1 < len(keys) else ""
        item = value[key]
        if isinstance(item, list):
            lines.append(f'  "{key}": [')
            for m, entry in enumerate(item):
                end = "," if m + 1 < len(item) else ""
                lines.append("    " + json.dumps(entry, separators=(", ", ": ")) + end)
            lines.append("  ]" + comma)
        else:
            lines.append(f'  "{key}": ' + json.dumps(item, separators=(", ", ": ")) + comma)
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    tables = json.loads((LEVELS / "level_tables.json").read_text())["levels"]
    differing = []
    for level, table in enumerate(tables):
        if level in HAND_MADE:
            continue
        path = LEVELS / f"level{level:02d}.json"
        text = compact(level_file(level, table))
        if check:
            if not path.exists() or path.read_text() != text:
                differing.append(path.name)
        else:
            path.write_text(text)
    if differing:
        print("out of date: " + " ".join(differing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
