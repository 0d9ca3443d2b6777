# The fire demon: its entrance out of a pillar of flame, the aimed fireball it spits, the ring of
# fireballs it bursts and a fireball's splash. Hits and death use the shared boss sounds.


def sounds(kit):
    sfx = kit.sfx

    def appear(b):
        b.noise(0, 1.1, 0.35, cutoff=0.15, rising=True, seed=71, release=0.2)
        b.tone(0, 1.0, 70, "saw", 0.3, f1=140, vibrato=0.08, decay=0.3, sustain=0.7, release=0.2)
        b.tone(0.5, 0.6, 110, "square", 0.2, f1=55, duty=0.4, decay=0.2, sustain=0.6, release=0.2)
        b.kick(1.0, 0.9)
    sfx("sfx_demon_fire_appear.wav", 1.3, "the fire demon roars out of a pillar of flame", appear)

    def spit(b):
        b.noise(0, 0.25, 0.45, cutoff=0.35, decay_rate=14.0, seed=72)
        b.tone(0, 0.2, 320, "saw", 0.25, f1=120, decay=0.12, sustain=0.3, release=0.04)
    sfx("sfx_demon_fire_spit.wav", 0.3, "the fire demon spits an aimed fireball", spit)

    def ring(b):
        b.noise(0, 0.5, 0.5, cutoff=0.25, rising=True, seed=73, release=0.05)
        b.noise(0.45, 0.4, 0.6, cutoff=0.4, decay_rate=9.0, seed=74)
        b.tone(0.45, 0.35, 180, "sine", 0.45, f1=60, decay=0.2, sustain=0.3, release=0.05)
    sfx("sfx_demon_fire_ring.wav", 0.9, "the fire demon bursts a ring of fireballs", ring)

    def splash(b):
        b.noise(0, 0.18, 0.4, cutoff=0.5, decay_rate=20.0, seed=75)
        b.tone(0, 0.12, 240, "square", 0.2, f1=90, duty=0.3, decay=0.08, sustain=0.2, release=0.02)
    sfx("sfx_demon_fire_splash.wav", 0.2, "a fireball splashes on the hero or the ground", splash)
