"""Level 38: three counterweight gates, a wall and a pile of barrels on the road.

Each basket hangs over the road with its shelf beside it, and on each shelf
wait a small crate and a barrel: either holds the gate 27 ahead open for as
long as it lies in the basket. The explosives from the pad clear the pile;
the ram on the road before the wall breaks it, behind which the second and
third shelves are out of reach until it is down, and then rests on the
first shelf.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise

EXPLOSIVES_X, RAM_X = 12.0, 61.0
PILE_X = 45.0
WALL_X, WALL_ABOVE_ROAD = 70.0, 9.3
BASKETS = (50.0, 86.0, 120.0)
BASKET_Y = 1.0
SHELF_TOP = BASKET_Y + 0.06


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(EXPLOSIVES_X, 1.4, 1.0, 3.4)
               + rise(24.0, 34.0, -3.3, 4) + rise(50.0, 56.0, ROAD_Y, 4, -3.3) + dip(RAM_X, 3.0, 0.3, 1.5)
               + rise(95.0, 104.0, -3.2, 4) + rise(130.0, 140.0, ROAD_Y, 4, -3.2)
               + rise(150.0, 160.0, -3.4, 4) + [(end_x, -3.4)])
    layout = [load(3, RAM_X, -3.7), load(4, EXPLOSIVES_X, -4.3)]
    for x in BASKETS:
        layout += [load(1, x + 4.4, SHELF_TOP + 0.5), load(2, x + 7.3, SHELF_TOP + 0.5)]
    layout += [construction(1, WALL_X, ROAD_Y + WALL_ABOVE_ROAD), construction(7, PILE_X, -3.3)]
    for x in BASKETS:
        layout += [construction(6, x, BASKET_Y), {"op": "tint", "form": "secondAndThird"}]
    return {"surface": surface, "layout": layout + [GOAL]}
