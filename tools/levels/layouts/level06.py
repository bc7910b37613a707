"""Level 6: barrels kept inside a gate of explosive pillars, a ram and a wall.

The gate stands disarmed on a rock ledge over the road, the two barrels
between its pillars: the helicopter drops in between them to hook each one out.
Stacked in the narrow shaft ahead they fill it; the ram waits just past the
shaft, and the wall stands far beyond, near the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rock_shelf, shallow_pit

LEDGE_TOP = -0.4
GATE_X = 22.0
# The shaft starts a few steps past the ledge, so each barrel is a short hop.
SHAFT_X = 28.5
RAM_X = 40.0
WALL_X = 100.0


def build(end_x):
    shaft, shaft_area = shallow_pit(SHAFT_X, 1.0, 2.0, clearance=0.1)
    surface = ([(LEFT_EDGE, ROAD_Y)] + shaft + dip(RAM_X, 3.0, 0.3, 1.5) + [(102.0, ROAD_Y)]
               + [(103.0, -3.65), (end_x, -3.65)])
    layout = [load(2, GATE_X - 0.5, LEDGE_TOP + 0.55), load(2, GATE_X + 0.5, LEDGE_TOP + 0.55),
              load(3, RAM_X, -3.8),
              construction(1, WALL_X, 5.2),
              construction(2, GATE_X, LEDGE_TOP), {"op": "disarm"},
              GOAL]
    return {"surface": surface, "loseAreas": [shaft_area], "layout": layout,
            "shelves": [rock_shelf(GATE_X - 2.6, GATE_X + 2.6, LEDGE_TOP)]}
