"""Level 61: explosives at the foot of the wall, so they go out of the way before the ram.

The explosives crate waits on a ledge against the wall, right where the ram
swings: a knock sends it into the bricks, which it brings down, but then it
is gone and the barrel pile ahead stays. Lift it aside first (the rock shelf back along the road
has room), ram the wall down, and then carry the crate on, over the plank
bridge (nothing to do there), to the barrel pile on the road. The second
pile stands past the flag and the heavy load in its cradle behind the pad,
both out of the truck's way.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, dip, load, rise, rock_shelf

WALL_X = 40.0
RAVINE_X = 62.0
RAVINE_HALF = 2.3
PILE_X = 96.0
ASIDE_X = 26.0
FLAG_Y = -2.15


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(16.0, 3.2, 0.5, 1.5) + bridge_gap(RAVINE_X, RAVINE_HALF, 2.5)
               + rise(135.0, 152.0, FLAG_Y, 8) + [(end_x, FLAG_Y)])
    shelves = [rock_shelf(ASIDE_X - 1.5, ASIDE_X + 1.5, -0.8),
               rock_shelf(WALL_X - 3.6, WALL_X - 0.6, -1.4, 0.5),
               rock_shelf(WALL_X + 3.0, WALL_X + 6.5, -1.0)]
    layout = [
        load(3, 16.0, -4.05),
        load(4, WALL_X - 2.1, -0.9),
        construction(1, WALL_X, 5.8),
        construction(17, RAVINE_X, ROAD_Y),
        construction(7, PILE_X, ROAD_Y),
        construction(7, 168.5, FLAG_Y),
        construction(19, -12.5, ROAD_Y + 1.62),
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
