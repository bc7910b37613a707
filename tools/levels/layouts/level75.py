"""Level 75: the truck brings its own explosives, for a barrel pile in a rock niche.

The explosives crate rides on the truck's bed from the start: left there it
arrives with the truck at the pile, which is no help. Lift it off and carry
it ahead over the two plank bridges (they need nothing). The pile stands
half under a rock overhang that stops the helicopter short of it: the crate
has to be set down on the pile's outer edge.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, load, rock_shelf

RAVINES = (30.0, 62.0)
RAVINE_HALF = 2.3
PILE_X = 100.0
FLAG_Y = -3.65
# The truck starts with its bed's top here; the crate rides on it.
BED = (-8.3, -2.05)


def build(end_x):
    ravines = [point for x in RAVINES for point in bridge_gap(x, RAVINE_HALF, 2.5)]
    surface = [(LEFT_EDGE, ROAD_Y)] + ravines + [(140.0, ROAD_Y), (145.0, FLAG_Y), (end_x, FLAG_Y)]
    # Its underside clears the truck's roof but not a crate set on the pile.
    shelves = [rock_shelf(PILE_X + 0.2, PILE_X + 4.0, ROAD_Y + 3.0, 0.8)]
    layout = [
        load(4, BED[0], BED[1] + 0.5),
        construction(17, RAVINES[0], ROAD_Y), construction(17, RAVINES[1], ROAD_Y),
        construction(7, PILE_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves}
