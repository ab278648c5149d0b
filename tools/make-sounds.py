#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's four sounds into assets/sounds/.

    tools/make-sounds.py [output folder]

Standard library only, and deterministic: the same script always writes the
same bytes, so the committed WAV files can be checked against it. The sounds
are 16-bit PCM mono at 22050 Hz, start and end with short fades (no clicks)
and peak well below full scale, so they sit quietly under other programs.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buffer, sound, at):
    """Adds sound into buffer starting at `at` seconds, growing it as needed."""
    start = int(round(at * RATE))
    end = start + len(sound)
    if end > len(buffer):
        buffer.extend([0.0] * (end - len(buffer)))
    for i, v in enumerate(sound):
        buffer[start + i] += v


def tone(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.004, vibrato=0.0, release=0.015):
    """A struck tone: sine partials (ratio, level) under an exponential decay.

    decay is the time constant in seconds; vibrato is a depth in semitones.
    The last `release` seconds fade to silence, so that a note cut short by
    its length does not click.
    """
    n = int(round(seconds * RATE))
    tail = int(release * RATE)
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / decay)
        if t < attack:
            env *= t / attack
        if i >= n - tail:
            env *= (n - i) / tail
        bend = 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12) if vibrato else 1.0
        v = 0.0
        for k, (ratio, level) in enumerate(partials):
            phases[k] += 2 * math.pi * freq * ratio * bend / RATE
            # upper partials die away faster, as on a real bar or bell
            v += level * math.sin(phases[k]) * math.exp(-t * (ratio - 1) / (decay * 4))
        out.append(v * env)
    return out


def noise_burst(seconds, decay, seed=12345):
    """Soft filtered noise from a fixed linear congruential generator."""
    state = seed
    n = int(round(seconds * RATE))
    out, low = [], 0.0
    for i in range(n):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        low += 0.35 * (white - low)  # one-pole low-pass: a breathy, not hissy, click
        out.append(low * math.exp(-(i / RATE) / decay))
    return out


def finish(samples, peak, fade_in=0.002, fade_out=0.012):
    """Fades both ends to silence and scales the loudest sample to `peak`."""
    n = len(samples)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(fi, n)):
        samples[i] *= i / fi
    for i in range(min(fo, n)):
        samples[n - 1 - i] *= i / fo
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def move():
    """A very short, soft wooden tick for every move of the piece."""
    out = silence(0.045)
    mix_into(out, tone(1650, 0.045, 0.004), 0)
    mix_into(out, [v * 0.8 for v in tone(420, 0.045, 0.008)], 0)
    mix_into(out, [v * 0.25 for v in noise_burst(0.02, 0.003)], 0)
    return finish(out, 0.28, fade_in=0.001, fade_out=0.008)


def clear():
    """A bright two-note chime when lines go."""
    bell = ((1.0, 1.0), (2.0, 0.35), (2.76, 0.25), (5.4, 0.1))
    out = silence(0.32)
    mix_into(out, tone(1318.5, 0.32, 0.09, bell), 0)
    mix_into(out, [v * 0.8 for v in tone(1975.5, 0.26, 0.08, bell)], 0.06)
    return finish(out, 0.42, fade_out=0.03)


def new_game():
    """A short cheerful rising arpeggio for a new game."""
    mallet = ((1.0, 1.0), (3.0, 0.12), (4.0, 0.2))
    notes = [(523.25, 0.0), (659.25, 0.1), (783.99, 0.2), (1046.5, 0.3)]
    out = silence(0.62)
    for i, (f, at) in enumerate(notes):
        last = i == len(notes) - 1
        mix_into(out, tone(f, 0.32 if last else 0.2, 0.14 if last else 0.07, mallet), at)
    return finish(out, 0.42, fade_out=0.05)


def game_over():
    """A gentle descending phrase, the last note held with a little vibrato."""
    soft = ((1.0, 1.0), (2.0, 0.25), (3.0, 0.06))
    out = silence(1.05)
    mix_into(out, tone(392.0, 0.32, 0.16, soft, attack=0.012), 0.0)
    mix_into(out, tone(311.13, 0.32, 0.16, soft, attack=0.012), 0.25)
    mix_into(out, tone(261.63, 0.55, 0.22, soft, attack=0.015, vibrato=0.12), 0.5)
    return finish(out, 0.45, fade_out=0.08)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in (("move.wav", move), ("clear.wav", clear), ("new.wav", new_game),
                       ("GameOver.wav", game_over)):
        write(os.path.join(folder, name), make())


if __name__ == "__main__":
    main()
