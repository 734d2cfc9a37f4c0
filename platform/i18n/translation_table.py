#!/usr/bin/env python3
"""Writes the translations of some contexts of a Qt Linguist .ts file as a
C++ table of platform::i18n::Entry, for programs that do not link Qt.

    translation_table.py FILE.ts FUNCTION --context=NAME... -o OUT.cpp

FUNCTION (qualified, e.g. weightcalc::cli::englishTexts) returns the table
as std::span<const platform::i18n::Entry>.  A message of the named contexts
without a finished translation is an error: the table must not fall back
to the source text unseen.
"""
import argparse
import sys
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text, with the <byte value="xd"/> elements lupdate
    writes for control characters turned back into those characters."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def c_string(text):
    escapes = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    return '"' + "".join(escapes.get(c, c) for c in text) + '"'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("ts")
    parser.add_argument("function")
    parser.add_argument("--context", action="append", required=True)
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()

    rows = []
    for context in ET.parse(args.ts).getroot().iter("context"):
        name = context.findtext("name")
        if name not in args.context:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not text_of(translation):
                sys.exit(f"{args.ts}: an unfinished translation in {name}: {text_of(message.find('source'))!r}")
            rows.append((name, text_of(message.find("source")), text_of(translation)))
    missing = set(args.context) - {row[0] for row in rows}
    if missing:
        sys.exit(f"{args.ts}: no context {', '.join(sorted(missing))}")

    namespace, _, function = args.function.rpartition("::")
    lines = [f"// Made from {args.ts.rsplit('/', 1)[-1]} by translation_table.py at build time.",
             "#include <i18n/translate.h>", "", f"namespace {namespace} {{" if namespace else "", "",
             "namespace {", "const platform::i18n::Entry kEntries[] = {"]
    lines += [f"    {{{c_string(c)}, {c_string(s)}, {c_string(t)}}}," for c, s, t in rows]
    lines += ["};", "}  // namespace", "",
              f"std::span<const platform::i18n::Entry> {function}() {{ return kEntries; }}", ""]
    if namespace:
        lines.append(f"}}  // namespace {namespace}")
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
