# The inventor in his walking machine: his entrance from the hatch, the spray of rivets, the
# rocket's launch and its blast, the hand's clang. Hits and death use the shared boss sounds.


def sounds(kit):
    sfx = kit.sfx

    def appear(b):
        b.noise(0, 0.9, 0.18, cutoff=0.15, rising=True, seed=71, release=0.1)
        b.tone(0, 1.0, 70, "saw", 0.3, f1=140, decay=0.2, sustain=0.8, release=0.15)
        kit.arpeggio(b, ["C3", "G3", "C4", "E4"], 0.12, kind="square", vol=0.22, duty=0.3)
        b.kick(1.0, 0.9)
        b.noise(1.0, 0.3, 0.35, cutoff=0.5, decay_rate=10.0, seed=72)
    sfx("sfx_inventor_appear.wav", 1.35, "the inventor's machine rises from its hatch with a hiss", appear)

    def spray(b):
        b.noise(0, 0.07, 0.45, cutoff=0.7, decay_rate=40.0, seed=73)
        b.tone(0, 0.07, 520, "square", 0.25, f1=260, duty=0.3, decay=0.05, sustain=0.2, release=0.02)
    sfx("sfx_inventor_spray.wav", 0.09, "the inventor's gun throws one rivet", spray)

    def rocket(b):
        b.noise(0, 0.6, 0.35, cutoff=0.25, decay_rate=4.0, seed=74)
        b.tone(0, 0.5, 160, "saw", 0.22, f1=620, decay=0.2, sustain=0.5, release=0.1)
        b.kick(0, 0.6)
    sfx("sfx_inventor_rocket.wav", 0.65, "the inventor launches a homing rocket", rocket)

    def boom(b):
        b.noise(0, 0.45, 0.6, cutoff=0.3, decay_rate=8.0, seed=75)
        b.tone(0, 0.3, 180, "sine", 0.5, f1=50, decay=0.2, sustain=0.2, release=0.05)
        b.kick(0, 0.9)
    sfx("sfx_inventor_rocket_boom.wav", 0.5, "a rocket bursts on the ground or the hero", boom)

    def hand(b):
        b.tone(0, 0.25, 240, "square", 0.3, f1=120, duty=0.4, decay=0.1, sustain=0.2, release=0.05)
        b.tone(0.02, 0.3, 1250, "sine", 0.2, f1=1180, decay=0.2, sustain=0.1, release=0.05)
        b.noise(0, 0.1, 0.3, cutoff=0.5, decay_rate=30.0, seed=76)
    sfx("sfx_inventor_hand.wav", 0.35, "the inventor's mechanical hand swings with a clang", hand)
