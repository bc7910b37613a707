"""Level 63, the first train: three lumps of coal in a bunker and a crate.

The train starts with little coal and stops a few lengths out unless it is
fed; the lumps wait on a bunker shelf over the line, and one lump at a time
is enough. The crate lies in a dip on the rails just ahead and fills the gap
beyond it: clear the way first, then feed the train and let it run.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, dip, load, pit, rise, rock_shelf

FLAG_Y = -2.63


def build(end_x):
    gap, gap_area = pit(22.5, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(16.0, 2.1, 1.0, 4.5) + gap
               + rise(70.0, 100.0, FLAG_Y) + [(end_x, FLAG_Y)])
    bunker = rock_shelf(5.0, 11.0, -0.6)
    layout = [load(5, x, -0.12) for x in (6.2, 8.1, 10.0)]
    layout += [load(0, 16.0, -3.8)]
    return {"surface": surface, "loseAreas": [gap_area], "shelves": [bunker], "layout": layout + [GOAL]}
