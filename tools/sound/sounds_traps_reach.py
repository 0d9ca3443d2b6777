"""Sounds of the reaching and exploding traps: the crusher's slam and the two rocks giving
way. Bombs use the shared explosion."""


def sounds(kit):
    def slam(b):
        b.kick(0, 0.9)
        b.noise(0, 0.25, 0.45, cutoff=0.15, decay_rate=14.0, seed=141)
        b.tone(0, 0.18, 90, "sine", 0.6, f1=40, decay=0.15, sustain=0.3, release=0.06)
        b.tone(0.02, 0.1, 1500, "square", 0.08, f1=900, duty=0.125, decay=0.05, sustain=0.2, release=0.03)
    kit.sfx("sfx_crusher_slam.wav", 0.4, "crusher hand reaches the bottom of its stroke", slam)

    def crumble(seed, low, length):
        def draw(b):
            b.noise(0, length, 0.55, cutoff=low, decay_rate=6.0, seed=seed)
            for i in range(5):
                b.noise(0.05 + i * length / 6, 0.05, 0.35, cutoff=0.5, decay_rate=40.0, seed=seed + 1 + i)
            b.tone(0, length * 0.6, 160, "tri", 0.4, f1=60, decay=length * 0.4, sustain=0.3, release=0.1)
        return draw
    kit.sfx("sfx_rock_break.wav", 0.6, "road rock breaks under a bullet or a blast", crumble(151, 0.25, 0.5))
    kit.sfx("sfx_rock_super_break.wav", 0.9, "super rock shatters in a blast", crumble(161, 0.12, 0.8))
