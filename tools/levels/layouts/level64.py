"""Level 64: just enough coal, two suspended platforms and the crates for them.

The first lump lies on the rails, the other two on rock ledges over the line
further on. There is only just enough coal to reach the flag if every lump
goes in once the gauge is at half or less, and none is burnt while the train
stands against a crate. A column of two small crates blocks the line: one
for each platform's deck. The large crate blocks the line in a dip and fills
the gap beyond; two spare crates wait on the first ledge.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

FLAG_Y = -3.44
DECK_Y = ROAD_Y + 3.4  # the deck clear of the locomotive and the coal on it
LEDGE_TOP = -0.6       # the ledges' rock over the locomotive's roof


def build(end_x):
    gap, gap_area = pit(104.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(92.0, 2.1, 1.0, 5.0) + gap
               + rise(148.0, 160.0, FLAG_Y) + [(end_x, FLAG_Y)])
    ledges = [rock_shelf(56.0, 63.0, LEDGE_TOP), rock_shelf(110.0, 114.0, LEDGE_TOP)]
    layout = [load(5, 15.0, -3.35), load(5, 61.5, LEDGE_TOP + 0.48), load(5, 112.0, LEDGE_TOP + 0.48)]
    layout += [load(0, 92.0, -3.8)]
    layout += [load(1, 44.0, -3.3), load(1, 44.0, -2.28)]
    layout += [load(1, 57.5, LEDGE_TOP + 0.5), load(1, 57.5, LEDGE_TOP + 1.52)]
    layout += [construction(11, 52.0, DECK_Y), construction(11, 80.0, DECK_Y)]
    return {"surface": surface, "loseAreas": [gap_area], "shelves": ledges, "layout": layout + [GOAL]}
