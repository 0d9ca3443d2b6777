# Vespera, the wasp queen: her entrance in a swarm, her sting, the drones' beam and its bite,
# the honey bomb she drops and its burst. Hits and death use the shared boss sounds.


def sounds(kit):
    sfx = kit.sfx

    def appear(b):
        b.tone(0, 0.9, 180, "saw", 0.25, f1=260, vibrato=0.12, decay=0.3, sustain=0.7, release=0.15)
        b.tone(0, 0.9, 184, "saw", 0.2, f1=264, vibrato=0.1, decay=0.3, sustain=0.7, release=0.15)
        b.noise(0, 0.8, 0.2, cutoff=0.2, rising=True, seed=61, release=0.1)
        b.kick(0.85, 0.8)
    sfx("sfx_vespera_appear.wav", 1.1, "Vespera forms out of a buzzing swarm", appear)

    def sting(b):
        b.tone(0, 0.14, 1400, "square", 0.3, f1=500, duty=0.2, decay=0.1, sustain=0.2, release=0.03)
        b.noise(0, 0.08, 0.2, cutoff=0.8, decay_rate=35.0, seed=62)
    sfx("sfx_vespera_sting.wav", 0.18, "Vespera fires her sting", sting)

    def laze(b):
        b.tone(0, 1.5, 880, "saw", 0.22, f1=820, vibrato=0.04, decay=0.1, sustain=0.8, release=0.2)
        b.tone(0, 1.5, 1320, "sine", 0.15, f1=1240, decay=0.1, sustain=0.8, release=0.2)
    sfx("sfx_vespera_laze.wav", 1.7, "Vespera's drones fire their beams", laze)

    def laze_hit(b):
        b.noise(0, 0.12, 0.4, cutoff=0.6, decay_rate=25.0, seed=63)
        b.tone(0, 0.12, 300, "square", 0.3, f1=180, duty=0.3, decay=0.08, sustain=0.2, release=0.02)
    sfx("sfx_vespera_laze_hit.wav", 0.15, "a drone's beam burns the hero", laze_hit)

    def summon(b):
        kit.arpeggio(b, ["E4", "G4", "B4", "E5"], 0.06, kind="square", vol=0.28, duty=0.25)
        b.noise(0, 0.3, 0.15, cutoff=0.3, rising=True, seed=64)
    sfx("sfx_vespera_summon.wav", 0.35, "Vespera drops a honey bomb", summon)

    def burst(b):
        b.noise(0, 0.3, 0.5, cutoff=0.3, decay_rate=12.0, seed=65)
        b.tone(0, 0.2, 220, "sine", 0.4, f1=70, decay=0.15, sustain=0.2, release=0.04)
    sfx("sfx_vespera_bomb_burst.wav", 0.35, "a honey bomb bursts", burst)
