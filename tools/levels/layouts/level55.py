"""Level 55, a breather between the lock levels: two ships and no loads at
all, so the three suspended platforms hang as high footbridges over the
channel, their barriers short of the ships' bridges, and the ships sail on
beneath them. The player's part is to take off and give the ships their
speed.
"""
from shapes import GOAL, construction

# With no load to raise a barrier, the decks hang high enough for the lose
# areas below them to end above the ships' bridges.
FOOTBRIDGE_Y = 4.0


def build(end_x):
    layout = [construction(11, x, FOOTBRIDGE_Y) for x in (40.0, 72.0, 104.0)]
    return {"layout": layout + [GOAL]}
