"""Level 43: a bomb run, then three ambushes.

The explosives wait on a platform hung high over the road, out of the jeep's
way; the barrel pile it must blow up stands just past the first ambush, so
the run must be quick. The second pile stands on a rock outcrop. Nothing
stops the three attackers: the jeep has to outrun them to the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

DECK_Y = 3.0  # high enough that the jeep drives under the platform's barrier
OUTCROP_TOP = 0.0


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (170.0, ROAD_Y)] + rise(170.0, 176.0, -3.515) + [(end_x, -3.515)]
    shelves = [rock_shelf(149.0, 155.0, OUTCROP_TOP)]
    layout = [
        load(4, 21.5, DECK_Y + 0.5),
        construction(7, 49.0, ROAD_Y), construction(7, 152.0, OUTCROP_TOP),
        construction(11, 21.5, DECK_Y), {"op": "tint", "form": "all"},
        construction(14, 130.0, 1.5), {"op": "jeepTrigger", "speedArea": [19, 0]},
        construction(14, 38.0, 1.5), {"op": "jeepTrigger", "speedArea": [-24, 0]},
        construction(14, 100.0, 1.5), {"op": "jeepTrigger", "speedArea": [-14, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
