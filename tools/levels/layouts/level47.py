"""Level 47: a wall for the ram, then three pits for three large crates and six small ones.

Each large crate waits in a dip before a pit of its own size, the pits far
enough apart for the truck to roll on while the helicopter works ahead; the
last pit is deeper by a small crate's height, so its large crate needs a
small crate on top, one from the pile on the shelf beyond it (small crates
alone, three layers of them, would fill it as well).
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

WALL_X = 30.0
CRATES = (52.0, 80.0, 120.0)
PITS = (60.0, 88.0, 130.0)
PILE_X = 138.0


def build(end_x):
    crate_dips = [dip(x, 2.1, 1.0, 3.0) for x in CRATES]
    first, first_area = pit(PITS[0] - 1.2, 2.4, 2.0)
    second, second_area = pit(PITS[1] - 1.2, 2.4, 2.0)
    deep, _ = pit(PITS[2] - 1.15, 2.3, 3.0)
    # Up to just below the wheels of a truck on the top layer: a truck that
    # drops into a missing layer touches it.
    deep_area = {"at": [PITS[2], -5.5], "size": [2.3, 2.6], "type": 0}
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 3.2, 0.5, 1.5) + crate_dips[0] + first + crate_dips[1] + second
               + crate_dips[2] + deep + rise(150.0, 162.0, -3.53) + [(end_x, -3.53)])
    shelves = [rock_shelf(WALL_X + 3.0, WALL_X + 6.5, -1.0), rock_shelf(PILE_X - 2.5, PILE_X + 2.5, -0.8)]
    layout = [load(3, 9.0, -4.05)]
    layout += [load(0, x, ROAD_Y) for x in CRATES]
    layout += [load(1, PILE_X + dx, -0.3 + dy) for dy in (0.0, 1.05) for dx in (-1.2, 0.0, 1.2)]
    layout += [construction(1, WALL_X, 5.8), GOAL]
    return {"surface": surface, "loseAreas": [first_area, second_area, deep_area], "layout": layout,
            "shelves": shelves}
