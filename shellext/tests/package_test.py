#!/usr/bin/env python3
"""The Debian packages of the suite, built as a packager builds them and checked by
Debian's own tools: lintian (no error, no warning that the overrides do not explain),
the layout, the dependencies, the documents, and the manual pages of the unpacked tree
read by man.
    package_test.py BUILD_DIR WORK_DIR"""
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import unittest

BUILD = WORK = None
PROGRAMS = ("provex", "pxcreator", "pxstool", "pxsthumbnailer")


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=600, **kwargs)


def files_of(deb):
    listing = run(["dpkg-deb", "-c", deb]).stdout
    return {line.split()[-1][1:] for line in listing.splitlines() if line[0] in "-l"}


def field(deb, name):
    return run(["dpkg-deb", "-f", deb, name]).stdout.strip()


class Packages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        done = run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                    "-B", WORK])
        assert done.returncode == 0, done.stdout + done.stderr
        cls.debs = {}
        for deb in glob.glob(os.path.join(WORK, "*.deb")):
            cls.debs[field(deb, "Package")] = deb
        with open(os.path.join(BUILD, "installed-libdir.txt")) as f:
            cls.libdir = "/usr/" + f.read().strip()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)

    def test_lintian_finds_nothing_unexplained(self):
        debs = sorted(self.debs.values())
        done = run(["lintian", "--fail-on", "error,warning", "--display-info",
                    "--no-tag-display-limit", *debs])
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertNotRegex(done.stdout, r"(?m)^[EW]: ", done.stdout)
        # Every override says why, on the comment lines above it.
        for deb in debs:
            for name in files_of(deb):
                if not name.startswith("/usr/share/lintian/overrides/"):
                    continue
                text = run(["sh", "-c", f'dpkg-deb --fsys-tarfile "{deb}" | tar -xO ".{name}"']).stdout
                previous = ""
                for line in text.splitlines():
                    if line.strip() and not line.startswith("#"):
                        self.assertTrue(previous.startswith("# "), f"{name}: no reason for {line}")
                    previous = line if line.strip() else ""

    def test_packages_and_layout(self):
        self.assertIn("rizuzu", self.debs)
        self.assertIn("rizuzu-nautilus", self.debs)
        suite = files_of(self.debs["rizuzu"])
        for path in ["/usr/bin/" + p for p in PROGRAMS] + [
                f"{self.libdir}/libpxscommon.so", f"{self.libdir}/libarchproto.so",
                f"{self.libdir}/libpxscontrols.so",
                "/usr/share/rizuzu/samples/sample.sch",
                "/usr/share/mime/packages/rizuzu-schema.xml",
                "/usr/share/thumbnailers/rizuzu-schema.thumbnailer",
                "/usr/share/applications/org.rizuzu.provex.desktop",
                "/usr/share/metainfo/org.rizuzu.provex.metainfo.xml",
                "/usr/share/icons/hicolor/scalable/apps/provex.svg",
                "/usr/share/bash-completion/completions/pxstool",
                "/usr/share/doc/rizuzu/README.md"] + \
                [f"/usr/share/man/man1/{p}.1.gz" for p in PROGRAMS]:
            self.assertIn(path, suite)
        self.assertTrue(any(f.startswith(self.libdir + "/plugins/") for f in suite))
        # Nothing of ours lies in the linker's folders, where ldconfig would look.
        self.assertEqual([f for f in suite if re.match(r"/usr/lib/([^/]+/)?[^/]+\.so", f)], [])
        # Each file manager's extension is in its own package.
        self.assertFalse(any("nautilus" in f for f in suite))
        self.assertTrue(any(f.endswith("/nautilus/extensions-4/libpxsshellext.so")
                            for f in files_of(self.debs["rizuzu-nautilus"])))
        if "rizuzu-kde" in self.debs:
            self.assertTrue(any(f.endswith("/kfilemetadata/pxsextractor.so")
                                for f in files_of(self.debs["rizuzu-kde"])))
        # Each package has its terms and its changes, and an extended description.
        for name, deb in self.debs.items():
            files = files_of(deb)
            self.assertIn(f"/usr/share/doc/{name}/copyright", files)
            self.assertIn(f"/usr/share/doc/{name}/changelog.gz", files)
            self.assertGreater(len(field(deb, "Description").splitlines()), 2, name)

    def test_dependencies(self):
        depends = field(self.debs["rizuzu"], "Depends")
        for package in ("libqt6webenginecore6", "libqt6widgets6", "libzip4", "libqt6svg6",
                        "libqt6sql6-sqlite", "libqt6sql6-psql"):
            self.assertIn(package, depends)
        # The suite itself needs neither file manager's libraries.
        self.assertNotIn("nautilus", depends)
        self.assertNotIn("kfilemetadata", depends)
        self.assertIn("libnautilus-extension4", field(self.debs["rizuzu-nautilus"], "Depends"))
        for extension in ("rizuzu-nautilus", "rizuzu-kde"):
            if extension in self.debs:
                self.assertIn("rizuzu (= ", field(self.debs[extension], "Depends"))
        # No maintainer script calls ldconfig: the libraries are private.
        control = run(["dpkg-deb", "-I", self.debs["rizuzu"]]).stdout
        self.assertNotIn("postinst", control)
        self.assertNotIn("triggers", control)

    def test_unpacked_tree_runs_and_reads(self):
        root = os.path.join(WORK, "root")
        for deb in self.debs.values():
            self.assertEqual(run(["dpkg-deb", "-x", deb, root]).returncode, 0)
        usr = os.path.join(root, "usr")
        # The programs find the private libraries through their RUNPATH, from any prefix.
        version = run([os.path.join(usr, "bin/pxstool"), "--version"])
        self.assertEqual(version.returncode, 0, version.stderr)
        ldd = run(["ldd", os.path.join(usr, "bin/provex")]).stdout
        self.assertNotIn("not found", ldd)
        found = re.search(r"libpxscommon\.so => (\S+)", ldd)
        self.assertTrue(found, "provex does not link libpxscommon.so")
        self.assertEqual(os.path.realpath(found.group(1)), root + self.libdir + "/libpxscommon.so")
        for program in ("provex", "pxstool"):
            dynamic = run(["readelf", "-d", os.path.join(usr, "bin", program)]).stdout
            self.assertRegex(dynamic, r"RUNPATH.*\$ORIGIN/\.\./lib/")
            self.assertRegex(dynamic, r"FLAGS.*\bBIND_NOW\b|FLAGS_1.*\bNOW\b")
        # Every manual page reads without a warning of the formatter.
        for program in PROGRAMS:
            page = os.path.join(usr, "share/man/man1", program + ".1.gz")
            shown = run(["man", "--warnings", "-l", page], env=dict(os.environ, MANWIDTH="80"))
            self.assertEqual(shown.returncode, 0, shown.stderr)
            self.assertEqual(shown.stderr, "", program)
            text = re.sub(r".\x08", "", shown.stdout)  # bold and underline as a pager gets them
            self.assertIn("NAME\n       " + program + " - ", text)
            self.assertIn("SYNOPSIS", text)
        # The page of pxstool names every command its help lists.
        help_text = run([os.path.join(usr, "bin/pxstool"), "--help"]).stdout
        commands = re.findall(r"(?m)^  ([a-z][a-z-]*) ", help_text.split("Commands:")[1])
        with gzip.open(os.path.join(usr, "share/man/man1/pxstool.1.gz"), "rt") as f:
            page = f.read()
        for command in commands:
            self.assertTrue("\\fB" + command + "\\fR" in page, f"no {command} in pxstool(1)")
        # The installed user's README tells where the sample is, not how to build.
        with open(os.path.join(usr, "share/doc/rizuzu/README.md")) as f:
            readme = f.read()
        self.assertIn("/usr/share/rizuzu/samples/sample.sch", readme)
        self.assertNotIn("scripts/", readme)


if __name__ == "__main__":
    BUILD, WORK = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
