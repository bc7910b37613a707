"""Level 15: one explosives crate and two barrel piles; a wall for the ram.

The ram waits at the start and the explosives crate on a shelf before the
wall: the crate would bring the wall down at once, but then nothing is left
for the barrel pile on the road ahead, so the wall wants the ram (laid on
the shelf past the wall when it is down). Then the high road's wide electric
bridge stands locked over a hole in the low road; the two barrels on its
shelf go down through the raised leaves into the hole. The second pile is
stored beyond the narrow bridge on the high road, out of the truck's way.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, dip, hole, load, rise, rock_shelf

HIGH_ROAD = -0.5              # the truck passes under the bridges' lose areas
BRIDGE_ABOVE = 7.41
WIDE_GAP, NARROW_GAP = 5.0, 2.4
WALL_X = 32.0
WIDE_X, NARROW_X = 50.0, 72.0
PILE_X = 114.0


def build(end_x):
    barrel_hole, hole_area = hole(WIDE_X - 1.35, 2.7, 1.0)
    surface = ([(LEFT_EDGE, ROAD_Y)] + dip(10.0, 3.2, 0.5, 1.5) + barrel_hole
               + rise(150.0, 162.0, -3.47) + [(end_x, -3.47)])
    shelves = [rock_shelf(20.5, 23.5, -1.0), rock_shelf(WALL_X + 3.0, WALL_X + 6.5, -1.0),
               rock_shelf(WIDE_X - 8.0, WIDE_X - WIDE_GAP / 2, HIGH_ROAD),
               rock_shelf(WIDE_X + WIDE_GAP / 2, WIDE_X + 6.0, HIGH_ROAD),
               rock_shelf(NARROW_X - 5.0, NARROW_X - NARROW_GAP / 2, HIGH_ROAD),
               rock_shelf(NARROW_X + NARROW_GAP / 2, NARROW_X + 6.0, HIGH_ROAD)]
    layout = [
        load(3, 10.0, -4.05),
        load(4, 22.0, -0.5),
        load(2, WIDE_X - 7.0, HIGH_ROAD + 0.5), load(2, WIDE_X - 6.0, HIGH_ROAD + 0.5),
        construction(1, WALL_X, 5.8),
        construction(7, PILE_X, ROAD_Y),
        construction(7, NARROW_X + 4.0, HIGH_ROAD),
        construction(8, WIDE_X, HIGH_ROAD + BRIDGE_ABOVE),
        construction(9, NARROW_X, HIGH_ROAD + BRIDGE_ABOVE),
        GOAL,
    ]
    return {"surface": surface, "loseAreas": [hole_area], "layout": layout, "shelves": shelves}
