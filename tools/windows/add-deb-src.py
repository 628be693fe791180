#!/usr/bin/env python3
"""Adds the deb-src entries that `apt-get source` needs, one per archive and suite.

For every archive (URI) and suite that has a deb entry but no deb-src entry, one deb-src
entry is added, copied from the machine's own deb entry: in its form (a one-line entry
goes to sources.list.d/lodestrap-deb-src.list, a deb822 stanza to
sources.list.d/lodestrap-deb-src.sources) and with its options. When both forms name the
same archive and suite, the copy is made of the entry that carries a Signed-By (apt refuses
two entries of one archive and suite whose Signed-By differ), else of the deb822 one.

  add-deb-src.py --root DIR [--write]

Reads DIR/etc/apt/sources.list and DIR/etc/apt/sources.list.d/*.{list,sources}. Prints
what it adds ("# FILE" and the new text); with --write it also appends that text to the
files. Prints nothing when every archive and suite already has its deb-src entry.
"""
import argparse
import glob
import os
import sys

OUT_NAME = "lodestrap-deb-src"


class Entry:
    def __init__(self, types, uri, suite, form, source, signed_by):
        self.types = types          # set of "deb", "deb-src"
        self.uri = uri
        self.suite = suite
        self.form = form            # "line" or "deb822"
        self.source = source        # the line, or the stanza's fields
        self.signed_by = signed_by

    def key(self):
        return (self.uri.rstrip("/"), self.suite)


def split_options(rest):
    """'[a=b c=d] uri suite comp' -> ({a: b, c: d}, ['uri', 'suite', 'comp'])."""
    options = {}
    rest = rest.strip()
    if rest.startswith("["):
        end = rest.find("]")
        if end < 0:
            return None, []
        for item in rest[1:end].split():
            name, _, value = item.partition("=")
            options[name.lower()] = value
        rest = rest[end + 1:]
    return options, rest.split()


def one_line_entries(path):
    entries = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            kind, rest = (text.split(None, 1) + [""])[:2]
            if kind not in ("deb", "deb-src"):
                continue
            options, words = split_options(rest)
            if options is None or len(words) < 2:
                continue
            entries.append(Entry({kind}, words[0], words[1], "line", text,
                                 options.get("signed-by", "")))
    return entries


def stanzas(path):
    """The stanzas of a deb822 file as lists of (field, value-lines), comments left out."""
    result, fields = [], []
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                if fields:
                    result.append(fields)
                fields = []
            elif line[0] in " \t" and fields:
                fields[-1][1].append(line)
            elif ":" in line:
                name, _, value = line.partition(":")
                fields.append((name.strip(), [value.strip()]))
    if fields:
        result.append(fields)
    return result


def field(stanza, name):
    for key, lines in stanza:
        if key.lower() == name.lower():
            return " ".join(lines).strip()
    return ""


def deb822_entries(path):
    entries = []
    for stanza in stanzas(path):
        if field(stanza, "Enabled").lower() == "no":
            continue
        types = set(field(stanza, "Types").split()) & {"deb", "deb-src"}
        for uri in field(stanza, "URIs").split():
            for suite in field(stanza, "Suites").split():
                entries.append(Entry(types, uri, suite, "deb822", stanza,
                                     field(stanza, "Signed-By")))
    return entries


def machine_entries(root):
    apt = os.path.join(root, "etc/apt")
    entries = []
    main = os.path.join(apt, "sources.list")
    if os.path.isfile(main):
        entries += one_line_entries(main)
    parts = os.path.join(apt, "sources.list.d")
    for path in sorted(glob.glob(os.path.join(parts, "*.list"))):
        entries += one_line_entries(path)
    for path in sorted(glob.glob(os.path.join(parts, "*.sources"))):
        entries += deb822_entries(path)
    return entries


def missing_deb_src(entries):
    """For each archive and suite with deb but no deb-src: the entry to copy."""
    have_src = {e.key() for e in entries if "deb-src" in e.types}
    chosen = {}
    for e in entries:
        if "deb" not in e.types or e.key() in have_src or e.uri.startswith("cdrom:"):
            continue
        best = chosen.get(e.key())
        rank = (bool(e.signed_by), e.form == "deb822")
        if best is None or rank > (bool(best.signed_by), best.form == "deb822"):
            chosen[e.key()] = e
    return list(chosen.values())


def deb822_text(entry):
    lines = []
    for name, values in entry.source:
        low = name.lower()
        if low == "types":
            values = ["deb-src"]
        elif low == "uris":
            values = [entry.uri]
        elif low == "suites":
            values = [entry.suite]
        lines.append((name + ": " + values[0]).rstrip())
        lines += values[1:]
    return "\n".join(lines) + "\n"


def one_line_text(entry):
    return "deb-src" + entry.source[len("deb"):] + "\n"


def additions(root):
    entries = machine_entries(root)
    if not any("deb" in e.types or "deb-src" in e.types for e in entries):
        raise SystemExit("no deb entries in %s/etc/apt to copy as deb-src" % root.rstrip("/"))
    todo = missing_deb_src(entries)
    stanza_texts = [deb822_text(e) for e in todo if e.form == "deb822"]
    line_texts = [one_line_text(e) for e in todo if e.form == "line"]
    parts = os.path.join(root, "etc/apt/sources.list.d")
    result = []
    if stanza_texts:
        result.append((os.path.join(parts, OUT_NAME + ".sources"), "\n".join(stanza_texts)))
    if line_texts:
        result.append((os.path.join(parts, OUT_NAME + ".list"), "".join(line_texts)))
    return result


def append(path, text):
    old = ""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
        if old and not old.endswith("\n"):
            old += "\n"
        if old and path.endswith(".sources"):
            old += "\n"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".new"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(old + text)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default="/")
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()
    for path, text in additions(args.root):
        sys.stdout.write("# %s\n%s" % (path, text))
        if args.write:
            append(path, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
