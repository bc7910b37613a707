"""Level 1: two small crates and one narrow shaft in the road.

The road climbs to the flag's height early; up there a shaft two crates deep
cuts it: one crate leaves a hole the truck's wheels drop into, a column of
both fills it flush. The crates wait stacked on a rock shelf just past it,
which the truck drives under.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, load, rise, rock_shelf, shallow_pit

TOP = -2.0


def build(end_x):
    shaft, shaft_area = shallow_pit(58.0, 1.2, 2.0, TOP, clearance=0.1)
    surface = [(LEFT_EDGE, ROAD_Y), (22.0, ROAD_Y)] + rise(22.0, 36.0, TOP, 8) + shaft + [(end_x, TOP)]
    layout = [load(1, 60.8, 1.4), load(1, 60.8, 2.5), GOAL]
    return {"surface": surface, "loseAreas": [shaft_area], "layout": layout,
            "shelves": [rock_shelf(60.0, 61.6, 0.9)]}
