#!/usr/bin/env python3
"""Check the interface translations in resources/translations/*.ts.

For every translated message: the same %N placeholders, each as often as in
the source; the same HTML tags (with their attributes), each as often as in the
source; the same number of line breaks; "Morva" kept where the source has it.
Beyond single messages: nothing unfinished outside "customver", nothing
translated inside "customver", "ISO" kept as "ISO", "Hard Disk" and
"USB Drive" told apart, and the Vietnamese file marked language="vi".
Across files: every file holds the same messages, so none is left in English.
In the program's sources: no text handed to a widget or a message box as a bare
string literal, which no translation can reach (only "Morva" and the texts the
program keeps in English on purpose may be).

Usage: tools/check-translations.py [file.ts ...] [--sources DIR ...]
With no .ts files it checks every lodestrap_*.ts; with no --sources and no .ts
files, the program's own source folders too. Exit status 1 on any problem.
"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+")
TAG = re.compile(r"<\s*/?\s*[A-Za-z][^<>]*>")
KEPT_WORDS = ("Morva",)
UNTRANSLATED_CONTEXT = "customver"


def multiset(pattern, text):
    return collections.Counter(pattern.findall(text or ""))


def difference(want, got):
    """What the translation lacks and what it adds, each with its count."""
    def listed(counter):
        return ", ".join(f"{k} ×{n}" for k, n in sorted(counter.items()))
    parts = []
    if want - got:
        parts.append("missing " + listed(want - got))
    if got - want:
        parts.append("extra " + listed(got - want))
    return "; ".join(parts)


def sources(path):
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), message.findtext("source") or "")
            for context in root.findall("context") for message in context.findall("message")
            if (message.find("translation") is None
                or message.find("translation").get("type") not in ("obsolete", "vanished"))}


def check_file(path):
    problems = []
    root = ET.parse(path).getroot()
    language = root.get("language")
    if os.path.basename(path) == "lodestrap_vn.ts" and language != "vi":
        problems.append(f'language is "{language}", want "vi"')
    finished = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            text = element.text if element is not None else None
            kind = element.get("type") if element is not None else None
            where = f"[{name}] {source[:60]!r}"
            if kind in ("obsolete", "vanished"):
                continue
            if name == UNTRANSLATED_CONTEXT:
                if text or kind != "unfinished":
                    problems.append(f"{where}: the context {UNTRANSLATED_CONTEXT} must stay untranslated")
                continue
            if kind == "unfinished" or not text:
                problems.append(f"{where}: not translated")
                continue
            finished[(name, source)] = text
            for label, pattern in (("placeholders", PLACEHOLDER), ("tags", TAG)):
                want, got = multiset(pattern, source), multiset(pattern, text)
                if want != got:
                    problems.append(f"{where}: {label} differ from the source: {difference(want, got)}")
            if source.count("\n") != text.count("\n"):
                problems.append(f"{where}: {text.count(chr(10))} line breaks, source has {source.count(chr(10))}")
            for word in KEPT_WORDS:
                if source.count(word) and word not in text:
                    problems.append(f"{where}: {word!r} is missing")
    iso = finished.get(("lodestrap", "ISO"))
    if iso is not None and iso != "ISO":
        problems.append(f'"ISO" is translated as {iso!r}; it must stay "ISO"')
    hard, usb = finished.get(("lodestrap", "Hard Disk")), finished.get(("lodestrap", "USB Drive"))
    if hard is not None and hard == usb:
        problems.append('"Hard Disk" and "USB Drive" have the same translation')
    return problems, len(finished)


# A string literal as the first argument of a call that shows text, or as the
# title or text of a message box: tr("...") and QString("...%1").arg(...) are
# not matched, as the literal is not what the call receives.
SHOWN_LITERAL = re.compile(
    r'\b(?:addItem|insertItem|setText|setPlainText|setHtml|setToolTip|setWindowTitle|'
    r'setPlaceholderText|setStatusTip|setInformativeText|setDetailedText)\s*\(\s*"((?:[^"\\]|\\.)*)"'
    r'|QMessageBox\s+\w+\s*\(\s*[\w:]+\s*,\s*"((?:[^"\\]|\\.)*)"')
# Kept as they are in every language.
KEPT_LITERALS = {"Morva", "Extracting bootloader configuration"}
SOURCE_FOLDERS = ("app", "boot", "catalog", "drives", "image", "net", "run", "uninstall")


def untranslated_literals(folders):
    problems = []
    for folder in folders:
        for path in sorted(glob.glob(os.path.join(folder, "**", "*.cpp"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in SHOWN_LITERAL.finditer(text):
                literal = match.group(1) if match.group(1) is not None else match.group(2)
                # Markers and markup without a word are nothing to translate.
                if literal in KEPT_LITERALS or not re.search(r"[A-Za-z]{2}", re.sub(r"<[^>]*>|%\d", "", literal)):
                    continue
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{os.path.relpath(path)}:{line}: {literal[:60]!r} is shown without tr()")
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    source_folders = []
    ts_files = []
    args = iter(argv)
    for arg in args:
        if arg == "--sources":
            source_folders.append(next(args, ""))
        else:
            ts_files.append(arg)
    if not ts_files and not source_folders:
        source_folders = [os.path.join(here, "..", name) for name in SOURCE_FOLDERS]
    if source_folders:
        literals = untranslated_literals(source_folders)
        print(f"sources: {len(literals)} text(s) shown without tr()")
        for problem in literals:
            print(f"  {problem}")
        if not ts_files and argv:
            return 1 if literals else 0
    else:
        literals = []
    files = ts_files or sorted(glob.glob(os.path.join(here, "..", "resources", "translations", "lodestrap_*.ts")))
    failed = bool(literals)
    messages = {}
    for path in files:
        try:
            messages[path] = sources(path)
        except (ET.ParseError, OSError):
            pass
    everywhere = set().union(*messages.values()) if len(messages) > 1 else set()
    for path in files:
        try:
            problems, count = check_file(path)
        except (ET.ParseError, OSError) as error:
            problems, count = [f"cannot be read: {error}"], 0
        for name, source in sorted(everywhere - messages.get(path, everywhere)):
            problems.append(f"[{name}] {source[:60]!r}: missing here, present in another file")
        name = os.path.basename(path)
        print(f"{name}: {count} translated, {len(problems)} problem(s)")
        for problem in problems:
            print(f"  {problem}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
