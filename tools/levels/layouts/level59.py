"""Level 59: two ships, five barrels, five lift gates and a pair of
platforms hung side by side.

The lead ship brings two barrels for the first two gates. The next three
locks (two gates and the platform pair, whose seam takes a single barrel)
start with their barrels already in place, so the ships can run through at
full speed; the last gate, near the goal, is shut, and its barrel has to be
one of those, taken once both hulls are past its lock and flown far ahead
while the ships are held back.
"""
from shapes import GOAL, LIFT_GATE_Y, PLATFORM_Y, SHIP_DECK_Y, construction, load

LEAD_SHIP_DECK = (24.0, 26.5)
LIFT_GATES = (56.0, 74.0, 92.0, 104.0, 157.0)
OPEN_GATES = (92.0, 104.0)    # their barrels on the beams from the start
PAIR = 116.0                  # the left deck; the right one hangs against it
DECK_WIDTH = 3.0
BARREL_HEIGHT = 1.0


def build(end_x):
    layout = [load(2, x, SHIP_DECK_Y) for x in LEAD_SHIP_DECK]
    layout += [load(2, x, LIFT_GATE_Y + BARREL_HEIGHT / 2) for x in OPEN_GATES]
    layout += [load(2, PAIR + DECK_WIDTH / 2, PLATFORM_Y + BARREL_HEIGHT / 2)]
    layout += [construction(3, x, LIFT_GATE_Y) for x in LIFT_GATES]
    layout += [construction(11, x, PLATFORM_Y) for x in (PAIR, PAIR + DECK_WIDTH)]
    return {"layout": layout + [GOAL]}
