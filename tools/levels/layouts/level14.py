"""Level 14: the old high road's electric bridges are locked; the low road has holes.

Over the truck's road runs the high road on its rock shelves, cut by three
electric bridges that stand raised (only a lightning beam drops their
leaves). The low road below has three holes instead: the large crate from
the start fills the first; the three barrels stored past the wide bridge
fill the next, side by side; the two small crates kept on the shelf between
the two narrow bridges the last.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, hole, load, pit, rise, rock_shelf

# The high road runs this far above the low one: the truck passes under the
# bridges' lose areas, which reach a unit below their deck.
HIGH_ROAD = -0.5
BRIDGE_ABOVE = 7.41           # a bridge's origin above its deck
WIDE_GAP, NARROW_GAP = 5.0, 2.4
ON_HIGH_ROAD = HIGH_ROAD + 0.5


def high_road(wide, narrow_left, narrow_right):
    """The shelves either side of the three bridges' gaps."""
    w, n = WIDE_GAP / 2, NARROW_GAP / 2
    spans = [(wide - 7.0, wide - w), (wide + w, wide + 8.0), (narrow_left - 6.0, narrow_left - n),
             (narrow_left + n, narrow_right - n), (narrow_right + n, narrow_right + 7.0)]
    return [rock_shelf(left, right, HIGH_ROAD) for left, right in spans]


def build(end_x):
    crate_pit, crate_area = pit(27.0, 2.4, 2.0)
    barrel_pit, barrel_area = hole(51.25, 3.5, 1.0)
    small_pit, small_area = hole(84.55, 2.9, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(12.0, 2.1, 1.0, 3.0) + crate_pit + barrel_pit + small_pit
               + rise(112.0, 124.0, -2.2) + [(end_x, -2.2)])
    wide, narrow_left, narrow_right = 40.0, 66.0, 74.0
    layout = [load(0, 12.0, -3.8)]
    layout += [load(2, x, ON_HIGH_ROAD) for x in (44.5, 45.4, 46.3)]
    layout += [load(1, x, ON_HIGH_ROAD) for x in (68.3, 69.5)]
    layout += [construction(8, wide, HIGH_ROAD + BRIDGE_ABOVE),
               construction(9, narrow_left, HIGH_ROAD + BRIDGE_ABOVE),
               construction(9, narrow_right, HIGH_ROAD + BRIDGE_ABOVE),
               GOAL]
    return {"surface": surface, "loseAreas": [crate_area, barrel_area, small_area], "layout": layout,
            "shelves": high_road(wide, narrow_left, narrow_right)}
