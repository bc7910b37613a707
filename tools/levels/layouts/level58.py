"""Level 58: two ships past three twin gates.

Each twin is a basket and a mirrored basket hung back to back over one shared
shelf, whose two gates stand side by side 27 ahead: both baskets must have
held a barrel before the leading ship gets there. The twins' barrels wait on
the shelf's ledges; a barrel that has opened one basket may go on to the next,
so the quick player has barrels to spare for the twin after.
"""
from shapes import GOAL, construction, load

TWIN_XS = (33.0, 66.0, 112.0)
BASKET_Y = 2.68
MIRRORED_AT = 13.59     # the mirrored basket, right of the plain one
LEDGES = (4.35, 5.37, 8.16, 9.18)
LEDGE_Y = 3.24
BARRELS = (4.86, 8.67)  # held between the two ledges of each pair
BARREL_Y = 4.85


def build(end_x):
    layout = []
    for x in TWIN_XS:
        layout += [construction(6, x, BASKET_Y), {"op": "moveLoseArea", "to": [27, -1]},
                   construction(6, round(x + MIRRORED_AT, 2), BASKET_Y), {"op": "mirror"},
                   {"op": "moveLoseArea", "to": [-14, -1]}]
        layout += [construction(10, round(x + d, 2), LEDGE_Y) for d in LEDGES]
        layout += [load(2, round(x + d, 2), BARREL_Y) for d in BARRELS]
    return {"layout": layout + [GOAL]}
