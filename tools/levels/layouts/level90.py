"""Level 90: two small crates, three two-spot gates and three drawbridges.

Every gate wants both crates at once and each bridge stands between two
gates, so a crate dropped into a bridge's gap would be one too few at the
next gate: the crate has to be lowered between the leaves, just far enough
to bring them down, and carried on. Only the last bridge may keep one.
"""
from shapes import LEFT_EDGE, LOW_GATE_DROP, ROAD_Y, GOAL, construction, drawbridge_gap, load, rise, rock_shelf

CRATES = (8.0, 12.0)
SHELF_TOP = -1.0  # the crates wait over the truck's roof
GATES = (24.0, 62.0, 100.0)
BRIDGES = (49.0, 87.0, 125.0)
FLAG_Y = -3.55


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)]
    for x in BRIDGES:
        surface += drawbridge_gap(x)
    surface += rise(150.0, 160.0, FLAG_Y) + [(end_x, FLAG_Y)]
    layout = [load(1, x, SHELF_TOP + 0.52) for x in CRATES]
    layout += [construction(4, x, ROAD_Y - LOW_GATE_DROP) for x in GATES]
    layout += [construction(5, x, ROAD_Y) for x in BRIDGES]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": [rock_shelf(6.0, 14.0, SHELF_TOP)]}
