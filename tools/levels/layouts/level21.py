"""Level 21: a race of three holes, each with what fills it waiting just before it.

Each large crate lies in a dip a few lengths before the pit it fills, the
second well on, so that the truck can roll at speed while the helicopter
keeps ahead. Past the heavy load on its tall stand (nothing to do with it:
only a heavy-load hook could lift it) lies a pile on a shelf, three small
crates and a barrel; any two of them side by side fill the hole beyond.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, hole, load, pit, rise, rock_shelf

CRATES = (12.0, 45.0)
PITS = (22.0, 56.0)
STAND_X = 80.0
SHELF_X = 114.0
HOLE_X = 124.0


def build(end_x):
    first, first_area = pit(PITS[0] - 1.2, 2.4, 2.0)
    second, second_area = pit(PITS[1] - 1.2, 2.4, 2.0)
    last, last_area = hole(HOLE_X - 1.45, 2.9, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(CRATES[0], 2.1, 1.0, 3.0) + first + dip(CRATES[1], 2.1, 1.0, 3.0) + second
               + last + rise(150.0, 162.0, -3.47) + [(end_x, -3.47)])
    shelves = [rock_shelf(SHELF_X - 2.5, SHELF_X + 2.5, -0.8)]
    layout = [load(0, x, ROAD_Y) for x in CRATES]
    layout += [
        load(1, SHELF_X - 1.8, -0.3), load(1, SHELF_X - 0.6, -0.3), load(1, SHELF_X - 1.2, 0.75),
        load(2, SHELF_X + 1.0, -0.3),
        construction(13, STAND_X, ROAD_Y + 9.0),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [first_area, second_area, last_area], "layout": layout,
            "shelves": shelves}
