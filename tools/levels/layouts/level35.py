"""Level 35: four large crates and the holes they make whole.

One crate lies in a dip by the pad, one in a dip past the gap, and two more
stand as a tower across the road further on. The wide gap takes two side by
side, the deep shaft two stacked one on the other; a crate on its own fills
neither, so each pair has to be set down with care against the other.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, dip, load, pit, rise, shallow_pit

DIPPED = (10.0, 42.0)
TOWER_X = 52.0
GAP_LEFT, GAP_WIDTH = 30.0, 4.6
SHAFT_LEFT, SHAFT_DEPTH = 63.0, 4.0


def build(end_x):
    gap, gap_area = pit(GAP_LEFT, GAP_WIDTH, 2.0)
    shaft_points, shaft_area = shallow_pit(SHAFT_LEFT, 2.4, SHAFT_DEPTH)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(DIPPED[0], 2.1, 1.0, 2.6) + gap + dip(DIPPED[1], 2.1, 1.0, 2.6)
               + [(TOWER_X + 2.0, ROAD_Y)] + rise(TOWER_X + 2.0, 60.0, -3.5, 3) + shaft_points + [(68.0, -3.5)]
               + rise(68.0, 80.0, -2.6, 6, -3.5) + [(92.0, -2.6)] + rise(92.0, 110.0, ROAD_Y, 6, -2.6)
               + rise(120.0, 135.0, -3.0, 6) + rise(135.0, 150.0, -3.45, 6, -3.0) + [(end_x, -3.45)])
    layout = [load(0, x, -3.8) for x in DIPPED] + [load(0, TOWER_X, -2.8), load(0, TOWER_X, -0.8)]
    return {"surface": surface, "loseAreas": [gap_area, shaft_area], "layout": layout + [GOAL]}
