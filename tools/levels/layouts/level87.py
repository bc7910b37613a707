"""Level 87: two walls, a barrel pile, two rams and one crate of explosives.

The explosives would bring a wall down at one go, and then nothing is left
for the barrel pile far beyond the second wall. Knock both walls down with
the rams, the second of which waits between them, and only then fetch the
explosives from beside the first ram. The plank bridges need nothing.
"""
from shapes import LEFT_EDGE, PLANK_GAP, ROAD_Y, GOAL, construction, load, pit, rise, rock_shelf

SHELF_TOP = -1.0  # the truck drives under the shelves
BRIDGES = (45.0, 88.0)


def build(end_x):
    gaps = [pit(x - PLANK_GAP / 2, PLANK_GAP, 2.0) for x in BRIDGES]
    surface = ([(LEFT_EDGE, ROAD_Y)] + gaps[0][0] + gaps[1][0] + rise(160.0, 166.0, -3.53)
               + [(end_x, -3.53)])
    shelves = [rock_shelf(8.0, 15.2, SHELF_TOP), rock_shelf(51.0, 58.6, SHELF_TOP)]
    layout = [
        load(3, 9.8, SHELF_TOP + 0.3), load(3, 56.6, SHELF_TOP + 0.3),
        load(4, 14.0, SHELF_TOP + 0.5),
        construction(1, 30.0, 5.2), construction(1, 70.0, 5.2),
        construction(7, 110.0, ROAD_Y),
    ]
    layout += [construction(17, x, ROAD_Y) for x in BRIDGES]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": shelves,
            "loseAreas": [area for _, area in gaps]}
