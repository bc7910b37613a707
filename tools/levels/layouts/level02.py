"""Level 2: one large crate and a long carry over a hill.

The crate waits in a dip near the start, in the truck's way; the pit it fills
lies far ahead, past a hill the heavy crate must be flown over.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, dip, load, pit, rise


def build(end_x):
    gap, gap_area = pit(74.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(11.0, 2.1, 1.0, 3.0) + [(28.0, ROAD_Y)]
               + rise(28.0, 40.0, -1.6, 8) + [(46.0, -1.6)] + rise(46.0, 58.0, ROAD_Y, 8, -1.6)
               + gap + [(82.0, ROAD_Y)] + rise(82.0, 88.0, -3.5) + [(end_x, -3.5)])
    layout = [load(0, 11.0, -3.8), GOAL]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout}
