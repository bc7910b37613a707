"""Level 37: a large crate and two plank bridges.

The bridges carry the truck over their gaps by themselves; the large crate
has come to rest on the first one's planks, in the truck's way, and is
wanted at the pit on the far dune.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, bridge_gap, construction, load, pit, rise

BRIDGES = (30.0, 112.0)
PIT_LEFT, PIT_Y = 72.8, -3.0
FLAG_Y = -2.22


def build(end_x):
    crate_pit, pit_area = pit(PIT_LEFT, 2.4, 2.0, PIT_Y)
    surface = ([(LEFT_EDGE, ROAD_Y)] + bridge_gap(BRIDGES[0], 2.3, 2.4) + rise(44.0, 60.0, PIT_Y)
               + crate_pit + [(84.0, PIT_Y)] + rise(84.0, 100.0, ROAD_Y, 6, PIT_Y)
               + bridge_gap(BRIDGES[1], 2.3, 2.4) + rise(124.0, 144.0, FLAG_Y) + [(end_x, FLAG_Y)])
    layout = [load(0, BRIDGES[0], ROAD_Y + 1.0)]
    layout += [construction(17, x, ROAD_Y) for x in BRIDGES]
    return {"surface": surface, "loseAreas": [pit_area], "layout": layout + [GOAL]}
