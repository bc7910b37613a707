"""Level 92: one small crate for two platforms, a drawbridge and a two-spot gate.

The gate hangs high here: one crate lifts it far enough for the van. The
crate does every job in turn, from the first platform through the bridge
(lowered between its leaves and carried out again) to the gate and on to
the second platform. A heavy load rests in its cradle behind the start and
a pair of explosive stacks on a rock ledge over the road: without
explosives on board the helicopter leaves both alone.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, drawbridge_gap, load, rise, rock_shelf

CRATE = 8.0
SHELF_TOP = -1.0  # the crate waits over the van's roof
PLATFORMS = (30.0, 105.0)
BRIDGE = 55.0
GATE = 80.0
LEDGE = (126.0, 133.0, 0.5)  # the explosive store, high over the road
HEAVY = -11.0
FLAG_Y = -3.55


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)] + drawbridge_gap(BRIDGE) + rise(145.0, 152.0, FLAG_Y) + [(end_x, FLAG_Y)]
    left, right, top = LEDGE
    layout = [load(1, CRATE, SHELF_TOP + 0.52)]
    layout += [construction(4, GATE, ROAD_Y), construction(5, BRIDGE, ROAD_Y)]
    layout += [construction(11, x, ROAD_Y + 2.3) for x in PLATFORMS]
    layout += [construction(16, (left + right) / 2, top), construction(19, HEAVY, ROAD_Y + 1.62)]
    shelves = [rock_shelf(6.0, 10.0, SHELF_TOP), rock_shelf(left, right, top)]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves}
