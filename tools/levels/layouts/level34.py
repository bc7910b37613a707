"""Level 34: one small crate that holds a gate open and is wanted at the drawbridge.

The crate starts on a spot of the two-spot gate and keeps its beam up a
level, which the dip in the road under it makes enough for the truck. The
drawbridge further on needs a load let go between its leaves, and the crate
is the only one: wait until the truck is through the gate, then race it to
the drawbridge. The plank bridge between them carries the truck by itself.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, dip, load, rise

GATE_X, GATE_DIP = 30.0, 0.5
PLANKS_X = 60.0
DRAWBRIDGE_X = 92.0


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(GATE_X, 7.0, GATE_DIP, 3.0)
               + rise(40.0, 48.0, -3.3, 4) + rise(50.0, 56.0, ROAD_Y, 4, -3.3)
               + bridge_gap(PLANKS_X, 2.3, 2.0) + rise(66.0, 72.0, -3.4, 4) + rise(74.0, 82.0, ROAD_Y, 4, -3.4)
               + bridge_gap(DRAWBRIDGE_X, 2.35, 2.0) + rise(110.0, 122.0, -3.0, 6) + [(128.0, -3.0)]
               + rise(128.0, 138.0, -3.65, 6, -3.0) + [(end_x, -3.65)])
    gate_top = ROAD_Y - GATE_DIP + 1.45
    layout = [load(1, GATE_X - 1.5, round(gate_top + 0.5, 2)),
              construction(4, GATE_X, ROAD_Y - GATE_DIP),
              construction(5, DRAWBRIDGE_X, ROAD_Y),
              construction(17, PLANKS_X, ROAD_Y)]
    return {"surface": surface, "layout": layout + [GOAL]}
