"""Level 65: a train past a pile of explosive barrels and two walls.

The coal lies on the rails along the line, each lump where the last one is
burnt down to half: the train runs on by itself, and the pile and the walls
must be down before it gets there. The explosives wait on a rock ledge
before the pile; the first ram on a ledge before the first wall, the second
on a ledge between the walls, so each wall falls before the next ram can be
fetched.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

FLAG_Y = -2.95
LEDGE_TOP = -0.6
WALLS = (80.0, 150.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (175.0, ROAD_Y)] + rise(175.0, 195.0, FLAG_Y) + [(end_x, FLAG_Y)]
    ledges = [rock_shelf(26.0, 31.0, LEDGE_TOP), rock_shelf(58.0, 66.0, LEDGE_TOP),
              rock_shelf(88.0, 98.0, LEDGE_TOP)]
    layout = [load(3, 62.0, LEDGE_TOP + 0.3), load(3, 91.0, LEDGE_TOP + 0.3)]
    layout += [load(4, 28.5, LEDGE_TOP + 0.52)]
    layout += [load(5, x, -3.35) for x in (15.0, 62.0, 115.0, 168.0)]
    layout += [construction(1, x, 5.8) for x in WALLS]
    layout += [construction(7, 45.0, ROAD_Y)]
    return {"surface": surface, "shelves": ledges, "layout": layout + [GOAL]}
