"""Level 95: a train that starts nearly empty, three coal towers and a barrel pile.

The towers tip their lumps onto the rails, but the train has to reach them:
it leaves with coal for a few lengths, so a lump from the start shelf has to
go onto the tender at once; the second tower's lump lies just past where
the first one's coal gives out, so a lump from the shelf before it has to go
onto the rails ahead of the train before it slows. The explosives crate is for the pile on
the line; the other pile sits on a rock ledge high over it. The spare lumps
are for a player whose drop misses.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

SHELF_TOP = ROAD_Y + 3.2  # over the locomotive's roof
SHELVES = ((6.0, 12.0), (26.0, 30.0), (104.0, 112.0))
SHELF_COAL = (7.5, 10.5, 105.5, 108.5)
EXPLOSIVES = 28.0
TOWERS = (70.0, 132.0, 176.0)
TOWER_ABOVE_RAILS = 0.6
TIPPED = (-6.8, 1.9)
PILE = 90.0
HIGH_LEDGE = (145.0, 151.0, 0.8)
FLAG_Y = -3.55


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (150.0, ROAD_Y)] + rise(150.0, 160.0, FLAG_Y, 4) + [(end_x, FLAG_Y)]
    layout = [load(4, EXPLOSIVES, SHELF_TOP + 0.5)]
    layout += [load(5, x, SHELF_TOP + 0.45) for x in SHELF_COAL]
    layout += [construction(7, PILE, ROAD_Y), construction(7, (HIGH_LEDGE[0] + HIGH_LEDGE[1]) / 2, HIGH_LEDGE[2])]
    for x in TOWERS:
        rails = ROAD_Y if x < 150.0 else FLAG_Y
        layout += [construction(20, x, rails + TOWER_ABOVE_RAILS), {"op": "moveFirstChild", "to": list(TIPPED)}]
    shelves = [rock_shelf(a, b, SHELF_TOP) for a, b in SHELVES] + [rock_shelf(*HIGH_LEDGE)]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves}
