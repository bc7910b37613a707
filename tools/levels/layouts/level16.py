"""Level 16, the first ship: three lift gates over the water, and the ship
brings the barrels for them on its own deck.

The ship sets off as the helicopter takes off and does not wait, so each
barrel has to be lifted off the deck and set on the next beam before the bow
reaches that gate's lose area; the gates stand far enough apart for that at
the ship's first speed, and the speed-up pays once the last beam is up.
"""
from shapes import GOAL, LIFT_GATE_Y, SHIP_DECK_Y, construction, load


def build(end_x):
    layout = [load(2, x, SHIP_DECK_Y) for x in (11.6, 13.6, 15.6)]
    layout += [construction(3, x, LIFT_GATE_Y) for x in (35.0, 50.0, 65.0)]
    return {"layout": layout + [GOAL]}
