"""Level 53: two barrels for two counterweight gates and three suspended
platforms, both barrels waiting on the first basket's shelf.

Each basket hangs just beside a platform, so that a barrel which has held a
platform up while the ship passed beneath can hop up into the basket beside
it and open the gate 27 further on. The first barrel holds the first platform
and then the first basket; the second holds the second platform, leaps ahead
to the third, and ends in the last basket. The ship must be kept slow while
the barrels are on the move and can be run fast in between.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, PLATFORM_Y, barrel_on_ledge, construction

PLATFORMS = (40.0, 55.0, 101.0)
BASKET_BESIDE = 2.5                         # right of a platform, clear of its deck
LEDGES = (47.0, 49.0)                       # on the first basket's shelf


def build(end_x):
    layout = [construction(6, PLATFORMS[i] + BASKET_BESIDE, COUNTERWEIGHT_Y) for i in (0, 2)]
    layout += [construction(11, x, PLATFORM_Y) for x in PLATFORMS]
    for x in LEDGES:
        layout += barrel_on_ledge(x)
    return {"layout": layout + [GOAL]}
