"""Level 17, the counterweight gates: three baskets over the water, each with
its barrel waiting on a ledge on its own shelf, and each basket holding open
the striped gate 27 further on.

The baskets come in the order of their gates, so the lesson is the rope
between a basket and a gate far ahead: fill the first basket before the ship
reaches its gate, then the next. The ship does not wait; the player who is
quick can speed it up after the second basket.
"""
from shapes import COUNTERWEIGHT_Y, GOAL, barrel_on_ledge, construction

LEDGE_ON_SHELF = 5.0  # from the basket, on its own shelf


def build(end_x):
    layout = []
    for x in (12.0, 28.0, 44.0):
        layout += [construction(6, x, COUNTERWEIGHT_Y)] + barrel_on_ledge(x + LEDGE_ON_SHELF)
    return {"layout": layout + [GOAL]}
