#!/usr/bin/env python3
"""Fills the texts of a desktop entry from the translation catalogue.

A line "Key=%group.member%" of the template becomes "Key=<English text>" followed by one
"Key[<language>]=<text>" line for each other catalogue that has its own text for the key (the
catalogue languages in the order given). Every other line is copied as it is. A list value
(Keywords) is written as the catalogue holds it, ending in ';'.

Usage: translate_desktop_entry.py <template> <output> <quelvane_en.ts> [<quelvane_xx.ts>...]
The language of a catalogue is the part of its file name after the last '_'.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

FIELD = re.compile(r"^([A-Za-z0-9-]+)=%([a-z0-9_.]+)%$")
LIST_KEYS = {"Keywords", "Categories", "MimeType", "Implements"}


def language_of(path):
    name = os.path.splitext(os.path.basename(path))[0]
    return name.rsplit("_", 1)[-1]


def read_catalogue(path):
    """Key -> own text (the translation, else nothing) of one .ts file."""
    texts = {}
    for message in ET.parse(path).getroot().iter("message"):
        key = message.get("id")
        translation = message.find("translation")
        if key and translation is not None and translation.get("type") not in ("unfinished", "vanished"):
            text = (translation.text or "").strip()
            if text:
                texts[key] = text
    return texts


def entry_value(key, text):
    """A string value of a desktop entry: escapes for the characters the format reserves."""
    if "\n" in text or "\r" in text:
        raise ValueError(f"{key}: a desktop entry value holds no line breaks")
    value = text.replace("\\", "\\\\").replace("\t", "\\t")
    if key in LIST_KEYS and not value.endswith(";"):
        value += ";"
    return value


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    template, output, english_ts, *other_ts = argv[1:]
    english = read_catalogue(english_ts)
    others = [(language_of(path), read_catalogue(path)) for path in other_ts]
    lines = []
    with open(template, encoding="utf-8") as source:
        for line in source.read().splitlines():
            match = FIELD.match(line)
            if not match:
                lines.append(line)
                continue
            key, text_key = match.groups()
            if text_key not in english:
                sys.exit(f"{template}: the catalogue has no text {text_key}")
            lines.append(f"{key}={entry_value(key, english[text_key])}")
            for language, texts in others:
                if text_key in texts:
                    lines.append(f"{key}[{language}]={entry_value(key, texts[text_key])}")
    with open(output, "w", encoding="utf-8") as target:
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv)
