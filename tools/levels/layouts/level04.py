"""Level 4: the first wall, and the ram that knocks it down.

The large crate waits in a dip in the truck's way and fills the pit just
ahead, what the player learnt before; past the pit the ram lies on a rock
shelf the truck drives under, and the wall stands across the way far beyond.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

WALL_X = 82.0


def build(end_x):
    gap, gap_area = pit(21.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 2.1, 1.0, 3.0) + gap + [(84.0, ROAD_Y)]
               + rise(84.0, 88.0, -3.63, 4) + [(end_x, -3.63)])
    layout = [load(0, 9.0, -3.8), load(3, 28.0, -0.6), construction(1, WALL_X, 5.2), GOAL]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout,
            "shelves": [rock_shelf(26.0, 30.0, -0.9)]}
