#!/usr/bin/env python3
"""Compares the pictures of two example runs as drawings, not as bytes.

    scripts/compare-pictures.py OLD_DIR NEW_DIR     (e.g. main's build/example-work and this tree's)

Every .svg under OLD_DIR is held against the one at the same path under NEW_DIR. Where the bytes
differ, each is read as the set of its paths' segments, each segment with the path's style (its
attributes but the path data and ids), whichever way it runs, whichever polyline holds it and
however often it is drawn; and the rest of the file (texts, circles, the attributes) with the
paths taken out. A picture whose set or rest differs is named with the segments only one of the
two draws; the exit status is 1 when any does (or a picture is missing), else 0.
"""
import os
import re
import sys

PATH = re.compile(r'<path([^>]*)/>')
NUMBER_OR_COMMAND = re.compile(r'[MLZ]|-?[0-9.]+')


def segments(text):
    found = set()
    for m in PATH.finditer(text):
        attributes = m.group(1)
        data = re.search(r' d="([^"]*)"', attributes)
        if not data:
            continue
        style = re.sub(r' (d|id)="[^"]*"', '', attributes)
        tokens = NUMBER_OR_COMMAND.findall(data.group(1))
        start = previous = None
        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t in ('M', 'L'):
                point = (tokens[i + 1], tokens[i + 2])
                i += 3
                if t == 'L' and previous is not None and previous != point:
                    found.add((style,) + tuple(sorted([previous, point])))
                if t == 'M':
                    start = point
                previous = point
            elif t == 'Z':
                if previous is not None and start is not None and previous != start:
                    found.add((style,) + tuple(sorted([previous, start])))
                previous = start
                i += 1
            else:
                i += 1
    return found, PATH.sub('', text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old_root, new_root = sys.argv[1:]
    names = sorted(os.path.relpath(os.path.join(d, f), old_root)
                   for d, _, files in os.walk(old_root) for f in files if f.endswith('.svg'))
    same_bytes = same_lines = 0
    differ = []
    for name in names:
        old_path, new_path = os.path.join(old_root, name), os.path.join(new_root, name)
        if not os.path.exists(new_path):
            differ.append(f'{name}: missing in {new_root}')
            continue
        old_text, new_text = open(old_path).read(), open(new_path).read()
        if old_text == new_text:
            same_bytes += 1
            continue
        (old_set, old_rest), (new_set, new_rest) = segments(old_text), segments(new_text)
        if old_set == new_set and old_rest == new_rest:
            same_lines += 1
            print(f'{name}: the same {len(old_set)} segments, drawn otherwise')
            continue
        lines = [f'{name}: {len(old_set - new_set)} segments only in the old, {len(new_set - old_set)} only in the new'
                 + ('' if old_rest == new_rest else ', and the rest differs')]
        lines += [f'  old only: {s}' for s in sorted(old_set - new_set)[:5]]
        lines += [f'  new only: {s}' for s in sorted(new_set - old_set)[:5]]
        differ.append('\n'.join(lines))
    for d in differ:
        print(d)
    print(f'{len(names)} pictures: {same_bytes} the same bytes, {same_lines} the same segments, {len(differ)} differ')
    sys.exit(1 if differ else 0)


if __name__ == '__main__':
    main()
