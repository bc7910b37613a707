"""Level 25: two walls, and one crate for two platforms.

A ram on the first shelf knocks down the first wall; the second ram waits
between the walls. The large crate starts on the first platform, so the
barrier there is up: take it off behind the jeep and the barrier stops the
attacker, then carry it on to the second platform, with the jeep held back
to walking pace while the heavy crate catches up.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = -1.0
RAM_ON_SHELF = SHELF_TOP + 0.3
DECK_Y = ROAD_Y + 2.3


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (100.0, ROAD_Y)] + rise(100.0, 106.0, -3.49) + [(end_x, -3.49)]
    shelves = [rock_shelf(8.2, 11.8, SHELF_TOP), rock_shelf(26.4, 33.6, SHELF_TOP)]
    layout = [
        load(3, 10.0, RAM_ON_SHELF), load(3, 31.8, RAM_ON_SHELF),
        load(0, 60.0, DECK_Y + 1.0),
        construction(1, 24.0, 5.2), construction(1, 40.0, 5.2),
    ]
    for x in (60.0, 75.0):
        layout += [construction(11, x, DECK_Y), {"op": "jeepFlag"}, {"op": "tint", "form": "all"}]
    layout += [construction(14, 53.0, 1.5), {"op": "jeepTrigger", "speedArea": [16, 0]}, GOAL]
    return {"surface": surface, "layout": layout, "shelves": shelves}
