"""Level 78: one crate of explosives, three things it would blow up.

The explosives wait on a rock outcrop hard by a barrel stack of an explosive
pair: lift them straight up, for they go off on the first stack they touch,
and then there is nothing left for the barrel pile on the road. A second
pile sits on an outcrop on the way there, just where a crate carried low
would swing into it: fly high. The plank bridge over the gap needs nothing.
"""
from shapes import LEFT_EDGE, PLANK_GAP, ROAD_Y, GOAL, construction, load, pit, rise, rock_shelf

OUTCROP_TOP = -0.8  # the truck drives under the outcrops
BRIDGE_X = 50.0


def build(end_x):
    gap, gap_area = pit(BRIDGE_X - PLANK_GAP / 2, PLANK_GAP, 2.0)
    surface = [(LEFT_EDGE, ROAD_Y)] + gap + rise(140.0, 146.0, -3.42) + [(end_x, -3.42)]
    shelves = [rock_shelf(18.5, 26.6, OUTCROP_TOP), rock_shelf(60.5, 65.5, OUTCROP_TOP)]
    layout = [
        load(4, 25.2, OUTCROP_TOP + 0.5),
        construction(7, 82.0, ROAD_Y), construction(7, 63.0, OUTCROP_TOP),
        construction(16, 22.0, OUTCROP_TOP),
        construction(17, BRIDGE_X, ROAD_Y),
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves, "loseAreas": [gap_area]}
