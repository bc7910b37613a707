"""Level 33: two walls, three rams, and the explosive pair that nobody needs to blow.

The first ram knocks down the first wall and then bridges the gap behind it;
the large crate fills the pit, the second ram from the road breaks the
second wall, and the small crate from behind it fills the last hole. The
third ram, a spare, lies on a rock shelf over the road beside the explosive
pair, whose stacks stand there harmless, out of the truck's way; the second
ram is laid to rest on the same shelf once its wall is down.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, plank_gap, rise, rock_shelf, shallow_pit

WALL_ABOVE_ROAD = 9.3
RAMS = (10.0, 60.0)
WALLS = (30.0, 74.0)
GAP_X = 40.0
CRATE_X, PIT_LEFT = 46.0, 51.8
SMALL_X, HOLE_LEFT = 100.0, 107.35
SHELF = (78.0, 93.0, -0.2)
PAIR_X = 86.0
SPARE_X = 80.5


def build(end_x):
    gap, gap_area = plank_gap(GAP_X, 2.2, 2.0)
    crate_pit, pit_area = pit(PIT_LEFT, 2.4, 2.0)
    hole_points, hole_area = shallow_pit(HOLE_LEFT, 1.3, 1.0)
    pieces = [dip(x, 3.0, 0.3, 1.5) for x in RAMS] + [gap, crate_pit, hole_points]
    pieces += [dip(CRATE_X, 2.1, 1.0, 2.6), dip(SMALL_X, 1.2, 1.0, 3.5)]
    surface = ([(LEFT_EDGE, ROAD_Y)] + [p for piece in sorted(pieces) for p in piece]
               + rise(118.0, 130.0, -3.0) + [(136.0, -3.0)] + rise(136.0, 148.0, -3.45, 6, -3.0) + [(end_x, -3.45)])
    layout = [load(3, x, -3.7) for x in RAMS] + [load(3, SPARE_X, SHELF[2] + 0.3)]
    layout += [load(0, CRATE_X, -3.8), load(1, SMALL_X, -4.3)]
    layout += [construction(1, x, ROAD_Y + WALL_ABOVE_ROAD) for x in WALLS]
    layout += [construction(16, PAIR_X, SHELF[2])]
    return {"surface": surface, "loseAreas": [gap_area, pit_area, hole_area],
            "shelves": [rock_shelf(*SHELF)], "layout": layout + [GOAL]}
