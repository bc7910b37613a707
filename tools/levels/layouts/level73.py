"""Level 73: a train through fourteen gates, fed one lump at a time.

The train's own coal takes it only just past the pad. Each lump lies on the
rails a little beyond the place where the last one runs out, so the train
stands and waits until the player lifts the lump onto it: the gates of each
stretch are opened first, then the train is fed for the next. Every basket
has its barrel on a ledge beside it.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, counterweight, ledged_barrel, load, rise

BARREL_AT = 3.95
# Gates stand 27 ahead of their baskets, in four stretches between the stops.
BASKETS = (6, 28, 40, 52, 62, 84, 96, 104, 114, 139, 150, 160, 170, 194)
COAL = (20.5, 75.7, 130.8, 186.0)
COAL_Y = -3.3


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (220.0, ROAD_Y)] + rise(220.0, 226.0, -3.45, 4) + [(end_x, -3.45)]
    layout = []
    for x in BASKETS:
        layout += counterweight(x, COUNTERWEIGHT_Y) + ledged_barrel(x + BARREL_AT, COUNTERWEIGHT_Y, pair=False)
    layout += [load(5, x, COAL_Y) for x in COAL]
    return {"surface": surface, "layout": layout + [GOAL]}
