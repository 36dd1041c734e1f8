#!/usr/bin/env python3
"""Renders every sprite set of a built asset folder into one PNG, each image labelled with its
set and index, so the whole look can be judged at a glance.

usage: contact_sheet.py ASSET_DIR OUT.png [--only PREFIX[,PREFIX...]] [--width PX] [--unit PX] [--max PX]
ASSET_DIR holds manifest.txt (e.g. build/app/assets). Needs rsvg-convert. The game's images are
packed, so each thumbnail is drawn from its source SVG in assets/images/ of this tree.
"""
import argparse
import base64
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

THUMB_MAX = 120      # px: the largest side of a thumbnail
UNIT_PX = 2.0        # px per world unit for small images
LABEL_H = 14
PAD = 8


def read_manifest(folder):
    images, sets = {}, []
    with open(os.path.join(folder, 'manifest.txt')) as f:
        for line in f:
            w = line.split()
            if not w or w[0].startswith('#'):
                continue
            if w[0] == 'image' and len(w) == 5:
                images[w[1]] = (w[2], float(w[3]), float(w[4]))
            elif w[0] == 'set':
                sets.append((w[1], w[2:]))
    return images, sets


def thumb_size(w, h, unit=UNIT_PX, most=THUMB_MAX):
    s = unit
    if max(w, h) * s > most:
        s = most / max(w, h)
    return max(4, w * s), max(4, h * s)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('assets')
    ap.add_argument('out')
    ap.add_argument('--only', default='')
    ap.add_argument('--width', type=int, default=2000)
    ap.add_argument('--unit', type=float, default=UNIT_PX, help='px per world unit for small images')
    ap.add_argument('--max', type=float, default=THUMB_MAX, help='px: the largest side of a thumbnail')
    a = ap.parse_args()
    images, sets = read_manifest(a.assets)
    prefixes = [p for p in a.only.split(',') if p]
    if prefixes:
        sets = [s for s in sets if any(s[0].startswith(p) for p in prefixes)]
    if not sets:
        sys.exit('contact_sheet: no sprite sets to show')

    cache = {}

    sources = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'images')

    def data(path):
        if path not in cache:
            stem = os.path.splitext(os.path.basename(path))[0]
            with open(os.path.join(sources, stem + '.svg'), 'rb') as f:
                cache[path] = 'data:image/svg+xml;base64,' + base64.b64encode(f.read()).decode()
        return cache[path]

    # Each set is a block (its name above its images); blocks flow left to right and wrap.
    parts = []
    bx, by, line_h = PAD, PAD, 0
    for name, members in sets:
        thumbs = []
        for i, m in enumerate(members):
            if m in images:  # names not in the image list are gaps
                path, w, h = images[m]
                thumbs.append((i, path) + thumb_size(w, h, a.unit, a.max))
        label_w = len(name) * 7.5
        inner = a.width - 2 * PAD
        rows, row, rw = [], [], 0
        for t in thumbs:
            step = max(t[2], 16) + PAD
            if row and rw + step > inner:
                rows.append(row)
                row, rw = [], 0
            row.append(t)
            rw += step
        if row:
            rows.append(row)
        block_w = max([label_w] + [sum(max(t[2], 16) + PAD for t in r) for r in rows])
        block_h = 18 + sum(max(t[3] for t in r) + LABEL_H + PAD for r in rows)
        if bx + block_w > a.width - PAD and bx > PAD:
            bx, by, line_h = PAD, by + line_h + PAD, 0
        parts.append(f'<rect x="{bx - 3}" y="{by - 3}" width="{block_w + 2}" height="{block_h + 2}" rx="4" fill="#fffdf9" stroke="#e0d2bc"/>')
        parts.append(f'<text x="{bx}" y="{by + 12}" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#3a2214">{escape(name)}</text>')
        y = by + 18
        for r in rows:
            x = bx
            for i, path, tw, th in r:
                parts.append(f'<rect x="{x}" y="{y}" width="{tw}" height="{th}" fill="url(#check)"/>')
                parts.append(f'<image x="{x}" y="{y}" width="{tw}" height="{th}" preserveAspectRatio="none" xlink:href="{data(path)}"/>')
                parts.append(f'<text x="{x + tw / 2}" y="{y + th + 11}" text-anchor="middle" font-family="DejaVu Sans" font-size="10" fill="#5a4030">{i}</text>')
                x += max(tw, 16) + PAD
            y += max(t[3] for t in r) + LABEL_H + PAD
        bx += block_w + PAD * 2
        line_h = max(line_h, block_h)
    y = by + line_h + PAD
    height = int(y + PAD)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{a.width}" height="{height}">'
           '<defs><pattern id="check" width="12" height="12" patternUnits="userSpaceOnUse">'
           '<rect width="12" height="12" fill="#f4efe8"/><rect width="6" height="6" fill="#e2dad0"/><rect x="6" y="6" width="6" height="6" fill="#e2dad0"/></pattern></defs>'
           f'<rect width="100%" height="100%" fill="#fbf8f3"/>{"".join(parts)}</svg>')
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as t:
        t.write(svg)
        tmp = t.name
    try:
        subprocess.run(['rsvg-convert', '--format=png', '--output', a.out, tmp], check=True)
    finally:
        os.unlink(tmp)
    print(f'contact_sheet: {len(sets)} sets -> {a.out}')


if __name__ == '__main__':
    main()
