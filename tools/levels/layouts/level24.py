"""Level 24: four loads for five places on the jeep's way.

A pit lift, a lift gate and three suspended platforms wait for loads, and the
two rock shelves over the road hold only four. The barrel that lifts the second
platform's barrier has to come off again once the jeep is through, so that
the barrier stops the attacker, and then it serves the last platform.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf

SHELF_TOP = -1.0
PIT_X = 22.0


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)] + lift_pit(PIT_X) + rise(95.0, 98.0, -3.49) + [(end_x, -3.49)]
    shelves = [rock_shelf(8.8, 13.2, SHELF_TOP), rock_shelf(64.3, 68.7, SHELF_TOP)]
    on_shelf = SHELF_TOP + 0.5
    layout = [
        load(1, 10.0, on_shelf), load(1, 12.0, on_shelf),
        load(2, 65.5, on_shelf), load(2, 67.5, on_shelf),
        construction(0, PIT_X, ROAD_Y + 5.0), {"op": "tint", "form": "second"},
        construction(3, 59.0, ROAD_Y + 1.0),
    ]
    for x in (40.0, 75.0, 92.0):
        layout += [construction(11, x, ROAD_Y + 2.3), {"op": "jeepFlag"}, {"op": "tint", "form": "all"}]
    layout += [construction(14, 34.0, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]}, GOAL]
    return {"surface": surface, "layout": layout, "shelves": shelves}
