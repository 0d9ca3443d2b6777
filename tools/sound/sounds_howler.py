# The howler boss: its claw, its charge, its howl that calls the minions, and the minions'
# own bite, flap and yelp. Hits, death and entrance use the shared boss sounds.


def sounds(kit):
    sfx = kit.sfx

    def claw(b):
        b.noise(0, 0.18, 0.5, cutoff=0.6, rising=True, seed=61, release=0.05)
        b.tone(0, 0.14, 220, "square", 0.3, f1=90, duty=0.3, decay=0.1, sustain=0.2, release=0.03)
    sfx("sfx_howler_claw.wav", 0.22, "howler claw swipe", claw)

    def charge(b):
        b.noise(0, 0.5, 0.4, cutoff=0.2, seed=62, release=0.1)
        b.tone(0, 0.5, 90, "square", 0.35, f1=60, duty=0.5, decay=0.3, sustain=0.5, release=0.1)
        b.kick(0.0, 0.8)
        b.kick(0.2, 0.6)
    sfx("sfx_howler_charge.wav", 0.6, "howler charges into the hero", charge)

    def howl(b):
        b.tone(0, 1.0, 260, "sine", 0.45, f1=520, vibrato=0.06, decay=0.3, sustain=0.8, release=0.3)
        b.tone(0, 1.0, 390, "square", 0.12, f1=700, duty=0.2, vibrato=0.06, decay=0.3, sustain=0.7, release=0.3)
        b.noise(0, 0.8, 0.1, cutoff=0.3, seed=63, release=0.2)
    sfx("sfx_howler_howl.wav", 1.1, "howler's howl that calls its minions", howl)

    def bite(b):
        b.noise(0, 0.08, 0.45, cutoff=0.7, decay_rate=35.0, seed=64)
        b.tone(0, 0.08, 700, "square", 0.25, f1=300, duty=0.25, decay=0.05, sustain=0.2, release=0.02)
    sfx("sfx_howler_bite.wav", 0.12, "howler's pup bites", bite)

    def yelp(b):
        b.tone(0, 0.22, 900, "square", 0.35, f1=400, duty=0.25, vibrato=0.04, decay=0.15, sustain=0.3, release=0.05)
    sfx("sfx_howler_yelp.wav", 0.28, "a howler minion yelps as it falls", yelp)
