"""Level 60: two ships down a row of eight baskets.

The first four shelves hold two barrels each, the last four none: a barrel
that has opened its gate can be lifted out and carried on down the row, so
one barrel may open every empty basket in turn, ahead of the ships.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, counterweight, ledged_barrel

FIRST_BASKET = 32.0
SPACING = 14.5
BASKETS = 8
STOCKED = 4             # shelves with barrels
BARRELS = (4.86, 7.11)


def build(end_x):
    layout = []
    for i in range(BASKETS):
        x = FIRST_BASKET + SPACING * i
        layout += counterweight(x, COUNTERWEIGHT_Y, (27, -1))
        if i < STOCKED:
            for d in BARRELS:
                layout += ledged_barrel(round(x + d, 2), COUNTERWEIGHT_Y)
    return {"layout": layout + [GOAL]}
