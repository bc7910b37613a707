"""Level 71: three walls, a ram before each, and two counterweight gates.

Each ram waits on a rock ledge before its wall; the one just used is set
down on the next ledge in its place. The gates' baskets hang beyond the last
wall, their barrels on the ledges beside them. The coal lies on
the rails along the line: the train runs on by itself, and must be held
back in its low gears until the last wall is about to fall.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

FLAG_Y = -2.12
LEDGE_TOP = -0.6
RAM_Y = LEDGE_TOP + 0.3
WALLS = (35.0, 62.0, 100.0)
RAM_LEDGES = ((20.0, 26.0), (42.0, 50.0), (84.5, 92.5))
BASKET_Y = 0.59
BASKETS = (105.0, 118.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (150.0, ROAD_Y)] + rise(150.0, 170.0, FLAG_Y) + [(end_x, FLAG_Y)]
    layout = [load(5, x, -3.35) for x in (15.0, 65.2, 115.2, 165.2)]
    layout += [load(3, right - 2.5, RAM_Y) for _, right in RAM_LEDGES]
    layout += [load(2, x + 4.8, BASKET_Y + 2.12) for x in BASKETS]
    layout += [construction(1, x, 5.8) for x in WALLS]
    layout += [construction(6, x, BASKET_Y) for x in BASKETS]
    layout += [construction(10, x + 4.8, BASKET_Y + 0.5) for x in BASKETS]
    ledges = [rock_shelf(left, right, LEDGE_TOP) for left, right in RAM_LEDGES]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
