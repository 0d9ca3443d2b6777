"""The fog creature: a wet croak when hit, the slap of its tongue, the spring of its leap and
a deflating hiss of mist when it dies."""


def sounds(kit):
    def hurt(b):
        b.tone(0, 0.14, 180, "square", 0.4, f1=120, duty=0.3, vibrato=0.12, decay=0.08, sustain=0.5, release=0.04)
        b.noise(0, 0.06, 0.25, cutoff=0.3, decay_rate=40.0, seed=31)
    kit.sfx("sfx_fog_hurt.wav", 0.22, "fog creature hit: a short croak", hurt)

    def tongue(b):
        b.tone(0, 0.08, 900, "sine", 0.4, f1=300, decay=0.05, sustain=0.4, release=0.02)
        b.noise(0.06, 0.05, 0.45, cutoff=0.6, decay_rate=60.0, seed=32)
    kit.sfx("sfx_fog_tongue.wav", 0.16, "fog creature tongue lash: a wet slap", tongue)

    kit.sfx("sfx_fog_leap.wav", 0.25, "fog creature leap: a springy boing",
            lambda b: b.tone(0, 0.2, 160, "tri", 0.5, f1=520, vibrato=0.08, decay=0.1, sustain=0.5, release=0.04))

    def die(b):
        b.tone(0, 0.3, 220, "square", 0.35, f1=70, duty=0.4, vibrato=0.1, decay=0.2, sustain=0.5, release=0.08)
        b.noise(0.1, 0.45, 0.4, cutoff=0.15, decay_rate=6.0, seed=33)
    kit.sfx("sfx_fog_die.wav", 0.6, "fog creature dies: a croak and a hiss of mist", die)
