"""Sounds of the contact and timed traps: the splash of water, the capacitor's zap, the bounce
pad's ping, the saw's whirr and the big circle's rumble as it sets off."""


def sounds(kit):
    def splash(b):
        b.noise(0, 0.08, 0.6, cutoff=0.7, decay_rate=25.0, seed=301)
        b.noise(0.03, 0.4, 0.35, cutoff=0.18, decay_rate=7.0, seed=302)
        for i, f in enumerate((900, 1250, 1050)):
            b.tone(0.08 + i * 0.07, 0.05, f, "sine", 0.18, f1=f * 1.6, decay=0.04, sustain=0.3, release=0.05)
    kit.sfx("sfx_splash.wav", 0.55, "something falls into water", splash)

    def zap(b):
        b.tone(0, 0.35, 110, "saw", 0.35, f1=95, vibrato=0.2, decay=0.1, sustain=0.7, release=0.06)
        b.tone(0, 0.3, 1800, "square", 0.12, f1=600, duty=0.1, decay=0.2, sustain=0.4, release=0.05)
        b.noise(0, 0.38, 0.3, cutoff=0.9, decay_rate=6.0, seed=311)
    kit.sfx("sfx_zap.wav", 0.45, "capacitor discharge starts", zap)

    def bounce(b):
        b.tone(0, 0.18, 180, "square", 0.4, f1=720, duty=0.25, decay=0.1, sustain=0.5, release=0.04)
        b.tone(0.12, 0.12, kit.freq(kit.midi("E6")), "sine", 0.25, vibrato=0.03, decay=0.08, sustain=0.4,
               release=0.1)
    kit.sfx("sfx_bounce.wav", 0.36, "bounce pad throws a hero up (ping)", bounce)

    def whirr(b):
        b.tone(0, 0.4, 520, "saw", 0.2, f1=880, vibrato=0.08, decay=0.1, sustain=0.8, release=0.08)
        b.noise(0, 0.45, 0.25, cutoff=0.6, seed=321)
    kit.sfx("sfx_saw.wav", 0.5, "saw blade sets off along its path", whirr)

    def rumble(b):
        b.tone(0, 0.6, 70, "tri", 0.5, f1=55, vibrato=0.1, decay=0.2, sustain=0.8, release=0.15)
        b.noise(0, 0.7, 0.35, cutoff=0.08, seed=331)
    kit.sfx("sfx_rumble.wav", 0.8, "big circle starts to roll", rumble)
