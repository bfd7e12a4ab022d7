"""The two sounds, synthesised: the drop of a piece and the victory jingle.

Both are built from decaying sine partials and a little filtered noise (with
a fixed seed), written as 16-bit WAV and encoded by oggenc with a fixed
stream serial number, so every run gives the same bytes.
"""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
OGG_SERIAL = 1977      # oggenc picks a random serial otherwise
OGG_QUALITY = "6"
SEED = 1234


def _time(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _partial(t, frequency, amplitude, decay, phase=0.0, attack=0.002):
    """A sine that starts at t = 0, rises over `attack` and decays exponentially."""
    on = t >= 0
    tt = np.where(on, t, 0.0)
    envelope = np.minimum(tt / attack, 1.0) * np.exp(-tt / decay)
    return np.where(on, amplitude * envelope * np.sin(2 * np.pi * frequency * tt + phase), 0.0)


def _lowpass(signal, cutoff):
    """One-pole low-pass filter: softens noise into a duller rustle."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    out = np.empty_like(signal)
    state = 0.0
    for i, value in enumerate(signal):
        state = (1 - a) * value + a * state
        out[i] = state
    return out


def _click(t, start, loudness, rng, pitch=1.0):
    """One knock of a plastic disc: a few inharmonic, quickly damped modes,
    a short burst of noise for the contact, and a low thud for the body."""
    tt = t - start
    sound = np.zeros_like(t)
    for frequency, amplitude, decay in [(1180, 0.50, 0.030), (2270, 0.35, 0.020),
                                        (3460, 0.22, 0.013), (5030, 0.12, 0.008)]:
        sound += _partial(tt, frequency * pitch, amplitude, decay, rng.uniform(0, 2 * np.pi), 0.0005)
    sound += _partial(tt, 310 * pitch, 0.45, 0.035, 0.0, 0.001)
    burst = rng.standard_normal(t.size) * np.where(tt >= 0, np.exp(-np.maximum(tt, 0) / 0.002), 0.0)
    sound += 0.5 * (burst - _lowpass(burst, 1500.0))  # keep the bright part of the noise
    return loudness * sound


def drop_sound():
    """About 0.32 s: the disc rattles down the column and knocks on the bottom."""
    rng = np.random.default_rng(SEED)
    t = _time(0.32)
    sound = _click(t, 0.000, 0.25, rng, pitch=1.25)   # slipping into the slot
    sound += _click(t, 0.045, 0.18, rng, pitch=1.35)  # touching the walls on the way down
    sound += _click(t, 0.085, 0.22, rng, pitch=1.30)
    sound += _click(t, 0.120, 1.00, rng)              # landing
    sound += _click(t, 0.168, 0.35, rng, pitch=1.05)  # a small bounce
    return _finish(sound, fade=0.04)


def _note(t, start, frequency, length, loudness):
    """A bright, bell-like brass note: harmonics with a soft attack, a light
    vibrato and a decay that is longer for the low harmonics."""
    tt = t - start
    on = (tt >= 0) & (tt < length + 0.4)
    ttc = np.where(on, tt, 0.0)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * ttc) * np.minimum(ttc / 0.2, 1)
    phase = 2 * np.pi * frequency * np.cumsum(vibrato) / RATE
    note = np.zeros_like(t)
    for harmonic, amplitude in [(1, 1.0), (2, 0.5), (3, 0.28), (4, 0.14), (5, 0.07)]:
        decay = length / (0.6 + 0.4 * harmonic)
        note += amplitude * np.exp(-ttc / decay) * np.sin(harmonic * phase)
    envelope = np.minimum(ttc / 0.012, 1.0)
    release = np.clip((length + 0.4 - ttc) / 0.4, 0, 1)  # no click at the end
    return np.where(on, loudness * envelope * release * note, 0.0)


def _reverb(signal):
    """A few feedback echoes, just enough to give the jingle some room."""
    out = signal.copy()
    for delay, gain in [(0.031, 0.32), (0.047, 0.25), (0.071, 0.18), (0.113, 0.12)]:
        d = int(delay * RATE)
        echo = np.zeros_like(signal)
        echo[d:] = signal[:-d]
        for _ in range(3):
            out += gain * echo
            echo = np.concatenate([np.zeros(d), echo[:-d]]) * gain
    return out


def victory_sound():
    """About 1.25 s: a rising C major arpeggio that ends on a full chord."""
    t = _time(1.25)
    c5, e5, g5, c6 = 523.25, 659.26, 783.99, 1046.50
    sound = np.zeros_like(t)
    for i, frequency in enumerate([c5, e5, g5]):
        sound += _note(t, 0.11 * i, frequency, 0.25, 0.55)
    for frequency, loudness in [(c6, 0.6), (g5, 0.3), (e5, 0.3), (c5, 0.35)]:
        sound += _note(t, 0.33, frequency, 0.6, loudness)
    return _finish(_reverb(sound), fade=0.25)


def _finish(sound, fade):
    """Fade out the last `fade` seconds and scale to a peak of -3 dBFS."""
    n = int(fade * RATE)
    sound = sound.copy()
    sound[-n:] *= np.linspace(1, 0, n) ** 2
    return sound * (0.708 / np.abs(sound).max())


def _write_wav(path, sound):
    samples = np.rint(sound * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def write_ogg(path, sound):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        _write_wav(wav, sound)
        subprocess.run(["oggenc", "--quiet", "-q", OGG_QUALITY, "-s", str(OGG_SERIAL),
                        "-o", path, wav], check=True)
