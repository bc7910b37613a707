"""Level 51: two barrels, three suspended platforms, and a barrel locked in
between two explosive pillars on a sandbank high over the channel.

The ship's own barrel goes on the first platform. The second waits on a ledge
between the pillars: a helicopter with weapons may blow the pair away, but the
hook can reach down between them, and the barrel must come straight up out of
the gap before it is carried to the second platform. Once the ship is past
that one, the same barrel leaps ahead to the third.
"""
from shapes import GOAL, PLATFORM_Y, SHIP_DECK_Y, construction, load, rock_shelf

BANK_TOP = 1.6        # clear above the ships' bridges
GATE_X = 62.0
LEDGE_FOOT = 0.5      # a ledge's origin above what it stands on
BARREL_ON_LEDGE = 2.11


def build(end_x):
    layout = [load(2, 15.6, SHIP_DECK_Y), load(2, GATE_X, BANK_TOP + BARREL_ON_LEDGE)]
    layout += [construction(2, GATE_X, BANK_TOP), {"op": "explosiveParts", "type": 3},
               construction(10, GATE_X, BANK_TOP + LEDGE_FOOT)]
    layout += [construction(11, x, PLATFORM_Y) for x in (36.0, 85.0, 128.0)]
    return {"layout": layout + [GOAL], "shelves": [rock_shelf(GATE_X - 2.5, GATE_X + 2.5, BANK_TOP)]}
