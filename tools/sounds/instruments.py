"""Instruments for the music: each returns a mono note of a given length in samples."""
import numpy as np

from synth import (RATE, adsr, decay_env, fm, lowpass, highpass, bandpass, noise, samples, saw,
                   sine, table_osc, times, wavetable, saw_harmonics)


def pluck(freq, n, brightness=1.0, ring=0.9):
    """Plucked string: harmonics that die faster the higher they are."""
    t = times(n)
    out = np.zeros(n)
    count = max(1, min(14, int(RATE / 2.5 / freq)))
    for k in range(1, count + 1):
        amp = brightness ** (k - 1) / k ** 1.3
        out += amp * np.sin(2 * np.pi * freq * k * t) * np.exp(-t * (1 + 0.9 * (k - 1)) / ring)
    attack = samples(0.003)
    out[:attack] *= np.linspace(0, 1, attack)
    out[-samples(0.05):] *= np.linspace(1, 0, samples(0.05))
    return out


def bell(freq, n, decay=1.4, index=2.5):
    """Celesta / music-box tone: FM with an inharmonic modulator and a bright strike."""
    t = times(n)
    env = decay_env(n, decay, attack=0.002)
    tone = fm(freq, 3.5, index * np.exp(-t / 0.25), n) * env
    tone += 0.25 * np.sin(2 * np.pi * freq * 4.0 * t) * np.exp(-t / 0.15)
    tone[-samples(0.05):] *= np.linspace(1, 0, samples(0.05))
    return tone


def pad(freq, n, brightness=0.35, attack=1.2, release=1.8, detune=0.004, seed=0):
    """Two slightly detuned soft saws under a slow swell."""
    table = wavetable(saw_harmonics(freq, brightness, limit=24))
    phase = np.random.default_rng(seed).uniform(0, 1, 2)
    t = times(n)
    drift = 1 + 0.0015 * np.sin(2 * np.pi * 0.3 * t + phase[0] * 6)
    out = table_osc(table, freq * (1 + detune) * drift, n, phase[0])
    out += table_osc(table, freq * (1 - detune) / drift, n, phase[1])
    return 0.5 * out * adsr(n, attack, 0.5, 0.85, release)


def bass(freq, n, attack=0.01, release=0.15, growl=0.0):
    t = times(n)
    tone = np.sin(2 * np.pi * freq * t) + 0.35 * np.sin(4 * np.pi * freq * t) \
        + 0.12 * np.sin(6 * np.pi * freq * t)
    if growl:
        tone += growl * saw(freq, n, brightness=0.6)
    return tone * adsr(n, attack, 0.1, 0.8, release)


def pulse_bass(freq, n):
    """Short muted saw note for ostinatos."""
    tone = saw(freq, n, brightness=0.45)
    return lowpass(tone, 600, 2) * adsr(n, 0.004, 0.08, 0.5, min(0.08, n / RATE / 3))


def brass(freq, n, seed=0):
    """Swelling saw whose brightness opens with the envelope: stabs and horn calls."""
    dark = table_osc(wavetable(saw_harmonics(freq, 0.25)), freq, n)
    bright = table_osc(wavetable(saw_harmonics(freq, 1.4)), freq * 1.002, n)
    env = adsr(n, 0.03, 0.25, 0.6, min(0.25, n / RATE / 3))
    open_ = np.clip(env * 1.2, 0, 1)
    return (dark * (1 - open_) + bright * open_) * env


def tremolo_strings(freq, n, rate=6.0, brightness=0.6, attack=0.8, release=0.8):
    t = times(n)
    tone = saw(freq, n, brightness) + saw(freq * 1.003, n, brightness, phase=0.3)
    shake = 0.55 + 0.45 * np.abs(np.sin(np.pi * rate * t))
    return 0.5 * tone * shake * adsr(n, attack, 0.2, 0.9, release)


# Drums ------------------------------------------------------------------------------------

def kick(n=None, pitch=55.0, punch=110.0, decay=0.35):
    n = n or samples(0.6)
    t = times(n)
    freq = pitch + (punch - pitch) * np.exp(-t / 0.04)
    body = sine(freq, n) * np.exp(-t / decay)
    click = lowpass(noise(n, 11), 3000) * np.exp(-t / 0.004)
    out = body + 0.3 * click
    out[:samples(0.001)] *= np.linspace(0, 1, samples(0.001))
    return out


def snare(n=None, seed=3):
    n = n or samples(0.4)
    t = times(n)
    rattle = bandpass(noise(n, seed), 1500, 8000) * np.exp(-t / 0.11)
    body = sine(190 * (1 + 0.3 * np.exp(-t / 0.02)), n) * np.exp(-t / 0.07)
    return 0.8 * rattle + 0.6 * body


def hat(n=None, decay=0.035, seed=5):
    n = n or samples(0.15)
    t = times(n)
    return highpass(noise(n, seed), 7000, 2) * np.exp(-t / decay)


def tom(freq, n=None):
    n = n or samples(0.5)
    t = times(n)
    return sine(freq * (1 + 0.4 * np.exp(-t / 0.05)), n) * np.exp(-t / 0.22) \
        + 0.2 * bandpass(noise(n, 9), 200, 2000) * np.exp(-t / 0.03)


def heartbeat_thump(n=None, pitch=48.0, decay=0.12):
    """The muffled double beat of a heart: a low sine thump with a soft knock on top."""
    n = n or samples(0.35)
    t = times(n)
    body = sine(pitch * (1 + 0.6 * np.exp(-t / 0.03)), n) * np.exp(-t / decay)
    knock = lowpass(noise(n, 21), 400, 2) * np.exp(-t / 0.02)
    out = body + 0.5 * knock
    out[:samples(0.004)] *= np.linspace(0, 1, samples(0.004))
    return out


def cymbal_swell(n, seed=8):
    """Reversed-cymbal riser that ends on the downbeat."""
    t = times(n)
    shimmer = highpass(noise(n, seed), 4000, 2)
    return shimmer * (t / t[-1]) ** 3
