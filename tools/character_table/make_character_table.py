#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the built-in character table as a C++ source file.

Reads the Cangjie codes and the Big5 and HKSCS flags from libcangjie's cangjie.db (SQLite), and
from Unihan (bzip2) the school grades (kGradeLevel), frequency ratings (kFrequency), phonetic
classes (kPhonetic), Traditional variants (kTraditionalVariant), radicals (kRSUnicode) and stroke
counts (kTotalStrokes); and the project's own list of parts checked by hand. Keeps the
Traditional characters of grades 1 to 6, then the other Traditional characters rated 1 to 3, each
with all of its Cangjie 3 and Cangjie 5 codes and, for each code, the characters its head and body
code where they are found. Uses only Python's standard library, so that the Linux build and the
Windows cross build both run it on the build machine.
"""

import argparse
import bz2
import re
import sqlite3
import sys
from collections import defaultdict

GRADES = range(1, 7)
# Ratings run from 1 (most used) to 5; the characters outside the grades are kept down to this.
LOWEST_KEPT_FREQUENCY = 3
# Where an unrated character sorts: after every rating.
UNRATED = 6
# Where a character outside the grades sorts among the grades.
UNGRADED = 7
VERSIONS = (3, 5)
# How many strokes a part may differ by from the strokes the character has beside its radical:
# Unihan counts some shapes one stroke apart inside a character and alone (差 in 磋).
STROKE_TOLERANCE = 1
# Written for a one-letter part (the letter's radical) and for a code whose parts were not found.
RADICAL_PART = 0
NO_PART = 0xFFFF


def read_unihan(path, fields):
    """The value of each of fields for each character, as one dictionary a field."""
    values = {field: {} for field in fields}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code_point, field, value = line.rstrip("\n").split("\t")
            if field in values:
                values[field][chr(int(code_point[2:], 16))] = value
    return values


def character_of(code_point):
    """The character of a Unihan code point, U+70BA, with or without a <source> after it."""
    return chr(int(code_point.split("<")[0][2:], 16))


def read_code_rows(path, columns=""):
    """Each Cangjie 3 and Cangjie 5 row of cangjie.db, in the table's order, as (character,
    version, code) followed by the further columns of chars or codes named in columns."""
    database = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        yield from database.execute(
            f"SELECT chchar, version, code{columns} FROM codes JOIN chars USING (char_index) "
            "WHERE version IN (3, 5) ORDER BY char_index, codes.rowid"
        )
    finally:
        database.close()


def read_codes(path):
    """Every character's Cangjie 3 and Cangjie 5 codes in cangjie.db, sorted, by version."""
    codes = defaultdict(lambda: {version: [] for version in VERSIONS})
    for character, version, code in read_code_rows(path):
        if code not in codes[character][version]:
            codes[character][version].append(code)
    for by_version in codes.values():
        for version_codes in by_version.values():
            version_codes.sort()
    return codes


class Sources:
    """What the table is made of: the codes and character sets from cangjie.db, the rest from
    Unihan, and the radicals of the drill letters."""

    def __init__(self, arguments):
        dictionary = read_unihan(arguments.unihan, ("kGradeLevel", "kFrequency", "kPhonetic"))
        self.grades = {c: int(v) for c, v in dictionary["kGradeLevel"].items()}
        self.frequencies = {c: int(v) for c, v in dictionary["kFrequency"].items()}
        # Casey's classes, "1155" or "53*" (the star marks a doubtful member): one set each.
        self.phonetic_classes = {
            c: {token.rstrip("*") for token in value.split()}
            for c, value in dictionary["kPhonetic"].items()
        }
        self.confirmed_parts, self.rejected_parts = read_checked_parts(arguments.checked_parts)
        variants = read_unihan(arguments.variants, ("kTraditionalVariant",))
        self.traditional_forms = {
            c: [character_of(v) for v in value.split()]
            for c, value in variants["kTraditionalVariant"].items()
        }
        irg = read_unihan(arguments.irg_sources, ("kRSUnicode", "kTotalStrokes"))
        # Where two counts are given, the second is Traditional usage's.
        self.strokes = {c: int(v.split()[-1]) for c, v in irg["kTotalStrokes"].items()}
        # The Kangxi radical and the strokes beside it; a simplified radical (with ') is left out.
        self.radical_and_rest = {}
        for c, value in irg["kRSUnicode"].items():
            first = value.split()[0]
            if "'" not in first:
                radical, rest = first.split(".")
                self.radical_and_rest[c] = (int(radical), int(rest))
        self.radical_characters = read_radical_characters(arguments.radicals)
        self.letter_radicals = read_letter_radicals(arguments.letters)
        self.codes = read_codes(arguments.cangjie)
        self.big5 = set()
        self.hkscs = set()
        database = sqlite3.connect(f"file:{arguments.cangjie}?mode=ro", uri=True)
        for character, big5, hkscs in database.execute("SELECT chchar, big5, hkscs FROM chars"):
            if big5:
                self.big5.add(character)
            if hkscs:
                self.hkscs.add(character)
        database.close()

    def graded(self, character):
        return self.grades.get(character, 0) in GRADES

    def place(self, character):
        """Where a character sorts: by grade (the ungraded last), then by rating."""
        grade = self.grades.get(character, 0)
        return (grade if grade in GRADES else UNGRADED, self.frequencies.get(character, UNRATED))

    def traditional(self, character):
        """Whether Traditional text uses the character.

        Big5, the character set of Traditional text, settles it: a character in it stays even
        where it is also the simplified form of another (后 of 後, 干 of 幹, 里 of 裏, 面 of
        麵), since Traditional text writes it for its own meanings. Outside Big5:
        - a graded character comes from Hong Kong's school lists, which teach some forms of
          their own (温 着 峯): it stays unless Unihan's Traditional forms of it leave it out,
          which names it a simplified form and nothing else (协 of 協);
        - any other character is kept for its rating, which counts mainland text too: it stays
          only in HKSCS and with no Traditional form besides itself (衆). HKSCS holds simplified
          forms as well (个 of 個), and Unihan counts many simplified forms among their own
          Traditional forms as old variants (时 of 時), so neither is trusted alone.
        """
        if character in self.big5:
            return True
        forms = self.traditional_forms.get(character, [character])
        if self.graded(character):
            return character in forms
        return character in self.hkscs and forms == [character]

    def coded(self, character):
        return all(self.codes[character][version] for version in VERSIONS)


def chosen_characters(sources):
    """The Traditional characters of the grades, then the rated others, each with the place it
    sorts at. A simplified form is dropped for one Traditional form of it: the first that the
    table holds anyway (发: 發, not 髮), or else the one that sorts first (税: 稅). The form sorts
    at the simplified one's grade or rating where that comes earlier than its own."""
    candidates = [c for c in sources.grades if sources.graded(c)] + [
        c
        for c in sources.frequencies
        if not sources.graded(c) and sources.frequencies[c] <= LOWEST_KEPT_FREQUENCY
    ]
    places = {}
    stand_ins = {}
    for character in candidates:
        if sources.traditional(character):
            places[character] = sources.place(character)
    for character in candidates:
        if sources.traditional(character):
            continue
        forms = [
            t
            for t in sources.traditional_forms.get(character, [])
            if t != character and sources.traditional(t) and sources.coded(t)
        ]
        kept = [t for t in forms if t in places]
        if not forms:
            continue
        form = kept[0] if kept else min(forms, key=lambda t: (sources.place(t), ord(t)))
        grade, rating = sources.place(character)
        own_grade, own_rating = places.get(form, sources.place(form))
        places[form] = (min(grade, own_grade), min(rating, own_rating))
        stand_ins[character] = form
    check_grades(sources, places, stand_ins)
    return sorted(places, key=lambda c: (places[c], ord(c))), places


def check_grades(sources, places, stand_ins):
    """Stops the build unless each grade holds the sources' characters of that grade, each as
    itself or as its Traditional form (which may sit in an earlier grade), and nothing else."""
    for grade in GRADES:
        held = {stand_ins.get(c, c) for c in sources.grades if sources.grades[c] == grade}
        table = {c for c, place in places.items() if place[0] == grade}
        earlier = {c for c in held if places.get(c, (UNGRADED,))[0] < grade}
        if table != held - earlier or any(c not in places for c in held):
            sys.exit(f"make_character_table: grade {grade} holds {len(table)} characters, "
                     f"not the sources' {len(held - earlier)}")


def read_radical_characters(path):
    """The character of each Kangxi radical, by number, from Unicode's CJKRadicals.txt."""
    characters = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            number, _, ideograph = (field.strip() for field in line.split(";"))
            if "'" not in number:
                characters[int(number)] = chr(int(ideograph, 16))
    return characters


def read_checked_parts(path):
    """The list of parts checked by hand: the (character, part) pairs it confirms, and those it
    rejects (written with ! before the part)."""
    confirmed, rejected = set(), set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            part = fields[1].removeprefix("!") if len(fields) == 2 else ""
            if len(fields[0]) != 1 or len(part) != 1:
                raise ValueError(f"{path}: not a character and its part: {line.strip()}")
            (rejected if fields[1].startswith("!") else confirmed).add((fields[0], part))
    return confirmed, rejected


def read_letter_radicals(path):
    """The radical of each drill letter, from the program's own table of them."""
    text = open(path, encoding="utf-8").read()
    letters = re.search(r'LetterTable = u"([a-z]+)"', text)
    radicals = re.search(r'RadicalTable = u"([^"]+)"', text)
    if not letters or not radicals or len(letters[1]) != len(radicals[1]):
        raise ValueError(f"{path} lacks the letters' radicals")
    return dict(zip(letters[1], radicals[1]))


class PartFinder:
    """Finds the characters that the head (字首) and the body (字身) of a code stand for.

    A head is the code's first letter or two, its body the rest (three letters at most). A part
    of one letter is that letter's radical. A longer part is a character whose own code gives
    those letters as a head gives them (first and last: 言 YMMR heads 謝 as YR) or as a body
    does (first, second and last). A split counts only where one part is the character's Kangxi
    radical (a one-letter part is, where the radical's own code is that letter) and the other a
    character with the strokes the character has beside its radical, give or take
    STROKE_TOLERANCE: 子 nd is no split of 弓 and 木, and 謝 is 言 and 射, not 站 and 卵, which
    code alike (a one-letter other part stands for shapes of many stroke counts and is not
    counted). Codes alone cannot tell a part from a character that merely codes alike and has as
    many strokes (刮 codes as 制 heads 製; 引 as 阝 ends 耶), so an other part of more than one
    letter counts only where it is known to be in the character: it shares a phonetic class
    with it (製 and 制), or the list of parts checked by hand names it; that list also names the
    few characters that share a phonetic class without being a part. The closest strokes win,
    a counted part before one of one letter, then parts in the table, in Big5, graded lower and
    rated higher, then the longer head. Parts are Big5 or table characters of the Basic
    Multilingual Plane.
    """

    def __init__(self, sources, table):
        self.sources = sources
        self.table = set(table)
        # The checked parts a split asked about, so that a row no split needs is told.
        self.used_checks = set()
        self.heads = defaultdict(set)
        self.bodies = defaultdict(set)
        for character, by_version in sources.codes.items():
            if not (character in self.table or character in sources.big5):
                continue
            if ord(character) >= NO_PART or character not in sources.strokes:
                continue
            for version, codes in by_version.items():
                for code in codes:
                    if len(code) < 2 or "x" in code:
                        continue
                    self.heads[(version, code[0] + code[-1])].add(character)
                    self.bodies[(version, code if len(code) <= 3 else code[:2] + code[-1])].add(
                        character
                    )

    def preference(self, character):
        sources = self.sources
        return (
            character not in self.table,
            character not in sources.big5,
        ) + sources.place(character) + (ord(character),)

    def candidates(self, character, version, letters, index):
        """(shown, counted) pairs for a part: what to show, and what stands for it in the
        radical check (a one-letter part is the character's radical where that is its code)."""
        if len(letters) == 1:
            radical = self.sources.letter_radicals.get(letters)
            if radical is None:
                return []
            own = self.radical_of(character)
            counted = own if own and letters in self.sources.codes[own][version] else radical
            return [(RADICAL_PART, counted)]
        return [(c, c) for c in index.get((version, letters), ()) if c != character]

    def known_part(self, character, part):
        """Whether part is known to be in character: listed as checked, or else sharing a
        phonetic class with it (a character that merely holds the same phonetic is listed as
        no part: 倛 of 旗)."""
        pair = (character, part)
        if pair in self.sources.rejected_parts or pair in self.sources.confirmed_parts:
            self.used_checks.add(pair)
            return pair in self.sources.confirmed_parts
        classes = self.sources.phonetic_classes
        return bool(classes.get(character, set()) & classes.get(part, set()))

    def radical_of(self, character):
        found = self.sources.radical_and_rest.get(character)
        return self.sources.radical_characters.get(found[0]) if found else None

    def split(self, character, version, code):
        """The head and body characters of code, (NO_PART, NO_PART) where none are found."""
        radical = self.radical_of(character)
        if radical is None or len(code) < 2:
            return (NO_PART, NO_PART)
        rest_strokes = self.sources.radical_and_rest[character][1]
        found = []
        for head_length in (2, 1):
            head, body = code[:head_length], code[head_length:]
            if not 1 <= len(body) <= 3:
                continue
            for shown_head, counted_head in self.candidates(character, version, head, self.heads):
                for shown_body, counted_body in self.candidates(
                    character, version, body, self.bodies
                ):
                    for part, other, other_letters in (
                        (counted_head, counted_body, body),
                        (counted_body, counted_head, head),
                    ):
                        if part != radical:
                            continue
                        if len(other_letters) == 1:
                            distance = STROKE_TOLERANCE + 0.5
                        else:
                            distance = abs(self.sources.strokes[other] - rest_strokes)
                            if distance > STROKE_TOLERANCE:
                                continue
                            if not self.known_part(character, other):
                                continue
                        shown = [p for p in (shown_head, shown_body) if p != RADICAL_PART]
                        ranks = sorted(self.preference(p) for p in shown)
                        found.append((distance, ranks, -head_length, shown_head, shown_body))
        if not found:
            return (NO_PART, NO_PART)
        best = min(found)
        return tuple(p if p == RADICAL_PART else ord(p) for p in best[3:])


def cpp_slot(code):
    return "{" + ", ".join(f"'{letter}'" for letter in code) + "}"


def write_table(output, characters, places, sources):
    finder = PartFinder(sources, characters)
    slots = []
    parts = []
    entries = []
    for character in characters:
        first = {}
        codes = sources.codes[character]
        for version in VERSIONS:
            if not codes[version]:
                sys.exit(f"make_character_table: {character} has no Cangjie {version} code")
            if version == 5 and codes[5] == codes[3]:
                first[version] = first[3]
                continue
            first[version] = len(slots)
            slots.extend(codes[version])
            parts.extend(finder.split(character, version, code) for code in codes[version])
        grade, rating = places[character]
        entries.append(
            f"    {{0x{ord(character):04X}, {first[3]}, {first[5]}, "
            f"{len(codes[3])}, {len(codes[5])}, "
            f"{grade if grade in GRADES else 0}, {rating if rating != UNRATED else 0}}},"
        )
    unused = (sources.confirmed_parts | sources.rejected_parts) - finder.used_checks
    if unused:
        rows = " ".join(sorted(c + p for c, p in unused))
        sys.exit(f"make_character_table: checked parts no split asks about: {rows}")
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Generated by tools/character_table/make_character_table.py: do not edit.\n")
        out.write('#include "characters/character_table_data.h"\n\n')
        out.write("namespace characters {\n\n")
        out.write(f"const CodeSlot CodeSlots[{len(slots)}] = {{\n")
        for start in range(0, len(slots), 8):
            out.write("    " + ", ".join(cpp_slot(code) for code in slots[start : start + 8]))
            out.write(",\n")
        out.write("};\n\n")
        out.write(f"const CodePartCharacters CodeSlotParts[{len(parts)}] = {{\n")
        for start in range(0, len(parts), 8):
            row = parts[start : start + 8]
            out.write("    " + ", ".join(f"{{0x{head:04X}, 0x{body:04X}}}" for head, body in row))
            out.write(",\n")
        out.write("};\n\n")
        out.write(f"const CharacterEntry CharacterEntries[{len(entries)}] = {{\n")
        out.write("\n".join(entries))
        out.write("\n};\n\n")
        out.write(f"const std::size_t CodeSlotCount = {len(slots)};\n")
        out.write(f"const std::size_t CharacterEntryCount = {len(entries)};\n\n")
        out.write("} // namespace characters\n")


def add_source_arguments(parser):
    """The arguments that name the table's sources, for Sources; the scripts that build on the
    table's characters take them too."""
    parser.add_argument("--cangjie", required=True, help="libcangjie's cangjie.db")
    parser.add_argument("--unihan", required=True, help="Unihan_DictionaryLikeData.txt.bz2")
    parser.add_argument("--variants", required=True, help="Unihan_Variants.txt.bz2")
    parser.add_argument("--irg-sources", required=True, help="Unihan_IRGSources.txt.bz2")
    parser.add_argument("--radicals", required=True, help="Unicode's CJKRadicals.txt")
    parser.add_argument("--letters", required=True, help="base/letters.h, the letters' radicals")
    parser.add_argument(
        "--checked-parts", required=True, help="the parts checked by hand, a character a row"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_source_arguments(parser)
    parser.add_argument("--output", required=True, help="the C++ source file to write")
    arguments = parser.parse_args()
    try:
        sources = Sources(arguments)
        characters, places = chosen_characters(sources)
        write_table(arguments.output, characters, places, sources)
    except (OSError, ValueError, sqlite3.Error) as error:
        sys.exit(f"make_character_table: {error}")


if __name__ == "__main__":
    main()
