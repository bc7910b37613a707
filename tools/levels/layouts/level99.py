"""Level 99: eight locks on the line and seven loads for them, and a train short of coal.

Two barrels wait on a ledge before the first gate and the first platform,
the two crates on the next ledge before the second gate and the spiked pit's
pan, where a load must stay; two barrels on a ledge further on are for the
third gate and the second platform, one by the fourth gate for that one.
The last gate has nothing of its own: a barrel follows the train from a
gate it has passed. The train can be slowed again (a third press of the
speed-up button), which is what the gate-to-gate barrel needs.
Two lumps lie on the rails at the start; the other two wait on ledges over
the line and burn for nothing if the train takes them while the gauge is
over half: each is dropped on the rails where the gauge will be down.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, pit, rise, rock_shelf

FLAG_Y = -2.02
GATE_Y = ROAD_Y + 0.45   # the beam's top just above the rails
DECK_Y = ROAD_Y + 3.4    # the deck clear of the locomotive's roof
LEDGE_TOP = -0.6         # the ledges' rock over the locomotive's roof
GATES = (32.0, 62.0, 114.0, 140.0, 188.0)
PLATFORMS = (44.0, 126.0)
PIT = 74.0
PIT_WIDTH = 3.2
PIT_DEPTH = 2.6
LEDGES = ((21.0, 26.0), (51.0, 56.5), (86.0, 91.0), (100.0, 105.0), (145.5, 151.5))
COAL_ON_LEDGES = (89.5, 150.0)


def build(end_x):
    surface = ([(LEFT_EDGE, ROAD_Y)] + pit(PIT - PIT_WIDTH / 2, PIT_WIDTH, PIT_DEPTH)[0]
               + [(193.0, ROAD_Y)] + rise(193.0, 208.0, FLAG_Y) + [(end_x, FLAG_Y)])
    on_ledge = LEDGE_TOP + 0.5
    layout = [load(5, x, -3.35) for x in (10.0, 11.2)]
    layout += [load(5, x, LEDGE_TOP + 0.48) for x in COAL_ON_LEDGES]
    layout += [load(2, x, on_ledge) for x in (22.5, 24.5, 101.5, 103.5, 147.0)]
    layout += [load(1, x, on_ledge) for x in (52.5, 54.5)]
    layout += [construction(3, x, GATE_Y) for x in GATES]
    layout += [construction(11, x, DECK_Y) for x in PLATFORMS]
    layout += [construction(15, PIT, ROAD_Y)]
    ledges = [rock_shelf(a, b, LEDGE_TOP) for a, b in LEDGES]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
