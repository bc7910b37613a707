"""Level 45, given in full: a jeep past three ambushes, two walls and two gates.

The road climbs to 2.3 under the first platform's deck and back down before
the second ambush drops its attacker; the rams rest on rock shelves the jeep
drives under: one just past the first wall for the ram between the walls, one
past the second wall where the second ram lies.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, rise, rock_shelf


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(7.4, 3.0, 0.3, 1.5) + [(51.0, ROAD_Y)]
               + rise(51.0, 55.5, -1.8, 4) + [(60.0, -1.8)] + rise(60.0, 64.5, ROAD_Y, 4, -1.8)
               + rise(170.0, 176.0, -3.6) + [(end_x, -3.6)])
    shelves = [rock_shelf(50.6, 53.6, -0.3), rock_shelf(142.0, 151.5, -1.2)]
    layout = [
        load(3, 7.4, -3.7), load(3, 148.5, -0.9),
        load(1, 94.77, 1.18), load(1, 96.75, 1.18),
        load(2, 94.46, 2.75), load(2, 96.95, 2.75),
        construction(11, 57.7, 0.5), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(11, 107.4, -1.6), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(11, 160, -1.4), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(1, 49.41, 5.79),
        construction(1, 140.83, 6.48),
        construction(6, 89.89, 0.59), {"op": "tint", "form": "secondAndThird"},
        construction(6, 101.65, 0.59), {"op": "disarm"}, {"op": "tint", "form": "secondAndThird"}, {"op": "mirror"},
        construction(14, 16.4, 1.5), {"op": "jeepTrigger", "speedArea": [-4, 0]},
        construction(14, 73.4, 1.4), {"op": "jeepTrigger", "speedArea": [-11, 0]},
        construction(14, 118.4, 1.45), {"op": "jeepTrigger", "speedArea": [-3.5, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
