"""Level 17, the counterweight gates: three baskets over the water, each with
its barrel waiting on a ledge on its own shelf, and each basket holding open
the striped gate 27 further on.

The baskets come in the order of their gates, so the lesson is the rope
between a basket and a gate far ahead: fill the first basket before the ship
reaches its gate, then the next. The ship does not wait; the player who is
quick can speed it up after the second basket.
"""
from shapes import GOAL, construction, load

GATE_Y = 2.68                      # the basket's ring
LEDGE_Y = GATE_Y + 0.56            # a ledge standing on the gate's shelf
BARREL_ON_LEDGE_Y = LEDGE_Y + 1.61  # a barrel standing on a ledge's plate
LEDGE_ON_SHELF = 5.0               # from the basket, on its own shelf


def build(end_x):
    baskets = (12.0, 28.0, 44.0)
    layout = [construction(6, x, GATE_Y) for x in baskets]
    layout += [construction(10, x + LEDGE_ON_SHELF, LEDGE_Y) for x in baskets]
    layout += [load(2, x + LEDGE_ON_SHELF, BARREL_ON_LEDGE_Y) for x in baskets]
    return {"layout": layout + [GOAL]}
