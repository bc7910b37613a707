"""Level 57: two ships, five barrels for seven locks: three lift gates, two
suspended platforms and two counterweight gates whose striped gates are moved
up for the ships' hulls.

The first lift gate starts with its barrel on the beam; the others wait on
ledges on the baskets' shelves. Each basket hangs just past a platform: once
both ships are through beneath the platform, its barrel hops up into the
basket and holds the gate 27 further on open. With two ships a lock has to
stay open for both hulls, so the player runs them fast only while the
helicopter is ahead and holds them back while a barrel is on the move.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, LIFT_GATE_Y, PLATFORM_Y, barrel_on_ledge, construction, load

LIFT_GATES = (52.0, 90.0, 140.0)
PLATFORMS = (66.0, 119.5)
BASKET_PAST_PLATFORM = 8.0
# Three on the first basket's shelf, far enough apart for the hook to take one
# without knocking the next; one on the second.
LEDGES = (77.9, 79.7, 81.5, 131.5)
GATE_FOR_SHIPS = [27, -1]
BARREL_HEIGHT = 1.0


def build(end_x):
    layout = [load(2, LIFT_GATES[0], LIFT_GATE_Y + BARREL_HEIGHT / 2)]
    layout += [construction(3, x, LIFT_GATE_Y) for x in LIFT_GATES]
    layout += [construction(11, x, PLATFORM_Y) for x in PLATFORMS]
    for x in PLATFORMS:
        layout += [construction(6, x + BASKET_PAST_PLATFORM, COUNTERWEIGHT_Y),
                   {"op": "moveLoseArea", "to": GATE_FOR_SHIPS}]
    for x in LEDGES:
        layout += barrel_on_ledge(x)
    return {"layout": layout + [GOAL]}
