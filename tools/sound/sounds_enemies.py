"""Sounds of the ordinary enemies: hurt squeaks, their deaths, the lizard's spit, the hawk's
shot and the bat's blast fuse."""


def sounds(kit):
    def squeak(f0, f1, seed):
        def draw(b):
            b.tone(0, 0.1, f0, "square", 0.4, f1=f1, duty=0.25, decay=0.06, sustain=0.4, release=0.03)
            b.noise(0, 0.05, 0.15, cutoff=0.5, decay_rate=40.0, seed=seed)
        return draw
    kit.sfx("sfx_enemy_hurt.wav", 0.14, "an enemy hurt but alive", squeak(900, 520, 31))

    def die(b):
        b.tone(0, 0.3, 600, "square", 0.4, f1=90, duty=0.5, decay=0.2, sustain=0.3, release=0.06)
        b.noise(0.05, 0.25, 0.3, cutoff=0.3, decay_rate=12.0, seed=33)
    kit.sfx("sfx_enemy_die.wav", 0.38, "an enemy dies (poof)", die)

    def spit(b):
        b.noise(0, 0.1, 0.45, cutoff=0.7, decay_rate=30.0, seed=35)
        b.tone(0, 0.08, 300, "sine", 0.4, f1=700, decay=0.06, sustain=0.3, release=0.02)
    kit.sfx("sfx_enemy_spit.wav", 0.14, "the lizard spits", spit)

    def shot(b):
        b.tone(0, 0.14, 1500, "square", 0.35, f1=400, duty=0.125, decay=0.1, sustain=0.3, release=0.03)
    kit.sfx("sfx_enemy_shot.wav", 0.18, "the hawk shoots", shot)

    def splat(b):
        b.noise(0, 0.07, 0.35, cutoff=0.4, decay_rate=45.0, seed=37)
    kit.sfx("sfx_enemy_bullet_hit.wav", 0.1, "an enemy bullet stops", splat)

    def bat_boom(b):
        b.noise(0, 0.45, 0.7, cutoff=0.2, decay_rate=7.0, seed=39)
        b.tone(0, 0.3, 160, "sine", 0.5, f1=40, decay=0.25, sustain=0.2, release=0.05)
        b.tone(0, 0.06, 1800, "square", 0.2, f1=2400, duty=0.25, decay=0.04, sustain=0.2, release=0.02)
    kit.sfx("sfx_bat_boom.wav", 0.5, "the bomb bat blows up", bat_boom)
