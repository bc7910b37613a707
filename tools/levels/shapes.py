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


RAM_LENGTH = 2.92
RAM_THICKNESS = 0.42


def plank_gap(x, width, depth, y=ROAD_Y):
    """A gap `width` wide round x with a rebate either side that a ram fits, lying flush with the road.

    Returns the road points and the gap's lose area. Centred within 0.2, the
    ram's ends rest on both rebates.
    """
    rebate = (RAM_LENGTH + 0.2) / 2
    half = width / 2
    floor = y - RAM_THICKNESS
    points = [(x - rebate, y), (x - rebate + 0.02, floor), (x - half, floor), (x - half + 0.1, y - depth),
              (x + half - 0.1, y - depth), (x + half, floor), (x + rebate - 0.02, floor), (x + rebate, y)]
    area = {"at": [round(x, 3), round(y - depth + PIT_LOSE_DEPTH / 2, 3)], "size": [width, PIT_LOSE_DEPTH], "type": 0}
    return points, area


LIFT_PIT_WIDTH = 3.2
LIFT_PIT_DEPTH = 2.6


def lift_pit(x, y=ROAD_Y):
    """Road points of the pit a pit lift (plain or spiked) stands in, its middle at x; the lift brings its own lose area."""
    half = LIFT_PIT_WIDTH / 2
    return [(x - half, y), (x - half + 0.02, y - LIFT_PIT_DEPTH), (x + half - 0.02, y - LIFT_PIT_DEPTH), (x + half, y)]


def bridge_gap(x, half_width, depth, y=ROAD_Y):
    """Road points of a gap with sheer sides round x, for a bridge (drawbridge, plank bridge) that spans it."""
    return [(x - half_width, y), (x - half_width + 0.02, y - depth), (x + half_width - 0.02, y - depth),
            (x + half_width, y)]



SHAFT_LOSE_GAP = 0.3


def shaft(left, width, depth, y=ROAD_Y):
    """A pit filled with crates laid in layers; its lose area reaches to just below the road.

    A truck can bounce over a narrow pit that is a layer short, so the lose
    area stands in every layer: only a shaft filled to the top lets it by.
    """
    points, area = pit(left, width, depth, y)
    height = depth - SHAFT_LOSE_GAP
    area["at"][1], area["size"][1] = round(y - depth + height / 2, 3), round(height, 3)
    return points, area
