"""Level 44: three ambushes and three plank bridges, and only the gear.

There is nothing to carry. Each attacker drops in behind the jeep and soon
runs faster than it; the pursuers will not take the planks of a jeep trap
bridge, so the jeep has to reach the next bridge first. The first bridge
lies so far past its ambush that only a jeep at full speed gets there; the
others are nearer, over the hills.
"""
from shapes import LEFT_EDGE, PLANK_GAP, ROAD_Y, GOAL, construction, pit, rise

HILL = 1.2
BRIDGES = (114.0, 168.0, 222.0)
HILLS = ((128.0, 152.0), (180.0, 204.0))
# Trigger x and speed-area offset, in the order the ambushes are registered.
AMBUSHES = ((120.0, 14), (30.0, 4), (176.0, 4))


def hill(x0, x1):
    """A gentle crest between x0 and x1, back down to the road."""
    middle = (x0 + x1) / 2
    return rise(x0, middle, ROAD_Y + HILL) + rise(middle, x1, ROAD_Y, y0=ROAD_Y + HILL)


def build(end_x):
    gaps = [pit(x - PLANK_GAP / 2, PLANK_GAP, 2.0) for x in BRIDGES]
    surface = ([(LEFT_EDGE, ROAD_Y)] + gaps[0][0] + hill(*HILLS[0]) + gaps[1][0] + hill(*HILLS[1])
               + gaps[2][0] + rise(226.4, 229.0, -3.515, 3) + [(end_x, -3.515)])
    layout = [construction(17, x, ROAD_Y) for x in BRIDGES]
    for x, s in AMBUSHES:
        layout += [construction(14, x, 1.5), {"op": "jeepTrigger", "speedArea": [s, 0]}]
    return {"surface": surface, "layout": layout + [GOAL], "loseAreas": [area for _, area in gaps]}
