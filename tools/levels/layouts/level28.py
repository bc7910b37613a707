"""Level 28: a barrel pile, a low two-spot gate, and a race.

The explosives blow up the pile; the two-spot gate's beam hangs so low that
the jeep needs it two levels up, a small crate on each spot. Then there is
nothing to stop the pursuers: have the jeep at full speed before the first
ambush and leave the gear alone, or the slow first attacker speeds up.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = -1.0
# Low enough that one level up still catches the jeep's roof.
LOW_GATE = 1.02


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (122.0, ROAD_Y)] + rise(122.0, 128.0, -3.49) + [(end_x, -3.49)]
    shelves = [rock_shelf(8.2, 15.6, SHELF_TOP)]
    on_shelf = SHELF_TOP + 0.5
    layout = [
        load(4, 9.2, on_shelf), load(1, 12.0, on_shelf), load(1, 14.4, on_shelf),
        construction(7, 30.0, ROAD_Y),
        construction(4, 44.0, ROAD_Y - LOW_GATE),
        construction(14, 76.0, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]},
        construction(14, 60.0, 1.5), {"op": "jeepTrigger", "speedArea": [-16, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
