"""Level 83: eleven crates and four holes in the quarry road, nothing else.

Each hole takes its own set: the first two large crates side by side, the
second four small ones in a row, the third one large crate beside a column
of two small ones and the last, a narrow shaft, two small ones stacked. The
large crates stand on the road and hold the truck back until they are
lifted: the two at the start while the row goes in beyond them, the third
while the column beside it is filled; the shaft is filled as the truck
comes up to it. The small crates wait in stacks of two on rock shelves over
the road, each stack beside the hole it fits.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, crate_pits, load, rise, rock_shelf

LARGE = (16.0, 18.5, 50.6)
# (left edge, width, depth) of each hole
HOLES = ((20.0, 4.6, 2.0), (30.0, 4.7, 1.0), (54.0, 3.6, 2.0), (90.0, 1.6, 2.0))
SHELF_TOP = -0.9  # over the dumper's roof
STACKS = (26.3, 27.7, 59.6, 88.0)  # two small crates each
STACK_STEP = 1.3
SHELF_REACH = 1.2  # past the crates at either end


def build(end_x):
    holes, areas = crate_pits(HOLES)
    surface = [(LEFT_EDGE, ROAD_Y)] + holes
    surface += rise(110.0, 150.0, -1.66, 8) + [(end_x, -1.66)]
    shelves = [rock_shelf(STACKS[0] - SHELF_REACH, STACKS[1] + SHELF_REACH, SHELF_TOP)]
    shelves += [rock_shelf(x - SHELF_REACH, x + SHELF_REACH, SHELF_TOP) for x in STACKS[2:]]
    layout = [load(0, x, ROAD_Y + 1.0) for x in LARGE]
    layout += [load(1, x, SHELF_TOP + 0.5 + STACK_STEP * k) for x in STACKS for k in range(2)]
    return {"surface": surface, "loseAreas": areas, "layout": layout + [GOAL], "shelves": shelves}
