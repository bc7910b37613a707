"""Level 30: three walls, three rams, and a gap past every wall.

Each ram lies on the road before its wall: it knocks that wall down and is
then laid, end to end on the rebates, over the gap behind it as the truck's
plank. Between the stages the large crate fills a pit and the two small
crates, stacked, fill a shaft.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, load, pit, plank_gap, rise, shallow_pit

CRATE_X, PIT_LEFT = 14.0, 20.5
STAGES = ((53.0, 58.0, 66.0), (88.0, 93.0, 101.0), (123.0, 128.0, 136.0))  # ram, wall, gap
COLUMN_X, SHAFT_LEFT = 28.0, 34.35
WALL_ABOVE_ROAD = 9.3


def build(end_x):
    crate_pit, crate_area = pit(PIT_LEFT, 2.4, 2.0)
    shaft_points, shaft_area = shallow_pit(SHAFT_LEFT, 1.3, 2.0)
    pieces = [dip(CRATE_X, 2.1, 1.0, 3.0), crate_pit, dip(COLUMN_X, 1.2, 1.0, 3.5), shaft_points]
    areas = [crate_area, shaft_area]
    layout = [load(0, CRATE_X, -3.8), load(1, COLUMN_X, -4.3), load(1, COLUMN_X, -3.3)]
    for ram_x, wall_x, gap_x in STAGES:
        gap, gap_area = plank_gap(gap_x, 2.2, 2.0)
        pieces += [dip(ram_x, 3.0, 0.3, 1.5), gap]
        areas.append(gap_area)
        layout += [load(3, ram_x, -3.7), construction(1, wall_x, ROAD_Y + WALL_ABOVE_ROAD)]
    surface = [(LEFT_EDGE, ROAD_Y)] + [point for piece in sorted(pieces) for point in piece]
    surface += rise(141.0, 151.0, -2.6) + [(156.0, -2.6)] + rise(156.0, 170.0, -3.63, 6, -2.6) + [(end_x, -3.63)]
    return {"surface": surface, "loseAreas": areas, "layout": layout + [GOAL]}
