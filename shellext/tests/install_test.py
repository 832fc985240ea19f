#!/usr/bin/env python3
"""The installed suite, in the tree that `cmake --install` made under DESTDIR: its
layout, its libraries found relative to the programs, the MIME type in an updated
database, the thumbnailer run as its entry says, the file-manager extension, and the
launchers and metadata checked by the desktop's own validators.

    install_test.py ROOT BUILD_DIR    (ROOT holds usr/ as installed)
"""
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = BUILD = None
PLUGINS = []
LIBDIR = "lib"  # the private libraries' folder under the prefix, from the build
TYPE = "application/x-rizuzu-schema"


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kwargs)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    return struct.unpack(">II", head[16:24])


class InstalledSuite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.usr = os.path.join(ROOT, "usr")
        cls.share = os.path.join(cls.usr, "share")
        cls.sample = os.path.join(cls.share, "rizuzu/samples/sample.sch")
        cls.work = tempfile.mkdtemp(prefix="rizuzu-install-test-")
        # A schema without a picture or an icon of its own, and one without ".sch".
        cls.plain = os.path.join(cls.work, "plain.sch")
        with open(os.path.join(cls.work, "plain.json"), "w") as f:
            f.write('{"title": "Plain", "manufacturer": "Nobody"}')
        built = run([os.path.join(cls.usr, "bin/pxstool"), "build",
                     os.path.join(cls.work, "plain.json"), "-o", cls.plain])
        assert built.returncode == 0, built.stderr
        cls.unnamed = os.path.join(cls.work, "schema-without-extension")
        shutil.copy(cls.sample, cls.unnamed)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_layout(self):
        expected = [
            "bin/provex", "bin/pxcreator", "bin/pxstool", "bin/pxsthumbnailer",
            f"{LIBDIR}/libpxscommon.so", f"{LIBDIR}/libarchproto.so", f"{LIBDIR}/libpxscontrols.so",
            "share/rizuzu/samples/sample.sch",
            "share/mime/packages/rizuzu-schema.xml",
            "share/thumbnailers/rizuzu-schema.thumbnailer",
            "share/applications/org.rizuzu.provex.desktop",
            "share/applications/org.rizuzu.pxcreator.desktop",
            "share/metainfo/org.rizuzu.provex.metainfo.xml",
            "share/metainfo/org.rizuzu.pxcreator.metainfo.xml",
            "share/icons/hicolor/scalable/apps/provex.svg",
            "share/icons/hicolor/scalable/apps/pxcreator.svg",
            "share/icons/hicolor/scalable/mimetypes/application-x-rizuzu-schema.svg",
        ] + [f"{LIBDIR}/plugins/{name}.so" for name in PLUGINS]
        missing = [p for p in expected if not os.path.isfile(os.path.join(self.usr, p))]
        self.assertEqual(missing, [])
        extensions = [p for p in run(["find", self.usr, "-name", "libpxsshellext.so"]).stdout.split()]
        self.assertEqual(len(extensions), 1)
        self.assertRegex(extensions[0], r"/nautilus/extensions-4/libpxsshellext\.so$")
        if os.path.isdir(os.path.join(BUILD, "shellext/kde/plugins")):
            kde = run(["find", self.usr, "-path", "*/qt5/plugins/kf5/kfilemetadata/pxsextractor.so"])
            self.assertEqual(len(kde.stdout.split()), 1)

    def test_libraries_are_found_beside_the_programs(self):
        binaries = ["bin/provex", "bin/pxcreator", "bin/pxstool", f"{LIBDIR}/libpxscommon.so"] + \
                   [f"{LIBDIR}/plugins/{name}.so" for name in PLUGINS]
        for binary in binaries:
            path = os.path.join(self.usr, binary)
            ldd = run(["ldd", path]).stdout
            self.assertNotIn("not found", ldd, binary)
            for lib in re.findall(r"(lib(?:pxscommon|archproto|pxscontrols)\.so) => (\S+)", ldd):
                self.assertEqual(os.path.realpath(lib[1]),
                                 os.path.realpath(os.path.join(self.usr, LIBDIR, lib[0])), binary)
            self.assertIn("$ORIGIN", run(["readelf", "-d", path]).stdout, binary)
        # The one that links all three finds all three in the tree.
        ldd = run(["ldd", os.path.join(self.usr, "bin/provex")]).stdout
        ours = {os.path.realpath(path) for path in re.findall(r"=> (\S+)", ldd)
                if os.path.realpath(path).startswith(os.path.join(self.usr, LIBDIR) + "/")}
        self.assertEqual(len(ours), 3, ldd)

    def test_manual_pages_read_with_man(self):
        pages = sorted(os.listdir(os.path.join(self.share, "man/man1")))
        self.assertEqual(pages, ["provex.1.gz", "pxcreator.1.gz", "pxsthumbnailer.1.gz",
                                 "pxstool.1.gz"])
        for page in pages:
            shown = run(["man", "--warnings", "-l", os.path.join(self.share, "man/man1", page)],
                        env=dict(os.environ, MANWIDTH="80"))
            self.assertEqual((shown.returncode, shown.stderr), (0, ""), page)
            self.assertIn(page.split(".")[0], re.sub(r".\x08", "", shown.stdout))
        self.assertTrue(os.path.isfile(os.path.join(self.share, "bash-completion/completions/pxstool")))

    def test_mime_type_from_the_installed_database(self):
        share = os.path.join(self.work, "share")
        shutil.rmtree(share, ignore_errors=True)
        shutil.copytree(self.share, share, symlinks=True)
        updated = run(["update-mime-database", os.path.join(share, "mime")])
        self.assertEqual(updated.returncode, 0, updated.stderr)
        # Only the installed database: this machine may know the type already.
        env = dict(os.environ, XDG_DATA_DIRS=share,
                   XDG_DATA_HOME=os.path.join(self.work, "home"),
                   XDG_CURRENT_DESKTOP="GNOME", GIO_USE_VFS="local")
        for path in (self.sample, self.plain, self.unnamed):
            answer = run(["xdg-mime", "query", "filetype", path], env=env)
            self.assertEqual(answer.stdout.strip(), TYPE, path)
        with open(os.path.join(share, "mime", TYPE + ".xml")) as f:
            self.assertIn("<comment>Provex Schema Document</comment>", f.read())

    def test_thumbnailer_as_its_entry_runs_it(self):
        with open(os.path.join(self.share, "thumbnailers/rizuzu-schema.thumbnailer")) as f:
            entry = dict(line.strip().split("=", 1) for line in f if "=" in line)
        self.assertIn(TYPE, entry["MimeType"].split(";"))
        env = dict(os.environ, PATH=os.path.join(self.usr, "bin") + ":" + os.environ["PATH"])
        for schema in (self.sample, self.plain):
            for size in (128, 256):
                out = os.path.join(self.work, f"thumb-{size}.png")
                args = [{"%s": str(size), "%i": schema, "%o": out, "%u": "file://" + schema}.get(a, a)
                        for a in shlex.split(entry["Exec"])]
                done = run(args, env=env)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(max(png_size(out)), size, schema)
                os.remove(out)

    def test_file_manager_extension(self):
        test = os.path.join(BUILD, "shellext/tests/nautilus_test")
        extension = run(["find", self.usr, "-name", "libpxsshellext.so"]).stdout.split()[0]
        done = run([test, extension, self.sample])
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_launchers_and_metadata_validate(self):
        for name in ("org.rizuzu.provex", "org.rizuzu.pxcreator"):
            desktop = os.path.join(self.share, "applications", name + ".desktop")
            done = run(["desktop-file-validate", desktop])
            self.assertEqual((done.returncode, done.stdout + done.stderr), (0, ""), name)
            with open(desktop) as f:
                text = f.read()
            self.assertIn(f"MimeType={TYPE};", text)
            self.assertRegex(text, r"\nExec=\S+ %f\n")
            done = run(["appstreamcli", "validate", "--no-net",
                        os.path.join(self.share, "metainfo", name + ".metainfo.xml")])
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    ROOT, BUILD = sys.argv[1:3]
    with open(os.path.join(BUILD, "installed-plugins.txt")) as f:
        PLUGINS = f.read().split()
    with open(os.path.join(BUILD, "installed-libdir.txt")) as f:
        LIBDIR = f.read().strip()
    unittest.main(argv=sys.argv[:1], verbosity=2)
