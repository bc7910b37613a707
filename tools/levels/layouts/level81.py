"""Level 81: three lift gates and three spiked pit lifts in turn.

Each pair of a gate and a pit lift has its loads on a rock ledge between
them: two small crates and a spare for the first two pairs, barrels for the
last. A dropped load is lost for good if it falls into a pit, and a pan's
load must stay: taken out, the deck drops onto the spikes. The coal lies on
the rails, each lump where the last is burnt down to a little; the line
climbs to the flag at the end.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf

FLAG_Y = -1.82
GATE_Y = ROAD_Y + 0.45   # the beam's top just above the rails
GATES = (30.0, 75.0, 120.0)
PITS = (50.0, 95.0, 140.0)
LEDGE_TOP = -0.6
LEDGES = (36.0, 81.0, 126.0)   # left ends; three loads 2.5 apart on each
LOADS = ((1, 1, 1), (1, 1, 1), (2, 2, 2))


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + [p for x in PITS for p in lift_pit(x)] + rise(150.0, 175.0, FLAG_Y)
               + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (15.0, 65.2, 115.2, 165.2)]
    for left, kinds in zip(LEDGES, LOADS):
        layout += [load(kind, left + 1.0 + 2.5 * k, LEDGE_TOP + 0.5) for k, kind in enumerate(kinds)]
    layout += [construction(3, x, GATE_Y) for x in GATES]
    layout += [construction(15, x, ROAD_Y) for x in PITS]
    ledges = [rock_shelf(left, left + 7.0, LEDGE_TOP) for left in LEDGES]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
