"""Level 85: a truck, six counterweight gates, a two-spot gate and a drawbridge.

The two-spot gate halfway holds the truck for as long as the player likes:
the two small crates for its spots wait on a rock shelf just before it. Four
gates stand before it and two after, each basket with its barrel on a ledge;
the drawbridge at the end wants a load let go between its leaves, and any
barrel whose basket has done its work will serve.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LEFT_EDGE, ROAD_Y, construction, counterweight, ledged_barrel, load, pit, rise, rock_shelf

BASKETS = (12.0, 26.5, 41.0, 55.5, 97.0, 111.5)
BARREL_AT = 4.86
TWO_SPOT_X = 90.0
CRATE_SHELF = (81.5, 86.5, -0.6)
CRATES = (82.5, 85.5)
BRIDGE_X = 148.0
BRIDGE_HALF = 2.35


def build(end_x):
    gap, _ = pit(BRIDGE_X - BRIDGE_HALF, 2 * BRIDGE_HALF, 3.0)
    surface = [(LEFT_EDGE, ROAD_Y)] + gap + [(152.0, ROAD_Y)] + rise(152.0, 156.0, -3.65, 4) + [(end_x, -3.65)]
    layout = []
    for x in BASKETS:
        layout += counterweight(x, COUNTERWEIGHT_Y) + ledged_barrel(x + BARREL_AT, COUNTERWEIGHT_Y, pair=False)
    layout += [construction(4, TWO_SPOT_X, ROAD_Y), construction(5, BRIDGE_X, ROAD_Y)]
    layout += [load(1, x, CRATE_SHELF[2] + 0.5) for x in CRATES]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": [rock_shelf(*CRATE_SHELF)]}
