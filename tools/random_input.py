#!/usr/bin/env python3
"""Writes a random input script for `kobushi --input`: held buttons, keys and taps on the stage
scene's windows, the same script for the same seed. A run of it ends in states no designed
solution reaches (pauses, retries, the menu), which is what a before-and-after comparison of
two builds' dumps wants."""
import argparse
import random

BUTTONS = ["left", "right", "jump", "punch", "makebox", "jackhammer", "pause"]
KEYS = ["left", "right", "space", "z", "x", "c", "r"]
# Taps that open, close and leave the stage's windows; most are not shown at a given frame,
# which the run only logs.
TAPS = ["buttonTutorialClose", "buttonPause", "buttonClose", "buttonRetry", "buttonHints",
        "buttonHintConfirmNo", "buttonHide", "buttonPauseHideClose", "buttonClearNext",
        "buttonMenu"]


def script(seed, frames, menu):
    rng = random.Random(seed)
    held = set()
    lines = [f"# random input, seed {seed}, {frames} frames", "1 tap buttonTutorialClose"]
    taps = TAPS if menu else [t for t in TAPS if t != "buttonMenu"]
    for frame in range(2, frames):
        roll = rng.random()
        if roll < 0.08:
            button = rng.choice(BUTTONS)
            verb = "up" if button in held else "down"
            held.symmetric_difference_update({button})
            lines.append(f"{frame} {verb} {button}")
        elif roll < 0.10:
            lines.append(f"{frame} key {rng.choice(KEYS)} {rng.choice(['down', 'up'])}")
        elif roll < 0.104:
            lines.append(f"{frame} tap {rng.choice(taps)}")
    return "\n".join(lines) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--frames", type=int, default=3000)
    p.add_argument("--no-menu", action="store_true", help="never tap the menu button (stay in the stage)")
    a = p.parse_args()
    print(script(a.seed, a.frames, not a.no_menu), end="")


if __name__ == "__main__":
    main()
