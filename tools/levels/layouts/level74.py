"""Level 74: a wall, two suspended platforms, two large crates and a column.

The first large crate blocks the line in a dip and fills the gap just
beyond it. A ledge past the gap holds the ram for the wall and a column of
small crates for the first platform before it (one is enough, the others
are spare); a ledge past the wall takes the ram once it is done. The second
large crate blocks the line before the second platform and holds its
barrier up. The coal lies on the rails along the line, each lump where the
last is burnt down to a little.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise, rock_shelf

FLAG_Y = -3.21
LEDGE_TOP = -0.6
DECK_Y = ROAD_Y + 3.4  # the deck clear of the locomotive and the coal on it
PLATFORMS = (47.0, 140.0)
COLUMN_X = 37.0
RAM_X = 41.5


def build(end_x):
    gap, gap_area = pit(33.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(26.0, 2.1, 1.0, 5.0) + gap + dip(120.0, 2.1, 1.0, 5.0)
               + rise(175.0, 190.0, FLAG_Y) + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (15.0, 65.2, 115.2, 165.2)]
    layout += [load(0, 26.0, -3.8), load(0, 120.0, -3.8)]
    layout += [load(1, COLUMN_X, LEDGE_TOP + 0.5 + 1.02 * k) for k in range(3)]
    layout += [load(3, RAM_X, LEDGE_TOP + 0.3)]
    layout += [construction(1, 62.0, 5.8)]
    layout += [construction(11, x, DECK_Y) for x in PLATFORMS]
    ledges = [rock_shelf(36.0, 44.0, LEDGE_TOP), rock_shelf(66.0, 72.0, LEDGE_TOP)]
    return {"surface": surface, "loseAreas": [gap_area], "shelves": ledges, "layout": layout + [GOAL]}
