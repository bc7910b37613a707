"""Level 89: a train under twelve counterweight gates, racing the helicopter.

Two lumps of coal lie side by side ahead of the train and two more single
ones further up the line, each where the tender has room for it again: the
train never has to wait, so the player keeps the gates ahead of it and picks
its gear. Each basket has its barrel on a ledge beside it.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, counterweight, ledged_barrel, load, rise

FIRST_BASKET = 12.0
SPACING = 12.5
BASKETS = 12
BARREL_AT = 4.86
COAL = (9.5, 10.7, 66.0, 122.0)
COAL_Y = -2.7


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (150.0, ROAD_Y)] + rise(150.0, 172.0, -3.55, 8) + [(end_x, -3.55)]
    layout = [load(5, x, COAL_Y) for x in COAL]
    for i in range(BASKETS):
        x = FIRST_BASKET + SPACING * i
        layout += counterweight(x, COUNTERWEIGHT_Y) + ledged_barrel(x + BARREL_AT, COUNTERWEIGHT_Y, pair=False)
    return {"surface": surface, "layout": layout + [GOAL]}
