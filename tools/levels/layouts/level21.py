"""Level 21: two crates for two pits, then a hole two loads wide.

The large crates by the start fill the first two pits. Past the heavy load
on its tall stand (nothing to do with it: only a heavy-load hook could lift
it) lies a pile on a shelf, three small crates and a barrel; any two of them
side by side fill the hole just beyond.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf, shallow_pit

STAND_X = 47.0
SHELF_X = 55.0
HOLE_X = 62.0


def build(end_x):
    first, first_area = pit(25.0, 2.4, 2.0)
    second, second_area = pit(35.0, 2.4, 2.0)
    hole, hole_area = shallow_pit(HOLE_X, 2.9)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(8.0, 2.1, 1.0, 3.0) + dip(16.5, 2.1, 1.0, 3.0) + first + second
               + hole + rise(150.0, 162.0, -3.47) + [(end_x, -3.47)])
    shelves = [rock_shelf(SHELF_X - 2.5, SHELF_X + 2.5, -0.8)]
    layout = [
        load(0, 8.0, -3.8), load(0, 16.5, -3.8),
        load(1, SHELF_X - 1.8, -0.3), load(1, SHELF_X - 0.6, -0.3), load(1, SHELF_X - 1.2, 0.75),
        load(2, SHELF_X + 1.0, -0.3),
        construction(13, STAND_X, ROAD_Y + 9.0),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [first_area, second_area, hole_area], "layout": layout,
            "shelves": shelves}
