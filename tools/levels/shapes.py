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


# Water levels: the heights at which the ships' locks and their loads sit.
SHIP_DECK_Y = -1.35                 # a barrel standing on a ship's deck
LIFT_GATE_Y = -1.93                 # a lift gate's beam top, its foot in the water
CHEST_GATE_Y = LIFT_GATE_Y + 5.0    # the chest gate's origin, 5 above its beam
PLATFORM_Y = 0.14                   # a suspended platform's deck, its barrier down to the water
COUNTERWEIGHT_Y = 2.68              # a counterweight gate's basket ring
LEDGE_Y = COUNTERWEIGHT_Y + 0.56    # a ledge standing on that gate's shelf
BARREL_ON_LEDGE_Y = LEDGE_Y + 1.61  # a barrel standing on a ledge's plate


def barrel_on_ledge(x, ledge_y=LEDGE_Y):
    """A ledge at x on a counterweight gate's shelf (or other footing), with a barrel on its plate."""
    return [construction(10, x, ledge_y), load(2, x, ledge_y + BARREL_ON_LEDGE_Y - LEDGE_Y)]
