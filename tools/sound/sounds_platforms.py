"""Platforms and boxes: a moving platform setting off, the crumbling platform cracking and
re-forming, a crate breaking."""


def sounds(kit):
    def platform_start(b):
        b.tone(0, 0.18, 180, "square", 0.3, f1=260, duty=0.25, decay=0.12, sustain=0.4, release=0.04)
        b.noise(0, 0.12, 0.12, cutoff=0.2, decay_rate=20.0, seed=41)
    kit.sfx("sfx_platform_start.wav", 0.24, "moving platform sets off", platform_start)

    def crumble(b):
        b.noise(0, 0.3, 0.5, cutoff=0.35, decay_rate=10.0, seed=43)
        b.tone(0, 0.2, 140, "sine", 0.35, f1=60, decay=0.15, sustain=0.3, release=0.05)
    kit.sfx("sfx_crumble.wav", 0.36, "crumbling platform breaks apart", crumble)

    def reform(b):
        kit.arpeggio(b, ["C5", "E5", "G5"], 0.05, kind="square", vol=0.22, duty=0.125)
        b.noise(0, 0.16, 0.06, cutoff=0.6, rising=True, seed=44)
    kit.sfx("sfx_reform.wav", 0.24, "crumbling platform re-forms", reform)

    def crate(b):
        b.noise(0, 0.06, 0.6, cutoff=0.7, decay_rate=40.0, seed=46)
        b.noise(0.04, 0.22, 0.35, cutoff=0.3, decay_rate=14.0, seed=47)
        b.tone(0, 0.1, 300, "square", 0.25, f1=110, duty=0.3, decay=0.08, sustain=0.2, release=0.03)
    kit.sfx("sfx_crate_break.wav", 0.3, "crate splinters", crate)
