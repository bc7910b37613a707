"""Level 23, given in full: a jeep, one crate and an ambush ahead of a platform.

The crate waits in a dip on the jeep's road; set on the platform's deck it
raises the barrier, which then stops the attacker that drops in behind.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)] + dip(6.4, 2.1, 1.0, 3.0) + rise(70.0, 76.0, -3.47) + [(end_x, -3.47)]
    layout = [
        load(0, 6.4, -3.8),
        construction(11, 65, -1.5), {"op": "jeepFlag"},
        construction(14, 16.4, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout}
