"""Level 13: the first explosives crate, for a barrel pile on the road.

Two small crates wait side by side in a dip just past a pit two crates
wide, which they fill. The explosives crate lies on a rock shelf above the
road, past the pit: set down on the barrel pile further on, it blows the pile
and its danger sign away.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, hole, load, rise, rock_shelf

PIT_X = 40.0
PIT_WIDTH = 2.9            # one crate short, the gap is too wide for the truck
CRATES_X = 52.0
SHELF_X = 66.0
PILE_X = 100.0


def build(end_x):
    gap, gap_area = hole(PIT_X - PIT_WIDTH / 2, PIT_WIDTH, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + gap + dip(CRATES_X, 2.1, 1.0, 2.5)
               + rise(130.0, 140.0, -3.5) + [(end_x, -3.5)])
    shelves = [rock_shelf(SHELF_X - 1.5, SHELF_X + 1.5, -0.9)]
    layout = [
        load(1, CRATES_X - 0.5, -4.3), load(1, CRATES_X + 0.5, -4.3),
        load(4, SHELF_X, -0.4),
        construction(7, PILE_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout, "shelves": shelves}
