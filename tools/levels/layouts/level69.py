"""Level 69: two counterweight gates and the lumps on two coal towers.

The four lumps by the start lie together on the rails: the train takes them
all at once, so it starts full but the most of them burn for nothing. The
towers' lumps carry it the rest of the way, each tipped off its tray onto
the rails in time, where the gauge will be at half or less. One barrel sits
between the ledges on the first gate's shelf, the other lies on the second
gate's shelf.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise

FLAG_Y = -3.53
BASKET_Y = 0.59
SHELF_TOP = BASKET_Y + 0.06
BASKETS = (30.0, 85.0)
TOWERS = (70.0, 140.0)
TOWER_Y = ROAD_Y + 0.6


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (170.0, ROAD_Y)] + rise(170.0, 182.0, FLAG_Y) + [(end_x, FLAG_Y)]
    layout = [load(5, x, -3.35) for x in (12.5, 13.7, 14.9, 16.1)]
    layout += [load(2, BASKETS[0] + 4.8, BASKET_Y + 2.12), load(2, BASKETS[1] + 5.0, SHELF_TOP + 0.5)]
    layout += [construction(6, x, BASKET_Y) for x in BASKETS]
    layout += [construction(10, BASKETS[0] + dx, BASKET_Y + 0.5) for dx in (4.3, 5.3)]
    layout += [construction(20, x, TOWER_Y) for x in TOWERS]
    return {"surface": surface, "layout": layout + [GOAL]}
