"""Level 56, given in full: two ships past four counterweight gates and a lift gate.

One barrel, set into each basket in turn, opens the first three gates for good
before the ships reach them; the lift gate and the first platform must hold
barrels while both ships pass (the second one off the leading ship's deck),
and the barrel beside the last basket opens it and goes on to the last platform.
"""
from shapes import GOAL, construction, load


def build(end_x):
    layout = [load(2, x, y) for x, y in ((11.8, -1.35), (14, -1.35), (24.5, -1.35), (128.85, 4.85), (37.7, 4.85))]
    layout += [construction(3, 95.1, -1.93), construction(11, 100, 0.14), construction(11, 157.5, 0.14)]
    layout += [construction(6, 32.67, 2.68), {"op": "moveLoseArea", "to": [27, -1]},
               construction(6, 46.26, 2.68), {"op": "mirror"}, {"op": "moveLoseArea", "to": [-14, -1]},
               construction(6, 62.38, 2.68), {"op": "moveLoseArea", "to": [27, -1]},
               construction(6, 123.97, 2.68), {"op": "moveLoseArea", "to": [27, -1]}]
    layout += [construction(10, x, 3.24) for x in (37.02, 38.04, 40.83, 41.85, 66.73, 67.75, 128.32, 129.34)]
    return {"layout": layout + [GOAL]}
