"""Level 11: two walls, two rams, and a cliff between them.

The first ram, at the start, knocks down the first wall. Beyond it the road
runs under a cliff through a gap too low to carry a ram through: the second
ram waits past the cliff for the second wall. The large crate in a dip before
the second wall holds the truck back from it until the wall is down.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise, rock_shelf, tunnel_rock

FIRST_WALL_X = 40.0
SECOND_WALL_X = 108.0


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(8.0, 3.0, 0.3, 1.5) + dip(76.0, 3.0, 0.3, 1.5)
               + dip(98.0, 2.1, 1.0, 3.0) + [(113.0, ROAD_Y)] + rise(113.0, 116.0, -3.55, 4) + [(end_x, -3.55)])
    shelves = [tunnel_rock(56.0, 64.0, 2.2), rock_shelf(46.0, 50.0, -1.0), rock_shelf(91.5, 95.5, -1.0)]
    layout = [load(0, 98.0, -3.8), load(3, 8.0, -3.8), load(3, 76.0, -3.8),
              construction(1, FIRST_WALL_X, 5.2), construction(1, SECOND_WALL_X, 5.2), GOAL]
    return {"surface": surface, "layout": layout, "shelves": shelves}
