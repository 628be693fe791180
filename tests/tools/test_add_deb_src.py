#!/usr/bin/env python3
"""The deb-src step against the four apt layouts of Debian 12 machines, each judged by apt
itself (offline: apt-get indextargets reads the sources and refuses conflicting entries)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1)
KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"

DEB822 = """Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main non-free-firmware
Signed-By: %s

# security updates
Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main non-free-firmware
Signed-By: %s

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no
""" % (KEYRING, KEYRING)

ONE_LINE = """# a comment
deb http://deb.debian.org/debian bookworm main contrib
deb [arch=amd64 signed-by=%s] http://deb.debian.org/debian-security bookworm-security main
""" % KEYRING

ONE_LINE_WITH_SRC = ONE_LINE + """deb-src http://deb.debian.org/debian bookworm main contrib
deb-src [arch=amd64 signed-by=%s] http://deb.debian.org/debian-security bookworm-security main
""" % KEYRING

# debootstrap's sources.list beside the deb822 file of the installer.
DEBOOTSTRAP = "deb http://deb.debian.org/debian bookworm main\n"


def apt_accepts(root):
    """None when apt reads the sources of `root` without error, else apt's words."""
    os.makedirs(os.path.join(root, "var/lib/apt/lists/partial"), exist_ok=True)
    os.makedirs(os.path.join(root, "var/lib/dpkg"), exist_ok=True)
    open(os.path.join(root, "var/lib/dpkg/status"), "a").close()
    run = subprocess.run(
        ["apt-get", "-o", "Dir=" + root, "-o", "Dir::State::status=" + root + "/var/lib/dpkg/status",
         "-o", "Dir::Etc::trusted=/nonexistent", "-o", "Dir::Etc::trustedparts=/nonexistent",
         "-o", "Debug::NoLocking=1", "indextargets"],
        capture_output=True, text=True)
    errors = [l for l in (run.stdout + run.stderr).splitlines() if l.startswith("E:")]
    return "\n".join(errors) or None


class Layouts(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="deb-src-")
        self.parts = os.path.join(self.root, "etc/apt/sources.list.d")
        os.makedirs(self.parts)

    def tearDown(self):
        shutil.rmtree(self.root)

    def put(self, name, text):
        with open(os.path.join(self.root, "etc/apt", name), "w") as f:
            f.write(text)

    def read(self, name):
        path = os.path.join(self.parts, name)
        if not os.path.exists(path):
            return None
        with open(path) as f:
            return f.read()

    def step(self, *extra):
        return subprocess.run([sys.executable, SCRIPT, "--root", self.root, "--write", *extra],
                              capture_output=True, text=True)

    def run_twice(self):
        first = self.step()
        self.assertEqual(first.returncode, 0, first.stderr)
        added = {n: self.read("lodestrap-deb-src." + n) for n in ("sources", "list")}
        # Once: a second run finds its own entries and adds nothing.
        second = self.step()
        self.assertEqual((second.returncode, second.stdout), (0, ""))
        self.assertEqual({n: self.read("lodestrap-deb-src." + n) for n in ("sources", "list")}, added)
        self.assertIsNone(apt_accepts(self.root))
        return first.stdout, added

    def test_deb822_only(self):
        self.put("sources.list.d/debian.sources", DEB822)
        _, added = self.run_twice()
        self.assertIsNone(added["list"])
        stanzas = added["sources"].strip().split("\n\n")
        expected = [("http://deb.debian.org/debian", "bookworm"),
                    ("http://deb.debian.org/debian", "bookworm-updates"),
                    ("http://deb.debian.org/debian-security", "bookworm-security")]
        self.assertEqual(len(stanzas), len(expected))
        for stanza, (uri, suite) in zip(stanzas, expected):
            self.assertEqual(stanza.splitlines(), [
                "Types: deb-src", "URIs: " + uri, "Suites: " + suite,
                "Components: main non-free-firmware", "Signed-By: " + KEYRING])

    def test_one_line_with_deb_src(self):
        self.put("sources.list", ONE_LINE_WITH_SRC)
        out, added = self.run_twice()
        self.assertEqual((out, added), ("", {"sources": None, "list": None}))

    def test_one_line_without_deb_src(self):
        self.put("sources.list", ONE_LINE)
        _, added = self.run_twice()
        self.assertIsNone(added["sources"])
        self.assertEqual(added["list"].splitlines(), [
            "deb-src http://deb.debian.org/debian bookworm main contrib",
            "deb-src [arch=amd64 signed-by=%s] http://deb.debian.org/debian-security "
            "bookworm-security main" % KEYRING])

    def test_both_forms(self):
        self.put("sources.list", DEBOOTSTRAP)
        self.put("sources.list.d/debian.sources", DEB822)
        # The copy of the one-line entry alone is what apt refuses.
        self.put("sources.list.d/naive.list", "deb-src " + DEBOOTSTRAP[4:])
        self.assertIn("Conflicting values set for option Signed-By", apt_accepts(self.root) or "")
        os.remove(os.path.join(self.parts, "naive.list"))
        _, added = self.run_twice()
        # One entry per archive and suite, copied from the stanza with its Signed-By.
        self.assertIsNone(added["list"])
        self.assertEqual(added["sources"].count("Types: deb-src"), 3)
        self.assertEqual(added["sources"].count("Suites: bookworm\n"), 1)
        self.assertEqual(added["sources"].count("Signed-By: " + KEYRING), 3)

    def test_partly_covered_and_inline_key(self):
        # deb-src for one archive only; the other's stanza carries its key inline.
        self.put("sources.list", "deb-src http://deb.debian.org/debian bookworm main\n")
        self.put("sources.list.d/extra.sources",
                 "Types: deb\nURIs: http://deb.debian.org/debian/\nSuites: bookworm\n"
                 "Components: main\n\n"
                 "Types: deb\nURIs: http://extra.example/apt\nSuites: stable\nComponents: main\n"
                 "Signed-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n abc\n"
                 " -----END PGP PUBLIC KEY BLOCK-----\n")
        out = self.step()
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(self.read("lodestrap-deb-src.sources"),
                         "Types: deb-src\nURIs: http://extra.example/apt\nSuites: stable\n"
                         "Components: main\nSigned-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n"
                         " .\n abc\n -----END PGP PUBLIC KEY BLOCK-----\n")
        self.assertIsNone(apt_accepts(self.root))

    def test_no_entries_is_an_error(self):
        self.put("sources.list", "# nothing here\n")
        run = self.step()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("no deb entries", run.stderr)
        self.assertEqual(os.listdir(self.parts), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
