"""Level 18: one barrel for three locks. Two suspended platforms and a
counterweight gate stand in the ship's way, and the only barrel waits on a
post at the quay.

The barrel goes on the first platform, then, once the ship is through, on to
the second, and last up into the basket beside it, whose gate stands 27
further on just short of the goal. The platforms are far enough apart for the
barrel to be moved while the ship crawls at its first speed; between the locks
the player runs it fast and slows it again (the speed-up button goes round
from its top speed back to the first).
"""
from shapes import COUNTERWEIGHT_Y, GOAL, PLATFORM_Y, construction, load

QUAY_POST = (5.0, -1.8)        # a ledge standing on the quay's top
BARREL_ON_POST = (5.0, -0.19)


def build(end_x):
    layout = [load(2, *BARREL_ON_POST), construction(10, *QUAY_POST)]
    layout += [construction(11, 35.0, PLATFORM_Y), construction(11, 63.0, PLATFORM_Y)]
    # Just right of the second platform, so that the barrel hops up into it.
    layout += [construction(6, 65.5, COUNTERWEIGHT_Y)]
    return {"layout": layout + [GOAL]}
