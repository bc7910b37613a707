"""The level's machine and weapon sounds: the rotor, the truck engine, the
lightning beam (all three loop), explosions and the shots."""

import math
import random

from synth import (RATE, TAU, Bus, bandpass, circular_lowpass, count, edges, highpass, lowpass, mix_into, noise,
                   shaped, tone)

# The rotor: two blades at 360 rpm give 12 chops a second. The loop is a whole
# number of chop periods, so the chop keeps its beat across the seam.
ROTOR_CHOP_SAMPLES = 1838  # 12.0 passes a second at 22050 Hz
ROTOR_CHOPS = 36  # 3.0 s
ROTOR_WHINE = (1470.0, 2205.0, 2940.0)  # whole cycles in the loop, so the whine meets itself too

# The truck engine at idle: a six-cylinder diesel at 600 rpm fires 30 times a second.
ENGINE_FIRING_SAMPLES = 735
ENGINE_FIRINGS = 60  # 2.0 s; the six cylinders' pattern repeats ten times

# The lightning beam hums at a whole number of cycles in its loop.
LIGHTNING_SECONDS = 1.6
LIGHTNING_HUM = 100.0


def periodic_tone(length, freq, amp):
    """A sine with a whole number of cycles in `length` samples."""
    cycles = max(1, round(freq * length / RATE))
    return [amp * math.sin(TAU * cycles * i / length) for i in range(length)]


def rotor_loop():
    rng = random.Random(11)
    length = ROTOR_CHOP_SAMPLES * ROTOR_CHOPS
    bus = Bus(length)
    # Turbine: a steady whine and a bed of air rush, both seamless by construction.
    whine = [0.0] * length
    for k, f in enumerate(ROTOR_WHINE):
        mix_into(whine, periodic_tone(length, f, 0.05 / (k + 1)))
    rush = circular_lowpass(noise(length / RATE, rng), 900.0)
    mix_into(whine, rush, 0.35)
    bus.add(0, whine)
    # Each blade pass: a low thump and a band of slapped air. The two blades
    # differ a little, as real ones do, so the chop has a lilt.
    for n in range(ROTOR_CHOPS):
        blade = n % 2
        thump = tone(0.09, 78.0 if blade else 72.0, 0.9, attack=0.004, decay=0.025, glide_to=55.0)
        slap = shaped(bandpass(noise(0.09, rng), 420.0 if blade else 380.0, q=1.5), 0.003, 0.02)
        start = n * ROTOR_CHOP_SAMPLES
        bus.add(start, thump)
        bus.add(start, slap, 2.2 if blade else 1.9)
    return bus.folded()


def engine_loop():
    rng = random.Random(12)
    length = ENGINE_FIRING_SAMPLES * ENGINE_FIRINGS
    bus = Bus(length)
    # Cylinders fire a touch unevenly; the pattern of six repeats exactly.
    strength = [1.0, 0.82, 0.93, 0.78, 0.97, 0.86]
    for n in range(ENGINE_FIRINGS):
        level = strength[n % len(strength)]
        start = n * ENGINE_FIRING_SAMPLES
        bus.add(start, tone(0.06, 95.0, 0.7 * level, attack=0.002, decay=0.014, partials=((1.0, 1.0), (2.0, 0.4))))
        bus.add(start, shaped(lowpass(noise(0.05, rng), 700.0), 0.002, 0.012), 1.3 * level)
    # The rattle of the block and the exhaust's breath, seamless.
    rattle = circular_lowpass(bandpass(noise(length / RATE, rng), 1600.0, q=3.0, circular=True), 4000.0)
    bus.add(0, rattle, 0.06)
    bus.add(0, periodic_tone(length, 30.0, 0.15))
    return bus.folded()


def lightning_loop():
    rng = random.Random(13)
    length = count(LIGHTNING_SECONDS)
    bus = Bus(length)
    # A buzzing hum rich in harmonics, like an arc across a gap.
    for k in range(1, 14):
        bus.add(0, periodic_tone(length, LIGHTNING_HUM * k, 0.22 / k ** 0.7))
    # Crackles scattered round the loop; the last ones wrap onto the start.
    for _ in range(70):
        crack = shaped(highpass(noise(0.03, rng), 2500.0), 0.0005, rng.uniform(0.002, 0.008))
        bus.add(rng.randrange(length), crack, rng.uniform(0.4, 1.1))
    hiss = bandpass(noise(length / RATE, rng), 5000.0, q=0.8, circular=True)
    bus.add(0, hiss, 0.18)
    out = bus.folded()
    # The arc flickers: a wobble of whole cycles in the loop.
    cycles = 13
    return [v * (0.75 + 0.25 * math.sin(TAU * cycles * i / length)) for i, v in enumerate(out)]


def crackle(out, start, end, rng, count_of, level):
    """Sparse sharp clicks between two times, thinning out: burning debris."""
    for _ in range(count_of):
        t = start + (end - start) * rng.random() ** 1.7
        pop = shaped(highpass(noise(0.012, rng), 1800.0), 0.0003, rng.uniform(0.001, 0.004))
        fade = math.exp(-(t - start) / (end - start) * 1.6)
        first = count(t)
        for i, v in enumerate(pop):
            if first + i < len(out):
                out[first + i] += level * fade * rng.uniform(0.5, 1.0) * v


def blast(seed, seconds, boom_hz, boom_decay, flash_hz, flash_time, rumble_hz, rumble_decay, crackles, crackle_level):
    """A boom gliding down under a burst of noise whose brightness dies fast,
    and burning debris crackling after it."""
    rng = random.Random(seed)
    out = [0.0] * count(seconds)
    mix_into(out, tone(min(seconds, 0.9), boom_hz, 1.0, attack=0.003, decay=boom_decay, glide_to=boom_hz * 0.46))
    burst = lowpass(noise(seconds, rng), lambda t: rumble_hz + flash_hz * math.exp(-t / flash_time))
    mix_into(out, shaped(burst, 0.002, rumble_decay), 2.2)
    crackle(out, 0.05, seconds - 0.1, rng, crackles, crackle_level)
    return edges(out, fade_out=seconds / 10.0)


def explosion():
    return blast(14, 1.5, 62.0, 0.22, 3200.0, 0.09, 150.0, 0.25, 140, 0.9)


def small_explosion():
    # A shot hitting: higher, shorter and with only a few sparks.
    return blast(15, 0.5, 130.0, 0.06, 4500.0, 0.03, 400.0, 0.07, 18, 0.35)


def rocket():
    rng = random.Random(16)
    seconds = 1.3
    # A whoosh: air noise through a band that sweeps up as the rocket leaves
    # and settles as it flies off, swelling in and fading out.
    def centre(t):
        return 500.0 + 2300.0 * math.sin(math.pi * min(t / seconds, 1.0)) ** 2
    air = bandpass(noise(seconds, rng), centre, q=1.8)
    env = [math.sin(math.pi * min(i / count(seconds), 1.0)) ** 1.5 for i in range(count(seconds))]
    out = [a * e for a, e in zip(air, env)]
    ignition = shaped(lowpass(noise(0.2, rng), 1200.0), 0.002, 0.05)
    mix_into(out, ignition, 0.8)
    hiss = highpass(noise(seconds, rng), 4000.0)
    mix_into(out, [h * e for h, e in zip(hiss, env)], 0.25)
    return edges(out)


def bomb_drop():
    rng = random.Random(17)
    seconds = 1.6
    # The falling whistle: a pure tone gliding down, growing louder as it comes.
    whistle = tone(seconds, 2300.0, 0.8, attack=0.08, glide_to=620.0, vibrato=0.004, vibrato_rate=7.0,
                   partials=((1.0, 1.0), (2.0, 0.08)), release=0.1)
    swell = [0.45 + 0.55 * i / len(whistle) for i in range(len(whistle))]
    out = [w * s for w, s in zip(whistle, swell)]
    mix_into(out, [v * s for v, s in zip(bandpass(noise(seconds, rng), 1800.0, q=1.0), swell)], 0.12)
    return edges(out)


GUN_SHOTS = 6
GUN_INTERVAL = 0.075  # about 13 rounds a second


def gun():
    rng = random.Random(18)
    out = [0.0] * count(GUN_SHOTS * GUN_INTERVAL + 0.25)
    for n in range(GUN_SHOTS):
        start = count(n * GUN_INTERVAL + rng.uniform(0.0, 0.004))
        crack = shaped(lowpass(noise(0.06, rng), 6000.0), 0.0004, 0.012)
        body = tone(0.06, 170.0, 0.7, attack=0.001, decay=0.016, glide_to=90.0)
        clack = shaped(bandpass(noise(0.02, rng), 3200.0, q=4.0), 0.0003, 0.004)
        for part, gain in ((crack, 1.0), (body, 1.0), (clack, 1.5)):
            for i, v in enumerate(part):
                if start + i < len(out):
                    out[start + i] += gain * v
    return edges(out, fade_out=0.1)
