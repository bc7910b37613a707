"""Level 46: a barrel pile, two spiked pit lifts that become traps, three ambushes.

The explosives wait on the hanging shelf for the barrel pile; the small
crates on the rock shelf work the lifts: one in a weigh pan brings its deck
up for the jeep. Keep hold of the crate while the jeep drives over, and lift
it out behind: the deck sinks, and the attacker on the jeep's heels drives
into the pit. The third attacker has to be outrun.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf

SHELF_TOP = -1.0
HANGING_SHELF_TOP = 0.6


def build(end_x):
    lifts = (72.0, 122.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + lift_pit(lifts[0]) + lift_pit(lifts[1])
               + rise(205.0, 211.0, -3.49) + [(end_x, -3.49)])
    shelves = [rock_shelf(22.4, 27.6, SHELF_TOP)]
    layout = [
        load(1, 23.2, SHELF_TOP + 0.5), load(1, 25.0, SHELF_TOP + 0.5), load(1, 26.8, SHELF_TOP + 0.5),
        load(4, 12.0, HANGING_SHELF_TOP + 0.5),
        construction(7, 42.0, ROAD_Y),
        construction(14, 62.0, 1.5), {"op": "jeepTrigger", "speedArea": [14, 0]},
        construction(14, 112.0, 1.5), {"op": "jeepTrigger", "speedArea": [5, 0]},
        construction(14, 172.0, 1.5), {"op": "jeepTrigger", "speedArea": [3, 0]},
        construction(15, lifts[0], ROAD_Y), construction(15, lifts[1], ROAD_Y),
        construction(18, 12.0, HANGING_SHELF_TOP), {"op": "tint", "form": "own"},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
