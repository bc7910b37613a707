"""Level 86: a truck held at a crate, five counterweight gates and a pit.

The large crate sits in a dip in the middle of the road, too heavy for the
truck to shove: the truck waits there for as long as the player needs to open
the three gates beyond, and the crate, once lifted, is the filling for the
pit near the end. Each basket has a barrel lying on its shelf; a column of
small crates on a rock ledge by the pad is there to choose from as well.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, counterweight, dip, load, pit, rise, rock_shelf

BASKETS = (16.0, 31.0, 70.0, 85.0, 100.0)
ON_SHELF_Y = 3.24
BARREL_AT = 5.7                 # from the basket, lying on its shelf
PILE_SHELF = (8.0, 11.0, -0.6)
PILE_X = 9.5
PILE_STEP = 1.3
CRATE_X = 62.0
PIT_LEFT = 134.0


def build(end_x):
    gap, gap_area = pit(PIT_LEFT, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(CRATE_X, 2.1, 1.0, 3.0) + gap
               + [(150.0, ROAD_Y)] + rise(150.0, 156.0, -3.65, 4) + [(end_x, -3.65)])
    layout = [load(0, CRATE_X, -3.8)]
    for x in BASKETS:
        layout += counterweight(x, COUNTERWEIGHT_Y) + [load(2, x + BARREL_AT, ON_SHELF_Y)]
    layout += [load(1, PILE_X, round(PILE_SHELF[2] + 0.6 + PILE_STEP * k, 2)) for k in range(5)]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout + [GOAL],
            "shelves": [rock_shelf(*PILE_SHELF)]}
