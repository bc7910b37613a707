"""The sounds of the level's contraptions: a ram knocking on a brick wall, a
lift's motor, and a drawbridge coming down."""

import random

from synth import bandpass, count, edges, lowpass, mix_into, noise, shaped, tone


def wall_knock():
    """A heavy wooden ram on brick: a dull thump, grit trickling after it."""
    rng = random.Random(31)
    seconds = 0.9
    out = [0.0] * count(seconds)
    mix_into(out, tone(0.5, 95.0, 1.0, attack=0.002, decay=0.07, glide_to=60.0, partials=((1.0, 1.0), (2.3, 0.3))))
    mix_into(out, shaped(lowpass(noise(0.3, rng), 900.0), 0.001, 0.04), 1.6)
    # Mortar and chips falling away.
    for _ in range(14):
        start = count(rng.uniform(0.06, 0.7))
        grain = shaped(bandpass(noise(0.03, rng), rng.uniform(1800.0, 4200.0), q=3.0), 0.001, 0.008)
        for i, v in enumerate(grain):
            if start + i < len(out):
                out[start + i] += 0.25 * v
    return edges(out, fade_out=0.1)


def lift_motor():
    """An electric hoist running up to speed and off again, with gear whine."""
    rng = random.Random(32)
    seconds = 1.6
    hum = tone(seconds, 110.0, 0.7, attack=0.12, glide_to=150.0, partials=((1.0, 1.0), (2.0, 0.5), (3.0, 0.25)),
               release=0.25)
    whine = tone(seconds, 880.0, 0.12, attack=0.2, glide_to=1200.0, release=0.3)
    out = [h + w for h, w in zip(hum, whine)]
    mix_into(out, shaped(bandpass(noise(seconds, rng), 400.0, q=1.0), 0.1, 0.0, hold=seconds), 0.15)
    mix_into(out, shaped(bandpass(noise(0.05, rng), 2500.0, q=4.0), 0.001, 0.01), 0.5)  # the clutch
    return edges(out, fade_out=0.3)


def bridge_drop():
    """Timber creaking on its hinges, then the deck slamming down."""
    rng = random.Random(33)
    seconds = 1.4
    out = [0.0] * count(seconds)
    creak = tone(0.6, 240.0, 0.35, attack=0.05, glide_to=170.0, vibrato=0.04, vibrato_rate=23.0,
                 partials=((1.0, 1.0), (2.0, 0.6), (3.0, 0.4)), release=0.1)
    mix_into(out, creak)
    slam_at = count(0.7)
    slam = tone(0.6, 75.0, 1.0, attack=0.002, decay=0.1, glide_to=50.0)
    bang = shaped(lowpass(noise(0.4, rng), 1500.0), 0.001, 0.05)
    for part, gain in ((slam, 1.0), (bang, 1.4)):
        for i, v in enumerate(part):
            if slam_at + i < len(out):
                out[slam_at + i] += gain * v
    return edges(out, fade_out=0.15)
