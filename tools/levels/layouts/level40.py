"""Level 40: a large crate with two small ones stacked on it, a spiked pit lift and a plank bridge.

The stack stands in a dip across the road, and the large crate the pit
needs is at its bottom: take the small crates off first, one back to the
lift's pan, the other into the hole past the pit. The plank bridge near the
end carries the truck by itself.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, dip, lift_pit, load, pit, rise, shallow_pit

LIFT_X = 24.0
STACK_X = 40.0
PIT_LEFT = 50.8
HOLE_LEFT = 59.35
BRIDGE_X = 84.0
FLAG_Y = -2.22


def build(end_x):
    crate_pit, pit_area = pit(PIT_LEFT, 2.4, 2.0)
    hole_points, hole_area = shallow_pit(HOLE_LEFT, 1.3, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + lift_pit(LIFT_X) + dip(STACK_X, 2.1, 1.0, 2.6) + crate_pit + hole_points
               + rise(66.0, 74.0, -3.3, 4) + rise(74.0, 80.0, ROAD_Y, 4, -3.3) + bridge_gap(BRIDGE_X, 2.3, 2.4)
               + rise(100.0, 140.0, FLAG_Y, 10) + [(end_x, FLAG_Y)])
    layout = [load(0, STACK_X, -3.8), load(1, STACK_X, -2.3), load(1, STACK_X, -1.3),
              construction(15, LIFT_X, ROAD_Y), construction(17, BRIDGE_X, ROAD_Y)]
    return {"surface": surface, "loseAreas": [pit_area, hole_area], "layout": layout + [GOAL]}
