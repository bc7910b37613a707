"""Level 22: one small crate for two jobs, and the explosives crate for a third.

The crate goes first onto the suspended platform's deck, so that its barrier
lets the truck through; the two-spot gate beyond needs a load on each spot,
and there are only the explosives crate and the same small crate, carried
on from the deck once the truck has passed it. When the truck is through the
gate, the explosives crate comes off its spot for the barrel pile ahead.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise, rock_shelf

PLATFORM_X = 26.0
GATE_X = 44.0
SHELF_X = 51.5
PILE_X = 160.0


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 1.1, 1.0, 2.5)
               + rise(150.0, 162.0, -3.47) + [(end_x, -3.47)])
    shelves = [rock_shelf(SHELF_X - 1.5, SHELF_X + 1.5, -0.8)]
    layout = [
        load(1, 9.0, -4.3),
        load(4, SHELF_X, -0.3),
        construction(11, PLATFORM_X, ROAD_Y + 2.3),
        construction(4, GATE_X, ROAD_Y),
        construction(7, PILE_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
