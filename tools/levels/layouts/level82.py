"""Level 82: a train, four counterweight gates, two barrel piles and a coal tower.

Each gate's barrel waits on a ledge beside its basket; set in the basket it
holds the gate ahead open while the train goes through. The train runs only
as far as its coal takes it: the lump on the rails at the start brings it
to just short of the barrel pile across the line, whose explosives crate
waits on the rock shelf with a lump for afterwards; the next stop is under
the coal tower, whose lump must be tipped onto the tender by hand. The
second pile stands on a rock ledge high over the line, out of harm's way,
and the spare lump on the shelf is for a player who drops one.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

GATE_Y = ROAD_Y + 6.2  # the gate's barrier, 6.2 below its basket, stands on the line
BASKETS = (20.0, 35.0, 80.0, 103.0)
LEDGE_RIGHT = 4.9  # of its basket
LEDGE_ABOVE = 0.56  # the post stands on the basket's shelf
BARREL_ABOVE_LEDGE = 1.63
PILE = 76.0
HIGH_LEDGE = (132.0, 138.0, 0.8)  # the second pile, out of the train's way
SHELF = (54.0, 62.0, ROAD_Y + 3.2)  # over the locomotive's roof
EXPLOSIVES = 55.5
SHELF_COAL = (58.5, 60.8)
RAIL_COAL = (8.0, 150.0)
TOWER = 112.0
FLAG_Y = -3.29


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (160.0, ROAD_Y)] + rise(160.0, 176.0, FLAG_Y, 6) + [(end_x, FLAG_Y)]
    left, right, top = SHELF
    layout = [load(2, x + LEDGE_RIGHT, GATE_Y + LEDGE_ABOVE + BARREL_ABOVE_LEDGE) for x in BASKETS]
    layout += [load(4, EXPLOSIVES, top + 0.5)]
    layout += [load(5, x, top + 0.45) for x in SHELF_COAL] + [load(5, x, ROAD_Y + 0.6) for x in RAIL_COAL]
    layout += [construction(6, x, GATE_Y) for x in BASKETS]
    layout += [construction(7, PILE, ROAD_Y), construction(7, (HIGH_LEDGE[0] + HIGH_LEDGE[1]) / 2, HIGH_LEDGE[2])]
    layout += [construction(10, x + LEDGE_RIGHT, GATE_Y + LEDGE_ABOVE) for x in BASKETS]
    layout += [construction(20, TOWER, ROAD_Y + 0.6)]
    shelves = [rock_shelf(left, right, top), rock_shelf(*HIGH_LEDGE)]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves}
