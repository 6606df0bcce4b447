#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The fit test's pseudo-language: every entry of lupdate's source catalogue translated into
# accented letters about 40 % longer ("Restart" -> "Ŕéšţàŕţ ~~~"), so a box too tight for a
# longer word shows up without a real translation. Place markers (%1, %n), accelerators (&x),
# escapes and tags stay as they are. Usage: pseudo_ts.py SOURCE.ts PSEUDO.ts
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "AaCcEeIiNnOoRrSsTtUuYyZz",
    "ÀàÇçÉéÎîÑñÖöŔŕŠšŢţÜüÝýŽž")
# What must reach the program unchanged: place markers, an accelerator's letter, tags, entities.
KEEP = re.compile(r"%L?\d+|%n|&&|&\w|<[^>]*>|&[a-z]+;")


def pseudo(text):
    out, last = [], 0
    for m in KEEP.finditer(text):
        out.append(text[last:m.start()].translate(ACCENTED))
        out.append(m.group(0))
        last = m.end()
    out.append(text[last:].translate(ACCENTED))
    visible = len(KEEP.sub("x", text).strip())
    if visible == 0:
        return "".join(out)
    # Each line grows by its own 40 %, so a two-line text keeps its two lines.
    lines = "".join(out).split("\n")
    grown = []
    for line in lines:
        n = len(line.strip())
        grown.append(line + (" " + "~" * max(1, math.ceil(0.4 * n) - 1) if n else ""))
    return "\n".join(grown)


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")  # a pseudo-locale no desktop names
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        numerus = message.get("numerus") == "yes"
        text = pseudo(message.findtext("source") or "")
        if numerus:
            translation.text = None
            for child in list(translation):
                translation.remove(child)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
