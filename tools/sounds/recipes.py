"""One function a sound (or a family of sounds): each takes the length in seconds and returns
the signal, mono or stereo, at any level (the catalogue's loudness class sets the level)."""
import numpy as np

import instruments as ins
import sfx
from synth import (adsr, bandpass, curve, formants, highpass, lowpass, noise, note_freq, place,
                   rng, samples, sine, sweep_lowpass, times)


def _buffer(seconds):
    return np.zeros(samples(seconds))


# Interface --------------------------------------------------------------------------------

HEART_RATES = {-1: 62, 0: 58, 1: 76, 2: 108, 3: 148}


def heart(female, state):
    """Heart beat of the selected survivor: faster and harsher as the stress state rises;
    a woman's is lighter and higher than a man's."""
    def make(seconds):
        out = _buffer(seconds)
        period = 60.0 / HEART_RATES[state]
        pitch = 62.0 if female else 46.0
        gap = min(0.3 * period, 0.22)
        t = 0.05
        k = 0
        while t < seconds - 0.4:
            lub = ins.heartbeat_thump(pitch=pitch, decay=0.11 if female else 0.14)
            lub += 0.5 * lowpass(sine(pitch * 2.3, len(lub)) * np.exp(-times(len(lub)) / 0.05), 600)
            dub = ins.heartbeat_thump(pitch=pitch * 1.15, decay=0.08)
            place(out, lub, samples(t))
            place(out, dub * 0.6, samples(t + gap))
            t += period * (1 + 0.02 * ((k % 3) - 1))
            k += 1
        out = lowpass(out, 900 if female else 700, 2)
        if state >= 2:
            out += sfx.breath(seconds, 60.0 / HEART_RATES[state] * 1.1, seed=40 + state,
                              depth=0.04 if state == 2 else 0.07)
        if state == 3:
            ring = sine(4100 if female else 3700, len(out)) * 0.012
            out += ring * adsr(len(out), 0.8, 0.2, 1.0, 0.8)
        return out
    return make


def lose_room(seconds):
    """A room is lost: a deep boom under a dissonant brass swell."""
    n = samples(seconds)
    out = ins.kick(n, pitch=32, punch=70, decay=0.9) * 1.2
    for midi in (50, 51, 56):
        m = samples(seconds - 0.1)
        place(out, lowpass(ins.brass(note_freq(midi), m), 1400, 1) * 0.35
              * adsr(m, 0.2, 0.3, 0.7, seconds * 0.5), samples(0.05))
    return sfx.reverb(out, 1.6, 0.35)


def drop_on_map(seconds):
    """A survivor's marker set down on the map: a wooden tap and a small rising blip."""
    out = _buffer(seconds)
    place(out, sfx.wood_knock(3, 0.5, 0.6, 0.2), 0)
    m = samples(0.12)
    blip = sine(curve(m, [(0, 660), (0.12, 990)]), m) * adsr(m, 0.005, 0.03, 0.6, 0.07)
    place(out, blip * 0.35, samples(0.04))
    return out


def cartouche(seconds):
    """A message card slides in from the edge: a paper swish ending in a soft tap."""
    out = sfx.paper(seconds * 0.8, seed=12) * 0.8
    out = np.concatenate([out, np.zeros(samples(seconds) - len(out))])
    place(out, sfx.wood_knock(5, 0.7, 0.3, 0.2) * 0.5, samples(seconds * 0.6))
    return out


def zoom(rising):
    def make(seconds):
        n = samples(seconds)
        air = sfx.whoosh(seconds, 300 if rising else 6000, 6000 if rising else 300, seed=21,
                         peak_at=0.6 if rising else 0.4)
        glide = curve(n, [(0, 220), (seconds, 660)] if rising else [(0, 660), (seconds, 220)])
        tone = sine(glide, n) * np.sin(np.linspace(0, np.pi, n)) ** 2 * 0.2
        return air + tone
    return make


# Book and menu ----------------------------------------------------------------------------

def page_turn(seconds):
    return sfx.paper(seconds, seed=30)


def roll_over(seconds):
    out = sfx.wood_knock(8, 0.45, 0.5, seconds) * 0.6
    place(out, ins.bell(note_freq(86), samples(seconds), decay=0.06, index=1.0) * 0.2, 0)
    return out


def validate(seconds):
    """An entry chosen: a pen tap and two chime notes going up a fifth."""
    out = sfx.tones(seconds, [(0.0, 74, 0.6), (0.12, 81, seconds - 0.12)], "bell", 0.5)
    place(out, sfx.wood_knock(9, 0.6, 0.8, 0.2) * 0.7, 0)
    return sfx.reverb(out, 0.8, 0.2)


def detective_message(seconds):
    """A small noir motif on a muted horn over a plucked bass: the case begins."""
    out = sfx.tones(seconds, [(0.0, 62, 0.45), (0.45, 65, 0.45), (0.9, 69, 0.45),
                              (1.35, 68, seconds - 1.5)], "brass", 0.5)
    out = formants(out, [(700, 300, 1.0), (1500, 400, 0.6)]) + 0.3 * out
    out += sfx.tones(seconds, [(0.0, 38, 0.8), (0.9, 45, 0.8), (1.35, 38, seconds - 1.4)], "pluck", 0.8)
    return sfx.reverb(out, 1.4, 0.3)


def book_open(seconds):
    out = sfx.creak(seconds * 0.7, 30, 70, seed=33, body=0.7) * 0.6
    out = np.concatenate([out, np.zeros(samples(seconds) - len(out))])
    place(out, sfx.thud(34, 1.1, 0.5) * 0.7, samples(seconds * 0.55))
    place(out, sfx.paper(0.5, 35) * 0.3, samples(seconds * 0.45))
    return out


def footsteps_approach(seconds):
    out = sfx.footsteps(seconds, int(seconds / 0.55), seed=50, interval=0.55)
    return out * curve(len(out), [(0, 0.3), (seconds, 1.0)])


def relief(seconds):
    """A warm D major chord swelling under a rising celesta: they made it."""
    chord = sfx.tones(seconds, [(0.0, 50, seconds), (0.0, 57, seconds), (0.0, 62, seconds),
                                (0.0, 66, seconds)], "pad", 0.4)
    bells = sfx.tones(seconds, [(0.3, 74, 1.5), (0.7, 78, 1.5), (1.1, 81, 1.5), (1.5, 86, 2.0)], "bell", 0.35)
    return sfx.reverb(chord + bells, 2.2, 0.35)


def engine_away(seconds):
    """The bus pulls away: revs up, shifts, and fades down the road."""
    n = samples(seconds)
    out = sfx.engine(seconds, [(0, 900), (1.2, 2600), (1.5, 1700), (2.8, 2400), (seconds, 2000)], seed=60)
    distance = curve(n, [(0, 1.0), (1.0, 1.0), (seconds, 0.08)])
    out = out * distance
    return lowpass(out, 2500, 1)


def rotor_away(seconds):
    n = samples(seconds)
    rate = curve(n, [(0, 19.0), (seconds, 17.0)])
    out = sfx.rotor(seconds, rate, seed=61)
    out *= curve(n, [(0, 1.0), (0.8, 1.0), (seconds, 0.05)])
    return lowpass(out, 3000, 1)


# Barricades, doors, hands ----------------------------------------------------------------

def hammering(hits, interval, seed, size, nails=True):
    def make(seconds):
        out = _buffer(seconds)
        r = rng(seed)
        t = 0.3
        for k in range(hits):
            knock = sfx.wood_knock(seed + k, size * r.uniform(0.9, 1.1), 1.2, 0.35)
            place(out, knock * r.uniform(0.75, 1.0), samples(t))
            if nails and k % 2:
                place(out, sfx.nail_ping(seed + k) * 0.25, samples(t + 0.002))
            t += interval * r.uniform(0.85, 1.15)
        return out
    return make


def barricade(level):
    """A piece added to a barricade: a plank laid on and nailed for level 0, more wood and more
    nails for level 1, furniture dragged in and hammered hard for level 2."""
    def make(seconds):
        out = _buffer(seconds)
        if level == 0:
            place(out, sfx.thud(70, 0.7, 0.4) * 0.5, 0)
            place(out, hammering(3, 0.28, 71, 0.9)(seconds - 0.2), samples(0.2))
        elif level == 1:
            place(out, sfx.scrape(0.4, 72, 400, 3000) * 0.3, 0)
            place(out, sfx.thud(73, 1.0, 0.5) * 0.8, samples(0.35))
            place(out, hammering(5, 0.22, 74, 1.1)(seconds - 0.5), samples(0.5))
        else:
            place(out, sfx.scrape(0.8, 75, 150, 1500, 40) * 0.6, 0)
            place(out, sfx.thud(76, 1.6, 0.8) * 1.0, samples(0.75))
            place(out, sfx.creak(0.5, 50, 90, 77) * 0.4, samples(0.9))
            place(out, hammering(6, 0.2, 78, 1.3)(seconds - 1.2), samples(1.2))
        return sfx.reverb(out, 0.5, 0.12)
    return make


def demolish(seconds):
    """Taking a barricade down: a pried board groans, a nail squeals out, the board drops."""
    out = _buffer(seconds)
    place(out, sfx.creak(0.7, 35, 80, 80) * 0.8, 0)
    m = samples(0.35)
    squeal = sine(curve(m, [(0, 1800), (0.35, 2600)]), m) * adsr(m, 0.02, 0.05, 0.7, 0.1)
    place(out, lowpass(squeal, 4000) * 0.15, samples(0.55))
    place(out, sfx.wood_knock(81, 1.4, 1.0, 0.4) * 0.8, samples(1.0))
    place(out, sfx.thud(82, 0.9, 0.5) * 0.7, samples(1.05))
    place(out, sfx.wood_knock(83, 1.2, 0.8, 0.3) * 0.4, samples(1.2))
    return sfx.reverb(out, 0.5, 0.12)


def door(opening):
    def make(seconds):
        out = _buffer(seconds)
        latch = sfx.metal_clank(90, 0.35, 0.2) * 0.4
        if opening:
            place(out, latch, 0)
            place(out, sfx.creak(seconds - 0.2, 55, 130, 91) * 0.7, samples(0.12))
        else:
            place(out, sfx.creak(0.35, 120, 70, 92) * 0.4, 0)
            place(out, sfx.thud(93, 1.0, 0.5) * 0.9, samples(0.35))
            place(out, latch * 0.8, samples(0.37))
        return sfx.reverb(out, 0.6, 0.15)
    return make


def handle(lifting, weight=1.0, seed=95):
    """Generic hands on an object: a cloth swish and a knock as it leaves or meets the floor."""
    def make(seconds):
        out = _buffer(seconds)
        place(out, sfx.whoosh(0.3, 600, 3000, seed) * 0.25, 0 if lifting else samples(0.02))
        place(out, sfx.thud(seed, weight, 0.4) * 0.7, samples(0.02 if lifting else 0.22))
        return out
    return make


def rummage(seconds):
    """Two things fitted together: knocks, a metal click, a scrape."""
    out = _buffer(seconds)
    place(out, sfx.scrape(0.4, 97, 800, 5000, 60) * 0.3, 0)
    place(out, sfx.metal_clank(98, 0.4, 0.4) * 0.5, samples(0.35))
    place(out, sfx.wood_knock(99, 0.8, 0.8, 0.3) * 0.6, samples(0.6))
    place(out, sfx.metal_clank(100, 0.3, 0.3) * 0.4, samples(0.85))
    return out


# Level scripts ----------------------------------------------------------------------------

def helicopter_approach(seconds):
    n = samples(seconds)
    out = sfx.rotor(seconds, curve(n, [(0, 17.5), (seconds, 19.0)]), seed=110)
    distance = curve(n, [(0, 0.05), (seconds * 0.8, 1.0), (seconds, 1.0)])
    out *= distance
    return sweep_lowpass(out, 500 + 4000 * distance)


def scream_recipe(seconds):
    return sfx.reverb(sfx.scream(seconds, seed=120), 1.0, 0.2)


def growl_recipe(seconds):
    return sfx.growl(seconds, seed=121)


def glass_recipe(seconds):
    return sfx.reverb(sfx.glass_shatter(seconds, 122), 0.7, 0.15)


def zombie_moan(seconds):
    return sfx.reverb(sfx.moan(seconds, 123, pitch=85), 1.0, 0.2)


def horde_recipe(seconds):
    return sfx.reverb(sfx.horde(seconds, 124, voices=16, distance=0.4), 1.5, 0.3)


def thunder_recipe(seed):
    return lambda seconds: sfx.reverb(sfx.thunder(seconds, seed), 2.0, 0.3, 1500.0)


def radio_recipe(seconds):
    return sfx.radio_static(seconds, 125)


def pounding(seconds):
    return sfx.reverb(sfx.door_pounding(seconds, 126, blows=9), 0.8, 0.2)


def bell_toll(seconds):
    return sfx.reverb(sfx.church_bell(seconds, 196.0, strikes=3, interval=1.7), 2.5, 0.3)


def gunshot_recipe(seconds):
    return sfx.reverb(sfx.gunshot(seconds, 127), 1.8, 0.35)


def explosion_recipe(seconds):
    return sfx.reverb(sfx.explosion(seconds, 128), 2.0, 0.3)


# Items ------------------------------------------------------------------------------------

def item_lift(material, seed, weight=1.0):
    """Picking something up: a swish, and the sound of the thing itself leaving the floor."""
    def make(seconds):
        out = _buffer(seconds)
        place(out, sfx.whoosh(0.35, 500, 2500, seed) * 0.2, 0)
        if material == "wood":
            place(out, sfx.scrape(0.2, seed, 300, 3000) * 0.3, 0)
            place(out, sfx.wood_knock(seed, weight, 0.6, 0.3) * 0.5, samples(0.12))
        elif material == "heavy":
            place(out, sfx.scrape(min(seconds - 0.1, 0.7), seed, 120, 1500, 40) * 0.6, 0)
            place(out, sfx.creak(0.4, 40, 80, seed, 0.8) * 0.4, samples(0.25))
        elif material == "metal":
            place(out, sfx.metal_clank(seed, 0.4 * weight, 0.5) * 0.35, samples(0.08))
            place(out, sfx.rattle(0.3, seed, 30) * 0.2, samples(0.1))
        elif material == "chain":
            place(out, sfx.rattle(seconds * 0.8, seed, 60, 0.8) * 0.7, 0)
        elif material == "plastic":
            place(out, sfx.wood_knock(seed, 0.35, 0.9, 0.15) * 0.4, samples(0.06))
        elif material == "liquid":
            place(out, sfx.metal_clank(seed, 0.8, 0.4) * 0.3, samples(0.05))
            place(out, slosh(0.4, seed) * 0.5, samples(0.12))
        elif material == "fizz":
            place(out, fizz(seconds, seed) * 0.4, 0)
        elif material == "soft":
            place(out, sfx.scrape(min(seconds - 0.1, 0.6), seed, 150, 1200, 10) * 0.4, 0)
            place(out, sfx.thud(seed, 1.4 * weight, 0.4) * 0.3, samples(0.05))
        else:
            place(out, handle(True, weight, seed)(seconds), 0)
        return out
    return make


def item_lay_down(material, seed, weight=1.0):
    def make(seconds):
        out = _buffer(seconds)
        if material == "wood":
            place(out, sfx.wood_knock(seed, weight, 1.0, 0.35) * 0.8, samples(0.02))
            place(out, sfx.wood_knock(seed + 1, weight * 1.1, 0.7, 0.3) * 0.4, samples(0.09))
        elif material == "heavy":
            place(out, sfx.thud(seed, 1.5 * weight, 0.7), samples(0.02))
            place(out, sfx.creak(0.3, 60, 90, seed, 0.8) * 0.25, samples(0.1))
        elif material == "metal":
            place(out, sfx.metal_clank(seed, 0.5 * weight, 0.7) * 0.5, samples(0.02))
            place(out, sfx.thud(seed, 0.5, 0.3) * 0.4, samples(0.02))
        elif material == "chain":
            place(out, sfx.rattle(seconds * 0.7, seed, 80, 0.7) * 0.7, 0)
            place(out, sfx.thud(seed, 0.6, 0.3) * 0.5, samples(0.05))
        elif material == "plastic":
            place(out, sfx.wood_knock(seed, 0.4, 1.0, 0.2) * 0.6, samples(0.02))
        elif material == "liquid":
            place(out, sfx.thud(seed, 0.7, 0.4) * 0.6, samples(0.02))
            place(out, slosh(0.35, seed) * 0.4, samples(0.05))
        elif material == "fizz":
            place(out, sfx.wood_knock(seed, 0.4, 0.6, 0.2) * 0.4, samples(0.02))
            place(out, fizz(seconds, seed) * 0.4, 0)
        elif material == "soft":
            place(out, lowpass(sfx.thud(seed, 1.6 * weight, 0.6), 400, 2), samples(0.02))
            place(out, sfx.whoosh(0.3, 300, 1500, seed) * 0.3, 0)
        else:
            place(out, handle(False, weight, seed)(seconds), 0)
        return out
    return make


def slosh(seconds, seed):
    n = samples(seconds)
    water = bandpass(noise(n, seed), 200, 1500) * (0.5 + 0.5 * np.abs(sfx.slow_noise(n, seed, 14)))
    return water * adsr(n, 0.03, 0.1, 0.7, seconds * 0.4)


def fizz(seconds, seed):
    n = samples(seconds)
    hiss = highpass(noise(n, seed), 2500) * (0.7 + 0.3 * np.abs(sfx.slow_noise(n, seed, 30)))
    crackle = sfx.rattle(seconds, seed, 25, 1.4) * 0.3
    return (hiss * 0.6 + crackle[:n]) * adsr(n, 0.05, 0.1, 1.0, 0.1)


def bus_crank(seconds):
    """The broken bus: the starter grinds and the engine will not catch."""
    return sfx.starter(seconds, 130, catches=False)


def bus_start(seconds):
    """The freed bus: the starter turns, the engine catches and idles."""
    return sfx.starter(seconds, 131, catches=True)


def helicopter_board(seconds):
    """Climbing aboard: the sliding door runs and slams over the idling rotor."""
    n = samples(seconds)
    out = sfx.rotor(seconds, 17.0, seed=132, whine=0.3) * 0.5
    m = samples(0.6)
    slide = bandpass(noise(m, 133), 300, 3000) * adsr(m, 0.05, 0.1, 0.8, 0.1)
    place(out, slide * 0.5, samples(seconds * 0.35))
    place(out, sfx.metal_clank(134, 1.2, 0.6) * 0.8, samples(seconds * 0.35 + 0.6))
    return lowpass(out, 5000, 1) * adsr(n, 0.1, 0.2, 1.0, 0.4)


def crate_open(seconds):
    """The crate pried open: wood groans, nails give, the lid drops aside."""
    return demolish(seconds)


def tool_use(seconds):
    """Working a tool: a ratchet's clicks and a final clank."""
    out = _buffer(seconds)
    for k in range(int((seconds - 0.6) / 0.11)):
        click = sfx.metal_clank(140 + k, 0.15, 0.06) * 0.4
        place(out, click, samples(0.05 + k * 0.11))
    place(out, sfx.metal_clank(150, 0.6, 0.6) * 0.6, samples(seconds - 0.6))
    return out


def pour(seconds):
    """A can emptied: glugs of liquid."""
    out = _buffer(seconds)
    for k in range(int(seconds / 0.18) - 1):
        m = samples(0.12)
        glug = sine(curve(m, [(0, 180), (0.12, 320)]), m) * np.sin(np.linspace(0, np.pi, m))
        place(out, glug * 0.4, samples(0.05 + k * 0.18))
    n = len(out)
    return out + slosh(seconds, 153)[:n] * 0.4


def radio_call(seconds):
    """The radio switched on and tuned: static, a squeal, then a distant voice answering."""
    out = _buffer(seconds)
    place(out, sfx.wood_knock(160, 0.3, 1.0, 0.1) * 0.5, 0)
    place(out, sfx.radio_static(seconds - 0.15, 161), samples(0.15))
    return out


def flare_light(seconds):
    """Striking a flare: a scratch, a pop, and a roaring hiss."""
    n = samples(seconds)
    out = _buffer(seconds)
    place(out, sfx.scrape(0.15, 170, 1500, 8000, 80) * 0.6, 0)
    place(out, highpass(noise(samples(0.05), 171), 500) * 0.8, samples(0.15))
    burn = fizz(seconds - 0.2, 172) + lowpass(noise(samples(seconds - 0.2), 173), 400) * 0.4
    place(out, burn * adsr(len(burn), 0.1, 0.2, 0.8, 0.3), samples(0.18))
    return out[:n]


def flare_burn(seconds):
    return fizz(seconds, 174) + lowpass(noise(samples(seconds), 175), 400) * 0.3


# Ambience ---------------------------------------------------------------------------------

def wind_loop(seconds):
    return sfx.wind(seconds, 180, loop=True)


def rain_loop(seconds):
    return sfx.rain(seconds, 181)


def horde_loop(seconds):
    """Far-off moaning of many dead over a low murmur, for looping; made circular so it has
    no seam."""
    n = samples(seconds)
    murmur = formants(noise(n, 186), [(350, 120, 1.0), (800, 200, 0.5)])
    murmur *= sfx.periodic_curve(n, 187, harmonics=8, low=0.5, high=1.0, cycles=4)
    voices = sfx.horde(seconds, 182, voices=34, distance=0.8)
    return voices + 0.25 * np.stack([murmur, np.roll(murmur, samples(0.02))], axis=1) \
        * np.max(np.abs(voices)) / np.max(np.abs(murmur))


def house_creaks(seconds):
    out = _buffer(seconds)
    r = rng(183)
    for k in range(4):
        length = r.uniform(0.4, 0.9)
        place(out, sfx.creak(length, r.uniform(30, 60), r.uniform(70, 140), 184 + k, 0.8) * r.uniform(0.4, 1.0),
              samples(r.uniform(0, seconds - length)))
    return sfx.reverb(out, 1.5, 0.3)


def distant_pounding(seconds):
    return sfx.reverb(lowpass(sfx.door_pounding(seconds, 185, blows=10), 700, 2), 1.5, 0.4, 1500.0)


def mono_to_wide(x):
    """Mono effect spread a little for ambience beds."""
    return np.stack([x, np.roll(x, samples(0.013))], axis=1) if x.ndim == 1 else x

