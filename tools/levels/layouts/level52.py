"""Level 52: five counterweight baskets down the channel, and the barrels
always one basket behind.

The first shelf holds two barrels, each later shelf one: the barrel for a
basket waits on the shelf of the basket before it, so the run is a relay
forward, basket after basket, each barrel carried one step ahead. The baskets
spread wider apart down the channel, so that the ship, once the first two are
full, can be run faster while the relay keeps ahead of it.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, barrel_on_ledge, construction

BASKETS = (10.0, 30.0, 50.0, 72.0, 96.0)
ON_SHELF = 5.0             # a ledge from its basket
FIRST_SHELF = (14.0, 16.0)  # two ledges: the first basket's barrel and the second's


def build(end_x):
    layout = [construction(6, x, COUNTERWEIGHT_Y) for x in BASKETS]
    for x in FIRST_SHELF + tuple(b + ON_SHELF for b in BASKETS[1:4]):
        layout += barrel_on_ledge(x)
    return {"layout": layout + [GOAL]}
