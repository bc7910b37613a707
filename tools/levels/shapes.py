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


# A two-spot gate hung this far below the road: one load lifts its beam a level,
# and that still leaves it too low for a truck, so both spots must be loaded.
LOW_GATE_DROP = 0.9
# The drawbridge's gap: as wide as its hinges are apart, and deep enough that a
# load let go between the leaves lies below them once they are down.
DRAWBRIDGE_GAP = 4.7
DRAWBRIDGE_DEPTH = 2.0


def gap(x, width, depth, y=ROAD_Y):
    """Road points of a gap with steep walls round x that a construction spans."""
    points, _ = pit(x - width / 2, width, depth, y)
    return points


def drawbridge_gap(x, y=ROAD_Y):
    """Road points of the gap under a drawbridge whose middle is at x."""
    return gap(x, DRAWBRIDGE_GAP, DRAWBRIDGE_DEPTH, y)


# The gap a plank bridge spans.
PLANK_GAP = 4.6


def crate_pit(left, width, depth, y=ROAD_Y):
    """A pit that crates fill to the brim, its lose area kept below their tops."""
    points, area = pit(left, width, depth, y)
    height = min(PIT_LOSE_DEPTH, depth - 0.3)
    area["at"][1] = round(y - depth + height / 2, 3)
    area["size"][1] = height
    return points, area
