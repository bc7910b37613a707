"""Level 54: five lift gates in quick succession, each with its barrel on a
hanging shelf over the gate's near mast.

The lesson is tempo: every barrel has to come off its shelf, over the mast
and down onto the beam before the ship's bow reaches that gate, one gate after
another with no slack in between. The shelves hang high enough for the raised
beam and its barrel to pass beneath their edge.
"""
from shapes import GOAL, LIFT_GATE_Y, construction, load

GATES = (38.0, 54.0, 70.0, 86.0, 101.0)
SHELF_BEFORE = 3.2   # from a gate to its shelf, over the near mast
SHELF_Y = 2.6        # clear of the mast's top and of the raised beam with its barrel
BARREL_HEIGHT = 1.0


def build(end_x):
    layout = [construction(3, x, LIFT_GATE_Y) for x in GATES]
    for x in GATES:
        layout += [construction(18, x - SHELF_BEFORE, SHELF_Y), load(2, x - SHELF_BEFORE, SHELF_Y + BARREL_HEIGHT / 2)]
    return {"layout": layout + [GOAL]}
