"""Level 96: one large crate, a platform and four gaps, three of them planked.

The crate first holds the platform's barrier up while the truck passes,
then fills the one gap with no planks over it before the truck gets there.
"""
from shapes import LEFT_EDGE, PLANK_GAP, ROAD_Y, GOAL, construction, crate_pit, gap, load, rise, rock_shelf

SHELF = (6.0, 11.0, -1.0)  # the crate waits over the dumper's roof
PLATFORM = 50.0
PLANKED = (30.0, 100.0, 125.0)
HOLE = (78.0, 2.3, 2.0)  # left edge, width, depth: the crate fits it
FLAG_Y = -3.55


def build(end_x):
    hole, area = crate_pit(*HOLE)
    surface = ([(LEFT_EDGE, ROAD_Y)] + gap(PLANKED[0], PLANK_GAP, 2.0) + hole + gap(PLANKED[1], PLANK_GAP, 2.0)
               + gap(PLANKED[2], PLANK_GAP, 2.0) + rise(150.0, 158.0, FLAG_Y) + [(end_x, FLAG_Y)])
    left, right, top = SHELF
    layout = [load(0, (left + right) / 2, top + 1.0), construction(11, PLATFORM, ROAD_Y + 2.3)]
    layout += [construction(17, x, ROAD_Y) for x in PLANKED]
    return {"surface": surface, "loseAreas": [area], "layout": layout + [GOAL],
            "shelves": [rock_shelf(left, right, top)]}
