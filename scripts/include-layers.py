#!/usr/bin/env python3
"""The layers of src/: each top folder includes only the folders below it in scripts/layers.

Run by scripts/check-includes on a tree (the repository by default). The tree's scripts/layers names its layers, one
top folder of src/ a line, the lowest first. Every include of "src/FOLDER/..." from a file of another folder must point
to a lower layer: an upward include fails with its file, line, header and the two layers, and so does a folder of
src/, or a folder that a file includes, that scripts/layers does not name.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"(src/([^/"]+)/[^"]*)"')


def read_lines(path):
    """The lines of a data file with their numbers, without comments and blank lines."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if line:
                yield number, line


def upward_includes(root, layers):
    """(file, line, header, layer of the file, layer of the header) for each upward include, and the errors found."""
    rank = {name: i for i, name in enumerate(layers)}
    found, errors = [], []
    src = os.path.join(root, "src")
    for folder in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, folder)):
            continue
        if folder not in rank:
            errors.append(f"src/{folder}/: a folder that scripts/layers gives no layer")
            continue
        for top, dirs, files in os.walk(os.path.join(src, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(top, name), root)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header, target = match.groups()
                        if target not in rank:
                            errors.append(f"{path}:{number}: {header}: a folder that scripts/layers gives no layer")
                        elif rank[target] > rank[folder]:
                            found.append((path, number, header, folder, target))
    return found, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()

    layers = [line for _, line in read_lines(os.path.join(args.root, "scripts", "layers"))]
    if len(set(layers)) != len(layers):
        print(f"scripts/layers: a folder named twice")
        return 1
    found, errors = upward_includes(args.root, layers)
    rank = {name: i + 1 for i, name in enumerate(layers)}

    status = 0
    for error in errors:
        print(error)
        status = 1
    for path, number, header, folder, target in found:
        print(f"{path}:{number}: includes {header}: {folder} (layer {rank[folder]}) includes {target} "
              f"(layer {rank[target]}), a layer above it")
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
