"""The levels whose layouts are given placement by placement: 23, 45, 56, 72.

Their roads are shaped around what the layouts put on them, so each is won
with the helicopter the player starts with:

- Loads laid at road height rest in a dip as deep as the load is tall,
  sticking up into the vehicle's way until the helicopter lifts them out.
- A suspended platform (construction 11) has the road 2.3 below its deck,
  where its barrier hangs; a pit the level's crate must fill has vertical
  walls and a lose area, as in level 0.
"""

ROAD_Y = -3.8
LEFT_EDGE = -60.0
PIT_LOSE_DEPTH = 1.5


def place(kind, index, x, y):
    return {"op": "place", kind: index, "at": [x, y]}


def load(index, x, y):
    return place("load", index, x, y)


def construction(index, x, y):
    return place("construction", index, x, y)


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
    import math
    return [(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * (1 - math.cos(math.pi * k / steps)) / 2)
            for k in range(1, steps + 1)]


def level23(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)] + dip(6.4, 2.1, 1.0, 3.0) + rise(70.0, 76.0, -3.47) + [(end_x, -3.47)]
    layout = [
        load(0, 6.4, -3.8),
        construction(11, 65, -1.5), {"op": "jeepFlag"},
        construction(14, 16.4, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]},
        {"op": "goal"},
    ]
    return surface, [], layout


def rock_shelf(left, right, top, thickness=0.6):
    """A shelf of rock over the road, where a ram can be laid out of the vehicle's way."""
    return [[left, top - thickness], [right, top - thickness], [right, top], [left, top]]


def level45(end_x):
    # The road climbs to 2.3 under the first platform's deck and back down
    # before the second ambush drops its attacker; the rams rest on rock
    # shelves the jeep drives under: one just past the first wall for the ram
    # between the walls, one past the second wall where the second ram lies.
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(7.4, 3.0, 0.3, 1.5) + [(51.0, ROAD_Y)]
               + rise(51.0, 55.5, -1.8, 4) + [(60.0, -1.8)] + rise(60.0, 64.5, ROAD_Y, 4, -1.8)
               + rise(170.0, 176.0, -3.6) + [(end_x, -3.6)])
    shelves = [rock_shelf(50.6, 53.6, -0.3), rock_shelf(142.0, 151.5, -1.2)]
    layout = [
        load(3, 7.4, -3.7), load(3, 148.5, -0.9),
        load(1, 94.77, 1.18), load(1, 96.75, 1.18),
        load(2, 94.46, 2.75), load(2, 96.95, 2.75),
        construction(11, 57.7, 0.5), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(11, 107.4, -1.6), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(11, 160, -1.4), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(1, 49.41, 5.79),
        construction(1, 140.83, 6.48),
        construction(6, 89.89, 0.59), {"op": "tint", "form": "secondAndThird"},
        construction(6, 101.65, 0.59), {"op": "disarm"}, {"op": "tint", "form": "secondAndThird"}, {"op": "mirror"},
        construction(14, 16.4, 1.5), {"op": "jeepTrigger", "speedArea": [-4, 0]},
        construction(14, 73.4, 1.4), {"op": "jeepTrigger", "speedArea": [-11, 0]},
        construction(14, 118.4, 1.45), {"op": "jeepTrigger", "speedArea": [-3.5, 0]},
        {"op": "goal"},
    ]
    return surface, [], layout, shelves


def level56():
    layout = [load(2, x, y) for x, y in ((11.8, -1.35), (14, -1.35), (24.5, -1.35), (128.85, 4.85), (37.7, 4.85))]
    layout += [construction(3, 95.1, -1.93), construction(11, 100, 0.14), construction(11, 157.5, 0.14)]
    layout += [construction(6, 32.67, 2.68), {"op": "moveLoseArea", "to": [27, -1]},
               construction(6, 46.26, 2.68), {"op": "mirror"}, {"op": "moveLoseArea", "to": [-14, -1]},
               construction(6, 62.38, 2.68), {"op": "moveLoseArea", "to": [27, -1]},
               construction(6, 123.97, 2.68), {"op": "moveLoseArea", "to": [27, -1]}]
    layout += [construction(10, x, 3.24) for x in (37.02, 38.04, 40.83, 41.85, 66.73, 67.75, 128.32, 129.34)]
    return layout + [{"op": "goal"}]


def level72(end_x):
    crate_dip = dip(89.0, 2.1, 1.0, 6.0)
    gap, gap_area = pit(119.0, 2.4, 2.0)
    surface = [(LEFT_EDGE, ROAD_Y)] + crate_dip + gap + rise(200.0, 222.0, -3.53) + [(end_x, -3.53)]
    layout = [load(5, x, -2.7) for x in (8.16, 9.34, 10.49, 11.67)]
    layout += [load(0, 89, -3.8)]
    for x in (75.9, 147, 222.15):
        layout += [construction(20, x, -3.2), {"op": "moveFirstChild", "to": [-6.8, 1.9]}]
    return surface, [gap_area], layout + [{"op": "goal"}]


GROUND = {23: level23, 45: level45, 72: level72}
WATER = {56: level56}
