"""Level 94: a train held twice by crates on the line, five gates, two gaps.

Each large crate stands on the rails in the train's way: lifted off before
the train gets there, it is the filling for the gap the train meets further
on (a slow train stands at a crate, burning coal, until it is lifted). The first crate's stretch has three
gates, the second's two, each basket with its barrel on a ledge beside it;
two lumps of coal lie ahead of the train and two more up the line.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, counterweight, ledged_barrel, load, pit, rise

CRATES = (30.0, 100.0)
GAPS = (62.0, 128.0)       # left edges
BASKETS = (14.0, 28.0, 44.0, 112.0, 130.0)
BARREL_AT = 4.86
COAL = (9.5, 10.7, 66.0, 122.0)
COAL_Y = -2.7


def build(end_x):
    first, first_area = pit(GAPS[0], 2.4, 2.0)
    second, second_area = pit(GAPS[1], 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + first
               + second + [(165.0, ROAD_Y)] + rise(165.0, 185.0, -3.55, 8) + [(end_x, -3.55)])
    layout = [load(0, x, ROAD_Y + 1.0) for x in CRATES] + [load(5, x, COAL_Y) for x in COAL]
    for x in BASKETS:
        layout += counterweight(x, COUNTERWEIGHT_Y) + ledged_barrel(x + BARREL_AT, COUNTERWEIGHT_Y, pair=False)
    return {"surface": surface, "loseAreas": [first_area, second_area], "layout": layout + [GOAL]}
