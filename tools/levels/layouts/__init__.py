"""One module per laid-out level, levelNN.py, each with `build(end_x)`.

`end_x` is where the ground ends, beyond the right border. `build` returns a
dict:

  ground levels:  {"surface": [(x, y), ...] from the left edge to end_x,
                   "loseAreas": [...], "layout": [steps], "shelves": [outlines]}
  water levels:   {"layout": [steps], "shelves": [outlines]}
                  (the pad, its quay and the goal island are the generator's)

"loseAreas" and "shelves" may be left out. Shelves are extra closed outlines
(rock, islands) drawn and colliding like the ground. A layout ends with the
goal step. Shapes and steps come from ../shapes.py.

Roads are shaped around what the layouts put on them, so that each level is
won with the helicopter the player starts with:

- Loads laid at road height rest in a dip as deep as the load is tall,
  sticking up into the vehicle's way until the helicopter lifts them out.
- A suspended platform (construction 11) has the road 2.3 below its deck,
  where its barrier hangs; a pit the level's crate must fill has vertical
  walls and a lose area, as in level 0.
"""
