"""Level 39: five small crates and three spiked pit lifts on the climb to a high flag.

Two crates stand in a column between the first two lifts, one for each; three more
stand in a column past them. Of those, two go one on the other into the
narrow shaft, and the last is carried up onto the plateau to the third
lift. Each crate stays in its pan until the truck is over, for the spikes
are up for good once a deck has moved.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, lift_pit, load, rise, shallow_pit

FIRST_COLUMN, SECOND_COLUMN = 42.0, 82.0
LIFTS = (26.0, 58.0)
SHAFT_LEFT = 95.35
PLATEAU_Y, PLATEAU_LIFT = -1.41, 150.0


def build(end_x):
    shaft_points, shaft_area = shallow_pit(SHAFT_LEFT, 1.3, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + lift_pit(LIFTS[0]) + dip(FIRST_COLUMN, 1.2, 1.0, 3.5)
               + rise(47.0, 50.0, -3.5, 3) + rise(50.0, 53.0, ROAD_Y, 3, -3.5) + lift_pit(LIFTS[1])
               + rise(64.0, 70.0, -3.4, 4) + rise(72.0, 76.0, ROAD_Y, 4, -3.4) + dip(SECOND_COLUMN, 1.2, 1.0, 3.5)
               + shaft_points + [(104.0, ROAD_Y)] + rise(104.0, 136.0, PLATEAU_Y, 10)
               + lift_pit(PLATEAU_LIFT, PLATEAU_Y) + [(end_x, PLATEAU_Y)])
    layout = [load(1, FIRST_COLUMN, y) for y in (-4.3, -3.3)]
    layout += [load(1, SECOND_COLUMN, y) for y in (-4.3, -3.3, -2.3)]
    layout += [construction(15, x, ROAD_Y) for x in LIFTS] + [construction(15, PLATEAU_LIFT, PLATEAU_Y)]
    return {"surface": surface, "loseAreas": [shaft_area], "layout": layout + [GOAL]}
