"""Level 84: three walls in a row, a ram at the start and two more in reserve.

The walls stand close together before the flag, so one ram swung hard can
take them all while the truck, kept slow, creeps up behind; two spare rams hang on platform decks high between the
walls, out of the truck's way, for a player whose ram falls or who would
rather pick up the next one than carry the first along.
"""
from shapes import LEFT_EDGE, ROAD_Y, GOAL, construction, load, rise, rock_shelf

WALLS = (96.0, 112.0, 128.0)
WALL_ABOVE_ROAD = 9.0
# The decks hang so high that their barriers stay over the truck's roof.
DECKS = (104.0, 120.0)
DECK_Y = ROAD_Y + 6.5
RAM_ON_DECK = 0.33  # the ram's middle over what it lies on
START_SHELF = (6.0, 10.5, -1.0)


def build(end_x):
    surface = [(LEFT_EDGE, ROAD_Y), (124.0, ROAD_Y)] + rise(124.0, 130.0, -3.12) + [(end_x, -3.12)]
    left, right, top = START_SHELF
    layout = [load(3, (left + right) / 2, top + RAM_ON_DECK)]
    layout += [load(3, x, DECK_Y + RAM_ON_DECK) for x in DECKS]
    layout += [construction(1, x, ROAD_Y + WALL_ABOVE_ROAD) for x in WALLS]
    layout += [construction(11, x, DECK_Y) for x in DECKS]
    return {"surface": surface, "layout": layout + [GOAL], "shelves": [rock_shelf(left, right, top)]}
