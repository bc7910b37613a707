"""Level 91: one ram for one wall, on a road over two plank bridges.

The planks need nothing; under the second lies a store of explosive barrels
deep in its gap, out of the truck's reach. The ram waits at the start; the
wall stands at the top of the climb toward the flag, far enough that the
truck at a middle pace reaches it only as it comes down.
"""
from shapes import LEFT_EDGE, PLANK_GAP, ROAD_Y, GOAL, construction, gap, load, rise, rock_shelf

START_SHELF = (6.0, 10.5, -1.0)
RAM_ON_SHELF = 0.33
BRIDGES = (40.0, 70.0)
STORE_DEPTH = 3.6  # the barrel stacks and their danger area stay under the planks
WALL = 104.0
WALL_ABOVE_ROAD = 9.0
TOP_Y = -2.06


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + gap(BRIDGES[0], PLANK_GAP, 2.0) + gap(BRIDGES[1], PLANK_GAP, STORE_DEPTH)
               + rise(84.0, 98.0, TOP_Y) + [(end_x, TOP_Y)])
    left, right, top = START_SHELF
    layout = [load(3, (left + right) / 2, top + RAM_ON_SHELF)]
    layout += [construction(1, WALL, TOP_Y + WALL_ABOVE_ROAD)]
    layout += [construction(16, BRIDGES[1], ROAD_Y - STORE_DEPTH)]
    layout += [construction(17, x, ROAD_Y) for x in BRIDGES]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": [rock_shelf(left, right, top)]}
