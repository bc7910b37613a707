"""Measures the written sounds, since nobody here can listen to them: level,
length, loop seams, and a few figures of frequency and loudness that say each
sound is what it claims to be. Reads the WAV files back, so it checks the bytes
the game will play."""

import cmath
import math
import wave

CLIP = 0.995  # a peak above this would clip once the mixer adds a little gain
AUDIBLE = 0.3  # a peak below this would be too quiet next to the other sounds


def read(path):
    with wave.open(path, "rb") as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2, path
        rate = w.getframerate()
        raw = w.readframes(w.getnframes())
    values = [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32767.0 for i in range(0, len(raw), 2)]
    return values, rate


def fft(x):
    n = len(x)
    if n == 1:
        return list(x)
    even, odd = fft(x[0::2]), fft(x[1::2])
    out = [0j] * n
    for k in range(n // 2):
        t = cmath.exp(-2j * math.pi * k / n) * odd[k]
        out[k] = even[k] + t
        out[k + n // 2] = even[k] - t
    return out


WINDOW = 2048


def band_powers(values, rate, start=0.0, end=None):
    """Power per frequency bin, averaged over Hann windows between two times."""
    first = int(start * rate)
    last = len(values) if end is None else min(len(values), int(end * rate))
    power = [0.0] * (WINDOW // 2)
    windows = 0
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / WINDOW) for i in range(WINDOW)]
    for at in range(first, max(first + 1, last - WINDOW + 1), WINDOW // 2):
        chunk = values[at:at + WINDOW]
        chunk = chunk + [0.0] * (WINDOW - len(chunk))
        bins = fft([c * h for c, h in zip(chunk, hann)])
        for k in range(WINDOW // 2):
            power[k] += abs(bins[k]) ** 2
        windows += 1
    return [p / max(windows, 1) for p in power], rate / WINDOW


def band_share(values, rate, lo, hi, start=0.0, end=None):
    power, step = band_powers(values, rate, start, end)
    total = sum(power) or 1.0
    return sum(p for k, p in enumerate(power) if lo <= k * step < hi) / total


def peak_frequency(values, rate, start, end):
    power, step = band_powers(values, rate, start, end)
    k = max(range(1, len(power)), key=lambda i: power[i])
    return k * step


ENVELOPE_STEP = 0.002


def envelope(values, rate):
    """RMS over short blocks: the loudness as it moves, at 500 points a second."""
    block = int(ENVELOPE_STEP * rate)
    return [math.sqrt(sum(v * v for v in values[i:i + block]) / block) for i in range(0, len(values) - block + 1, block)]


PULSE_SHARE = 0.8  # a shorter repeat this nearly as strong as the best is the pulse itself


def pulse_rate(values, rate, lo_hz, hi_hz):
    """The repetition rate of the loudness between two rates. A pattern that
    repeats every few pulses (two blades, six cylinders) correlates as well at
    its own length, so the shortest lag nearly as strong as the best wins."""
    env = envelope(values, rate)
    mean = sum(env) / len(env)
    env = [e - mean for e in env]
    lags = range(int(1.0 / (hi_hz * ENVELOPE_STEP)), int(1.0 / (lo_hz * ENVELOPE_STEP)) + 2)
    scores = {lag: sum(env[i] * env[(i + lag) % len(env)] for i in range(len(env))) for lag in lags}
    best = max(scores.values())
    for lag in list(lags)[1:-1]:
        peak = scores[lag] >= scores[lag - 1] and scores[lag] >= scores[lag + 1]
        if peak and scores[lag] >= PULSE_SHARE * best:
            return 1.0 / (lag * ENVELOPE_STEP)
    return 0.0


PROFILE_STEPS = 20


def pulse_depth(values, period):
    """Loudest over softest part of one period, averaged over all periods: how
    much a pulse stands out of the steady sound under it."""
    step = period // PROFILE_STEPS
    profile = [0.0] * PROFILE_STEPS
    for start in range(0, len(values) - period + 1, period):
        for j in range(PROFILE_STEPS):
            part = values[start + j * step:start + (j + 1) * step]
            profile[j] += math.sqrt(sum(v * v for v in part) / len(part))
    return max(profile) / (min(profile) or 1e-9)


def onsets(values, rate, rise=4.0):
    """How many times the loudness jumps up sharply: shots, hits, notes."""
    env = envelope(values, rate)
    floor = max(env) * 0.05
    found, ready = 0, True
    for i in range(len(env)):
        before = env[i - 1] if i > 0 else 0.0  # a sound may start loud on its first sample
        if ready and env[i] > floor * 2 and env[i] > rise * max(before, floor):
            found += 1
            ready = False
        elif env[i] < before * 0.5:
            ready = True
    return found


SEAM_NEIGHBOURS = 64  # steps on either side of the seam that it is compared with
SEAM_MARGIN = 1.5


def seam_jump_ok(values):
    """The step from the last sample to the first is no bigger than the steps
    around it: a loop cut at the wrong place jumps to another part of the wave."""
    near = values[-SEAM_NEIGHBOURS - 1:] + values[:SEAM_NEIGHBOURS + 1]
    seam = SEAM_NEIGHBOURS
    steps = [abs(near[i + 1] - near[i]) for i in range(len(near) - 1) if i != seam]
    return abs(values[0] - values[-1]) <= SEAM_MARGIN * max(steps)


class Report:
    def __init__(self):
        self.failures = []

    def expect(self, ok, name, what):
        if not ok:
            self.failures.append("%s: %s" % (name, what))


def check_level(report, name, values, length_range, rate, expected_rate):
    top = max(abs(v) for v in values)
    seconds = len(values) / rate
    report.expect(rate == expected_rate, name, "rate %d" % rate)
    report.expect(top < CLIP, name, "peak %.3f clips" % top)
    report.expect(top > AUDIBLE, name, "peak %.3f too quiet" % top)
    report.expect(length_range[0] <= seconds <= length_range[1], name, "length %.2f s" % seconds)
