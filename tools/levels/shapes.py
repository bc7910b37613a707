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
    """A cosine rise from (x0, y0) to (x1, y1), as road points after x0: put (x0, y0) before it."""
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


def hole(left, width, depth, y=ROAD_Y):
    """A pit shallower than the usual lose area is tall (a small crate deep, say): its lose area kept below the road."""
    points, area = pit(left, width, depth, y)
    floor_band = min(PIT_LOSE_DEPTH, depth / 2)
    area["at"][1], area["size"][1] = round(y - depth + floor_band / 2, 3), floor_band
    return points, area


def shallow_pit(left, width, depth, y=ROAD_Y, clearance=0.3):
    """A pit as deep as the crate that fills it, its lose area kept below the road.

    pit()'s lose area is PIT_LOSE_DEPTH tall and would stand up through the road
    of a pit shallower than that, where a filled pit must let the vehicle by.
    """
    points, area = pit(left, width, depth, y)
    height = depth - clearance
    area["at"][1] = round(y - depth + height / 2, 3)
    area["size"][1] = round(height, 3)
    return points, area


def tunnel_rock(left, right, clearance, y=ROAD_Y, top=9.0):
    """A rock mass over the road from `clearance` above it to past the flight ceiling.

    The vehicle drives through beneath it; the helicopter gets by only through
    the same low gap, too low for a long load hanging from the hook.
    """
    bottom = y + clearance
    return [[left, bottom], [right, bottom], [right, top], [left, top]]


def drawbridge_gap(x, y=ROAD_Y):
    """Road points of the gap under a drawbridge whose middle is at x."""
    return gap(x, DRAWBRIDGE_GAP, DRAWBRIDGE_DEPTH, y)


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


LEDGE_ABOVE_BASKET = 0.56   # a ledge's origin over its counterweight basket's ring
BARREL_ABOVE_LEDGE = 1.61   # a barrel held between two ledges, over their origins


def ledged_barrel(x, basket_y, barrel=True, pair=True):
    """Two ledges 1.02 apart round x on a counterweight gate's shelf (or one, at x), with a barrel on them."""
    y = round(basket_y + LEDGE_ABOVE_BASKET, 2)
    xs = (round(x - 0.51, 2), round(x + 0.51, 2)) if pair else (x,)
    steps = [construction(10, lx, y) for lx in xs]
    return steps + ([load(2, x, round(y + BARREL_ABOVE_LEDGE, 2))] if barrel else [])


def counterweight(x, y, move_to=None, mirror=False):
    """A counterweight gate's steps: the basket, mirrored or not, and its gate moved in its own frame."""
    steps = [construction(6, x, y)] + ([{"op": "mirror"}] if mirror else [])
    return steps + ([{"op": "moveLoseArea", "to": list(move_to)}] if move_to else [])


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


# The gap a plank bridge spans.
PLANK_GAP = 4.6


def crate_pit(left, width, depth, y=ROAD_Y):
    """A pit that crates fill to the brim, its lose area kept below their tops."""
    points, area = pit(left, width, depth, y)
    height = min(PIT_LOSE_DEPTH, depth - 0.3)
    area["at"][1] = round(y - depth + height / 2, 3)
    area["size"][1] = height
    return points, area


def crate_pits(holes, y=ROAD_Y):
    """Road points and lose areas of a row of crate pits, each (left, width, depth), left to right."""
    points, areas = [], []
    for left, width, depth in holes:
        hole_points, area = crate_pit(left, width, depth, y)
        points += hole_points
        areas.append(area)
    return points, areas
