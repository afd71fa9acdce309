"""Sound effects made from filtered noise, decaying modes and FM: knocks, creaks, whooshes,
engines, voices of the dead. Every recipe takes a length in seconds and returns a signal of
about that length; catalogue.py fits it to the exact length."""
import numpy as np

import instruments as ins
from synth import (RATE, add_reverb, adsr, bandpass, curve, decay_env, fm, formants, highpass,
                   lowpass, modal, noise, note_freq, phase_of, place, place_wrapped, resonance,
                   rng, samples, saw, sine, stereo, sweep_lowpass, times)


def _buffer(seconds):
    return np.zeros(samples(seconds))


def periodic_curve(n, seed, harmonics=6, low=0.0, high=1.0, cycles=1):
    """A smooth random curve that ends where it starts: for loops."""
    r = rng(seed)
    t = np.arange(n) / n
    c = np.zeros(n)
    for k in range(1, harmonics + 1):
        c += r.uniform(0.3, 1.0) / k * np.cos(2 * np.pi * k * cycles * t + r.uniform(0, 2 * np.pi))
    c = (c - c.min()) / (c.max() - c.min())
    return low + (high - low) * c


def slow_noise(n, seed, rate=4.0):
    """Random wobble at around `rate` Hz, -1..1."""
    wobble = lowpass(noise(n, seed), rate, 2)
    return wobble / (np.max(np.abs(wobble)) + 1e-9)


# Wood, metal, glass ---------------------------------------------------------------------

def wood_knock(seed=0, size=1.0, hardness=1.0, seconds=0.35):
    """One knock on a plank: a few wooden modes and a short strike."""
    r = rng(seed)
    f0 = 170 / size * r.uniform(0.9, 1.1)
    ratios = (1.0, 2.32, 3.87, 5.6, 7.3)
    partials = [(f0 * q * r.uniform(0.97, 1.03), 0.09 * size / (1 + 0.8 * i), 1 / (1 + i * 0.7))
                for i, q in enumerate(ratios)]
    n = samples(seconds)
    out = modal(partials, n, strike_noise=0.6 * hardness, seed=seed)
    return lowpass(out, 2500 + 3000 * hardness, 1)


def nail_ping(seed=0):
    r = rng(seed)
    base = r.uniform(2400, 3100)
    partials = [(base, 0.06, 1.0), (base * 1.63, 0.04, 0.6), (base * 2.7, 0.03, 0.4)]
    return modal(partials, samples(0.25), strike_noise=0.3, seed=seed + 1)


def thud(seed=0, weight=1.0, seconds=0.6):
    """Something heavy meeting the floor: low modes under a muffled burst."""
    r = rng(seed)
    n = samples(seconds)
    f0 = 95 / weight * r.uniform(0.9, 1.1)
    body = modal([(f0, 0.12 * weight, 1.0), (f0 * 1.9, 0.07, 0.5), (f0 * 3.1, 0.04, 0.3)], n)
    burst = lowpass(noise(n, seed), 900 / weight, 2) * decay_env(n, 0.03 * weight)
    return body + 1.2 * burst


def metal_clank(seed=0, size=1.0, seconds=0.8):
    r = rng(seed)
    f0 = 420 / size * r.uniform(0.9, 1.1)
    ratios = (1.0, 2.76, 5.40, 8.93, 13.3)
    partials = [(f0 * q, 0.35 * size / (1 + 0.5 * i), 1 / (1 + 0.6 * i)) for i, q in enumerate(ratios)]
    return modal(partials, samples(seconds), strike_noise=0.8, seed=seed)


def rattle(seconds, seed=0, density=25.0, pitch=1.0):
    """Small metal or wood bits shaken together: many tiny clicks."""
    out = _buffer(seconds)
    r = rng(seed)
    count = int(density * seconds)
    for i in range(count):
        t = r.uniform(0, seconds * 0.9)
        click = modal([(r.uniform(1800, 5000) * pitch, 0.015, 1.0),
                       (r.uniform(5000, 9000) * pitch, 0.008, 0.5)], samples(0.05))
        place(out, click * r.uniform(0.3, 1.0), samples(t))
    return out * curve(len(out), [(0, 0.6), (seconds * 0.3, 1.0), (seconds, 0.2)])


def glass_shatter(seconds=2.0, seed=0):
    n = samples(seconds)
    out = highpass(noise(n, seed), 2500) * decay_env(n, 0.08)
    r = rng(seed)
    for i in range(60):
        t = r.exponential(0.25)
        if t > seconds * 0.85:
            continue
        f = r.uniform(2500, 9500)
        shard = modal([(f, r.uniform(0.02, 0.12), 1.0), (f * 1.48, 0.03, 0.5)], samples(0.3))
        place(out, shard * r.uniform(0.1, 0.6) * np.exp(-t / 0.5), samples(t))
    for i in range(6):
        place(out, thud(seed + i, 0.5, 0.3) * 0.3, samples(r.uniform(0.05, 0.6)))
    return out


# Friction ---------------------------------------------------------------------------------

def creak(seconds, f_from=45.0, f_to=110.0, seed=0, body=1.0):
    """Stick-slip of wood on wood: a jittery pulse train through wooden resonances."""
    n = samples(seconds)
    freq = curve(n, [(0, f_from), (seconds * 0.6, f_to), (seconds, f_to * 0.8)])
    freq = freq * (1 + 0.15 * slow_noise(n, seed, 12))
    phase = phase_of(freq, n)
    pulses = np.zeros(n)
    pulses[np.nonzero(np.diff(np.floor(phase)))[0]] = 1.0
    pulses *= 0.6 + 0.4 * np.abs(slow_noise(n, seed + 1, 20))
    tone = formants(pulses, [(420 * body, 80, 1.0), (950 * body, 150, 0.8),
                             (1900 * body, 300, 0.5), (3200, 600, 0.2)])
    return tone * adsr(n, 0.05, 0.1, 1.0, 0.15)


def scrape(seconds, seed=0, low=250.0, high=2500.0, roughness=30.0):
    """Dragging across the floor."""
    n = samples(seconds)
    grain = bandpass(noise(n, seed), low, high)
    grit = 0.5 + 0.5 * np.abs(slow_noise(n, seed + 3, roughness))
    return grain * grit * adsr(n, 0.08, 0.1, 0.9, 0.2)


def whoosh(seconds, f_from, f_to, seed=0, peak_at=0.5):
    n = samples(seconds)
    cut = np.geomspace(f_from, f_to, n)
    air = sweep_lowpass(highpass(noise(n, seed), 120), cut)
    env = curve(n, [(0, 0), (seconds * peak_at, 1), (seconds, 0)]) ** 1.5
    return air * env


def paper(seconds, seed=0):
    """A page turning: a soft swish with crinkles in it."""
    n = samples(seconds)
    swish = whoosh(seconds, 900, 5000, seed, peak_at=0.55)
    crinkle = _buffer(seconds)
    r = rng(seed)
    for i in range(40):
        t = r.beta(2, 2) * seconds
        burst = bandpass(noise(samples(0.02), seed + i), 2000, 9000) * decay_env(samples(0.02), 0.004)
        place(crinkle, burst * r.uniform(0.2, 1.0), samples(t))
    return swish + 0.5 * crinkle * curve(n, [(0, 0), (seconds * 0.3, 1), (seconds, 0.1)])


# Bodies and steps -------------------------------------------------------------------------

def footstep(seed=0, weight=1.0):
    heel = thud(seed, 0.5 * weight, 0.25) * 0.8
    toe = wood_knock(seed + 1, 1.3, 0.4, 0.2) * 0.4
    scuff = bandpass(noise(samples(0.12), seed + 2), 600, 4000) * adsr(samples(0.12), 0.02, 0.05, 0.4, 0.05)
    out = np.zeros(samples(0.4))
    place(out, heel, 0)
    place(out, toe, samples(0.07))
    place(out, scuff * 0.15, samples(0.05))
    return out


def footsteps(seconds, count, seed=0, interval=0.5):
    out = _buffer(seconds)
    for i in range(count):
        place(out, footstep(seed + i * 7) * (0.8 + 0.2 * (i % 2)), samples(0.05 + i * interval))
    return out


def breath(seconds, rate, seed=0, depth=1.0):
    """Short panting breaths, in and out."""
    n = samples(seconds)
    air = formants(noise(n, seed), [(700, 250, 1.0), (1300, 300, 0.6), (2600, 500, 0.3)])
    t = times(n)
    cycle = np.sin(np.pi * rate * t) ** 2
    return air * cycle * depth


# Machines ---------------------------------------------------------------------------------

def engine(seconds, rpm_points, seed=0, cylinders=6, roughness=0.3):
    """Combustion engine: firing pulses at the rpm's rate through an exhaust resonance."""
    n = samples(seconds)
    rpm = curve(n, rpm_points)
    fire = rpm / 60 * cylinders / 2
    fire = fire * (1 + 0.02 * slow_noise(n, seed, 8))
    phase = phase_of(fire, n)
    frac = phase % 1.0
    pulses = np.exp(-frac * 8) * (1 + roughness * slow_noise(n, seed + 1, 30))
    tone = lowpass(pulses - np.mean(pulses), 900, 2)
    rumble = lowpass(noise(n, seed + 2), 200, 2) * 0.3
    return resonance(tone + rumble, 120, 60, 1.5)


def rotor(seconds, blade_rate, seed=0, whine=0.15):
    """Helicopter: blade slaps at blade_rate (constant or curve), turbine whine, low rumble."""
    n = samples(seconds)
    rate = blade_rate if not np.isscalar(blade_rate) else np.full(n, blade_rate)
    phase = phase_of(rate, n)
    frac = phase % 1.0
    slap = bandpass(noise(n, seed), 80, 1400) * np.exp(-frac * 9)
    thump = np.sin(2 * np.pi * phase) * np.exp(-frac * 5)
    turbine = sine(3200 * (rate / rate.mean()) ** 0.3, n) * whine * 0.3
    rumble = lowpass(noise(n, seed + 5), 120, 2) * 0.5
    return slap + 0.8 * thump + turbine + rumble


def radio_static(seconds, seed=0, voice=True):
    n = samples(seconds)
    hiss = bandpass(noise(n, seed), 300, 4500) * (0.5 + 0.3 * np.abs(slow_noise(n, seed + 1, 3)))
    r = rng(seed)
    crackle = np.zeros(n)
    for i in range(int(seconds * 40)):
        place(crackle, highpass(noise(samples(0.004), seed + i), 1500) * r.uniform(0.5, 2.0),
              samples(r.uniform(0, seconds)))
    out = hiss + crackle
    glide = curve(n, [(0, 1800), (seconds * 0.3, 2600), (seconds * 0.6, 900), (seconds, 1400)])
    out += 0.25 * sine(glide, n) * np.exp(-((times(n) - seconds * 0.35) / 0.35) ** 2)
    if voice:
        out += 0.8 * garbled_voice(n, seed + 9) * curve(n, [(0, 0), (seconds * 0.45, 0),
                                                            (seconds * 0.5, 1), (seconds * 0.95, 1), (seconds, 0)])
    return bandpass(out, 300, 3800)


def garbled_voice(n, seed=0):
    """Speech-like babble: a gliding voice through moving vowel formants, chopped in syllables."""
    t = times(n)
    f0 = 120 * (1 + 0.15 * slow_noise(n, seed, 2))
    source = saw(f0, n, brightness=1.5)
    vowels = [(700, 1200), (400, 2000), (500, 900), (300, 2300), (650, 1700)]
    r = rng(seed)
    syllable = 0.18
    out = np.zeros(n)
    for k in range(int(n / samples(syllable)) + 1):
        f1, f2 = vowels[r.integers(len(vowels))]
        start = k * samples(syllable)
        piece = source[start:start + samples(syllable)]
        if not len(piece):
            break
        shaped = formants(piece, [(f1, 90, 1.0), (f2, 150, 0.7), (2800, 300, 0.3)])
        env = np.sin(np.linspace(0, np.pi, len(piece))) ** 0.7 * (r.uniform() > 0.15)
        out[start:start + len(piece)] += shaped * env
    return out


# Voices of the dead ----------------------------------------------------------------------

def moan(seconds, seed=0, pitch=90.0, rough=0.6):
    """An undead moan: a low FM voice with vocal fry, through a dark 'ooh' formant."""
    n = samples(seconds)
    r = rng(seed)
    f0 = pitch * curve(n, [(0, 0.9), (seconds * 0.3, 1.08), (seconds, 0.8)]) \
        * (1 + 0.03 * slow_noise(n, seed, 5))
    index = 2.5 + 1.5 * np.abs(slow_noise(n, seed + 1, 3))
    voice = fm(f0, r.choice([1.0, 1.5, 2.0]), index, n)
    fry = 1 - rough * (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * phase_of(28 + 6 * slow_noise(n, seed + 2, 2), n))))
    breath_air = bandpass(noise(n, seed + 3), 200, 1800) * 0.25
    shaped = formants(voice * fry + breath_air, [(420, 110, 1.0), (800, 160, 0.7), (2400, 300, 0.25)])
    return shaped * adsr(n, 0.25, 0.3, 0.8, seconds * 0.35)


def growl(seconds, seed=0, pitch=70.0):
    """A close, threatening growl: harder FM, faster rasp."""
    n = samples(seconds)
    f0 = pitch * curve(n, [(0, 0.85), (seconds * 0.2, 1.1), (seconds * 0.7, 1.0), (seconds, 0.8)])
    index = 5 + 2 * np.abs(slow_noise(n, seed, 8))
    voice = fm(f0, 1.5, index, n) + 0.4 * saw(f0 * 0.5, n, 0.8)
    rasp = 0.35 + 0.65 * np.abs(slow_noise(n, seed + 1, 45))
    air = bandpass(noise(n, seed + 2), 300, 3000) * 0.4
    shaped = formants(voice * rasp + air * rasp, [(350, 120, 1.0), (750, 180, 0.8), (2200, 400, 0.35)])
    return shaped * adsr(n, 0.08, 0.2, 0.9, seconds * 0.3)


def scream(seconds, seed=0, pitch=620.0):
    n = samples(seconds)
    f0 = pitch * curve(n, [(0, 0.8), (0.15, 1.25), (seconds * 0.6, 1.15), (seconds, 0.7)])
    f0 = f0 * (1 + 0.025 * np.sin(2 * np.pi * 6.5 * times(n)) + 0.02 * slow_noise(n, seed, 15))
    voice = saw(f0, n, brightness=2.5)
    air = highpass(noise(n, seed + 1), 1500) * 0.2
    shaped = formants(voice + air, [(950, 150, 1.0), (1500, 200, 0.8), (3000, 400, 0.6), (4200, 500, 0.3)])
    return shaped * adsr(n, 0.05, 0.2, 0.85, seconds * 0.4)


def horde(seconds, seed=0, voices=14, distance=0.5):
    """Many moans at once, spread across the stereo field; distance darkens them."""
    n = samples(seconds)
    out = np.zeros((n, 2))
    r = rng(seed)
    for i in range(voices):
        length = r.uniform(1.5, 3.5)
        voice = moan(length, seed + 10 * i, pitch=r.uniform(65, 130), rough=r.uniform(0.3, 0.8))
        start = r.uniform(-0.5, seconds - 0.5)
        place_wrapped(out, stereo(voice * r.uniform(0.4, 1.0), r.uniform(-0.8, 0.8)), samples(start))
    return lowpass(out, 4000 - 3000 * distance, 1)


# Weather and the world -------------------------------------------------------------------

def thunder(seconds, seed=0, crack=1.0):
    n = samples(seconds)
    t = times(n)
    rumble = lowpass(noise(n, seed), 160, 2)
    rumble *= (0.4 + 0.6 * np.abs(slow_noise(n, seed + 1, 3))) * np.exp(-t / (seconds * 0.35))
    rumble *= np.minimum(1, t / 0.08)
    snap = highpass(noise(n, seed + 2), 800) * decay_env(n, 0.06) * crack
    return rumble * 2.5 + snap * 0.6


def wind(seconds, seed=0, loop=False, strength=1.0):
    """Gusts: noise in a few bands whose levels swell, with a faint howl on top."""
    n = samples(seconds)
    out = np.zeros(n)
    bands = ((150, 500, 1.0), (400, 1200, 0.6), (1000, 3000, 0.25))
    for i, (low, high, amp) in enumerate(bands):
        level = periodic_curve(n, seed + i, harmonics=5, low=0.15, high=1.0,
                               cycles=max(1, int(seconds / 8)))
        out += amp * bandpass(noise(n, seed + 10 + i), low, high) * level ** 1.5
    cycles = max(1, int(seconds / 6))
    pitch = periodic_curve(n, seed + 20, harmonics=3, low=330, high=520, cycles=cycles)
    mean = round(np.mean(pitch) * seconds) / seconds
    pitch = pitch - np.mean(pitch) + mean
    howl = np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * periodic_curve(n, seed + 21, 4, 0, 1, cycles) ** 3
    out = out + 0.08 * strength * howl
    if not loop:
        out = out * adsr(n, 1.0, 0.5, 1.0, min(1.5, seconds / 3))
    return out


def rain(seconds, seed=0):
    """Rain on a roof, for looping: a circular bed of hiss with droplets wrapped round."""
    n = samples(seconds)
    bed = bandpass(noise(n, seed), 400, 9000, 1) * 0.25
    drops = np.zeros(n)
    r = rng(seed)
    for i in range(int(seconds * 90)):
        drop = modal([(r.uniform(1500, 6000), 0.01, 1.0)], samples(0.03), strike_noise=0.5, seed=i)
        place_wrapped(drops, drop * r.uniform(0.1, 0.5), samples(r.uniform(0, seconds)))
    return bed + drops


def alarm_bell(seconds, seed=0, rate=22.0):
    """An electric bell: a clapper hitting a metal gong many times a second."""
    n = samples(seconds)
    out = np.zeros(n)
    strike = modal([(2150, 0.25, 1.0), (2950, 0.2, 0.6), (5230, 0.1, 0.4), (7100, 0.06, 0.25)],
                   samples(0.4), strike_noise=0.3, seed=seed)
    hits = int((seconds - 0.4) * rate)
    for k in range(hits):
        place(out, strike * (0.8 + 0.2 * (k % 2)), samples(k / rate))
    return out


def siren(seconds, seed=0):
    """Air-raid siren wailing up and down."""
    n = samples(seconds)
    t = times(n)
    freq = 420 + 520 * (0.5 - 0.5 * np.cos(2 * np.pi * t / (seconds / 1.5)))
    freq = np.minimum(freq, curve(n, [(0, 200), (1.2, 950), (seconds, 950)]))
    tone = saw(freq, n, brightness=0.6) + 0.5 * saw(freq * 1.5, n, brightness=0.4)
    return tone * adsr(n, 0.6, 0.2, 1.0, 1.2)


def church_bell(seconds, freq=196.0, strikes=3, interval=1.6):
    n = samples(seconds)
    out = np.zeros(n)
    ratios = ((0.5, 3.5, 0.6), (1.0, 2.4, 1.0), (1.19, 1.8, 0.5), (1.5, 1.5, 0.4),
              (2.0, 1.2, 0.5), (2.51, 0.9, 0.3), (2.66, 0.8, 0.25), (3.01, 0.6, 0.2), (4.1, 0.4, 0.15))
    strike = modal([(freq * q, d, a) for q, d, a in ratios], samples(min(seconds, 4.0)),
                   strike_noise=0.3, seed=3)
    for k in range(strikes):
        place(out, strike, samples(k * interval))
    return out


def gunshot(seconds, seed=0):
    n = samples(seconds)
    t = times(n)
    blast = noise(n, seed) * decay_env(n, 0.02, attack=0.0005)
    body = sine(80 * (1 + 2 * np.exp(-t / 0.01)), n) * np.exp(-t / 0.08)
    return lowpass(blast, 6000) + 0.8 * body


def explosion(seconds, seed=0):
    n = samples(seconds)
    t = times(n)
    boom = lowpass(noise(n, seed), 250, 2) * np.exp(-t / (seconds * 0.3)) * np.minimum(1, t / 0.01) * 3
    blast = bandpass(noise(n, seed + 1), 200, 5000) * decay_env(n, 0.25)
    debris = rattle(seconds * 0.7, seed + 2, density=30, pitch=0.6)
    out = boom + blast
    place(out, 0.3 * debris, samples(0.3))
    return out


def birds(seconds, seed=0, count=14):
    out = _buffer(seconds)
    r = rng(seed)
    for i in range(count):
        length = r.uniform(0.06, 0.18)
        m = samples(length)
        f = curve(m, [(0, r.uniform(2500, 4000)), (length, r.uniform(3500, 6000))])
        f = f * (1 + 0.06 * np.sin(2 * np.pi * r.uniform(25, 45) * times(m)))
        chirp = sine(f, m) * np.sin(np.linspace(0, np.pi, m)) ** 2
        for rep in range(r.integers(1, 4)):
            place(out, chirp * r.uniform(0.3, 1.0), samples(r.uniform(0.2, seconds - 0.4) + rep * length * 1.3))
    return out


def crow(seconds, seed=0, caws=3):
    out = _buffer(seconds)
    for k in range(caws):
        length = 0.32
        m = samples(length)
        f0 = curve(m, [(0, 520), (0.08, 600), (length, 430)])
        voice = saw(f0, m, 2.0) * (0.6 + 0.4 * np.abs(slow_noise(m, seed + k, 60)))
        voice += bandpass(noise(m, seed + k), 800, 4000) * 0.5
        shaped = formants(voice, [(1200, 250, 1.0), (2300, 300, 0.7), (3500, 500, 0.3)])
        place(out, shaped * adsr(m, 0.02, 0.05, 0.9, 0.1), samples(0.05 + k * 0.5))
    return out


def clock_ticks(seconds, interval=0.5):
    out = _buffer(seconds)
    for k in range(int(seconds / interval)):
        f = 3100 if k % 2 else 2600
        tick = modal([(f, 0.012, 1.0), (f * 2.3, 0.006, 0.5), (900, 0.02, 0.3)], samples(0.08),
                     strike_noise=0.4, seed=k)
        place(out, tick, samples(0.02 + k * interval))
    return out


def door_pounding(seconds, seed=0, blows=6):
    """Fists and shoulders on a door from the other side."""
    out = _buffer(seconds)
    r = rng(seed)
    t = 0.05
    for k in range(blows):
        blow = thud(seed + k, r.uniform(0.9, 1.4), 0.5) + 0.5 * wood_knock(seed + k, 2.2, 0.5, 0.5)
        place(out, blow * r.uniform(0.6, 1.0), samples(t))
        t += r.uniform(0.25, 0.6)
        if t > seconds - 0.5:
            break
    return lowpass(out, 1800, 1)


def starter(seconds, seed=0, catches=False):
    """A starter motor turning an engine over; if it catches, the engine runs on."""
    n = samples(seconds)
    crank_time = seconds * (0.45 if catches else 0.85)
    cranking = engine(crank_time, [(0, 180), (crank_time, 230)], seed, cylinders=4, roughness=0.8)
    whirr = saw(curve(samples(crank_time), [(0, 140), (crank_time, 170)]), samples(crank_time), 0.8) * 0.15
    out = np.zeros(n)
    place(out, (cranking + whirr) * adsr(samples(crank_time), 0.05, 0.1, 1.0, 0.1), 0)
    if catches:
        run = seconds - crank_time
        running = engine(run, [(0, 600), (0.4, 1700), (1.2, 900), (run, 850)], seed + 1)
        place(out, running * adsr(samples(run), 0.02, 0.3, 0.8, 0.4) * 1.4, samples(crank_time - 0.05))
    return out


def tones(seconds, notes, instrument="bell", gain=1.0):
    """(start seconds, MIDI note, length seconds) notes on a simple instrument."""
    out = _buffer(seconds)
    for start, midi, length in notes:
        m = samples(length)
        if instrument == "bell":
            note = ins.bell(note_freq(midi), m, decay=min(length, 1.2))
        elif instrument == "pluck":
            note = ins.pluck(note_freq(midi), m, brightness=0.6)
        elif instrument == "brass":
            note = lowpass(ins.brass(note_freq(midi), m), 1800, 1)
        else:
            note = ins.pad(note_freq(midi), m, brightness=0.4, attack=0.4, release=min(1.5, length / 2))
        place(out, note * gain, samples(start))
    return out


def reverb(x, seconds=1.0, wet=0.3, damping=4000.0):
    return add_reverb(x, seconds, wet, damping=damping)

