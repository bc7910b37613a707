"""Level 32: one small crate for two two-spot gates and three platforms.

Under each gate the road sinks, so that a single crate on its beam lifts it
high enough; under each platform it sinks too, below the deck. The crate is
the only load in the level: set it on the way ahead of the truck, and once
the truck is through, carry it on to the next one, holding the truck back
while the crate is on its way: a truck that reaches a platform whose
barrier is down is lost, and one that waits at a gate's beam is caught by
it as it rises.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise

CRATE_X = 10.0
GATES = (58.0, 114.0)
PLATFORMS = (30.0, 86.0, 142.0)
# The lorry stands taller than a deck's 2.3 over the road, and all but grazes
# a gate's beam at its first level: the road dips under both.
GATE_DIP, PLATFORM_DIP = 0.5, 0.6


def build(end_x):
    dips = [dip(x, 7.0, GATE_DIP, 3.0) for x in GATES] + [dip(x, 6.0, PLATFORM_DIP, 3.0) for x in PLATFORMS]
    crests = [rise(39.0, 43.0, -3.3, 4), rise(45.0, 49.0, ROAD_Y, 4, -3.3),
              rise(95.0, 99.0, -3.2, 4), rise(101.0, 105.0, ROAD_Y, 4, -3.2)]
    pieces = sorted(dips + crests + [dip(CRATE_X, 1.2, 1.0, 3.5)])
    surface = ([(LEFT_EDGE, ROAD_Y)] + [p for piece in pieces for p in piece]
               + rise(150.0, 158.0, -3.45, 4) + [(end_x, -3.45)])
    layout = [load(1, CRATE_X, -4.3)]
    layout += [construction(4, x, ROAD_Y - GATE_DIP) for x in GATES]
    layout += [construction(11, x, ROAD_Y + 2.3) for x in PLATFORMS]
    return {"surface": surface, "layout": layout + [GOAL]}
