"""Level 29: a large crate and three small ones, each with the hole it fits.

The large crate waits in a dip by the pad and fills the wide pit on the first
dune; the small crates stand in a column in a dip further on, and only all
three, stacked one on another, fill the narrow shaft on the second dune.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, dip, load, pit, rise, shallow_pit

WIDE_PIT = (43.0, 2.4, 2.0, -3.0)     # left, width, depth, road height
SHAFT = (95.35, 1.3, 3.0, -2.8)
COLUMN_X = 84.0


def build(end_x):
    wide, wide_area = pit(*WIDE_PIT[:3], y=WIDE_PIT[3])
    shaft_points, shaft_area = shallow_pit(*SHAFT[:3], y=SHAFT[3])
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(10.0, 2.1, 1.0, 3.0) + [(22.0, ROAD_Y)]
               + rise(22.0, 36.0, -3.0) + wide + [(50.0, -3.0)] + rise(50.0, 66.0, ROAD_Y, 6, -3.0)
               + dip(COLUMN_X, 1.2, 1.0, 3.5) + rise(88.1, 93.5, -2.8, 4)
               + shaft_points + [(101.0, -2.8)] + rise(101.0, 116.0, -3.63, 6, -2.8) + [(end_x, -3.63)])
    layout = [load(0, 10.0, -3.8)]
    layout += [load(1, COLUMN_X, y) for y in (-4.3, -3.3, -2.3)]
    return {"surface": surface, "loseAreas": [wide_area, shaft_area], "layout": layout + [GOAL]}
