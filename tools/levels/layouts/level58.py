"""Level 58: two ships past three twin gates.

Each twin is a basket and a mirrored basket hung back to back over one shared
shelf, whose two gates stand side by side 27 ahead: both baskets must have
held a barrel before the leading ship gets there. The twins' barrels wait on
the shelf's ledges; a barrel that has opened one basket may go on to the next,
so the quick player has barrels to spare for the twin after.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, counterweight, ledged_barrel

TWIN_XS = (33.0, 66.0, 112.0)
MIRRORED_AT = 13.59     # the mirrored basket, right of the plain one
BARRELS = (4.86, 8.67)  # on the plain basket's half of the shelf and on the mirrored one's


def build(end_x):
    layout = []
    for x in TWIN_XS:
        layout += counterweight(x, COUNTERWEIGHT_Y, (27, -1))
        layout += counterweight(round(x + MIRRORED_AT, 2), COUNTERWEIGHT_Y, (-14, -1), mirror=True)
        for d in BARRELS:
            layout += ledged_barrel(round(x + d, 2), COUNTERWEIGHT_Y)
    return {"layout": layout + [GOAL]}
