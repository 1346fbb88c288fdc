#!/usr/bin/env python3
"""Synthesises the game's 26 sound effects (numbers 101..126) with sox.

Every sound is our own: built from sine, square, saw and noise generators, envelopes and mixing, so the
files carry no outside licence. Output: data/sounds/<name>.wav, 22,050 Hz mono 16-bit PCM, which is what
the program's sound player decodes. Run from anywhere: python3 scripts/make_sounds.py
"""
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "sounds")
RATE = "22050"
FORMAT = ["-r", RATE, "-b", "16", "-c", "1"]


def sox(*args):
    # -R: repeatable noise, so the script makes the same files every time.
    subprocess.run(["sox", "-R", *args], check=True)


class Maker:
    def __init__(self, tmp):
        self.tmp = tmp
        self.n = 0

    def piece(self, seconds, *synth, effects=()):
        """One generated sound piece: `synth` are sox synth arguments, `effects` further sox effects."""
        self.n += 1
        path = os.path.join(self.tmp, f"p{self.n}.wav")
        # Headroom first, so that filters never clip; every sound is normalised at the end.
        sox("-n", *FORMAT, path, "synth", str(seconds), *synth, "vol", "0.5", *effects)
        return path

    def silence(self, seconds):
        return self.piece(seconds, "sine", "0", effects=("vol", "0"))

    def concat(self, *pieces):
        self.n += 1
        path = os.path.join(self.tmp, f"c{self.n}.wav")
        sox(*pieces, path)
        return path

    def mix(self, *pieces):
        self.n += 1
        path = os.path.join(self.tmp, f"m{self.n}.wav")
        sox("-m", *pieces, path, "norm", "-3")
        return path

    def delayed(self, seconds, piece):
        return self.concat(self.silence(seconds), piece)


def tone(m, seconds, freq, kind="sine", vol=0.6, attack=0.005, release=None):
    release = seconds * 0.8 if release is None else release
    return m.piece(seconds, kind, str(freq), effects=("fade", "q", str(attack), str(seconds), str(release), "vol", str(vol)))


def knock(m, freq=180, seconds=0.09, vol=0.9):
    """A short wooden knock: a pitched thump with a noise edge."""
    body = m.piece(seconds, "sine", f"{freq * 1.6}:{freq}", effects=("fade", "q", "0.001", str(seconds), str(seconds * 0.9), "vol", str(vol)))
    edge = m.piece(seconds * 0.4, "brownnoise", effects=("highpass", "1200", "fade", "q", "0.001", str(seconds * 0.4), str(seconds * 0.35), "vol", "0.5"))
    return m.mix(body, edge)


def rattle(m, hits, gap, seed_freq=2400):
    """Dice against leather and wood: a run of bright clicks with small gaps."""
    pieces = []
    for i in range(hits):
        f = seed_freq + (i * 397) % 900
        click = m.piece(0.025, "pinknoise", effects=("bandpass", str(f), "600h", "fade", "q", "0.001", "0.025", "0.02", "vol", str(0.9 - 0.03 * i)))
        pieces += [click, m.silence(gap * (1 + (i * 7) % 3 * 0.35))]
    return m.concat(*pieces)


def chord(m, seconds, freqs, kind="sine", vol=0.45):
    return m.mix(*[tone(m, seconds, f, kind, vol) for f in freqs])


def arpeggio(m, freqs, step, tail, kind="sine", vol=0.5):
    pieces = [m.delayed(max(i * step, 0.001), tone(m, tail, f, kind, vol)) for i, f in enumerate(freqs)]
    return m.mix(*pieces)


def build(m):
    s = {}
    # 101 dice game "21": a card shuffle and a warm chime.
    shuffle = m.piece(0.35, "pinknoise", effects=("bandpass", "3000", "1500h", "tremolo", "38", "90", "fade", "q", "0.02", "0.35", "0.1", "vol", "0.5"))
    s["baccarat"] = m.concat(shuffle, arpeggio(m, [523.25, 659.25, 783.99], 0.06, 0.5, "sine"))
    # 102 chance card: a flip and a bright rising figure.
    flip = m.piece(0.08, "whitenoise", effects=("highpass", "2500", "fade", "q", "0.005", "0.08", "0.07", "vol", "0.5"))
    s["tycocard"] = m.concat(flip, arpeggio(m, [659.25, 880, 1046.5, 1318.5], 0.07, 0.45, "triangle"))
    # 103 bond drawing: a ticket drawn and a small bell.
    s["bonds"] = m.concat(m.piece(0.12, "pinknoise", effects=("bandpass", "2000", "800h", "fade", "q", "0.01", "0.12", "0.08", "vol", "0.4")), chord(m, 0.5, [1174.7, 1760], "sine", 0.4))
    # 104 car race: engines revving up.
    rev = m.piece(1.4, "sawtooth", "70:260", effects=("lowpass", "900", "tremolo", "24", "40", "fade", "q", "0.1", "1.4", "0.3", "vol", "0.6"))
    rev2 = m.piece(1.4, "square", "55:210", effects=("lowpass", "700", "fade", "q", "0.2", "1.4", "0.3", "vol", "0.35"))
    s["carrace"] = m.mix(rev, rev2)
    # 105 cheering: a swelling crowd with a fanfare on top.
    crowd = m.piece(1.6, "pinknoise", effects=("bandpass", "1400", "1200h", "tremolo", "7", "55", "fade", "q", "0.4", "1.6", "0.6", "vol", "0.7"))
    s["cher"] = m.mix(crowd, m.delayed(0.2, arpeggio(m, [523.25, 659.25, 783.99, 1046.5], 0.12, 0.7, "triangle", 0.5)))
    # 106 click: a crisp brass key.
    s["click"] = m.mix(tone(m, 0.035, 2200, "sine", 0.6, 0.001, 0.03), m.piece(0.02, "whitenoise", effects=("highpass", "4000", "fade", "q", "0.001", "0.02", "0.018", "vol", "0.4")))
    # 107 court: three strokes of the gavel.
    g = knock(m, 140, 0.14)
    s["court"] = m.concat(g, m.silence(0.18), g, m.silence(0.18), knock(m, 120, 0.22))
    # 108, 109 dice cup of the dice game: two shakes.
    s["cupdic11"] = rattle(m, 9, 0.035, 2200)
    s["cupdic12"] = rattle(m, 12, 0.03, 2600)
    # 110..113 the throw: a shake, then the dice tumbling on the baize.
    for i, (hits, gap, f) in enumerate([(7, 0.04, 2000), (9, 0.032, 2300), (6, 0.05, 2500), (10, 0.028, 2100)], start=1):
        tumble = m.concat(knock(m, 420 + 40 * i, 0.04, 0.6), m.silence(0.07), knock(m, 380 + 30 * i, 0.035, 0.45), m.silence(0.05), knock(m, 350, 0.03, 0.3))
        s[f"cupdice{i}"] = m.concat(rattle(m, hits, gap, f), m.silence(0.05), tumble)
    # 114 electricity: a mains hum with crackle.
    hum = m.piece(0.9, "square", "100", effects=("lowpass", "800", "fade", "q", "0.02", "0.9", "0.3", "vol", "0.35"))
    crackle = m.piece(0.9, "whitenoise", effects=("highpass", "3000", "tremolo", "17", "100", "fade", "q", "0.01", "0.9", "0.4", "vol", "0.4"))
    s["el"] = m.mix(hum, crackle)
    # 115 insider: a hushed minor figure.
    s["insider"] = arpeggio(m, [293.66, 349.23, 440, 523.25], 0.14, 0.8, "sine", 0.45)
    # 116 luck coin: a spinning coin that rings out.
    spin = m.piece(0.6, "sine", "2800", effects=("tremolo", "28", "80", "fade", "q", "0.01", "0.6", "0.1", "vol", "0.35"))
    s["luckcoin"] = m.concat(spin, chord(m, 0.9, [2637, 3951], "sine", 0.4))
    # 117 message: a soft two-tone chime.
    s["message"] = m.concat(tone(m, 0.16, 880, "sine", 0.5), tone(m, 0.4, 1318.5, "sine", 0.5))
    # 118 no fee: a gentle falling pair.
    s["nopay"] = m.concat(tone(m, 0.15, 659.25, "triangle", 0.5), tone(m, 0.35, 523.25, "triangle", 0.5))
    # 119 fee paid: the till rings.
    till = m.concat(rattle(m, 4, 0.03, 3200), chord(m, 0.6, [1568, 2093], "sine", 0.45))
    s["pay"] = till
    # 120 robbery: a two-tone alarm.
    hi = tone(m, 0.22, 960, "square", 0.3, 0.005, 0.02)
    lo = tone(m, 0.22, 720, "square", 0.3, 0.005, 0.02)
    s["robbery"] = m.concat(hi, lo, hi, lo, hi, lo)
    # 121 share dividend: a bright rising major figure.
    s["stock"] = arpeggio(m, [392, 493.88, 587.33, 783.99], 0.08, 0.5, "triangle", 0.5)
    # 122 salary negotiation: a swoosh and a chime.
    swoosh = m.piece(0.35, "pinknoise", effects=("bandpass", "1800", "1600h", "fade", "q", "0.15", "0.35", "0.2", "vol", "0.5"))
    s["swluck"] = m.concat(swoosh, chord(m, 0.5, [783.99, 1174.7], "sine", 0.45))
    # 123 a token step: a soft tap on the board.
    s["token1"] = knock(m, 520, 0.05, 0.5)
    # 124 a token arrives: a firmer double tap.
    s["token2"] = m.concat(knock(m, 480, 0.05, 0.5), m.silence(0.04), knock(m, 360, 0.08, 0.7))
    # 125 vacation: waves and a calm major chord.
    waves = m.piece(1.4, "brownnoise", effects=("lowpass", "900", "tremolo", "0.9", "70", "fade", "q", "0.3", "1.4", "0.6", "vol", "0.6"))
    s["vacation"] = m.mix(waves, m.delayed(0.15, chord(m, 1.1, [349.23, 440, 523.25], "sine", 0.35)))
    # 126 water: three bubbles.
    bub = [m.piece(0.09, "sine", f"{a}:{b}", effects=("fade", "q", "0.005", "0.09", "0.06", "vol", "0.6")) for a, b in [(500, 1100), (650, 1400), (420, 950)]]
    s["water"] = m.concat(bub[0], m.silence(0.06), bub[1], m.silence(0.05), bub[2])
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        sounds = build(Maker(tmp))
        for name, path in sounds.items():
            sox(path, *FORMAT, os.path.join(OUT, name + ".wav"), "norm", "-4")
    print(f"{len(sounds)} sounds written to {OUT}")


if __name__ == "__main__":
    main()
