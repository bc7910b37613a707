"""Level 9: a two-spot gate over a hump, that one load will not lift far enough.

The road climbs onto a hump under the gate's beam, so the first level it
rises is still too low for the truck: it takes a load on each spot. The small
crates wait on a rock shelf: two stacked in the narrow shaft ahead fill it,
the third goes on the gate. The large crate, in a dip before the hump, keeps
the truck off the beam, and is the gate's second load.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise, rock_shelf, shallow_pit

GATE_X = 92.0
HUMP_Y = -3.0
TOP = -2.08


def build(end_x):
    shaft, shaft_area = shallow_pit(70.0, 1.2, 2.0, clearance=0.1)
    surface = ([(LEFT_EDGE, ROAD_Y)] + shaft + dip(82.0, 2.1, 1.0, 2.5) + rise(86.0, 89.0, HUMP_Y, 4)
               + [(95.0, HUMP_Y)] + rise(95.0, 101.0, TOP, 6, HUMP_Y) + [(end_x, TOP)])
    layout = [load(0, 82.0, -3.8)]
    layout += [load(1, x, -0.2) for x in (61.0, 62.4, 63.8)]
    layout += [construction(4, GATE_X, ROAD_Y), GOAL]
    return {"surface": surface, "loseAreas": [shaft_area], "layout": layout,
            "shelves": [rock_shelf(60.2, 64.6, -0.7)]}
