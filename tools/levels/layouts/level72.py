"""Level 72, given in full: a train, four lumps of coal, a crate and three coal towers.

The crate in its dip fills the gap at 119 the train cannot cross; the towers
tip their lumps onto the rails ahead.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, rise


def build(end_x):
    crate_dip = dip(89.0, 2.1, 1.0, 6.0)
    gap, gap_area = pit(119.0, 2.4, 2.0)
    surface = [(LEFT_EDGE, ROAD_Y)] + crate_dip + gap + rise(200.0, 222.0, -3.53) + [(end_x, -3.53)]
    layout = [load(5, x, -2.7) for x in (8.16, 9.34, 10.49, 11.67)]
    layout += [load(0, 89, -3.8)]
    for x in (75.9, 147, 222.15):
        layout += [construction(20, x, -3.2), {"op": "moveFirstChild", "to": [-6.8, 1.9]}]
    return {"surface": surface, "loseAreas": [gap_area], "layout": layout + [GOAL]}
