"""Level 93: a train against the clock through three walls and a barrel pile.

The coal on the rails keeps the train going, so the walls have to come down
ahead of it. One ram can break them all, but the explosives crate for the
pile waits on a shelf between the second wall and the pile, so the ram has
to be set down there; a second ram waits on a shelf before the last wall,
and a third between the first two. The other pile sits on a rock ledge high
over the line, out of harm's way.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = ROAD_Y + 3.2  # over the locomotive's roof
SHELVES = ((6.0, 10.5), (55.0, 59.5), (80.0, 88.5), (102.0, 106.5))
RAMS = (8.25, 57.25, 104.25)
RAM_ON_SHELF = 0.33
EXPLOSIVES = 87.0
WALLS = (45.0, 75.0, 122.0)
WALL_ABOVE_ROAD = 9.0
PILE = 97.0
HIGH_LEDGE = (167.0, 173.0, 0.8)
RAIL_COAL = (8.0, 9.2, 100.0, 150.0)
FLAG_Y = -3.55


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (175.0, ROAD_Y)] + rise(175.0, 190.0, FLAG_Y, 6) + [(end_x, FLAG_Y)]
    layout = [load(3, x, SHELF_TOP + RAM_ON_SHELF) for x in RAMS]
    layout += [load(4, EXPLOSIVES, SHELF_TOP + 0.5)]
    layout += [load(5, x, ROAD_Y + 0.6) for x in RAIL_COAL]
    layout += [construction(1, x, ROAD_Y + WALL_ABOVE_ROAD) for x in WALLS]
    layout += [construction(7, PILE, ROAD_Y), construction(7, (HIGH_LEDGE[0] + HIGH_LEDGE[1]) / 2, HIGH_LEDGE[2])]
    shelves = [rock_shelf(a, b, SHELF_TOP) for a, b in SHELVES] + [rock_shelf(*HIGH_LEDGE)]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves}
