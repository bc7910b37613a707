"""Level 31: one crate of explosives for two barrel piles, a platform and a spiked pit lift.

The explosives wait on a rock shelf over the road beside the second pile:
lift them away without knocking them into it, for they are the only ones,
and they belong to the pile that blocks the road. The two small crates in a
dip further on go to the platform's deck and into the lift's pan, and stay
there until the truck has passed.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, lift_pit, load, rise, rock_shelf

SHELF = (28.0, 38.0, 0.0)     # left, right, top
PILE_ON_SHELF_X, EXPLOSIVES_X = 30.5, 34.5
ROAD_PILE_X = 60.0
COLUMN_X = 84.0
PLATFORM_X = 100.0
# The lorry stands taller than a deck's 2.3 over the road: the road dips under it.
PLATFORM_DIP = 0.6
LIFT_X = 140.0


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y), (44.0, ROAD_Y)] + rise(44.0, 52.0, -3.4, 4) + [(66.0, -3.4)]
               + rise(66.0, 76.0, ROAD_Y, 4, -3.4) + dip(COLUMN_X, 1.2, 1.0, 3.5) + dip(PLATFORM_X, 6.0, PLATFORM_DIP, 3.0)
               + rise(110.0, 122.0, -3.0, 4) + rise(122.0, 132.0, ROAD_Y, 4, -3.0)
               + lift_pit(LIFT_X) + [(150.0, ROAD_Y)] + rise(150.0, 164.0, -3.63, 4) + [(end_x, -3.63)])
    layout = [load(1, COLUMN_X, -4.3), load(1, COLUMN_X, -3.3),
              load(4, EXPLOSIVES_X, SHELF[2] + 0.5),
              construction(7, PILE_ON_SHELF_X, SHELF[2]), construction(7, ROAD_PILE_X, -3.4),
              construction(11, PLATFORM_X, ROAD_Y + 2.3),
              construction(15, LIFT_X, ROAD_Y)]
    return {"surface": surface, "shelves": [rock_shelf(*SHELF)], "layout": layout + [GOAL]}
