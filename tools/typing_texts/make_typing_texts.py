#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the built-in typing texts, words and passages, as a C++ source file.

Words: the most frequent words of two to four characters in rime-essay's essay.txt (a word and
its weight a line), kept where every character is in the character table, which also keeps the
simplified forms out.

Passages: the sentences of the Debian Reference in Traditional Chinese (its HTML chapters) that
are Chinese prose alone, with nearly all of their characters in the character table. The HTML
says what is not prose: the commands and listings (<pre>), the tables, and within a paragraph
the file names, options and links (every element but emphasis); a sentence holding one, or any
Latin letter or digit, is left out. The kept sentences of a chapter are grouped by the grade
step that holds nearly all of their characters, then into passages of a few lines; runs of
passages long enough for the five-minute test make the test passages.

The character table is the one make_character_table.py chooses, from the same sources.
"""

import argparse
import math
import re
import sqlite3
import sys
import unicodedata
from html.parser import HTMLParser
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "character_table"))
import make_character_table  # noqa: E402

WORD_LENGTHS = range(2, 5)
WORD_COUNT = 10000
# The share of a sentence's characters that must be in the table, and the share of a passage's
# characters that its grade step must hold.
TABLE_SHARE = 0.95
GRADE_SHARE = 0.95
# Where a character outside the table sorts among the grade steps: after all of them.
BEYOND_THE_TABLE = 99
SHORTEST_SENTENCE = 6
# Characters of a passage, at least: two or three lines of the typing window.
PASSAGE_CHARACTERS = 40
# Characters of a test passage, at least: five minutes at 40 characters a minute.
TEST_PASSAGE_CHARACTERS = 5 * 40
# The punctuation a sentence of prose may hold, and the opening and closing pairs among it.
PROSE_PUNCTUATION = "，、；：。！？「」『』（）“”‘’…—"
PAIRS = {"「": "」", "『": "』", "（": "）", "“": "”", "‘": "’"}
# A sentence: up to the marks that end it, with the closing marks after them.
SENTENCE = re.compile(r"[^。！？]+[。！？]+[」』）”’]*")
# Elements whose text stays in the paragraph; any other element inside one is not prose.
EMPHASIS = {"strong", "em", "span", "b", "i"}
# Elements that hold no prose at all, nor any paragraph that counts.
NOT_PROSE = {"pre", "table", "script", "style"}
# Stands in a paragraph's text for what is not prose.
NOT_PROSE_MARK = "\0"
# Characters per line of the generated literals.
LITERAL_LINE = 40


class ProseParagraphs(HTMLParser):
    """The text of every <p> outside a listing or a table, with NOT_PROSE_MARK for each element
    inside it that is not emphasis."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paragraphs = []
        self.current = None
        self.outside_prose = 0

    def handle_starttag(self, tag, attributes):
        if tag == "p" and not self.outside_prose:
            self.end_paragraph()
            self.current = []
        elif self.current is not None and tag not in EMPHASIS:
            self.current.append(NOT_PROSE_MARK)
        if tag in NOT_PROSE:
            self.outside_prose += 1

    def handle_endtag(self, tag):
        if tag in NOT_PROSE:
            self.outside_prose -= 1
        elif tag == "p":
            self.end_paragraph()

    def handle_data(self, data):
        if self.current is not None and not self.outside_prose:
            self.current.append(data)

    def end_paragraph(self):
        if self.current is not None:
            self.paragraphs.append("".join(self.current))
        self.current = None


def is_ideograph(character):
    return unicodedata.name(character, "").startswith(("CJK UNIFIED", "CJK COMPATIBILITY"))


def is_wide(character):
    return is_ideograph(character) or character in PROSE_PUNCTUATION


def without_wrapping(text):
    """The paragraph's text with its white space as a reader sees it: none beside a Chinese
    character or mark, one space elsewhere."""
    text = re.sub(r"\s+", " ", text).strip()
    return "".join(
        c
        for i, c in enumerate(text)
        if not (c == " " and (is_wide(text[i - 1]) or is_wide(text[i + 1])))
    )


def balanced(sentence):
    waiting = []
    for character in sentence:
        if character in PAIRS:
            waiting.append(PAIRS[character])
        elif character in PAIRS.values() and (not waiting or waiting.pop() != character):
            return False
    return not waiting


def ideographs(text):
    return [c for c in text if is_ideograph(c)]


def grade_step(text, places):
    """The lowest grade step (1 to 6, 7 for the characters kept for their frequency) that holds
    GRADE_SHARE of the text's characters."""
    steps = sorted(places[c][0] if c in places else BEYOND_THE_TABLE for c in ideographs(text))
    return steps[math.ceil(GRADE_SHARE * len(steps)) - 1]


def prose_sentences(path, places, seen):
    """The sentences of a chapter kept as prose, in its order; a sentence in seen (met before)
    is left out, and each kept one is added to it."""
    parser = ProseParagraphs()
    parser.feed(Path(path).read_text(encoding="utf-8"))
    parser.close()
    kept = []
    for paragraph in parser.paragraphs:
        for sentence in SENTENCE.findall(without_wrapping(paragraph)):
            characters = ideographs(sentence)
            if (
                all(is_wide(c) for c in sentence)
                and len(characters) >= SHORTEST_SENTENCE
                and balanced(sentence)
                and sentence not in seen
                and sum(c in places for c in characters) >= TABLE_SHARE * len(characters)
            ):
                seen.add(sentence)
                kept.append(sentence)
    return kept


def runs(texts, shortest):
    """The texts joined in their order into runs of at least shortest characters each; what is
    left at the end joins the last run (or stands alone where there is none)."""
    grouped = []
    current = []
    for text in texts:
        current.append(text)
        if len(ideographs("".join(current))) >= shortest:
            grouped.append(current)
            current = []
    if current:
        if grouped:
            grouped[-1].extend(current)
        else:
            grouped.append(current)
    return grouped


def passages_of(chapters, places):
    """The passages, as (text, grade step), chapter by chapter, each chapter's sentences by
    grade step, then in their order; and the test passages as (first passage, passage count)."""
    seen = set()
    passages = []
    for chapter in chapters:
        sentences = prose_sentences(chapter, places, seen)
        by_step = sorted(sentences, key=lambda sentence: grade_step(sentence, places))
        for run in runs(by_step, PASSAGE_CHARACTERS):
            text = "".join(run)
            passages.append((text, grade_step(text, places)))
    tests = []
    first = 0
    for run in runs([text for text, _ in passages], TEST_PASSAGE_CHARACTERS):
        tests.append((first, len(run)))
        first += len(run)
    if len(ideographs("".join(text for text, _ in passages))) < TEST_PASSAGE_CHARACTERS:
        sys.exit("make_typing_texts: too little prose for a test passage")
    return passages, tests


def frequent_words(path, places):
    """The WORD_COUNT heaviest words of WORD_LENGTHS characters all in the table, heaviest
    first, alike weights in code point order."""
    weighted = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 2:
                continue
            word, weight = fields[0], fields[1]
            if len(word) in WORD_LENGTHS and all(c in places for c in word):
                weighted.append((-int(weight), word))
    weighted.sort()
    words = [word for _, word in weighted[:WORD_COUNT]]
    if any(ord(c) > 0xFFFF for word in words for c in word):
        sys.exit("make_typing_texts: a word holds a character beyond UTF-16's first plane")
    return words


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def cpp_literal(text):
    """A char16_t string literal of text, LITERAL_LINE characters a line."""
    pieces = [text[i : i + LITERAL_LINE] for i in range(0, len(text), LITERAL_LINE)] or [""]
    return "\n".join(f'    u"{piece}"' for piece in pieces)


def write_texts(output, words, passages, tests):
    word_text = "".join(words)
    passage_text = "".join(text for text, _ in passages)
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Generated by tools/typing_texts/make_typing_texts.py: do not edit.\n")
        out.write('#include "typing_texts/typing_texts_data.h"\n\n')
        out.write("namespace typing_texts {\n\n")
        out.write(f"const char16_t WordCharacters[] =\n{cpp_literal(word_text)};\n\n")
        out.write(f"const std::uint8_t WordLengths[{len(words)}] = {{\n")
        lengths = [str(len(word)) for word in words]
        for start in range(0, len(lengths), 32):
            out.write("    " + ", ".join(lengths[start : start + 32]) + ",\n")
        out.write("};\n\n")
        out.write(f"const std::size_t WordCount = {len(words)};\n\n")
        out.write(f"const char16_t PassageCharacters[] =\n{cpp_literal(passage_text)};\n\n")
        out.write(f"const PassageEntry PassageEntries[{len(passages)}] = {{\n")
        start = 0
        for text, step in passages:
            out.write(f"    {{{start}, {utf16_length(text)}, {step}}},\n")
            start += utf16_length(text)
        out.write("};\n\n")
        out.write(f"const std::size_t PassageCount = {len(passages)};\n\n")
        out.write(f"const TestPassageEntry TestPassageEntries[{len(tests)}] = {{\n")
        out.write("".join(f"    {{{first}, {count}}},\n" for first, count in tests))
        out.write("};\n\n")
        out.write(f"const std::size_t TestPassageCount = {len(tests)};\n\n")
        out.write("} // namespace typing_texts\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    make_character_table.add_source_arguments(parser)
    parser.add_argument("--essay", required=True, help="rime-essay's essay.txt")
    parser.add_argument(
        "--reference", required=True, nargs="+", help="the Debian Reference's zh-tw HTML chapters"
    )
    parser.add_argument("--output", required=True, help="the C++ source file to write")
    arguments = parser.parse_args()
    try:
        sources = make_character_table.Sources(arguments)
        _, places = make_character_table.chosen_characters(sources)
        words = frequent_words(arguments.essay, places)
        passages, tests = passages_of(arguments.reference, places)
        write_texts(arguments.output, words, passages, tests)
    except (OSError, ValueError, sqlite3.Error) as error:
        sys.exit(f"make_typing_texts: {error}")


if __name__ == "__main__":
    main()
