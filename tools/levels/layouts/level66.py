"""Level 66: three lumps in a row, two lift gates, two spiked pit lifts.

Three lumps lie on the rails together; left there the train takes them all
at once and the last burns for nothing: it is worth setting on the rails
far ahead. The fourth waits on a hanging shelf over the last stretch, for
when the gauge is down again. The barrels wait on the other hanging shelf
and a rock ledge, for the first gate's beam and the first pit's pan; the
small crates on a ledge before the second gate, two of them spare. A pan's
load must stay: taken out, the deck drops onto the spikes.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, lift_pit, load, rise, rock_shelf

FLAG_Y = -1.87
SHELF_Y = ROAD_Y + 4.4   # hanging shelves high over the locomotive
GATE_Y = ROAD_Y + 0.45   # the beam's top just above the rails
GATES = (60.0, 125.0)
PITS = (75.0, 145.0)
LEDGE_TOP = -0.6


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + [p for x in PITS for p in lift_pit(x)] + rise(150.0, 188.0, FLAG_Y)
               + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (17.5, 19.1, 20.7)] + [load(5, 160.0, SHELF_Y + 0.48)]
    layout += [load(2, 50.0, SHELF_Y + 0.5), load(2, 56.0, LEDGE_TOP + 0.5)]
    layout += [load(1, x, LEDGE_TOP + 0.5) for x in (103.5, 105.5, 107.5, 109.5)]
    layout += [construction(18, 160.0, SHELF_Y), construction(18, 50.0, SHELF_Y)]
    layout += [construction(3, x, GATE_Y) for x in GATES]
    layout += [construction(15, x, ROAD_Y) for x in PITS]
    ledges = [rock_shelf(54.5, 57.5, LEDGE_TOP), rock_shelf(102.5, 110.5, LEDGE_TOP)]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
