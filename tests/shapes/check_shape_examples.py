#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the examples of the auxiliary shapes against libcangjie's code table (cangjie.db).

Each example line holds a character's code point in hexadecimal, a letter, a position and the
first Cangjie version the shape belongs to. In every version from that one on, one of the
character's codes must have the letter at the position; for a shape that came with Cangjie 5,
no Cangjie 3 code may have it there, so the example shows a code that changed with the shape.
The lines come from a file or from what a program writes. Exits 1 and names every example that
fails. Uses only Python's standard library.
"""

import argparse
import pathlib
import subprocess
import sys

# The character table's reading of cangjie.db.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "character_table"))
from make_character_table import VERSIONS, read_codes  # noqa: E402


def read_examples(args):
    if args.examples_program:
        text = subprocess.run(
            [args.examples_program], check=True, capture_output=True, text=True
        ).stdout
    else:
        with open(args.examples, encoding="utf-8") as lines:
            text = lines.read()
    examples = []
    for line in text.splitlines():
        if line.strip():
            code_point, letter, position, since = line.split()
            examples.append((chr(int(code_point, 16)), letter, int(position), int(since)))
    return examples


def has_letter_at(codes, letter, position):
    return any(len(code) > position and code[position] == letter for code in codes)


def failures(codes_by_version, examples):
    for character, letter, position, since in examples:
        for version in VERSIONS:
            codes = codes_by_version[character][version]
            if version >= since and not has_letter_at(codes, letter, position):
                yield (f"{character}: no Cangjie {version} code ({' '.join(codes) or 'none'}) "
                       f"has {letter} at {position}")
            if version < since and has_letter_at(codes, letter, position):
                yield (f"{character}: a Cangjie {version} code ({' '.join(codes)}) already has "
                       f"{letter} at {position}, though the shape came with Cangjie {since}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--database", required=True)
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--examples", help="a file of example lines")
    source.add_argument("--examples-program", help="a program that writes the example lines")
    args = parser.parse_args()

    examples = read_examples(args)
    if not examples:
        print("no examples to check", file=sys.stderr)
        return 1
    codes = read_codes(args.database)
    found = list(failures(codes, examples))
    for failure in found:
        print(failure, file=sys.stderr)
    print(f"{len(examples)} examples checked, {len(found)} failing")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
