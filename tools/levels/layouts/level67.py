"""Level 67: a crate for the platform's deck, and the lump on the coal tower.

Four lumps lie together on the rails by the start: the train takes them all
at once and the most of them burn for nothing, which leaves it short of the
flag. The lump on the coal tower's tray is the reserve: dropped in too
early it is wasted as well, dropped in once the gauge is low it carries the
train home. The crate blocks the line in a dip and holds the platform's
barrier up.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise

FLAG_Y = -2.22
DECK_Y = ROAD_Y + 3.4  # the deck clear of the locomotive and the coal on it
TOWER_Y = ROAD_Y + 0.6


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(35.0, 2.1, 1.0, 5.0)
               + rise(132.0, 165.0, FLAG_Y) + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (12.5, 13.7, 14.9, 16.1)]
    layout += [load(0, 35.0, -3.8)]
    layout += [construction(11, 62.0, DECK_Y), construction(20, 125.0, TOWER_Y)]
    return {"surface": surface, "layout": layout + [GOAL]}
