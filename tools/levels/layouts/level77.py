"""Level 77: a truck past four counterweight gates and two coal towers.

Each basket has its barrel on a ledge beside it; the gates stand 27 ahead, so
the truck in top gear is at the first gate before the fourth basket is filled
unless the player keeps moving. The towers have tipped their coal onto the
road, and the truck shoves the lumps along ahead of it.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, counterweight, ledged_barrel, rise

BASKETS = ((12.0, 2.68), (30.0, 2.2), (47.0, 2.68), (64.0, 2.2))
BARREL_AT = 4.86
TOWERS = (42.0, 84.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (120.0, ROAD_Y)] + rise(120.0, 126.0, -3.65, 4) + [(end_x, -3.65)]
    layout = []
    for x, y in BASKETS:
        layout += counterweight(x, y) + ledged_barrel(x + BARREL_AT, y, pair=False)
    for x in TOWERS:
        layout += [construction(20, x, -3.2), {"op": "moveFirstChild", "to": [-6.8, 1.9]}]
    return {"surface": surface, "layout": layout + [GOAL]}
