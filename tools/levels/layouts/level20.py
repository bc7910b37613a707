"""Level 20: two barrels for five locks. Both barrels start on a lock of
their own (the first lift gate's beam and a platform's deck), so the ship
sails through those two; a second lift gate and a pair of platforms hung side
by side wait further on.

Each barrel, once the ship is past its lock, leaps forward to the next shut
one: the gate's barrel to the second gate, the platform's barrel to the pair,
where a barrel set on the seam of the two decks holds up both barriers. The
locks are spaced so that each leap fits while the ship crawls, and the ship
can run at full speed between them.
"""
from shapes import GOAL, LIFT_GATE_Y, PLATFORM_Y, construction, load

BARREL_HEIGHT = 1.0
PAIR = 94.0       # the left deck of the pair; the right one hangs against it
DECK_WIDTH = 3.0


def build(end_x):
    layout = [load(2, 26.0, LIFT_GATE_Y + BARREL_HEIGHT / 2), load(2, 66.0, PLATFORM_Y + BARREL_HEIGHT / 2)]
    layout += [construction(11, x, PLATFORM_Y) for x in (66.0, PAIR, PAIR + DECK_WIDTH)]
    layout += [construction(3, x, LIFT_GATE_Y) for x in (26.0, 60.0)]
    return {"layout": layout + [GOAL]}
