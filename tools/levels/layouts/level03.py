"""Level 3: the first lifts, a lift gate and a pit lift, and a pile of loads.

The large crate waits in a dip in the truck's way and is just what the lift
gate's beam needs; past the gate the small crates and the barrels lie in a row
on a rock shelf the truck drives under, a choice of loads for the pit lift's
pan, which the large crate is too wide for.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, lift_pit, load, rise, rock_shelf

GATE_X = 38.0
LIFT_X = 70.0


def build(end_x):
    lift = lift_pit(LIFT_X)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(9.0, 2.1, 1.0, 3.0) + lift + [(80.0, ROAD_Y)]
               + rise(80.0, 85.0, -3.6) + [(end_x, -3.6)])
    layout = [load(0, 9.0, -3.8)]
    layout += [load(1, x, 0.0) for x in (56.8, 58.1, 59.4)]
    layout += [load(2, x, 0.0) for x in (60.7, 61.8)]
    layout += [construction(3, GATE_X, -3.4), construction(0, LIFT_X, 1.2), GOAL]
    return {"surface": surface, "layout": layout, "shelves": [rock_shelf(56.0, 62.6, -0.5)]}
