"""Level 42: two counterweight gates, two platforms, two ambushes.

Each gate stays open only while a load sits in its basket; each platform's
barrier lifts only while a load lies on its deck, and stops the attacker
behind the jeep once that load comes off again. The loads wait close to
where they are wanted: beside the baskets, on the hanging shelf and on a
rock shelf. The two barrel stacks stand up on rock outcrops over the road,
out of the jeep's way; fly round them.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = -1.0
BASKET_Y = 1.6
# The counterweight gate's own shelf, from the basket's ring.
GATE_SHELF = (3.4, 8.0, 0.06)


def counterweight(x):
    return [construction(6, x, BASKET_Y), {"op": "tint", "form": "secondAndThird"}]


def platform(x):
    return [construction(11, x, ROAD_Y + 2.3), {"op": "jeepFlag"}, {"op": "tint", "form": "all"}]


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (150.0, ROAD_Y)] + rise(150.0, 156.0, -3.515) + [(end_x, -3.515)]
    outcrops = [rock_shelf(126.0, 130.0, 0.0), rock_shelf(140.0, 144.0, 0.0)]
    shelves = [rock_shelf(96.6, 99.4, SHELF_TOP)] + outcrops
    on_gate_shelf = BASKET_Y + GATE_SHELF[2] + 0.5
    layout = [
        load(2, 17.5, on_gate_shelf), load(2, 46.0, 1.0),
        load(1, 71.5, on_gate_shelf), load(1, 98.0, SHELF_TOP + 0.5),
        *counterweight(12.0), *counterweight(66.0),
        *platform(58.0), *platform(118.0),
        construction(14, 50.0, 1.5), {"op": "jeepTrigger", "speedArea": [14, 0]},
        construction(14, 112.0, 1.5), {"op": "jeepTrigger", "speedArea": [16, -2]},
        construction(16, 128.0, 0.0), construction(16, 142.0, 0.0),
        construction(18, 46.0, 0.5), {"op": "tint", "form": "own"},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
