"""Level 12: one small crate, a drawbridge, a two-spot gate and a wall.

The drawbridge opens as soon as a load comes between its leaves, so the
crate need not stay there: dip it in, lift it out, and carry it on to the
gate, where the truck waits at the beam. The ram lies on a rock shelf past
the gate, for the wall near the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, drawbridge_gap, load, rise, rock_shelf

BRIDGE_X = 32.0
GATE_X = 56.0
WALL_X = 112.0


def build(end_x):
    gap = drawbridge_gap(BRIDGE_X)
    surface = ([(LEFT_EDGE, ROAD_Y)] + gap + [(115.0, ROAD_Y)]
               + rise(115.0, 119.0, -3.63, 4) + [(end_x, -3.63)])
    layout = [load(1, 13.0, -0.4), load(3, 66.0, -0.6),
              construction(5, BRIDGE_X, ROAD_Y), construction(4, GATE_X, ROAD_Y),
              construction(1, WALL_X, 5.2), GOAL]
    return {"surface": surface, "layout": layout,
            "shelves": [rock_shelf(11.8, 14.2, -0.9), rock_shelf(64.0, 68.0, -0.9)]}
