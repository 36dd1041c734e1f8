#!/usr/bin/env python3
"""Hint images from the stage solutions.

usage: make_hints.py STAGE_TRACE ASSETS_DIR

For each hint description ASSETS_DIR/hints/stage_NN.txt (stages 1 to 20) it plays the stage's
solution (solutions/stage_NN.txt beside ASSETS_DIR) headless with stage_trace up to each hint's
frame, takes the picture of the stage world (no play buttons or windows) and the dump, and writes
ASSETS_DIR/images/hint_stageNN_K.svg: the frame scaled to the hint window's picture (16:9,
128 x 72 units at 3 pixels a unit, shown at 512 x 288) as a palette PNG, with the marks drawn
over it, placed from where the player stands at that frame. Then it rewrites the block of
"hint.stageNN" lines at the end of ASSETS_DIR/sprites.txt.

A description line:  FRAME MARK...   (# starts a comment; at most 3 lines)
  MARK  ring        a ring around the player
        left right up down
                    an arrow from the player that way
        up-left up-right down-left down-right
                    a slanted arrow
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

SCREEN_W, SCREEN_H = 1280, 720   # stage_trace's screenshot
OUT_W, OUT_H = 384, 216          # the picture's pixels: the hint window shows it at 512 x 288
UNITS_W, UNITS_H = 128, 72       # the same in world units, at PPU pixels a unit
PPU = 3                          # fewer than the usual 4 keep the images small
HINT_MAX = 3
BEGIN = "# Hint images, made by scripts/hints.sh from the stage solutions: do not edit by hand."
END = "# End of the hint images."
MARK_COLOR = "#ff2a2a"
DIRS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1),
        "up-left": (-0.7, -0.7), "up-right": (0.7, -0.7), "down-left": (-0.7, 0.7), "down-right": (0.7, 0.7)}


def fail(msg):
    print("hints: " + msg, file=sys.stderr)
    sys.exit(1)


def read_description(path):
    hints = []
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if not words[0].isdigit() or int(words[0]) < 1:
                fail(f"{path}:{no}: a line starts with a frame count of at least 1")
            for mark in words[1:]:
                if mark != "ring" and mark not in DIRS:
                    fail(f"{path}:{no}: unknown mark '{mark}'")
            hints.append((int(words[0]), words[1:]))
    if not 1 <= len(hints) <= HINT_MAX:
        fail(f"{path}: 1 to {HINT_MAX} hints, not {len(hints)}")
    return hints


def capture(trace, stage, solution, frames, work):
    shot = os.path.join(work, "shot.png")
    dump = os.path.join(work, "dump.json")
    # The trace lines are for writing solutions; only the picture and the dump count here.
    subprocess.run([trace, "--stage", str(stage), "--input", solution, "--frames", str(frames),
                    "--every", str(frames + 1), "--screenshot", shot, "--dump", dump],
                   check=True, stdout=subprocess.DEVNULL)
    with open(dump, encoding="utf-8") as f:
        state = json.load(f)
    if state["errors"]:
        fail(f"stage {stage} frame {frames}: the run logged errors: {state['errors'][:3]}")
    return shot, state


def scaled_png(shot, work):
    """The screenshot scaled to the hint picture's pixels, as palette PNG bytes."""
    with open(shot, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    svg = os.path.join(work, "scale.svg")
    with open(svg, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{SCREEN_W}" height="{SCREEN_H}" viewBox="0 0 {SCREEN_W} {SCREEN_H}">'
                f'<image width="{SCREEN_W}" height="{SCREEN_H}" xlink:href="data:image/png;base64,{data}"/></svg>')
    out = os.path.join(work, "scaled.png")
    subprocess.run(["rsvg-convert", f"--width={OUT_W}", f"--height={OUT_H}", "--format=png",
                    f"--output={out}", svg], check=True)
    # 256 dithered colours: a third of the full-colour size, and the sky's gradients keep no
    # visible bands at the size shown (fewer colours, or no dithering, do band).
    small = os.path.join(work, "small.png")
    subprocess.run(["pngquant", "--force", "--speed", "1", "--strip", "--output", small, "256", out],
                   check=True)
    with open(small, "rb") as f:
        return f.read()


def marks_svg(marks, player):
    # Where the player stands, in hint units: the view shows world units at 2 screen pixels each,
    # y up from the top edge.
    k = UNITS_W / SCREEN_W * 2
    px = player["x"] * k
    py = -player["y"] * k
    parts = []
    stroke = f'fill="none" stroke="{MARK_COLOR}" stroke-linecap="round" stroke-linejoin="round"'
    for mark in marks:
        if mark == "ring":
            parts.append(f'<circle cx="{px:.2f}" cy="{py:.2f}" r="6" {stroke} stroke-width="1.6" '
                         f'stroke-dasharray="none"/>')
        else:
            dx, dy = DIRS[mark]
            x0, y0 = px + dx * 7.5, py + dy * 7.5
            x1, y1 = px + dx * 20, py + dy * 20
            # Head: two strokes back from the tip.
            hx, hy = -dx * 4, -dy * 4
            nx, ny = -dy * 3, dx * 3
            parts.append(f'<path d="M{x0:.2f},{y0:.2f} L{x1:.2f},{y1:.2f} '
                         f'M{x1 + hx + nx:.2f},{y1 + hy + ny:.2f} L{x1:.2f},{y1:.2f} '
                         f'L{x1 + hx - nx:.2f},{y1 + hy - ny:.2f}" {stroke} stroke-width="2"/>')
    # A white edge under each mark keeps it readable on any colour.
    under = [p.replace(f'stroke="{MARK_COLOR}"', 'stroke="#ffffff"')
              .replace('stroke-width="1.6"', 'stroke-width="2.8"')
              .replace('stroke-width="2"', 'stroke-width="3.4"') for p in parts]
    return "".join(under + parts)


def main():
    if len(sys.argv) != 3:
        fail("usage: make_hints.py STAGE_TRACE ASSETS_DIR")
    trace, assets = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.abspath(assets))
    hints_dir = os.path.join(assets, "hints")
    images_dir = os.path.join(assets, "images")
    for name in os.listdir(images_dir):  # images of hints since dropped
        if re.fullmatch(r"hint_stage\d\d_\d\.svg", name):
            os.remove(os.path.join(images_dir, name))
    lines = []
    made = []
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(os.listdir(hints_dir)):
            m = re.fullmatch(r"stage_(\d\d)\.txt", name)
            if not m:
                continue
            stage = int(m.group(1))
            if not 1 <= stage <= 20:
                fail(f"{name}: hints are for stages 1 to 20")
            solution = os.path.join(root, "solutions", f"stage_{m.group(1)}.txt")
            if not os.path.isfile(solution):
                fail(f"{name}: no solution {solution} to take the frames from")
            for i, (frames, marks) in enumerate(read_description(os.path.join(hints_dir, name))):
                shot, state = capture(trace, stage, solution, frames, work)
                png = base64.b64encode(scaled_png(shot, work)).decode()
                image = f"hint_stage{m.group(1)}_{i + 1}"
                with open(os.path.join(images_dir, image + ".svg"), "w") as f:
                    f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                            f'width="{UNITS_W}" height="{UNITS_H}" viewBox="0 0 {UNITS_W} {UNITS_H}">\n'
                            f'<!-- stage {stage}, frame {frames} of its solution; made by scripts/hints.sh -->\n'
                            f'<image width="{UNITS_W}" height="{UNITS_H}" xlink:href="data:image/png;base64,{png}"/>\n'
                            f'{marks_svg(marks, state["player"])}\n</svg>\n')
                lines.append(f"{'hint.stage' + m.group(1):<46} {i:>1}  {image:<38} {UNITS_W:>3}  {UNITS_H:>3}  {PPU}")
                made.append(image)
    # The block at the end of sprites.txt, replaced whole; the rest of the file is kept.
    sprites = os.path.join(assets, "sprites.txt")
    with open(sprites, encoding="utf-8") as f:
        text = f.read()
    block = BEGIN + "\n" + "\n".join(lines) + "\n" + END
    if BEGIN in text:  # in place
        start = text.index(BEGIN)
        stop = text.index(END, start) + len(END)
        text = text[:start] + block + text[stop:]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(sprites, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"hints: {len(made)} images for {len(set(l.split()[0] for l in lines))} stages")


if __name__ == "__main__":
    main()
