"""Level 79: a truck, a crate for a pit and eight counterweight gates.

The crate lies in a dip just past the pad, in the truck's way: lifted out, it
is the filling for the pit ahead. Beyond the pit eight baskets hang in a row,
each with its barrel on a ledge, their gates 27 ahead; the baskets hang at
two heights, so that the raised gates stand clear of the shelves.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, counterweight, dip, ledged_barrel, load, pit, rise

CRATE_X = 11.0
PIT_LEFT = 38.0
FIRST_BASKET = 50.0
SPACING = 14.5
BASKET_YS = (2.68, 1.9)
BARREL_AT = 4.86


def build(end_x):
    gap, gap_area = pit(PIT_LEFT, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(CRATE_X, 2.1, 1.0, 3.0) + gap
               + [(185.0, ROAD_Y)] + rise(185.0, 191.0, -3.21, 4) + [(end_x, -3.21)])
    layout = [load(0, CRATE_X, -3.8)]
    for i in range(8):
        x, y = FIRST_BASKET + SPACING * i, BASKET_YS[i % 2]
        layout += counterweight(x, y) + ledged_barrel(x + BARREL_AT, y, pair=False)
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout + [GOAL]}
