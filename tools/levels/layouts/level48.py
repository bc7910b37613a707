"""Level 48: four counterweight gates to open in a race, two old baskets that open nothing.

Each basket opens the striped gate 27 further on when a load lies in it;
its loads wait on its own shelf. Two of the baskets are turned the other
way, shelf on the left: their gates lie behind them and stand open for good,
so a load spent on them is time lost. With the truck at full speed the
helicopter has to keep ahead, basket by basket, and leave every load where
it lies.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise

# (basket x, basket y, turned): the turned ones' gates are open already.
BASKETS = ((12.0, 1.0, False), (40.0, 2.0, False), (56.0, 1.5, True),
           (70.0, 0.8, False), (100.0, 2.6, False), (118.0, 1.2, True))
SHELF_TOP = 0.06
CRATE_ON_SHELF, BARREL_ON_SHELF = 4.5, 6.5   # from the basket, along its shelf


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (140.0, ROAD_Y)] + rise(140.0, 152.0, -3.31) + [(end_x, -3.31)]
    layout = []
    for x, y, turned in BASKETS:
        side = -1 if turned else 1
        on_shelf = y + SHELF_TOP + 0.5
        layout += [load(1, x + side * CRATE_ON_SHELF, on_shelf), load(2, x + side * BARREL_ON_SHELF, on_shelf)]
    for x, y, turned in BASKETS:
        layout.append(construction(6, x, y))
        if turned:
            layout += [{"op": "disarm"}, {"op": "mirror"}]
    return {"surface": surface, "layout": layout + [GOAL]}
