# The boss arena and the ninja boss: the gate, the boss's entrance, hits and death, and the
# ninja's four attacks. The arena plays the existing boss music loop (music_boss.wav).


def sounds(kit):
    sfx = kit.sfx

    def gate(b):
        b.noise(0, 0.9, 0.35, cutoff=0.12, seed=41, release=0.2)
        b.tone(0, 0.9, 70, "square", 0.3, f1=45, duty=0.5, decay=0.6, sustain=0.6, release=0.2)
        b.kick(0.85, 0.9)
    sfx("sfx_gate_close.wav", 1.1, "arena gate grinding shut", gate)

    def appear(b):
        b.tone(0, 0.5, 110, "square", 0.35, f1=440, duty=0.25, vibrato=0.03, decay=0.3, sustain=0.6, release=0.1)
        b.noise(0.1, 0.4, 0.2, cutoff=0.3, rising=True, seed=43)
        b.kick(0.5, 0.8)
    sfx("sfx_boss_appear.wav", 0.75, "boss enters the arena", appear)

    def boss_hit(b):
        b.noise(0, 0.1, 0.55, cutoff=0.45, decay_rate=30.0, seed=44)
        b.tone(0, 0.12, 160, "square", 0.45, f1=60, duty=0.4, decay=0.08, sustain=0.2, release=0.03)
    sfx("sfx_boss_hit.wav", 0.18, "boss takes a hit", boss_hit)

    def boss_die(b):
        b.tone(0, 1.0, 330, "square", 0.4, f1=40, duty=0.3, vibrato=0.05, decay=0.7, sustain=0.5, release=0.2)
        b.noise(0, 0.6, 0.4, cutoff=0.2, decay_rate=5.0, seed=45)
        b.kick(0.0, 0.9)
        b.kick(0.35, 0.7)
    sfx("sfx_boss_die.wav", 1.2, "boss defeated", boss_die)

    def slash(b):
        b.noise(0, 0.16, 0.5, cutoff=0.8, rising=True, seed=46, release=0.04)
        b.tone(0.02, 0.1, 1800, "sine", 0.2, f1=600, decay=0.08, sustain=0.2, release=0.02)
    sfx("sfx_ninja_slash.wav", 0.2, "ninja sword strike", slash)

    def shout(b):
        b.tone(0, 0.55, 180, "square", 0.4, f1=140, duty=0.35, vibrato=0.08, decay=0.2, sustain=0.8, release=0.1)
        b.tone(0, 0.55, 270, "square", 0.2, f1=210, duty=0.2, vibrato=0.08, decay=0.2, sustain=0.8, release=0.1)
        b.noise(0, 0.5, 0.2, cutoff=0.35, seed=47, release=0.1)
    sfx("sfx_ninja_shout.wav", 0.65, "ninja war cry (the shout attack)", shout)

    def throw(b):
        b.tone(0, 0.12, 2400, "square", 0.25, f1=900, duty=0.125, decay=0.1, sustain=0.2, release=0.02)
        b.noise(0, 0.1, 0.2, cutoff=0.9, decay_rate=30.0, seed=48)
    sfx("sfx_ninja_throw.wav", 0.16, "ninja throws a star", throw)

    def summon(b):
        kit.arpeggio(b, ["A3", "E4", "A4"], 0.07,
                     kind="square", vol=0.3, duty=0.25)
        b.noise(0, 0.3, 0.25, cutoff=0.25, rising=True, seed=49)
    sfx("sfx_ninja_summon.wav", 0.35, "ninja calls a minion (smoke puff)", summon)

    def minion_die(b):
        b.tone(0, 0.2, 600, "square", 0.35, f1=150, duty=0.25, decay=0.15, sustain=0.3, release=0.04)
        b.noise(0, 0.15, 0.3, cutoff=0.4, decay_rate=20.0, seed=50)
    sfx("sfx_minion_die.wav", 0.25, "ninja minion defeated", minion_die)
