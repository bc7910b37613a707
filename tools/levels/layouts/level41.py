"""Level 41: two walls, two ambushes, and a crate for a roadblock.

Nothing on this road stops an attacker, so the large crate does: hold it
over the road past the first ambush and set it down behind the jeep, where
no pursuer can shove it. The second attacker starts slowly and only speeds
up well after its ambush: outrun it to the flag at full speed.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = -1.0


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (150.0, ROAD_Y)] + rise(150.0, 156.0, -3.515) + [(end_x, -3.515)]
    shelves = [rock_shelf(8.2, 11.8, SHELF_TOP), rock_shelf(26.4, 29.6, SHELF_TOP),
               rock_shelf(33.4, 36.6, SHELF_TOP), rock_shelf(56.6, 59.4, SHELF_TOP)]
    layout = [
        load(3, 10.0, SHELF_TOP + 0.3), load(3, 35.0, SHELF_TOP + 0.3),
        load(0, 58.0, SHELF_TOP + 1.0),
        construction(1, 24.0, 5.2), construction(1, 44.0, 5.2),
        construction(14, 60.0, 1.5), {"op": "jeepTrigger", "speedArea": [10, 0]},
        construction(14, 100.0, 1.5), {"op": "jeepTrigger", "speedArea": [22, -2]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
