"""Building blocks for the level's sounds and music, at 22050 Hz.

Sounds are plain lists of floats. A Bus collects notes that may ring past its
end; folding it adds that tail back onto the start, so that a loop's last sample
runs on into its first exactly as the music would have gone on.
"""

import math

RATE = 22050
TAU = 2.0 * math.pi


def count(seconds):
    return int(round(seconds * RATE))


class Bus:
    """A loop of `length` samples with room after it for ringing notes."""

    def __init__(self, length, tail_seconds=0.0):
        self.length = length
        self.values = [0.0] * (length + count(tail_seconds))

    def add(self, start, sound, gain=1.0):
        """Adds a sound from sample `start`; what falls past the room wraps round."""
        size = len(self.values)
        for i, v in enumerate(sound):
            self.values[(start + i) % size] += gain * v

    def folded(self):
        """The loop with everything that rang past its end laid over its start."""
        out = self.values[:self.length]
        for i in range(self.length, len(self.values)):
            out[(i - self.length) % self.length] += self.values[i]
        return out


def mix_into(target, sound, gain=1.0):
    for i in range(min(len(target), len(sound))):
        target[i] += gain * sound[i]


def tone(seconds, freq, amp=1.0, attack=0.005, decay=None, glide_to=None, partials=((1.0, 1.0),),
         vibrato=0.0, vibrato_rate=5.5, release=0.01):
    """A note of summed sine partials: a short attack, then an exponential decay
    (or a held level when `decay` is None), and a short release at the end so
    that the note never stops in a click. The pitch may glide exponentially."""
    n = count(seconds)
    out = [0.0] * n
    rel = max(1, count(release))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase += TAU * f / RATE
        env = 1.0 if decay is None else math.exp(-t / decay)
        if t < attack:
            env *= t / attack
        if i > n - rel:
            env *= (n - i) / rel
        s = 0.0
        for ratio, level in partials:
            s += level * math.sin(ratio * phase)
        out[i] = amp * env * s
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count(seconds))]


def shaped(sound, attack, decay, hold=0.0):
    """Gives a sound an attack, an optional hold and an exponential decay."""
    out = list(sound)
    for i in range(len(out)):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0.0 else 1.0
        if t > hold:
            env *= math.exp(-(t - hold) / decay)
        out[i] *= env
    return out


def _cutoff_at(cutoff, i):
    return cutoff(i / RATE) if callable(cutoff) else cutoff


def lowpass(sound, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a function of time for a sweep."""
    out = [0.0] * len(sound)
    y = 0.0
    for i, x in enumerate(sound):
        a = 1.0 - math.exp(-TAU * _cutoff_at(cutoff, i) / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(sound, cutoff):
    out = [0.0] * len(sound)
    r = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    prev = 0.0
    for i, x in enumerate(sound):
        y = r * (y + x - prev)
        prev = x
        out[i] = y
    return out


def bandpass(sound, centre, q=2.0, circular=False):
    """A state-variable band-pass; the centre may sweep. Run `circular`, the
    filter goes round the sound twice and keeps the second pass, so that a
    loop's filtered noise runs on across the seam."""
    n = len(sound)
    out = [0.0] * n
    low = band = 0.0
    damp = 1.0 / q
    for turn in range(2 if circular else 1):
        for i, x in enumerate(sound):
            c = min(_cutoff_at(centre, i), RATE / 6.0)
            g = 2.0 * math.sin(math.pi * c / RATE)
            high = x - low - damp * band
            band += g * high
            low += g * band
            out[i] = band
    return out


def circular_lowpass(sound, cutoff):
    """A one-pole low-pass run round a loop twice, so its state meets itself at the seam."""
    y = 0.0
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    out = [0.0] * len(sound)
    for turn in range(2):
        for i, x in enumerate(sound):
            y += a * (x - y)
            out[i] = y
    return out


def echo(sound, delay_seconds, feedback, wet):
    """A feedback echo over a sound that has room after it for the repeats."""
    d = count(delay_seconds)
    line = list(sound)
    for i in range(d, len(line)):
        line[i] += feedback * line[i - d]
    return [x + wet * (line[i - d] if i >= d else 0.0) for i, x in enumerate(sound)]


def normalised(sound, peak):
    top = max(abs(v) for v in sound) or 1.0
    return [v * peak / top for v in sound]


def edges(sound, fade_in=0.002, fade_out=0.05):
    """Fades a one-shot in and out so it neither starts nor stops in a click."""
    out = list(sound)
    a, b = count(fade_in), count(fade_out)
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for i in range(min(b, len(out))):
        out[len(out) - 1 - i] *= i / b
    return out


def to_pcm(sound):
    return [int(round(max(-1.0, min(1.0, v)) * 32767)) for v in sound]
