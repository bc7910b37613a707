"""Level 26: a wall, a lift gate, a platform and a low two-spot gate.

The ram on the first shelf knocks down the wall; behind it the large crate
waits for the lift gate, past the ambush a small crate for the two-spot
gate, and a barrel just before the platform. The two-spot gate's beam hangs low: one load lifts it just clear
of the level's low jeep but not of the taller attacker, which runs into it;
a second load would let it by.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = -1.0
# The two-spot gate's beam lies this far lower than on a truck level.
LOW_GATE = 0.8


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (100.0, ROAD_Y)] + rise(100.0, 106.0, -3.49) + [(end_x, -3.49)]
    shelves = [rock_shelf(8.2, 11.8, SHELF_TOP), rock_shelf(23.4, 26.6, SHELF_TOP),
               rock_shelf(36.2, 39.8, SHELF_TOP), rock_shelf(52.6, 55.4, SHELF_TOP),
               rock_shelf(73.4, 76.0, SHELF_TOP)]
    layout = [
        load(3, 10.0, SHELF_TOP + 0.3),
        load(0, 38.0, SHELF_TOP + 1.0), load(1, 54.0, SHELF_TOP + 0.5), load(2, 74.8, SHELF_TOP + 0.5),
        construction(1, 23.0, 5.2),
        construction(3, 44.0, ROAD_Y + 1.0),
        construction(4, 64.0, ROAD_Y - LOW_GATE),
        construction(11, 78.0, ROAD_Y + 2.3), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(14, 56.0, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
