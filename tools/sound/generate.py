"""Synthesises every game sound into assets/sounds/ (16-bit PCM mono WAV, 22050 Hz).

Python 3 stdlib only; random generators use fixed seeds so output is repeatable.
Music loops are rendered with wrap-around (note tails that run past the end are
added to the start), so each loop joins seamlessly. Music peaks lower than the
effects so effects stay on top in the mix.

Run: python3 tools/sound/generate.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
MUSIC_PEAK = 0.50
SFX_PEAK = 0.89

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds"))
MANIFEST = []

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def midi(name):
    """'C4' -> 60."""
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NOTE_INDEX[pitch]


def freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ------------------------------------------------------------ oscillators --

def blep(t, dt):
    """PolyBLEP step correction: softens the jumps of square and saw waves so
    high notes do not fold back as harsh aliases at this low sample rate."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(kind, phase, duty=0.5, dt=0.0):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        v = 1.0 if p < duty else -1.0
        if dt > 0.0:
            v += blep(p, dt) - blep((p - duty) % 1.0, dt)
        return v
    if kind == "tri":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    if kind == "saw":
        v = 2.0 * p - 1.0
        if dt > 0.0:
            v -= blep(p, dt)
        return v
    raise ValueError(kind)


def envelope(t, length, attack=0.005, decay=0.05, sustain=0.7, release=0.05):
    if t < attack:
        return t / attack
    if t < attack + decay:
        return 1.0 - (1.0 - sustain) * (t - attack) / decay
    if t < length:
        return sustain
    if t < length + release:
        return sustain * (1.0 - (t - length) / release)
    return 0.0


class Buffer:
    def __init__(self, seconds, wrap=False):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * self.n
        self.wrap = wrap

    def add(self, i, v):
        if self.wrap:
            self.data[i % self.n] += v
        elif 0 <= i < self.n:
            self.data[i] += v

    def tone(self, start, length, f0, kind="square", vol=0.3, f1=None, duty=0.5, vibrato=0.0,
             attack=0.005, decay=0.05, sustain=0.7, release=0.05, slide_exp=True):
        """A note from `start` seconds; f1 makes a pitch sweep over the note's length."""
        total = length + release
        i0 = int(start * RATE)
        phase = 0.0
        for k in range(int(total * RATE)):
            t = k / RATE
            if f1 is None:
                f = f0
            else:
                u = min(1.0, t / max(length, 1e-6))
                f = f0 * (f1 / f0) ** u if slide_exp else f0 + (f1 - f0) * u
            if vibrato:
                f *= 1.0 + vibrato * math.sin(2 * math.pi * 6.0 * t)
            phase += f / RATE
            self.add(i0 + k, vol * envelope(t, length, attack, decay, sustain, release)
                     * osc(kind, phase, duty, min(0.5, f / RATE)))

    def noise(self, start, length, vol=0.3, cutoff=0.5, decay_rate=None, seed=1, release=0.01, rising=False):
        """Filtered white noise; cutoff is the one-pole lowpass coefficient (1 = unfiltered)."""
        rng = random.Random(seed)
        i0 = int(start * RATE)
        y = 0.0
        total = length + release
        for k in range(int(total * RATE)):
            t = k / RATE
            c = cutoff if not rising else cutoff * (0.1 + 0.9 * min(1.0, t / length))
            y += c * (rng.uniform(-1.0, 1.0) - y)
            if decay_rate is not None:
                amp = math.exp(-t * decay_rate)
            else:
                amp = envelope(t, length, 0.003, 0.02, 0.8, release)
            self.add(i0 + k, vol * amp * y)

    def kick(self, start, vol=0.8):
        i0 = int(start * RATE)
        phase = 0.0
        for k in range(int(0.18 * RATE)):
            t = k / RATE
            f = 50.0 + 110.0 * math.exp(-t * 35.0)
            phase += f / RATE
            self.add(i0 + k, vol * math.exp(-t * 18.0) * math.sin(2 * math.pi * phase))

    def snare(self, start, vol=0.45, seed=7):
        self.noise(start, 0.12, vol, cutoff=0.7, decay_rate=28.0, seed=seed)
        self.tone(start, 0.05, 190.0, "tri", vol * 0.6, f1=160.0, decay=0.04, sustain=0.0, release=0.02)

    def hat(self, start, vol=0.12, seed=3, open_=False):
        # difference of noise = crude highpass, thin metallic tick
        rng = random.Random(seed + int(start * 1000))
        i0 = int(start * RATE)
        prev = 0.0
        length = 0.12 if open_ else 0.035
        for k in range(int(length * RATE)):
            t = k / RATE
            x = rng.uniform(-1.0, 1.0)
            self.add(i0 + k, vol * math.exp(-t * (25.0 if open_ else 90.0)) * (x - prev))
            prev = x

    def normalise(self, peak):
        m = max(1e-9, max(abs(v) for v in self.data))
        self.data = [v * peak / m for v in self.data]

    def fade_edges(self, ms=4.0):
        n = int(RATE * ms / 1000.0)
        for k in range(min(n, self.n)):
            g = k / n
            self.data[k] *= g
            self.data[self.n - 1 - k] *= g

    def save(self, name, purpose):
        os.makedirs(OUT, exist_ok=True)
        path = os.path.join(OUT, name)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in self.data)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        MANIFEST.append((name, self.n / RATE, purpose))


# ------------------------------------------------------------------ music --

def chord_notes(root, minor):
    r = midi(root + "4")
    return [r, r + (3 if minor else 4), r + 7]


def make_melody(chords, rng, scale, steps_per_bar, patterns, low, high):
    """Chord-tone melody; bars 2 and 6 echo bars 1 and 5 a step away, the
    last bar lands on the tonic so the loop resolves into its start."""
    notes = []   # (step, length_steps, midi)
    bar_motifs = {}
    prev = None
    for b, (root, minor) in enumerate(chords):
        tones = chord_notes(root, minor)
        pattern = patterns[(b * 3 + rng.randrange(len(patterns))) % len(patterns)] if b % 4 != 1 else None
        if pattern is None and (b - 1) in bar_motifs:
            motif = bar_motifs[b - 1]
            shift = rng.choice((-2, 2, 0))
            for (s, ln, m) in motif:
                mm = nearest_in_scale(m + shift, scale)
                notes.append((b * steps_per_bar + s, ln, mm))
            prev = motif[-1][2]
            continue
        motif = []
        for (s, ln) in pattern:
            if s == 0 or prev is None:
                cands = [t + 12 * o for t in tones for o in (0, 1, 2) if low <= t + 12 * o <= high]
            else:
                cands = [m for m in range(low, high + 1) if (m % 12) in scale and abs(m - prev) <= 4]
            cands.sort(key=lambda m: abs(m - (prev if prev is not None else (low + high) // 2)))
            m = cands[min(len(cands) - 1, rng.randrange(3))]
            motif.append((s, ln, m))
            prev = m
        if b == len(chords) - 1:
            tonic = [t for t in range(low, high + 1) if t % 12 == midi(chords[0][0] + "4") % 12]
            last = motif[-1]
            motif[-1] = (last[0], last[1], min(tonic, key=lambda t: abs(t - last[2])))
        bar_motifs[b] = motif
        notes.extend((b * steps_per_bar + s, ln, m) for (s, ln, m) in motif)
    return notes


def nearest_in_scale(m, scale):
    for d in (0, 1, -1, 2, -2):
        if (m + d) % 12 in scale:
            return m + d
    return m


def render_song(name, purpose, bpm, chords, key_scale, seed, style):
    rng = random.Random(seed)
    step = 60.0 / bpm / 4.0                 # sixteenth note
    bar = step * 16
    length = bar * len(chords)
    buf = Buffer(length, wrap=True)
    patterns = style["patterns"]
    melody = make_melody(chords, rng, key_scale, 16, patterns, style["low"], style["high"])
    for s, ln, m in melody:
        buf.tone(s * step, ln * step * 0.9, freq(m), style["lead"], style["lead_vol"], duty=style["duty"],
                 vibrato=0.004, decay=0.08, sustain=0.6, release=0.06)
        if style.get("echo"):
            buf.tone(s * step + 3 * step, ln * step * 0.8, freq(m), style["lead"], style["lead_vol"] * 0.25,
                     duty=style["duty"], decay=0.08, sustain=0.5, release=0.05)
    for b, (root, minor) in enumerate(chords):
        t0 = b * bar
        tones = chord_notes(root, minor)
        bass_root = tones[0] - 24 if tones[0] - 24 >= 33 else tones[0] - 12
        for k, (s, ln, deg) in enumerate(style["bass"]):
            m = bass_root + deg
            buf.tone(t0 + s * step, ln * step * 0.85, freq(m), "tri", style["bass_vol"], decay=0.05, sustain=0.8,
                     release=0.03)
        # arpeggio / pad
        for s in range(0, 16, style["arp_every"]):
            m = tones[(s // style["arp_every"]) % 3] + style["arp_oct"]
            buf.tone(t0 + s * step, step * 0.6, freq(m), "square", style["arp_vol"], duty=0.125, decay=0.04,
                     sustain=0.3, release=0.03)
        for s, kind in style["drums"]:
            t = t0 + s * step
            if kind == "k":
                buf.kick(t, style["kick_vol"])
            elif kind == "s":
                buf.snare(t, style["snare_vol"], seed=b * 16 + s)
            elif kind == "h":
                buf.hat(t, style["hat_vol"], seed=b)
            elif kind == "o":
                buf.hat(t, style["hat_vol"] * 1.2, seed=b, open_=True)
        if style.get("fill") and b % 4 == 3:
            for s in (12, 13, 14, 15):
                buf.snare(t0 + s * step, style["snare_vol"] * 0.6, seed=b * 31 + s)
    buf.normalise(MUSIC_PEAK)
    buf.save(name, purpose)


MAJOR = {0, 2, 4, 5, 7, 9, 11}


def scale_of(root, minor):
    r = NOTE_INDEX[root]
    steps = (0, 2, 3, 5, 7, 8, 10) if minor else (0, 2, 4, 5, 7, 9, 11)
    return {(r + s) % 12 for s in steps}


def music():
    menu_chords = [("C", False), ("A", True), ("F", False), ("G", False)] * 2
    render_song("music_menu.wav", "main menu / world map music loop (relaxed, 110 BPM)", 110, menu_chords,
                scale_of("C", False), 11, {
                    "patterns": [[(0, 4), (4, 2), (6, 2), (8, 6), (14, 2)],
                                 [(0, 2), (2, 2), (4, 4), (8, 2), (10, 2), (12, 4)],
                                 [(0, 6), (6, 2), (8, 4), (12, 4)]],
                    "low": midi("E4"), "high": midi("E5"), "lead": "square", "duty": 0.25, "lead_vol": 0.22,
                    "echo": True,
                    "bass": [(0, 4, 0), (6, 2, 7), (8, 4, 0), (12, 2, 12), (14, 2, 7)], "bass_vol": 0.35,
                    "arp_every": 2, "arp_oct": 12, "arp_vol": 0.05,
                    "drums": [(0, "k"), (8, "k"), (4, "s"), (12, "s")] + [(s, "h") for s in range(2, 16, 4)],
                    "kick_vol": 0.5, "snare_vol": 0.22, "hat_vol": 0.10,
                })
    level_chords = [("A", True), ("F", False), ("C", False), ("G", False)] * 3
    render_song("music_level.wav", "level music loop (energetic, 140 BPM)", 140, level_chords,
                scale_of("A", True), 23, {
                    "patterns": [[(0, 2), (2, 2), (4, 2), (6, 2), (8, 3), (11, 1), (12, 4)],
                                 [(0, 3), (3, 3), (6, 2), (8, 2), (10, 2), (12, 2), (14, 2)],
                                 [(0, 4), (4, 1), (5, 1), (6, 2), (8, 4), (12, 2), (14, 2)]],
                    "low": midi("E4"), "high": midi("A5"), "lead": "square", "duty": 0.5, "lead_vol": 0.2,
                    "bass": [(s, 2, 0 if s % 4 == 0 else 12) for s in range(0, 16, 2)], "bass_vol": 0.38,
                    "arp_every": 1, "arp_oct": 12, "arp_vol": 0.035,
                    "drums": [(0, "k"), (6, "k"), (8, "k"), (4, "s"), (12, "s")] + [(s, "h") for s in range(0, 16, 2)]
                    + [(14, "o")],
                    "kick_vol": 0.6, "snare_vol": 0.3, "hat_vol": 0.10, "fill": True,
                })
    boss_chords = [("D", True), ("D", True), ("A#", False), ("A", False)] * 3
    render_song("music_boss.wav", "boss arena music loop (tense, 152 BPM)", 152, boss_chords,
                scale_of("D", True) | {1}, 37, {
                    "patterns": [[(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 2), (8, 4), (12, 4)],
                                 [(0, 4), (4, 4), (8, 2), (10, 2), (12, 2), (14, 2)],
                                 [(0, 2), (3, 2), (6, 2), (8, 1), (9, 1), (10, 2), (12, 4)]],
                    "low": midi("D4"), "high": midi("D5"), "lead": "saw", "duty": 0.5, "lead_vol": 0.17,
                    "bass": [(s, 1, 0 if s not in (6, 14) else 1) for s in range(16)], "bass_vol": 0.34,
                    "arp_every": 2, "arp_oct": 0, "arp_vol": 0.04,
                    "drums": [(0, "k"), (3, "k"), (8, "k"), (10, "k"), (4, "s"), (12, "s")]
                    + [(s, "h") for s in range(0, 16, 1)],
                    "kick_vol": 0.65, "snare_vol": 0.32, "hat_vol": 0.07, "fill": True,
                })


# ---------------------------------------------------------------- effects --

def sfx(name, seconds, purpose, draw):
    buf = Buffer(seconds)
    draw(buf)
    buf.fade_edges(2.0)
    buf.normalise(SFX_PEAK)
    buf.save(name, purpose)


def arpeggio(buf, notes, step, kind="square", vol=0.3, duty=0.25, hold=0.8, start=0.0, release=0.06):
    for i, n in enumerate(notes):
        buf.tone(start + i * step, step * hold, freq(midi(n)), kind, vol, duty=duty, decay=0.05, sustain=0.6,
                 release=release)


def effects():
    sfx("sfx_click.wav", 0.08, "UI button click",
        lambda b: b.tone(0, 0.03, 1400, "square", 0.4, f1=1000, duty=0.25, decay=0.02, sustain=0.3, release=0.02))
    sfx("sfx_jump.wav", 0.22, "hero jump",
        lambda b: b.tone(0, 0.16, 320, "square", 0.4, f1=760, duty=0.25, decay=0.1, sustain=0.5, release=0.04))

    def double_jump(b):
        b.tone(0, 0.08, 520, "square", 0.35, f1=900, duty=0.25, decay=0.05, sustain=0.5, release=0.02)
        b.tone(0.09, 0.12, 700, "square", 0.4, f1=1300, duty=0.125, decay=0.08, sustain=0.5, release=0.04)
        b.noise(0.0, 0.2, 0.12, cutoff=0.3, rising=True, seed=5)
    sfx("sfx_double_jump.wav", 0.28, "hero second jump in the air", double_jump)

    def shoot(f0, f1, kind, noise, length):
        def draw(b):
            b.tone(0, length, f0, kind, 0.4, f1=f1, duty=0.3, decay=length * 0.6, sustain=0.3, release=0.03)
            if noise:
                b.noise(0, length * 0.5, noise, cutoff=0.6, decay_rate=30.0, seed=9)
        return draw
    sfx("sfx_shoot_red.wav", 0.2, "red hero shot (fire orb)", shoot(1100, 260, "square", 0.15, 0.16))
    sfx("sfx_shoot_blue.wav", 0.16, "blue hero shot (light bolt)", shoot(1900, 600, "square", 0.0, 0.12))

    def shoot_green(b):
        b.tone(0, 0.2, 420, "square", 0.4, f1=70, duty=0.5, decay=0.15, sustain=0.3, release=0.05)
        b.noise(0, 0.18, 0.35, cutoff=0.25, decay_rate=14.0, seed=12)
    sfx("sfx_shoot_green.wav", 0.28, "green hero shot (heavy shell)", shoot_green)

    def hit(b):
        b.noise(0, 0.08, 0.5, cutoff=0.5, decay_rate=35.0, seed=21)
        b.tone(0, 0.06, 220, "sine", 0.5, f1=70, decay=0.05, sustain=0.2, release=0.03)
    sfx("sfx_bullet_hit.wav", 0.14, "bullet hits a target", hit)

    sfx("sfx_hero_hurt.wav", 0.3, "hero takes damage",
        lambda b: b.tone(0, 0.24, 620, "square", 0.4, f1=240, duty=0.5, vibrato=0.05, decay=0.1, sustain=0.6,
                         release=0.05))

    def die(b):
        arpeggio(b, ["G4", "Eb4", "C4", "G3"], 0.16, "square", 0.35, 0.5, hold=0.9)
        b.tone(0.64, 0.35, freq(midi("C3")), "tri", 0.5, f1=freq(midi("C3")) * 0.7, decay=0.2, sustain=0.5,
               release=0.1)
    sfx("sfx_hero_die.wav", 1.1, "hero dies", die)

    def appear(b):
        b.noise(0, 0.4, 0.5, cutoff=0.35, rising=True, seed=31, release=0.1)
        b.tone(0, 0.4, 300, "sine", 0.25, f1=1200, decay=0.2, sustain=0.6, release=0.08)
        for i, n in enumerate(["C6", "E6", "G6", "C7"]):
            b.tone(0.22 + i * 0.05, 0.05, freq(midi(n)), "sine", 0.18, decay=0.04, sustain=0.3, release=0.06)
    sfx("sfx_hero_appear.wav", 0.55, "hero switch / appear whoosh", appear)

    def coin(b):
        b.tone(0, 0.06, freq(midi("B5")), "square", 0.3, duty=0.25, decay=0.02, sustain=0.8, release=0.01)
        b.tone(0.06, 0.2, freq(midi("E6")), "square", 0.3, duty=0.25, decay=0.2, sustain=0.2, release=0.05)
    sfx("sfx_coin.wav", 0.32, "gold coin pickup", coin)
    sfx("sfx_item.wav", 0.4, "item pickup (bullets, power-up, health)",
        lambda b: arpeggio(b, ["C5", "E5", "G5", "C6"], 0.065, "square", 0.3, 0.5, hold=0.9))
    sfx("sfx_life.wav", 0.8, "extra life pickup",
        lambda b: arpeggio(b, ["E5", "G5", "E6", "C6", "D6", "G6"], 0.1, "square", 0.3, 0.25, hold=0.85))

    def star(b):
        for i, n in enumerate(["E6", "G6", "B6", "E7", "B6", "E7"]):
            b.tone(i * 0.05, 0.08, freq(midi(n)), "sine", 0.3, decay=0.05, sustain=0.4, release=0.2)
        b.noise(0, 0.3, 0.06, cutoff=0.9, decay_rate=8.0, seed=41)
    sfx("sfx_star.wav", 0.7, "star collected / awarded", star)

    def explosion(b):
        b.noise(0, 0.7, 0.6, cutoff=0.12, decay_rate=5.0, seed=51)
        b.noise(0, 0.2, 0.4, cutoff=0.6, decay_rate=20.0, seed=52)
        b.tone(0, 0.35, 120, "sine", 0.7, f1=35, decay=0.3, sustain=0.3, release=0.2)
    sfx("sfx_explosion.wav", 0.9, "explosion (bombs, enemies, bosses)", explosion)

    def buy(b):
        b.noise(0, 0.05, 0.3, cutoff=0.8, decay_rate=50.0, seed=61)
        b.tone(0.04, 0.05, freq(midi("C7")), "square", 0.22, duty=0.5, decay=0.04, sustain=0.4, release=0.05)
        b.tone(0.11, 0.3, freq(midi("G7")), "sine", 0.35, decay=0.3, sustain=0.3, release=0.15)
        b.tone(0.11, 0.3, freq(midi("E7")), "sine", 0.25, decay=0.3, sustain=0.3, release=0.15)
    sfx("sfx_buy.wav", 0.6, "shop purchase (cash)", buy)

    def error(b):
        b.tone(0, 0.1, 180, "square", 0.4, duty=0.5, decay=0.02, sustain=0.8, release=0.02)
        b.tone(0.14, 0.16, 140, "square", 0.4, duty=0.5, decay=0.02, sustain=0.8, release=0.03)
    sfx("sfx_error.wav", 0.36, "refused action (not enough gold, locked)", error)

    def stomp(b):
        b.tone(0, 0.08, 300, "square", 0.4, f1=90, duty=0.5, decay=0.06, sustain=0.3, release=0.03)
        b.noise(0, 0.06, 0.3, cutoff=0.3, decay_rate=40.0, seed=71)
    sfx("sfx_stomp.wav", 0.14, "hero stomps an enemy or box", stomp)

    def finish(b):
        arpeggio(b, ["C5", "E5", "G5"], 0.12, "square", 0.3, 0.25, hold=0.9)
        arpeggio(b, ["C6"], 0.36, "square", 0.3, 0.25, start=0.36, hold=0.9)
        arpeggio(b, ["A5", "B5"], 0.12, "square", 0.3, 0.25, start=0.72, hold=0.9)
        arpeggio(b, ["C6"], 0.8, "square", 0.32, 0.25, start=0.96, release=0.3)
        for t, n in ((0, "C3"), (0.36, "G3"), (0.72, "F3"), (0.96, "C3")):
            b.tone(t, 0.3, freq(midi(n)), "tri", 0.45, decay=0.1, sustain=0.7, release=0.08)
        for t in (0, 0.36, 0.72, 0.96):
            b.kick(t, 0.4)
        b.snare(0.96, 0.2)
    sfx("sfx_finish.wav", 2.1, "level finished jingle", finish)

    def game_over(b):
        arpeggio(b, ["G4", "F#4", "F4"], 0.3, "square", 0.3, 0.5, hold=0.9)
        b.tone(0.9, 0.8, freq(midi("E4")), "square", 0.3, duty=0.5, vibrato=0.01, decay=0.2, sustain=0.6,
               release=0.3)
        for t, n in ((0, "C3"), (0.3, "B2"), (0.6, "Bb2"), (0.9, "A2")):
            b.tone(t, 0.28, freq(midi(n)), "tri", 0.45, decay=0.1, sustain=0.7, release=0.06)
    sfx("sfx_game_over.wav", 2.1, "game over jingle", game_over)


def pickup_effects():
    def power_up(b):
        b.tone(0, 0.3, 260, "square", 0.3, f1=1040, duty=0.25, decay=0.2, sustain=0.6, release=0.04)
        arpeggio(b, ["G5", "C6", "E6", "G6"], 0.05, "sine", 0.3, start=0.26, hold=0.9, release=0.12)
        b.noise(0, 0.3, 0.08, cutoff=0.4, rising=True, seed=81)
    sfx("sfx_power_up.wav", 0.55, "power-up pickup (energy, magnet, shield, power)", power_up)

    def break_open(b):
        b.noise(0, 0.12, 0.55, cutoff=0.55, decay_rate=30.0, seed=91)
        b.noise(0.05, 0.25, 0.3, cutoff=0.2, decay_rate=12.0, seed=92)
        b.tone(0, 0.1, 240, "square", 0.35, f1=80, duty=0.5, decay=0.08, sustain=0.2, release=0.03)
        for i, n in enumerate(["E6", "B6"]):
            b.tone(0.14 + i * 0.06, 0.05, freq(midi(n)), "sine", 0.2, decay=0.04, sustain=0.3, release=0.08)
    sfx("sfx_break.wav", 0.4, "item container breaks open", break_open)


def write_manifest():
    total = sum(os.path.getsize(os.path.join(OUT, n)) for n, _, _ in MANIFEST)
    lines = ["# Sounds", "",
             "Generated by `tools/sound/generate.py` (Python 3 stdlib, fixed seeds); do not edit by hand.",
             f"All files: WAV, 16-bit PCM, mono, {RATE} Hz. Music loops are seamless and peak at "
             f"{MUSIC_PEAK:.2f} full scale; effects peak at {SFX_PEAK:.2f}.",
             f"Total size: {total / 1e6:.1f} MB.", "",
             "| file | seconds | purpose |", "|---|---|---|"]
    lines += [f"| {n} | {s:.2f} | {p} |" for n, s, p in MANIFEST]
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def extra_effects():
    # Each family of objects keeps its sounds in a module of its own, tools/sound/sounds_*.py,
    # with sounds(kit): kit is this module (sfx, arpeggio, freq, midi...).
    import glob
    import importlib
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    for path in sorted(glob.glob(os.path.join(here, "sounds_*.py"))):
        importlib.import_module(os.path.splitext(os.path.basename(path))[0]).sounds(sys.modules[__name__])


def main():
    effects()
    pickup_effects()
    extra_effects()
    music()
    write_manifest()
    print(f"{len(MANIFEST)} sounds written to {OUT}")


if __name__ == "__main__":
    main()
