"""Level 10: a pit lift held up by the crates already in its pan.

Two small crates stand stacked in the weigh pan, so the deck is up from the
start. The narrow shaft past the lift wants two small crates, the pan's are
the nearest, but the lift needs one of them to stay: the second comes from the
rock shelf near the start. The barrel on the ledge further on fills the notch.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf, shallow_pit

LIFT_X = 40.0
PAN_Y = ROAD_Y + 5.0


def build(end_x):
    lift = lift_pit(LIFT_X)
    shaft, shaft_area = shallow_pit(60.0, 1.2, 2.0, clearance=0.1)
    notch, notch_area = shallow_pit(78.0, 1.0, 1.0, clearance=0.1)
    surface = ([(LEFT_EDGE, ROAD_Y)] + lift + shaft + notch + [(108.0, ROAD_Y)]
               + rise(108.0, 113.0, -3.55, 4) + [(end_x, -3.55)])
    layout = [load(1, LIFT_X, PAN_Y + 0.55), load(1, LIFT_X, PAN_Y + 1.6), load(1, 20.0, -0.2),
              load(2, 70.0, -0.2), construction(0, LIFT_X, PAN_Y), GOAL]
    return {"surface": surface, "loseAreas": [shaft_area, notch_area], "layout": layout,
            "shelves": [rock_shelf(18.8, 21.2, -0.7), rock_shelf(68.8, 71.2, -0.7)]}
