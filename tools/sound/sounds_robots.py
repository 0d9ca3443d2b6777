"""The robots' beams, hits and ends, and the singer's shout."""


def sounds(kit):
    def laze(b):
        b.tone(0, 0.9, 180, "square", 0.3, f1=260, duty=0.125, vibrato=0.08, decay=0.1,
               sustain=0.8, release=0.08)
        b.tone(0, 0.9, 1400, "sine", 0.2, f1=1700, decay=0.1, sustain=0.7, release=0.08)
        b.noise(0, 0.9, 0.08, cutoff=0.8, seed=41)
    kit.sfx("sfx_robot_laze.wav", 1.0, "walking robot fires its chest beam", laze)

    def eyes(b):
        b.tone(0, 0.5, 900, "square", 0.3, f1=1500, duty=0.25, vibrato=0.1, decay=0.05, sustain=0.7, release=0.05)
        b.tone(0.02, 0.5, 950, "sine", 0.2, f1=1450, decay=0.05, sustain=0.7, release=0.05)
    kit.sfx("sfx_robot_eyes.wav", 0.6, "robot bat switches its eye beams on", eyes)

    def clank(b):
        b.noise(0, 0.07, 0.45, cutoff=0.7, decay_rate=40.0, seed=43)
        b.tone(0, 0.12, 760, "square", 0.35, f1=380, duty=0.25, decay=0.06, sustain=0.3, release=0.03)
    kit.sfx("sfx_robot_hurt.wav", 0.18, "a robot takes a hit", clank)

    def scrap(b):
        b.noise(0, 0.45, 0.5, cutoff=0.35, decay_rate=7.0, seed=47)
        kit.arpeggio(b, ["C5", "G4", "E4", "C4"], 0.08, "square", 0.3, 0.25, hold=0.8)
    kit.sfx("sfx_robot_die.wav", 0.6, "a robot breaks apart", scrap)

    def shout(b):
        b.tone(0, 0.55, 330, "square", 0.35, f1=520, duty=0.5, vibrato=0.12, decay=0.08, sustain=0.8, release=0.08)
        b.tone(0, 0.55, 495, "tri", 0.25, f1=780, vibrato=0.12, decay=0.08, sustain=0.8, release=0.08)
        b.noise(0, 0.3, 0.1, cutoff=0.4, seed=53)
    kit.sfx("sfx_singer_shout.wav", 0.65, "the singer's shout", shout)

    def croak(b):
        b.tone(0, 0.16, 300, "square", 0.4, f1=180, duty=0.5, decay=0.06, sustain=0.4, release=0.03)
    kit.sfx("sfx_singer_hurt.wav", 0.2, "the singer takes a hit", croak)

    def fade(b):
        kit.arpeggio(b, ["E4", "C4", "A3"], 0.12, "tri", 0.35, 0.4, hold=0.9)
    kit.sfx("sfx_singer_die.wav", 0.5, "the singer is beaten", fade)
