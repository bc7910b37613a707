#!/usr/bin/env python3
"""Synthesises the interface sounds of the services object as WAV files.

    python3 tools/sfx/sfx.py [--out DIR]

writes, into data/audio/ unless DIR is given, the interface sounds (44.1 kHz,
16-bit, mono):

    ui_click.wav      a short, soft tock for buttons and panels
    ui_purchase.wav   a rising bell arpeggio with coin sparkle: a helicopter bought
    hook_clank.wav    steel on steel, a latch and a little chain rattle
    heli_crash.wav    a low boom, a burst of debris noise and falling scrap
    win_star.wav      a quick upward bling with sparkles: a star lands

and the level's sounds and music (22050 Hz, 16-bit, mono; * loops seamlessly):

    rotor_loop.wav*   the rotor's chop, 12 blade passes a second, over a turbine whine
    engine_loop.wav*  a truck's diesel idling
    lightning.wav*    the lightning beam's electric buzz and crackle
    explosion.wav     a deep boom with a crackling tail
    small_explosion.wav  a shot hitting
    rocket.wav        a rocket's whoosh
    bomb_drop.wav     a falling bomb's whistle
    gun.wav           a short machine-gun burst
    wall_knock.wav    a ram's thump on bricks, grit falling
    lift_motor.wav    a lift's hoist running up and off
    bridge_drop.wav   a drawbridge creaking down and slamming
    music0.wav*       a bouncy tune, 120 bpm, 16 bars
    music1.wav*       a breezy tune, 104 bpm, 16 bars

    python3 tools/sfx/sfx.py --check

only measures the files already written (levels, lengths, loop seams, frequency
and envelope figures) and fails if one is off; writing always checks too.

Standard library only. Every random draw comes from a seeded generator, so the
same script writes the same bytes; the committed files are its output.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

import check
import level_sfx
import world_sfx
import music
import synth

RATE = 44100
PEAK = 0.89  # about -1 dBFS, so that mixing a little over it does not clip
EDGE_SECONDS = 0.002  # a fade-in this short keeps the sound from starting in a click
RELEASE_SHARE = 0.3  # the last part of every sound fades out, so none stops short


def samples(seconds):
    return [0.0] * int(seconds * RATE)


def add_partial(out, start, freq, amp, decay, glide_to=None, glide_time=0.0, attack=0.001):
    """A decaying sine from `start` seconds; optionally gliding in pitch at first."""
    first = int(start * RATE)
    phase = 0.0
    for i in range(first, len(out)):
        t = (i - first) / RATE
        env = math.exp(-t / decay)
        if env < 1e-4:
            break
        if attack > 0.0 and t < attack:
            env *= t / attack
        f = freq
        if glide_to is not None and glide_time > 0.0:
            k = min(t / glide_time, 1.0)
            f = freq + (glide_to - freq) * (1.0 - (1.0 - k) ** 2)
        phase += 2.0 * math.pi * f / RATE
        out[i] += amp * env * math.sin(phase)


def add_noise(out, start, amp, decay, rng, cutoff_from=None, cutoff_to=None, highpass=None):
    """Decaying noise, through a one-pole low-pass whose cut-off may sweep, and an optional high-pass."""
    first = int(start * RATE)
    low = 0.0
    high_prev_in = 0.0
    high_out = 0.0
    for i in range(first, len(out)):
        t = (i - first) / RATE
        env = math.exp(-t / decay)
        if env < 1e-4:
            break
        x = rng.uniform(-1.0, 1.0)
        if cutoff_from is not None:
            sweep = cutoff_from if cutoff_to is None else cutoff_to + (cutoff_from - cutoff_to) * math.exp(-t / decay)
            a = 1.0 - math.exp(-2.0 * math.pi * sweep / RATE)
            low += a * (x - low)
            x = low
        if highpass is not None:
            r = math.exp(-2.0 * math.pi * highpass / RATE)
            high_out = r * (high_out + x - high_prev_in)
            high_prev_in = x
            x = high_out
        out[i] += amp * env * x


def add_bell(out, start, freq, amp, decay):
    """A struck bell: a few partials, the upper ones fading first."""
    for ratio, level, life in ((1.0, 1.0, 1.0), (2.0, 0.45, 0.6), (3.0, 0.2, 0.4), (4.16, 0.12, 0.25)):
        add_partial(out, start, freq * ratio, amp * level, decay * life)


def add_metal_hit(out, start, base, amp, decay, rng):
    """A hit on a steel bar: inharmonic partials and a bright strike."""
    for ratio, level, life in ((1.0, 1.0, 1.0), (2.76, 0.6, 0.55), (5.40, 0.35, 0.3), (8.93, 0.2, 0.18)):
        add_partial(out, start, base * ratio * rng.uniform(0.99, 1.01), amp * level, decay * life)
    add_noise(out, start, amp * 0.5, 0.004, rng, highpass=2500.0)


def finish(out):
    """Fades in and out, normalises to PEAK and returns 16-bit samples."""
    edge = int(EDGE_SECONDS * RATE)
    for i in range(min(edge, len(out))):
        out[i] *= i / edge
    release = int(RELEASE_SHARE * len(out))
    for i in range(release):
        out[len(out) - release + i] *= 0.5 * (1.0 + math.cos(math.pi * i / release))
    peak = max(abs(v) for v in out) or 1.0
    scale = PEAK / peak
    return [int(max(-1.0, min(1.0, v * scale)) * 32767) for v in out]


def click():
    out = samples(0.07)
    rng = random.Random(1)
    add_partial(out, 0.0, 1500.0, 0.8, 0.009, glide_to=900.0, glide_time=0.012, attack=0.0005)
    add_partial(out, 0.0, 320.0, 0.5, 0.014, attack=0.0008)
    add_noise(out, 0.0, 0.35, 0.0015, rng, highpass=3000.0)
    return out


def purchase():
    out = samples(2.0)
    rng = random.Random(2)
    # C6, E6, G6, then C7 held: up a major chord, the sound of a deal done.
    for start, freq, amp in ((0.0, 1046.5, 0.6), (0.08, 1318.5, 0.6), (0.16, 1568.0, 0.6), (0.26, 2093.0, 0.8)):
        add_bell(out, start, freq, amp, 0.4 if freq < 2000.0 else 0.6)
    for _ in range(10):  # coins: short bright pings scattered over the chord
        add_partial(out, rng.uniform(0.02, 0.5), rng.uniform(4000.0, 6500.0), 0.12, 0.03)
    return out


def hook_clank():
    out = samples(0.6)
    rng = random.Random(3)
    add_metal_hit(out, 0.0, 430.0, 0.8, 0.13, rng)
    add_metal_hit(out, 0.065, 610.0, 0.4, 0.08, rng)  # the latch snapping shut
    for _ in range(6):  # the chain settling
        add_metal_hit(out, rng.uniform(0.11, 0.32), rng.uniform(1800.0, 2600.0), 0.06, 0.02, rng)
    return out


def crash():
    out = samples(1.8)
    rng = random.Random(4)
    add_partial(out, 0.0, 90.0, 1.0, 0.45, glide_to=32.0, glide_time=0.6, attack=0.004)  # the boom
    add_noise(out, 0.0, 1.0, 0.5, rng, cutoff_from=5000.0, cutoff_to=250.0)  # the blast
    add_noise(out, 0.0, 0.35, 0.09, rng, highpass=1500.0)  # splintering
    at = 0.12
    level = 0.4
    while at < 1.3:  # scrap falling and bouncing, ever quieter
        add_metal_hit(out, at, rng.uniform(250.0, 900.0), level, rng.uniform(0.05, 0.12), rng)
        at += rng.uniform(0.06, 0.2)
        level *= 0.78
    return out


def star():
    out = samples(1.0)
    rng = random.Random(5)
    add_partial(out, 0.0, 1300.0, 0.5, 0.05, glide_to=2637.0, glide_time=0.06)  # the swoop up
    add_bell(out, 0.05, 2637.0, 0.7, 0.32)  # E7
    add_bell(out, 0.05, 3951.0, 0.25, 0.2)  # a fifth above, for sparkle
    for _ in range(8):
        add_partial(out, rng.uniform(0.06, 0.45), rng.uniform(5000.0, 8000.0), 0.1, 0.025)
    return out


SOUNDS = {
    "ui_click.wav": click,
    "ui_purchase.wav": purchase,
    "hook_clank.wav": hook_clank,
    "heli_crash.wav": crash,
    "win_star.wav": star,
}


LEVEL_PEAK = 0.89
MUSIC_PEAK = 0.8  # music sits under the effects
WHISTLE_PEAK = 0.55  # a pure tone sounds louder than noise of the same peak


def music_track(make):
    def render():
        values, _ = make()
        return values
    return render


# name: (make, loops, peak)
LEVEL_SOUNDS = {
    "rotor_loop.wav": (level_sfx.rotor_loop, True, LEVEL_PEAK),
    "engine_loop.wav": (level_sfx.engine_loop, True, LEVEL_PEAK),
    "lightning.wav": (level_sfx.lightning_loop, True, LEVEL_PEAK),
    "explosion.wav": (level_sfx.explosion, False, LEVEL_PEAK),
    "small_explosion.wav": (level_sfx.small_explosion, False, LEVEL_PEAK),
    "rocket.wav": (level_sfx.rocket, False, LEVEL_PEAK),
    "bomb_drop.wav": (level_sfx.bomb_drop, False, WHISTLE_PEAK),
    "gun.wav": (level_sfx.gun, False, LEVEL_PEAK),
    "wall_knock.wav": (world_sfx.wall_knock, False, LEVEL_PEAK),
    "lift_motor.wav": (world_sfx.lift_motor, False, LEVEL_PEAK),
    "bridge_drop.wav": (world_sfx.bridge_drop, False, LEVEL_PEAK),
    "music0.wav": (music_track(music.sunny), True, MUSIC_PEAK),
    "music1.wav": (music_track(music.breezy), True, MUSIC_PEAK),
}


def write(path, values, rate=RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(values), *values))


ROTOR_CHOP_DEPTH = 3.0  # the blade passes must stand well out of the turbine's bed


def whole_bars(song):
    return song.bars * music.BEATS_PER_BAR * song.beat


def check_all(folder):
    """Measures every level sound in `folder`; returns the list of faults."""
    report = check.Report()
    got = {}
    for name in list(SOUNDS) + list(LEVEL_SOUNDS):
        got[name] = check.read(os.path.join(folder, name))
    for name in SOUNDS:
        values, rate = got[name]
        check.check_level(report, name, values, (0.05, 2.5), rate, RATE)
    lengths = {
        "rotor_loop.wav": (2.0, 4.0), "engine_loop.wav": (1.5, 4.0), "lightning.wav": (1.0, 3.0),
        "explosion.wav": (1.3, 1.8), "small_explosion.wav": (0.2, 0.8), "rocket.wav": (0.8, 2.0),
        "bomb_drop.wav": (1.0, 2.5), "gun.wav": (0.3, 1.0),
        "wall_knock.wav": (0.5, 1.2), "lift_motor.wav": (1.0, 2.5), "bridge_drop.wav": (1.0, 2.0), "music0.wav": (30.0, 60.0), "music1.wav": (30.0, 60.0),
    }
    for name, (_, loops, _) in LEVEL_SOUNDS.items():
        values, rate = got[name]
        check.check_level(report, name, values, lengths[name], rate, synth.RATE)
        if loops:
            report.expect(check.seam_jump_ok(values), name, "the loop jumps at its seam")
    r = synth.RATE
    rotor, _ = got["rotor_loop.wav"]
    report.expect(len(rotor) % level_sfx.ROTOR_CHOP_SAMPLES == 0, "rotor_loop.wav", "not whole chop periods")
    chop = check.pulse_rate(rotor, r, 5.0, 40.0)
    report.expect(10.0 <= chop <= 14.0, "rotor_loop.wav", "chops %.1f times a second" % chop)
    depth = check.pulse_depth(rotor, level_sfx.ROTOR_CHOP_SAMPLES)
    report.expect(depth > ROTOR_CHOP_DEPTH, "rotor_loop.wav", "the chop is buried (%.1f)" % depth)
    report.expect(check.band_share(rotor, r, 1000.0, 4000.0) > 0.005, "rotor_loop.wav", "no turbine whine")
    report.expect(check.band_share(rotor, r, 40.0, 600.0) > 0.5, "rotor_loop.wav", "the chop is not low enough")
    engine, _ = got["engine_loop.wav"]
    firing = check.pulse_rate(engine, r, 10.0, 80.0)
    report.expect(20.0 <= firing <= 45.0, "engine_loop.wav", "fires %.1f times a second" % firing)
    report.expect(check.band_share(engine, r, 20.0, 400.0) > 0.6, "engine_loop.wav", "an idle should rumble")
    buzz, _ = got["lightning.wav"]
    report.expect(check.band_share(buzz, r, 1000.0, 11000.0) > 0.15, "lightning.wav", "not bright enough for a buzz")
    hum = check.peak_frequency(buzz, r, 0.0, None)
    report.expect(abs(hum / level_sfx.LIGHTNING_HUM - round(hum / level_sfx.LIGHTNING_HUM)) < 0.1,
                  "lightning.wav", "the strongest tone %.0f Hz is off the hum" % hum)
    boom, _ = got["explosion.wav"]
    report.expect(check.band_share(boom, r, 20.0, 250.0, 0.0, 0.3) > 0.5, "explosion.wav", "the boom is not deep")
    report.expect(check.band_share(boom, r, 2000.0, 11000.0, 0.5, 1.4) > 0.15, "explosion.wav", "the tail does not crackle")
    report.expect(check.onsets(boom[int(0.3 * r):], r, rise=2.0) >= 5, "explosion.wav", "too few crackles in the tail")
    hit, _ = got["small_explosion.wav"]
    report.expect(check.band_share(hit, r, 20.0, 400.0, 0.0, 0.15) > 0.3, "small_explosion.wav", "no thump")
    whoosh, _ = got["rocket.wav"]
    env = check.envelope(whoosh, r)
    loudest = env.index(max(env)) / len(env)
    report.expect(0.15 < loudest < 0.85, "rocket.wav", "a whoosh swells and fades (loudest at %.0f%%)" % (100 * loudest))
    report.expect(check.peak_frequency(whoosh, r, 0.5, 0.8) > check.peak_frequency(whoosh, r, 0.0, 0.15),
                  "rocket.wav", "the whoosh does not rise")
    whistle, _ = got["bomb_drop.wav"]
    high = check.peak_frequency(whistle, r, 0.1, 0.3)
    low = check.peak_frequency(whistle, r, 1.3, 1.5)
    report.expect(high > 1.5 * low, "bomb_drop.wav", "the whistle falls from %.0f to %.0f Hz only" % (high, low))
    burst, _ = got["gun.wav"]
    shots = check.onsets(burst, r)
    report.expect(shots == level_sfx.GUN_SHOTS, "gun.wav", "%d shots heard" % shots)
    for name, score in (("music0.wav", music.SUNNY), ("music1.wav", music.BREEZY)):
        values, _ = got[name]
        song = music.Song(*score)
        report.expect(len(values) == whole_bars(song), name, "not a whole number of bars")
        first = values[:int(8 * r)]
        report.expect(check.band_share(first, r, 40.0, 200.0) > 0.1, name, "no bass line")
        report.expect(check.band_share(first, r, 400.0, 2500.0) > 0.1, name, "no melody or chords")
        report.expect(check.onsets(first, r, rise=2.0) >= 8, name, "no beat")
    return report.failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Writes the interface sounds as WAV files.")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data", "audio"),
                        help="folder for the files (default: data/audio)")
    parser.add_argument("--check", action="store_true", help="only measure the files already written")
    args = parser.parse_args()
    if not args.check:
        os.makedirs(args.out, exist_ok=True)
        for name, make in SOUNDS.items():
            values = finish(make())
            path = os.path.join(args.out, name)
            write(path, values)
            print("%s  %.2f s" % (os.path.normpath(path), len(values) / RATE))
        for name, (make, loops, peak) in LEVEL_SOUNDS.items():
            values = synth.normalised(make(), peak)
            if not loops:
                values = synth.edges(values)
            path = os.path.join(args.out, name)
            write(path, synth.to_pcm(values), synth.RATE)
            print("%s  %.2f s" % (os.path.normpath(path), len(values) / synth.RATE))
    faults = check_all(args.out)
    for fault in faults:
        print("FAULT " + fault)
    print("%s: %d sounds measured" % ("faults" if faults else "all good", len(SOUNDS) + len(LEVEL_SOUNDS)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
