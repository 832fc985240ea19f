#!/usr/bin/env python3
"""Makes the pseudo-languages from the translation sources.

x-pseudo: every text bracketed, its letters accented and padded to about 130 % of its
length, so that a text nobody made translatable stands out in any window, and a caption
that does not grow with its translation is cut off where everyone sees it.
x-pseudo-rtl: the same texts in Hebrew letters, and the layout direction right to left,
so that the windows come up mirrored as they would in a right-to-left language.

Mnemonics (&), placeholders (%1, %n, %L1, %s, %d, %%), HTML tags and entities and line
breaks come through unchanged: the programs fill, parse and render them.

Usage: pseudolocale.py OUT_DIR SOURCE.ts...   (writes OUT_DIR/x-pseudo.ts and
OUT_DIR/x-pseudo-rtl.ts; only the standard library is used)
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥíĵķĺɱñöþʠŕšţüṽŵẋýžÀƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ"))
HEBREW = "אבגדהוזחטיכלמנסעפצקרשתךםןף"
RTL_LETTERS = {c: HEBREW[i % len(HEBREW)]
               for i, c in enumerate("abcdefghijklmnopqrstuvwxyz")}
RTL_LETTERS.update({c.upper(): v for c, v in RTL_LETTERS.items()})

# What must stay as it is, in the order tried: HTML tags, entities, placeholders,
# an escaped ampersand, a mnemonic with its letter, line breaks.
KEEP = re.compile(r"<[^<>]*>|&#?\w+;|%L?\d+|%[ns%]|%l?[dsuxf]|&&|&.|\r?\n")

# Qt reads the layout direction of the interface from this message.
LAYOUT_CONTEXT = "QGuiApplication"
LAYOUT_SOURCE = "QT_LAYOUT_DIRECTION"
LAYOUT_COMMENT = ("Translate this string to the string 'LTR' in left-to-right languages "
                  "or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) "
                  "to get proper widget layout.")


def pseudo(text, letters):
    if not text:
        return text
    out = []
    pos = 0
    visible = 0
    for m in KEEP.finditer(text):
        chunk = text[pos:m.start()]
        out.append("".join(letters.get(c, c) for c in chunk))
        visible += len(chunk)
        out.append(m.group(0))
        pos = m.end()
    tail = text[pos:]
    out.append("".join(letters.get(c, c) for c in tail))
    visible += len(tail)
    # About 30 % longer, at least one mark, so that even "OK" grows.
    padding = "·" * max(1, round(visible * 0.3))
    body = "".join(out)
    # A multi-line text keeps its lines; the brackets close the whole text.
    return "[" + body + padding + "]"


def read_messages(paths):
    """Every (context, source, comment, numerus) once, in the order first seen."""
    seen = set()
    contexts = {}
    for path in paths:
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as error:
            sys.exit(f"pseudolocale: {path}: {error}")
        for context in root.iter("context"):
            name = context.findtext("name") or ""
            for message in context.iter("message"):
                source = message.findtext("source")
                if source is None:
                    continue
                comment = message.findtext("comment") or ""
                numerus = message.get("numerus") == "yes"
                key = (name, source, comment)
                if key in seen:
                    continue
                seen.add(key)
                contexts.setdefault(name, []).append((source, comment, numerus))
    return contexts


def write_ts(path, language, contexts, letters, rtl):
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="en")
    all_contexts = dict(contexts)
    layout = contexts.get(LAYOUT_CONTEXT, [])
    if rtl and not any(source == LAYOUT_SOURCE for source, _, _ in layout):
        all_contexts[LAYOUT_CONTEXT] = layout + [(LAYOUT_SOURCE, LAYOUT_COMMENT, False)]
    for name in sorted(all_contexts):
        ctx = ET.SubElement(root, "context")
        ET.SubElement(ctx, "name").text = name
        for source, comment, numerus in all_contexts[name]:
            msg = ET.SubElement(ctx, "message")
            if numerus:
                msg.set("numerus", "yes")
            ET.SubElement(msg, "source").text = source
            if comment:
                ET.SubElement(msg, "comment").text = comment
            translation = ET.SubElement(msg, "translation")
            if name == LAYOUT_CONTEXT and source == LAYOUT_SOURCE:
                translation.text = "RTL" if rtl else "LTR"
            elif numerus:
                # The pseudo-languages have the one plural rule of English: two forms.
                for _ in range(2):
                    ET.SubElement(translation, "numerusform").text = pseudo(source, letters)
            else:
                translation.text = pseudo(source, letters)
    tmp = path + ".tmp"
    ET.ElementTree(root).write(tmp, encoding="utf-8", xml_declaration=True)
    os.replace(tmp, path)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    out_dir, sources = argv[1], argv[2:]
    contexts = read_messages(sources)
    # lrelease needs a language it knows the plural rules of: English's rules are the
    # pseudo-languages' own.
    write_ts(os.path.join(out_dir, "x-pseudo.ts"), "en", contexts, ACCENTED, False)
    write_ts(os.path.join(out_dir, "x-pseudo-rtl.ts"), "en", contexts, RTL_LETTERS, True)


if __name__ == "__main__":
    main(sys.argv)
