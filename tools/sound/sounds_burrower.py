# The burrowing boss: digging in, bursting out of the ground, the charge's rumble and the ram
# that strikes the hero. Hits, death and entrance use the shared boss sounds.


def sounds(kit):
    sfx = kit.sfx

    def dig(b):
        b.noise(0, 0.45, 0.45, cutoff=0.25, seed=81, release=0.12)
        b.tone(0, 0.4, 120, "square", 0.2, f1=70, duty=0.4, decay=0.2, sustain=0.4, release=0.1)
        b.kick(0.05, 0.5)
        b.kick(0.22, 0.4)
    sfx("sfx_burrower_dig.wav", 0.5, "burrowing boss digs itself into the ground", dig)

    def burst(b):
        b.kick(0.0, 1.0)
        b.noise(0, 0.5, 0.6, cutoff=0.5, seed=82, release=0.2)
        b.tone(0, 0.3, 70, "sine", 0.5, f1=160, decay=0.1, sustain=0.4, release=0.1)
    sfx("sfx_burrower_burst.wav", 0.55, "burrowing boss bursts up out of the ground", burst)

    def charge(b):
        b.noise(0, 0.7, 0.35, cutoff=0.18, seed=83, release=0.15)
        b.tone(0, 0.7, 80, "square", 0.3, f1=110, duty=0.5, decay=0.3, sustain=0.6, release=0.1)
        for k in range(4):
            b.kick(0.15 * k, 0.5)
    sfx("sfx_burrower_charge.wav", 0.75, "burrowing boss starts its charge", charge)

    def ram(b):
        b.kick(0.0, 0.9)
        b.noise(0, 0.16, 0.5, cutoff=0.7, decay_rate=25.0, seed=84)
        b.tone(0, 0.12, 300, "square", 0.3, f1=120, duty=0.3, decay=0.08, sustain=0.2, release=0.03)
    sfx("sfx_burrower_ram.wav", 0.2, "burrowing boss rams or throws the hero", ram)
