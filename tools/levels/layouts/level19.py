"""Level 19, the ship's locks together: a lift gate, two counterweight
gates, the chest gate and a suspended platform.

The ship brings the barrel for the first lift gate on its deck; the first
basket's barrel waits beside it on its shelf; the chest gate has its own chest
up on the mast (never to be dropped on land); and the far basket's shelf holds
two barrels, one of them for the platform just past it. Each lock has its load
close by, so the whole run is one flight forward, and the ship's speed is the
player's to pace: slow while the helicopter is far ahead of the next lock,
fast once it is open.
"""
from shapes import (CHEST_GATE_Y, COUNTERWEIGHT_Y, GOAL, LIFT_GATE_Y, PLATFORM_Y, SHIP_DECK_Y,
                    barrel_on_ledge, construction, load)


def build(end_x):
    layout = [load(2, 15.6, SHIP_DECK_Y)]
    for x in (45.0, 123.5, 125.5):
        layout += barrel_on_ledge(x)
    layout += [construction(3, 36.0, LIFT_GATE_Y), construction(12, 93.0, CHEST_GATE_Y),
               construction(11, 130.0, PLATFORM_Y)]
    layout += [construction(6, x, COUNTERWEIGHT_Y) for x in (40.0, 119.0)]
    return {"layout": layout + [GOAL]}
