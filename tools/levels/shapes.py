"""Building blocks of the level layouts in layouts/: layout steps and road shapes.

Road shapes return lists of (x, y) surface points, left to right; a level's
surface is the concatenation of them, from the left edge to its end.
"""
import math

ROAD_Y = -3.8
LEFT_EDGE = -60.0
PIT_LOSE_DEPTH = 1.5


def place(kind, index, x, y):
    return {"op": "place", kind: index, "at": [x, y]}


def load(index, x, y):
    return place("load", index, x, y)


def construction(index, x, y):
    return place("construction", index, x, y)


GOAL = {"op": "goal"}


def dip(x, width, depth, run):
    """Road points of a dip with a flat floor `width` wide round x, `run` long slopes."""
    half = width / 2
    return [(x - half - run, ROAD_Y), (x - half, ROAD_Y - depth), (x + half, ROAD_Y - depth),
            (x + half + run, ROAD_Y)]


def pit(left, width, depth, y=ROAD_Y):
    """Road points of a pit with walls that are nearly vertical, and its lose area."""
    right = left + width
    points = [(left, y), (left + 0.1, y - depth), (right - 0.1, y - depth), (right, y)]
    area = {"at": [round((left + right) / 2, 3), round(y - depth + PIT_LOSE_DEPTH / 2, 3)],
            "size": [width, PIT_LOSE_DEPTH], "type": 0}
    return points, area


def rise(x0, x1, y1, steps=6, y0=ROAD_Y):
    """A cosine rise from (x0, y0) to (x1, y1), as road points after x0."""
    return [(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * (1 - math.cos(math.pi * k / steps)) / 2)
            for k in range(1, steps + 1)]


def rock_shelf(left, right, top, thickness=0.6):
    """A shelf of rock over the road, where a load can be laid out of the vehicle's way."""
    return [[left, top - thickness], [right, top - thickness], [right, top], [left, top]]


def shallow_pit(x, width, depth=1.0):
    """Road points of a pit only a load deep round x, and its lose area, which
    keeps to the bottom: below the wheels of a vehicle that rolls over the
    filled pit."""
    points, _ = pit(x - width / 2, width, depth)
    return points, {"at": [x, round(ROAD_Y - depth + 0.25, 3)], "size": [width, 0.5], "type": 0}


def ravine(x, half_width, depth, y=ROAD_Y):
    """Road points of a gap round x with steep walls, and no lose area: for a
    plank bridge to span, or a drawbridge's leaves to close over."""
    return [(x - half_width, y), (x - half_width + 0.3, y - depth), (x + half_width - 0.3, y - depth),
            (x + half_width, y)]
