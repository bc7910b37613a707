"""Level 47: a wall for the ram, then three pits for three large crates and six small ones.

Each large crate waits in a dip before a pit of its own size; the last pit
is deeper by a small crate's height, so its large crate needs a layer of two
small crates on top, from the pile on the shelf beside it (all six small
crates, three layers of two, would fill it as well).
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

WALL_X = 30.0
CRATES = (40.0, 58.0, 76.0)
PITS = (48.0, 66.0, 88.0)
PILE_X = 96.0


def build(end_x):
    crate_dips = [dip(x, 2.1, 1.0, 3.0) for x in CRATES]
    first, first_area = pit(PITS[0] - 1.2, 2.4, 2.0)
    second, second_area = pit(PITS[1] - 1.2, 2.4, 2.0)
    deep, _ = pit(PITS[2] - 1.2, 2.4, 3.0)
    # Up to just below the wheels of a truck on the top layer: a truck that
    # drops into a missing layer touches it.
    deep_area = {"at": [PITS[2], -5.5], "size": [2.4, 2.6], "type": 0}
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 3.2, 0.5, 1.5) + crate_dips[0] + first + crate_dips[1] + second
               + crate_dips[2] + deep + rise(150.0, 160.0, -3.53) + [(end_x, -3.53)])
    shelves = [rock_shelf(WALL_X + 3.0, WALL_X + 6.5, -1.0), rock_shelf(PILE_X - 2.5, PILE_X + 2.5, -0.8)]
    layout = [load(3, 9.0, -4.05)]
    layout += [load(0, x, ROAD_Y) for x in CRATES]
    layout += [load(1, PILE_X + dx, -0.3 + dy) for dy in (0.0, 1.05) for dx in (-1.2, 0.0, 1.2)]
    layout += [construction(1, WALL_X, 5.8), GOAL]
    return {"surface": surface, "loseAreas": [first_area, second_area, deep_area], "layout": layout,
            "shelves": shelves}
