"""Level 7: a tower of loads on a ledge, and one lift gate among the holes.

The large crate stands on a rock ledge over the road with two small crates
and a barrel stacked on it. The tower comes apart from the top, in the order
the truck meets what it needs: the barrel for the lift gate just before the
ledge, the small crates for the narrow shaft past it, and the large crate for
the pit beyond.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, pit, rise, rock_shelf, shallow_pit

TOWER_X = 50.0
LEDGE_TOP = -0.5


def build(end_x):
    shaft, shaft_area = shallow_pit(60.0, 1.2, 2.0, clearance=0.1)
    gap, gap_area = pit(70.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + shaft + gap + [(100.0, ROAD_Y)]
               + rise(100.0, 104.0, -3.63, 4) + [(end_x, -3.63)])
    base = LEDGE_TOP + 1.0
    layout = [load(0, TOWER_X, base), load(1, TOWER_X, base + 1.5), load(1, TOWER_X, base + 2.5),
              load(2, TOWER_X, base + 3.5), construction(3, 40.0, -3.4), GOAL]
    return {"surface": surface, "loseAreas": [shaft_area, gap_area], "layout": layout,
            "shelves": [rock_shelf(TOWER_X - 1.3, TOWER_X + 1.3, LEDGE_TOP)]}
