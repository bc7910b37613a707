"""Level 8: one small crate for a two-spot gate and a drawbridge.

The truck waits at the gate's low beam. One crate is all there is: set on the
beam it lifts the gate for the truck, and once the truck is through it can be
taken off again and dropped between the drawbridge's leaves before the truck
gets there.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, drawbridge_gap, load, rise, rock_shelf

GATE_X = 45.0
BRIDGE_X = 80.0


def build(end_x):
    gap = drawbridge_gap(BRIDGE_X)
    surface = ([(LEFT_EDGE, ROAD_Y)] + gap + [(100.0, ROAD_Y)]
               + rise(100.0, 104.0, -3.63, 4) + [(end_x, -3.63)])
    layout = [load(1, 12.0, -0.4), construction(4, GATE_X, ROAD_Y), construction(5, BRIDGE_X, ROAD_Y), GOAL]
    return {"surface": surface, "layout": layout, "shelves": [rock_shelf(10.8, 13.2, -0.9)]}
