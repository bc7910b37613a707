"""Level 70: two spiked pit lifts whose pans hold the explosives, two piles.

Each pit lift's pan holds a crate of explosives, which does not work the
lift: the explosives are for the piles of barrels further on, and the pan
needs a small crate instead, from the pairs on the rock ledges (one crate of
each pair spare). A pan's load must stay: taken out, the deck drops
onto the spikes. The coal lies on the rails, each lump where the last is
burnt down to a little, with hardly a lump to spare.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf

FLAG_Y = -2.05
PITS = (40.0, 110.0)
PILES = (70.0, 150.0)
LEDGES = (25.0, 125.0)
PAN_FLOOR = ROAD_Y + 5.0
LEDGE_TOP = -0.6


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + [p for x in PITS for p in lift_pit(x)] + rise(175.0, 200.0, FLAG_Y)
               + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (15.0, 63.2, 113.2, 163.2)]
    layout += [load(4, x, PAN_FLOOR + 0.5) for x in PITS]
    layout += [load(1, x + dx, LEDGE_TOP + 0.5) for x in LEDGES for dx in (-0.8, 0.8)]
    layout += [construction(15, x, ROAD_Y) for x in PITS]
    layout += [construction(7, x, ROAD_Y) for x in PILES]
    ledges = [rock_shelf(x - 1.5, x + 1.5, LEDGE_TOP) for x in LEDGES]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
