"""Level 50: two walls and two rams, a hole for two loads, and a powder terrace.

A ram at the start breaks the first wall and can go on to the second (the
other ram waits on the ledge between them, for a player who dropped the
first). Past the second wall lies a hole that takes two loads side by side (one
alone leaves a gap the truck drops into); the small crate and two barrels
to choose from wait on a shelf before it, which has room for the ram. Up on
the terrace between the walls stand an old explosive gate and a pair of
barrel stacks, out of the truck's way (a helicopter with weapons may blow
them for the show); the heavy load rests in its cradle past the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, hole, load, rise, rock_shelf

WALLS = (25.0, 80.0)
PILE_X = 121.5
HOLE_X = 128.5
TERRACE = (50.0, 66.0, -0.3)


def build(end_x):
    gap, gap_area = hole(HOLE_X - 1.5, 3.0, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 3.2, 0.5, 1.5) + gap
               + rise(131.5, 137.0, -3.12, 4) + [(end_x, -3.12)])
    left, right, top = TERRACE
    shelves = [rock_shelf(WALLS[0] + 3.0, WALLS[0] + 6.5, -1.0),
               rock_shelf(PILE_X - 7.5, PILE_X + 3.0, -0.8), rock_shelf(left, right, top)]
    layout = [
        load(3, 9.0, -4.05), load(3, WALLS[0] + 4.75, -0.6),
        load(1, PILE_X - 2.0, -0.3), load(2, PILE_X, -0.3), load(2, PILE_X + 2.0, -0.3),
        construction(1, WALLS[0], 5.8), construction(1, WALLS[1], 5.8),
        construction(2, left + 4.0, top), {"op": "disarm"},
        construction(16, right - 4.0, top),
        construction(19, 143.3, -3.12 + 1.62),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout, "shelves": shelves}
