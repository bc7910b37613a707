"""Level 62: a ram for each wall, and between them the spiked pit lift and a pit.

The first ram breaks the first wall and is laid on the ledge beyond it; a
small crate from the shelf goes into the lift's weigh pan (the large crate
is too wide for it) and brings the deck up over the spikes; the large crate
lies in a dip in front of the pit it fills. The second ram waits on a ledge
before the second wall, the last thing between the truck and the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

WALLS = (32.0, 104.0)
LIFT_X = 50.0
PIT_DEPTH = 2.6
SHELF_X = 42.0
CRATE_X, PIT_X = 59.0, 67.0
FLAG_Y = -2.19


def build(end_x):
    lift_pit, _ = pit(LIFT_X - 1.6, 3.2, PIT_DEPTH)
    crate_pit, crate_area = pit(PIT_X - 1.2, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(16.0, 3.2, 0.5, 1.5) + lift_pit + dip(CRATE_X, 2.1, 1.0, 3.0)
               + crate_pit + rise(118.0, 133.0, FLAG_Y, 8) + [(end_x, FLAG_Y)])
    shelves = [rock_shelf(WALLS[0] + 2.5, WALLS[0] + 6.0, -1.0), rock_shelf(SHELF_X - 1.5, SHELF_X + 1.5, -0.8),
               rock_shelf(WALLS[1] - 15.5, WALLS[1] - 12.0, -1.0)]
    layout = [
        load(3, 16.0, -4.05), load(3, WALLS[1] - 13.75, -0.6),
        load(1, SHELF_X - 0.6, -0.3), load(1, SHELF_X + 0.6, -0.3),
        load(0, CRATE_X, ROAD_Y),
        construction(1, WALLS[0], 5.8), construction(1, WALLS[1], 5.8),
        construction(15, LIFT_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [crate_area], "layout": layout, "shelves": shelves}
