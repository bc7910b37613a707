"""Level 98: a train, seven counterweight gates and coal laid too close.

Two lumps lie side by side ahead of the train and two more a little way on,
so near that the tender would still be full when the train met them and most
of their coal would be lost: at least one of them has to be carried up the
line, to where the train will be running low, or the train stops short of the
flag. Each basket's barrel waits between two ledges on its shelf.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, counterweight, ledged_barrel, load, rise

FIRST_BASKET = 20.0
SPACING = 14.5
BASKETS = 7
BARREL_AT = 4.86
COAL = (13.0, 14.2, 30.5, 45.3)
COAL_Y = -2.7


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (130.0, ROAD_Y)] + rise(130.0, 152.0, -3.55, 8) + [(end_x, -3.55)]
    layout = [load(5, x, COAL_Y) for x in COAL]
    for i in range(BASKETS):
        x = FIRST_BASKET + SPACING * i
        layout += counterweight(x, COUNTERWEIGHT_Y) + ledged_barrel(x + BARREL_AT, COUNTERWEIGHT_Y)
    return {"surface": surface, "layout": layout + [GOAL]}
