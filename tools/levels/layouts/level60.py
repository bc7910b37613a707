"""Level 60: two ships down a row of eight baskets.

The first four shelves hold two barrels each, the last four none: a barrel
that has opened its gate can be lifted out and carried on down the row, so
one barrel may open every empty basket in turn, ahead of the ships.
"""
from shapes import GOAL, construction, load

FIRST_BASKET = 34.0
SPACING = 14.0
BASKETS = 8
STOCKED = 4             # shelves with barrels
BASKET_Y = 2.68
LEDGES = (4.35, 5.37, 6.6, 7.62)
LEDGE_Y = 3.24
BARRELS = (4.86, 7.11)  # held between the two ledges of each pair
BARREL_Y = 4.85


def build(end_x):
    layout = []
    for i in range(BASKETS):
        x = FIRST_BASKET + SPACING * i
        layout += [construction(6, x, BASKET_Y), {"op": "moveLoseArea", "to": [27, -1]}]
        if i < STOCKED:
            layout += [construction(10, round(x + d, 2), LEDGE_Y) for d in LEDGES]
            layout += [load(2, round(x + d, 2), BARREL_Y) for d in BARRELS]
    return {"layout": layout + [GOAL]}
