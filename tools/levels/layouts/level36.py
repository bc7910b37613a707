"""Level 36: a wall, a ram and two spiked pit lifts with a small crate each.

One crate waits by the pad for the first lift's pan, the ram just past it; the other lies on a
rock shelf beyond the wall, where the ram, once the wall is down, is laid to
rest beside it. A crate taken out of a pan early drops the deck onto spikes
that have come up for good, so each stays where it is until the truck is over.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, lift_pit, load, rise, rock_shelf

CRATE_X, RAM_X = 10.0, 24.0
FIRST_LIFT = 40.0
WALL_X, WALL_ABOVE_ROAD = 62.0, 9.3
SHELF = (84.0, 94.0, -0.4)
SECOND_LIFT, PLATEAU_Y = 128.0, -2.5


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(CRATE_X, 1.2, 1.0, 3.4) + dip(RAM_X, 3.0, 0.3, 1.5)
               + lift_pit(FIRST_LIFT) + rise(70.0, 80.0, -3.2, 4) + rise(100.0, 112.0, PLATEAU_Y, 6, -3.2)
               + lift_pit(SECOND_LIFT, PLATEAU_Y) + [(end_x, PLATEAU_Y)])
    layout = [load(3, RAM_X, -3.7), load(1, CRATE_X, -4.3), load(1, 86.0, SHELF[2] + 0.5),
              construction(1, WALL_X, ROAD_Y + WALL_ABOVE_ROAD),
              construction(15, FIRST_LIFT, ROAD_Y), construction(15, SECOND_LIFT, PLATEAU_Y)]
    return {"surface": surface, "shelves": [rock_shelf(*SHELF)], "layout": layout + [GOAL]}
