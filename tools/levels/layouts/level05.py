"""Level 5: two large crates, two small crates, and holes of two sizes.

The small crates wait on a rock shelf, the large ones in dips in the truck's
way. A narrow shaft two small crates deep comes first; a large crate is too
wide for it but fills each of the two pits, the first one past its own dip
and the second beyond the next.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, dip, load, pit, rise, rock_shelf, shallow_pit

TOP = -2.4


def build(end_x):
    shaft, shaft_area = shallow_pit(38.0, 1.2, 2.0, clearance=0.1)
    first, first_area = pit(50.0, 2.4, 2.0)
    second, second_area = pit(74.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(31.0, 2.1, 1.0, 3.0) + shaft + first + dip(62.0, 2.1, 1.0, 3.0)
               + second + [(78.0, ROAD_Y)] + rise(78.0, 88.0, TOP, 8) + [(end_x, TOP)])
    layout = [load(0, 31.0, -3.8), load(0, 62.0, -3.8), load(1, 25.2, -0.2), load(1, 26.6, -0.2), GOAL]
    return {"surface": surface, "loseAreas": [shaft_area, first_area, second_area], "layout": layout,
            "shelves": [rock_shelf(24.4, 27.4, -0.7)]}
