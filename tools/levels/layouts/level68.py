"""Level 68: four counterweight gates, the barrels on their shelves, a gap.

Each gate stands 27 ahead of its basket and stays shut until a barrel lies
in the basket. Two barrels sit between pairs of ledges, two lie on the other
shelves. The coal lies on the rails, each lump where the last is burnt down
to half: the train runs on by itself, and every gate must be open before
it gets there. The large crate blocks the line in a dip and fills the gap
past the last gate.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise

FLAG_Y = -2.22
BASKET_Y = 0.59
SHELF_TOP = BASKET_Y + 0.06
BASKETS = (20.0, 45.0, 70.0, 95.0)
LEDGE_PAIRS = (BASKETS[0], BASKETS[2])   # the others' barrels lie on the shelf itself


def build(end_x):
    gap, gap_area = pit(139.0, 2.4, 2.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(132.0, 2.1, 1.0, 5.0) + gap
               + rise(150.0, 168.0, FLAG_Y) + [(end_x, FLAG_Y)])
    layout = [load(5, x, -3.35) for x in (12.5, 13.7, 80.0, 125.0)]
    layout += [load(2, x + 4.8, BASKET_Y + 2.12) for x in LEDGE_PAIRS]
    layout += [load(2, x + 5.0, SHELF_TOP + 0.5) for x in BASKETS[1::2]]
    layout += [load(0, 132.0, -3.8)]
    layout += [construction(6, x, BASKET_Y) for x in BASKETS]
    layout += [construction(10, x + dx, BASKET_Y + 0.5) for x in LEDGE_PAIRS for dx in (4.3, 5.3)]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout + [GOAL]}
