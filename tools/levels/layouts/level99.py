"""Level 99: a train through five lift gates, two platforms and a spiked pit lift.

Every gate and platform wants a load while the train goes by, and there are
seven loads for eight jobs: the crate in the weigh pan has to stay (its
spikes stay up once the deck has moved), but a barrel can follow the train
from a gate it has passed to one it has not. Each load waits on a rock
shelf near its job. The train stops where its coal gives out: at the second
and third stops a lump waits on the shelf to be dropped on it, and the last
lump lies on the rails on the climb to the flag.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, gap, load, rise, rock_shelf

TOP = -2.02
CLIMB = (158.0, 205.0)
SHELF_TOP = ROAD_Y + 3.2  # over the locomotive's roof
BEAM = 0.44  # a lift gate's beam lies on the rails
GATES = (30.0, 60.0, 100.0, 112.0, 150.0)
PLATFORMS = (45.0, 135.0)
DECK_ABOVE_RAILS = 2.9  # the deck clears the locomotive's roof; its barrier area still reaches the rails
PIT = 85.0
PIT_WIDTH, PIT_DEPTH = 3.2, 2.6
SHELVES = ((20.0, 23.0), (38.0, 41.0), (50.0, 53.0), (63.0, 68.0), (90.0, 96.0), (116.0, 120.0), (127.0, 131.0))
BARRELS = (21.5, 39.5, 51.5, 91.5, 94.5)
CRATES = (64.2, 129.0)
SHELF_COAL = (66.8, 118.0)
RAIL_COAL = ((8.0, ROAD_Y + 0.6), (166.0, -3.0))


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)] + gap(PIT, PIT_WIDTH, PIT_DEPTH) + rise(CLIMB[0], CLIMB[1], TOP, 12) + [(end_x, TOP)]
    layout = [load(1, x, SHELF_TOP + 0.5) for x in CRATES]
    layout += [load(2, x, SHELF_TOP + 0.5) for x in BARRELS]
    layout += [load(5, x, SHELF_TOP + 0.45) for x in SHELF_COAL] + [load(5, x, y) for x, y in RAIL_COAL]
    layout += [construction(3, x, ROAD_Y + BEAM) for x in GATES]
    layout += [construction(11, x, ROAD_Y + DECK_ABOVE_RAILS) for x in PLATFORMS]
    layout += [construction(15, PIT, ROAD_Y)]
    shelves = [rock_shelf(a, b, SHELF_TOP) for a, b in SHELVES]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves}
