"""Building blocks of every sound: oscillators, noise, envelopes, filters, reverb, levels.

Signals are numpy float arrays at RATE samples a second, mono (n,) or stereo (n, 2), in the
range -1..1. Filters work in the frequency domain (one FFT over the whole signal), so they are
circular: a signal that is a loop stays a loop through them.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(n):
    return np.arange(n) / RATE


def rng(seed):
    return np.random.default_rng(seed)


# Oscillators ------------------------------------------------------------------------------

def phase_of(freq, n):
    """Running phase in cycles for a constant or per-sample frequency."""
    if np.isscalar(freq):
        return freq * times(n)
    return np.cumsum(freq) / RATE


def sine(freq, n, phase=0.0):
    return np.sin(2 * np.pi * (phase_of(freq, n) + phase))


def wavetable(harmonics, size=4096):
    """One period built from harmonic amplitudes (index 0 = fundamental)."""
    x = np.arange(size) / size
    table = np.zeros(size)
    for k, amp in enumerate(harmonics, start=1):
        if amp:
            table += amp * np.sin(2 * np.pi * k * x)
    peak = np.max(np.abs(table))
    return table / peak if peak > 0 else table


def saw_harmonics(freq, brightness=1.0, limit=40):
    """Band-limited saw amplitudes for a note: harmonics past the brightness cut roll off."""
    count = max(1, min(limit, int((RATE / 2 - 500) / max(freq, 1.0))))
    k = np.arange(1, count + 1)
    cut = max(1.0, brightness * 12)
    return (1.0 / k) / np.sqrt(1 + (k / cut) ** 4)


def table_osc(table, freq, n, phase=0.0):
    """Plays a wavetable at a constant or per-sample frequency."""
    size = len(table)
    position = (phase_of(freq, n) + phase) % 1.0 * size
    index = position.astype(np.int64)
    frac = position - index
    return table[index % size] * (1 - frac) + table[(index + 1) % size] * frac


def saw(freq, n, brightness=1.0, phase=0.0):
    base = freq if np.isscalar(freq) else float(np.mean(freq))
    return table_osc(wavetable(saw_harmonics(base, brightness)), freq, n, phase)


def fm(carrier, ratio, index, n, mod_phase=0.0):
    """Two-operator FM: carrier frequency (constant or per sample), modulator at carrier*ratio,
    modulation index constant or per sample."""
    mod = np.sin(2 * np.pi * (phase_of(carrier, n) * ratio + mod_phase))
    return np.sin(2 * np.pi * phase_of(carrier, n) + index * mod)


def modal(partials, n, strike_noise=0.0, seed=0):
    """Sum of exponentially decaying sine modes: (frequency, decay seconds, amplitude) each.
    The stuff of knocks on wood, metal, glass."""
    t = times(n)
    out = np.zeros(n)
    for freq, decay, amp in partials:
        if freq < RATE / 2:
            out += amp * np.sin(2 * np.pi * freq * t) * np.exp(-t / decay)
    if strike_noise:
        out += strike_noise * noise(n, seed) * np.exp(-t / 0.004)
    return out


def noise(n, seed=0):
    return rng(seed).uniform(-1.0, 1.0, n)


# Envelopes --------------------------------------------------------------------------------

def adsr(n, attack, decay, sustain, release, hold=None):
    """Attack-decay-sustain-release over n samples; the release ends the signal."""
    a, d, r = samples(attack), samples(decay), samples(release)
    h = n - a - d - r if hold is None else samples(hold)
    h = max(h, 0)
    env = np.concatenate([
        np.linspace(0, 1, a, endpoint=False) if a else np.zeros(0),
        np.linspace(1, sustain, d, endpoint=False) if d else np.zeros(0),
        np.full(h, sustain),
        np.linspace(sustain, 0, r) if r else np.zeros(0),
    ])
    if len(env) < n:
        env = np.concatenate([env, np.zeros(n - len(env))])
    return env[:n]


def decay_env(n, seconds, attack=0.002):
    t = times(n)
    env = np.exp(-t / seconds)
    a = samples(attack)
    if a:
        env[:a] *= np.linspace(0, 1, a)
    return env


def curve(n, points):
    """Piecewise linear control curve through (seconds, value) points."""
    t = times(n)
    xs, ys = zip(*points)
    return np.interp(t, xs, ys)


# Filters ----------------------------------------------------------------------------------

def _spectral(x, gain_of):
    spectrum = np.fft.rfft(x, axis=0)
    freqs = np.fft.rfftfreq(x.shape[0], 1 / RATE)
    gain = gain_of(freqs)
    if x.ndim == 2:
        gain = gain[:, None]
    return np.fft.irfft(spectrum * gain, n=x.shape[0], axis=0)


def lowpass(x, cutoff, order=2):
    return _spectral(x, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return _spectral(x, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, low, high, order=2):
    return highpass(lowpass(x, high, order), low, order)


def resonance(x, centre, width, gain=1.0):
    """Adds a bell-shaped boost (in linear gain) around a frequency: body, formants."""
    return _spectral(x, lambda f: 1 + gain * np.exp(-0.5 * ((f - centre) / width) ** 2))


def formants(x, peaks):
    """Keeps only bands around (centre, width, gain) peaks: vowels, bodies of instruments."""
    def gain_of(f):
        g = np.zeros_like(f)
        for centre, width, amp in peaks:
            g += amp * np.exp(-0.5 * ((f - centre) / width) ** 2)
        return g
    return _spectral(x, gain_of)


def sweep_lowpass(x, cutoffs, frame=2048):
    """Low-pass whose cutoff follows a per-sample curve: windowed frames filtered one by one,
    overlapped and added back (50 % Hann windows sum to one)."""
    n = len(x)
    hop = frame // 2
    padded = np.concatenate([np.zeros(hop), x, np.zeros(frame)])
    cut = np.concatenate([np.full(hop, cutoffs[0]), cutoffs, np.full(frame, cutoffs[-1])])
    out = np.zeros_like(padded)
    window = np.hanning(frame + 1)[:-1]
    freqs = np.fft.rfftfreq(frame, 1 / RATE)
    for start in range(0, n + hop, hop):
        piece = padded[start:start + frame]
        if len(piece) < frame:
            break
        c = max(cut[start + hop], 20.0)
        spectrum = np.fft.rfft(piece * window) / np.sqrt(1 + (freqs / c) ** 4)
        out[start:start + frame] += np.fft.irfft(spectrum, n=frame)
    return out[hop:hop + n]


# Space ------------------------------------------------------------------------------------

def reverb_ir(seconds, seed=7, damping=3000.0, two_channels=True):
    """Impulse response of a room: decaying noise, darker as it fades."""
    n = samples(seconds)
    t = times(n)
    channels = []
    for c in range(2 if two_channels else 1):
        tail = noise(n, seed + c) * np.exp(-t * 6.9 / seconds)
        tail = lowpass(tail, damping, 1)
        tail[: samples(0.012)] = 0
        channels.append(tail)
    ir = np.stack(channels, axis=1) if two_channels else channels[0]
    return ir / np.sqrt(np.sum(ir ** 2, axis=0))


def convolve(x, ir, circular=False):
    """Convolution through the FFT; circular keeps a loop's length and wraps its tail."""
    stereo_ir = ir.ndim == 2
    if x.ndim == 1 and stereo_ir:
        x = np.stack([x, x], axis=1)
    n = x.shape[0] if circular else x.shape[0] + ir.shape[0] - 1
    if circular and ir.shape[0] > n:
        ir = ir[:n]
    size = n if circular else 1 << int(np.ceil(np.log2(n)))
    response = np.fft.rfft(ir, size, axis=0)
    if x.ndim == 2 and ir.ndim == 1:
        response = response[:, None]
    spectrum = np.fft.rfft(x, size, axis=0) * response
    return np.fft.irfft(spectrum, size, axis=0)[:n]


def add_reverb(x, seconds=1.2, wet=0.25, circular=False, damping=3000.0, seed=7):
    wet_signal = convolve(x, reverb_ir(seconds, seed, damping), circular=circular)
    dry = stereo(x) if x.ndim == 1 else x
    if not circular:
        dry = np.concatenate([dry, np.zeros((wet_signal.shape[0] - dry.shape[0], 2))])
    return dry * (1 - wet) + wet_signal * wet


def stereo(x, pan=0.0):
    """Mono to stereo with constant-power panning (-1 left, +1 right)."""
    angle = (pan + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)], axis=1)


# Levels -----------------------------------------------------------------------------------

def peak(x):
    return float(np.max(np.abs(x))) if x.size else 0.0


def loudest_rms(x, window=0.05):
    """RMS of the loudest short window: a level measure that ignores silent tails."""
    mono = np.mean(x, axis=1) if x.ndim == 2 else x
    w = samples(window)
    if len(mono) <= w:
        return float(np.sqrt(np.mean(mono ** 2)))
    energy = np.cumsum(np.concatenate([[0.0], mono ** 2]))
    return float(np.sqrt(np.max(energy[w:] - energy[:-w]) / w))


def rms(x):
    mono = np.mean(x, axis=1) if x.ndim == 2 else x
    return float(np.sqrt(np.mean(mono ** 2)))


def normalise(x, rms_db, peak_db, measure="loudest"):
    """Scales to the wanted loudness, never past the peak ceiling. Effects are measured at
    their loudest moment (a knock is short), music over its whole length."""
    level = loudest_rms(x) if measure == "loudest" else rms(x)
    top = peak(x)
    if level <= 0 or top <= 0:
        raise ValueError("silent signal")
    gain = min(10 ** (rms_db / 20) / level, 10 ** (peak_db / 20) / top)
    return x * gain


def place(out, x, start):
    """Adds x into out at sample start, clipped to out's length."""
    if start >= len(out):
        return out
    end = min(len(out), start + len(x))
    out[start:end] += x[:end - start]
    return out


def place_wrapped(out, x, start):
    """Adds x into the loop out at start; what runs past the end comes back at the beginning."""
    n = len(out)
    start %= n
    pos = 0
    while pos < len(x):
        at = (start + pos) % n
        count = min(n - at, len(x) - pos)
        out[at:at + count] += x[pos:pos + count]
        pos += count
    return out


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)
