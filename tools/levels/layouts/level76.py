"""Level 76: two small crates for two two-spot gates, a platform and two drawbridges.

Each gate takes both crates at once and the truck waits under it; the
platform between the gates and the bridges beyond them want a crate before
the truck arrives, so the two crates move on from gate to platform to gate
and end in the bridges' gaps.
"""
from shapes import LEFT_EDGE, LOW_GATE_DROP, ROAD_Y, GOAL, construction, drawbridge_gap, load, rise, rock_shelf

CRATES = (8.0, 12.0)
SHELF_TOP = -1.0  # the crates wait over the truck's roof
GATES = (26.0, 62.0)
PLATFORM = 46.0
BRIDGES = (86.0, 104.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)]
    for x in BRIDGES:
        surface += drawbridge_gap(x)
    surface += rise(146.0, 152.0, -3.65) + [(end_x, -3.65)]
    layout = [load(1, x, SHELF_TOP + 0.52) for x in CRATES]
    layout += [construction(4, x, ROAD_Y - LOW_GATE_DROP) for x in GATES]
    layout += [construction(5, x, ROAD_Y) for x in BRIDGES]
    layout += [construction(11, PLATFORM, ROAD_Y + 2.3), GOAL]
    return {"surface": surface, "layout": layout, "shelves": [rock_shelf(6.0, 14.0, SHELF_TOP)]}
