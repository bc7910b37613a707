"""Level 80: five platforms high over the line, and the coal on their decks.

The decks hang so high that their barriers pass over the train: here they
are where the coal waits, one lump on each of four of them, the fifth free
for a lump kept for later. The train starts nearly empty under the first
deck; every lump must be down on the rails (or on the train) before the
train gets there, and a lump that goes in while the gauge is above half is
partly burnt for nothing, so the lumps are best set down where the gauge
will be low.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise

FLAG_Y = -3.29
DECK_Y = ROAD_Y + 7.0   # the lose area under the deck ends above the locomotive
DECKS = (12.0, 48.0, 84.0, 120.0, 156.0)
COAL_DECKS = (12.0, 48.0, 84.0, 156.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (160.0, ROAD_Y)] + rise(160.0, 172.0, FLAG_Y) + [(end_x, FLAG_Y)]
    layout = [load(5, x, DECK_Y + 0.48) for x in COAL_DECKS]
    layout += [construction(11, x, DECK_Y) for x in DECKS]
    return {"surface": surface, "layout": layout + [GOAL]}
