"""Level 88: a train, two spiked pit lifts and two coal towers.

A crate in each weigh pan brings the deck up over the spikes; it has to stay
there, for once the deck has moved the spikes stay up. The lumps on the
rails at the start take the train to the foot of the climb, beside the
first tower: its lump has to be carried onto the tender. The second tower
tips its lump onto the rails, where the train takes it up on its way.
Spare crates and lumps wait on the shelf at the start.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, gap, load, rise, rock_shelf

TOP = -1.76
CLIMB = (122.0, 175.0)
PIT_WIDTH, PIT_DEPTH = 3.2, 2.6
LIFTS = (40.0, 80.0)
RAIL_COAL = (8.0, 9.2)
SHELF = (14.0, 24.0, ROAD_Y + 3.2)  # over the locomotive's roof
CRATES = ((15.5, 0), (15.5, 1), (18.5, 0), (18.5, 1))  # x, and how high in its stack
SHELF_COAL = (21.0, 22.6)
TOWERS = (108.0, 165.0)
TOWER_ABOVE_RAILS = 0.6
TIPPED = (-6.8, 1.9)
SECOND_TOWER_RAILS = -1.93  # the line's height on the climb there


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y)]
    for x in LIFTS:
        surface += gap(x, PIT_WIDTH, PIT_DEPTH)
    surface += rise(CLIMB[0], CLIMB[1], TOP, 12) + [(end_x, TOP)]
    left, right, top = SHELF
    layout = [load(1, x, top + 0.5 + 1.3 * k) for x, k in CRATES]
    layout += [load(5, x, ROAD_Y + 0.6) for x in RAIL_COAL] + [load(5, x, top + 0.45) for x in SHELF_COAL]
    layout += [construction(15, x, ROAD_Y) for x in LIFTS]
    layout += [construction(20, TOWERS[0], ROAD_Y + TOWER_ABOVE_RAILS)]
    layout += [construction(20, TOWERS[1], SECOND_TOWER_RAILS + TOWER_ABOVE_RAILS),
               {"op": "moveFirstChild", "to": list(TIPPED)}]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": [rock_shelf(left, right, top)]}
