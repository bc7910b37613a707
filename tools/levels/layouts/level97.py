"""Level 97: a train, two walls, four lumps of coal and eleven loads.

The train runs until its coal is gone, so a lump too few is how it is held
back: the lump on the rails at the start takes it to just short of the first
wall, where the first ram waits on a shelf. The lump on the shelf beyond that
wall is for once the first gap is filled: it takes the train on at a crawl
while the other two gaps are filled, to a stop short of the second wall,
and the lump on the shelf before that wall is for after it has come down.
Between the walls the gaps take the crates: the two large ones from the
shelf before the first gap side by side, the third alone, and two small ones
stacked in a shaft (the other small ones are spares, on the first shelf).
The last lump lies on the climb to the flag, where the train takes it up on
its way.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, crate_pits, load, rise, rock_shelf

TOP = -1.66  # the flag's height, reached by a climb after the second wall
CLIMB = (120.0, 174.0)
SHELF_TOP = ROAD_Y + 3.2  # over the locomotive's roof
RAM_ON_SHELF = 0.33
WALLS = (76.0, 128.0)
WALL_ABOVE_ROAD = 9.0
HOLES = ((96.0, 4.6, 2.0), (110.0, 2.3, 2.0), (113.5, 1.6, 2.0))
# by the first ram, before the first gap, between the first two, before the second wall
SHELVES = ((52.0, 64.5), (84.4, 92.5), (101.0, 104.0), (115.4, 121.3))
RAMS = (62.25, 119.7)
LARGE = (87.3, 90.0, 102.5)
SHELF_COAL = (85.2, 117.4)
SMALL = ((116.2, 0), (116.2, 1), (53.0, 0), (53.0, 1), (54.4, 0))  # x, and how high in its stack
RAIL_COAL = ((8.0, ROAD_Y + 0.6), (150.0, -1.8))


def build(end_x):
    holes, areas = crate_pits(HOLES)
    surface = [(LEFT_EDGE, ROAD_Y)] + holes
    surface += rise(CLIMB[0], CLIMB[1], TOP, 12) + [(end_x, TOP)]
    layout = [load(3, x, SHELF_TOP + RAM_ON_SHELF) for x in RAMS]
    layout += [load(5, x, y) for x, y in RAIL_COAL]
    layout += [load(5, x, SHELF_TOP + 0.5) for x in SHELF_COAL]
    layout += [load(0, x, SHELF_TOP + 1.0) for x in LARGE]
    layout += [load(1, x, SHELF_TOP + 0.5 + 1.3 * k) for x, k in SMALL]
    layout += [construction(1, WALLS[0], ROAD_Y + WALL_ABOVE_ROAD), construction(1, WALLS[1], -3.0 + WALL_ABOVE_ROAD)]
    shelves = [rock_shelf(a, b, SHELF_TOP) for a, b in SHELVES]
    return {"surface": surface, "loseAreas": areas, "layout": layout + [GOAL], "shelves": shelves}
