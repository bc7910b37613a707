"""Level 27: two attackers, one platform, and a pit that turns into a trap.

Two large crates fill the two wide pits and two small crates stacked fill
the narrow one. The first attacker starts slow, and stays slow while the
gear is left alone: lift the second large crate out of its pit as soon as
the jeep is over it and the pursuer drives into the hole. The second is
stopped by the platform, once the small crate on it comes off again.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, pit, rise, rock_shelf

SHELF_TOP = -1.0


def narrow_pit(left, width, depth):
    """A pit a small crate column fills; its lose area reaches nearly to the road."""
    points = [(left, ROAD_Y), (left + 0.02, ROAD_Y - depth), (left + width - 0.02, ROAD_Y - depth),
              (left + width, ROAD_Y)]
    area = {"at": [round(left + width / 2, 3), round(ROAD_Y - depth / 2 - 0.1, 3)],
            "size": [width, depth - 0.2], "type": 0}
    return points, area


def build(end_x):
    first, first_area = pit(22.0, 2.4, 2.0)
    column, column_area = narrow_pit(36.0, 1.3, 2.0)
    trap, trap_area = pit(66.0, 2.4, 2.0)
    surface = [(LEFT_EDGE, ROAD_Y)] + first + column + trap + rise(104.0, 110.0, -3.49) + [(end_x, -3.49)]
    shelves = [rock_shelf(9.0, 12.0, SHELF_TOP), rock_shelf(31.8, 35.0, SHELF_TOP),
               rock_shelf(62.0, 65.0, SHELF_TOP), rock_shelf(97.0, 99.4, SHELF_TOP)]
    layout = [
        load(0, 10.5, SHELF_TOP + 1.0), load(0, 63.5, SHELF_TOP + 1.0),
        load(1, 32.6, SHELF_TOP + 0.5), load(1, 34.2, SHELF_TOP + 0.5), load(1, 98.2, SHELF_TOP + 0.5),
        construction(11, 102.0, ROAD_Y + 2.3), {"op": "jeepFlag"}, {"op": "tint", "form": "all"},
        construction(14, 84.0, 1.5), {"op": "jeepTrigger", "speedArea": [0, 0]},
        construction(14, 60.0, 1.5), {"op": "jeepTrigger", "speedArea": [-22, 0]},
        GOAL,
    ]
    return {"surface": surface, "layout": layout, "shelves": shelves,
            "loseAreas": [first_area, column_area, trap_area]}
