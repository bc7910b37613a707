"""Level 49: a drawbridge, a plank bridge over a ravine, and two barrel piles for one crate.

The small crate let go between the drawbridge's leaves brings them down,
and then lies on them, in the truck's way, until it is lifted off and set
aside on the ledge beyond. The plank bridge over the ravine needs nothing.
The one explosives crate waits on a ledge beside a second barrel pile, off
the road: it has to come up clean, since a swing into that pile spends it,
and the pile on the road ahead still wants it.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, dip, load, rise, rock_shelf

DRAWBRIDGE_X = 35.0
DRAWBRIDGE_HALF = 2.35
RAVINE_X = 60.0
RAVINE_HALF = 2.3
RAVINE_DEPTH = 2.5
SHELF_X = 80.0
PILE_X = 98.0


def build(end_x):
    # The drawbridge's gap, deep enough for the crate let go in it to lie
    # below the leaves.
    gap = [(DRAWBRIDGE_X - DRAWBRIDGE_HALF, ROAD_Y), (DRAWBRIDGE_X - DRAWBRIDGE_HALF + 0.05, ROAD_Y - 2.5),
           (DRAWBRIDGE_X + DRAWBRIDGE_HALF - 0.05, ROAD_Y - 2.5), (DRAWBRIDGE_X + DRAWBRIDGE_HALF, ROAD_Y)]
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(10.0, 1.1, 1.0, 2.5) + gap + bridge_gap(RAVINE_X, RAVINE_HALF, RAVINE_DEPTH)
               + rise(150.0, 160.0, -3.53) + [(end_x, -3.53)])
    shelves = [rock_shelf(SHELF_X - 1.7, SHELF_X + 4.7, -0.8),
               rock_shelf(DRAWBRIDGE_X + 5.0, DRAWBRIDGE_X + 8.0, -0.8)]
    layout = [
        load(1, 10.0, -4.3),
        load(4, SHELF_X, -0.3),
        construction(5, DRAWBRIDGE_X, ROAD_Y),
        construction(17, RAVINE_X, ROAD_Y),
        construction(7, SHELF_X + 3.2, -0.8),
        construction(7, PILE_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
