#!/usr/bin/env python3
"""The Debian package of the suite: it builds, lists the installed layout and depends
on the libraries its programs link; the KDE extractor, where built, comes apart.
    package_test.py BUILD_DIR WORK_DIR"""
import glob
import os
import shutil
import subprocess
import sys
import unittest

BUILD = WORK = None


class Package(unittest.TestCase):
    def test_package_builds_with_the_layout(self):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        done = subprocess.run(["cpack", "-G", "DEB", "--config",
                               os.path.join(BUILD, "CPackConfig.cmake"), "-B", WORK],
                              capture_output=True, text=True, timeout=600)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        packages = glob.glob(os.path.join(WORK, "rizuzu_*.deb"))
        self.assertEqual(len(packages), 1)
        listing = subprocess.run(["dpkg", "-c", packages[0]], capture_output=True, text=True).stdout
        files = {line.split()[-1] for line in listing.splitlines() if line.startswith("-")}
        for path in ("./usr/bin/provex", "./usr/bin/pxcreator", "./usr/bin/pxstool",
                     "./usr/bin/pxsthumbnailer", "./usr/lib/libpxscommon.so",
                     "./usr/lib/libarchproto.so", "./usr/lib/libpxscontrols.so",
                     "./usr/share/rizuzu/samples/sample.sch",
                     "./usr/share/mime/packages/rizuzu-schema.xml",
                     "./usr/share/thumbnailers/rizuzu-schema.thumbnailer",
                     "./usr/share/applications/org.rizuzu.provex.desktop",
                     "./usr/share/metainfo/org.rizuzu.provex.metainfo.xml",
                     "./usr/share/icons/hicolor/scalable/apps/provex.svg"):
            self.assertIn(path, files)
        self.assertTrue(any(f.endswith("/nautilus/extensions-4/libpxsshellext.so") for f in files))
        depends = subprocess.run(["dpkg-deb", "-f", packages[0], "Depends"],
                                 capture_output=True, text=True).stdout
        for package in ("libqt6webenginecore6", "libqt6widgets6", "libzip4", "libqt6svg6"):
            self.assertIn(package, depends)
        # Where the KDE extractor is built it comes in a package of its own.
        for kde in glob.glob(os.path.join(WORK, "rizuzu-kde_*.deb")):
            listing = subprocess.run(["dpkg", "-c", kde], capture_output=True, text=True).stdout
            self.assertRegex(listing, r"/qt5/plugins/kf5/kfilemetadata/pxsextractor\.so")
            self.assertNotIn("kfilemetadata", depends)  # the suite's own needs none of it
            kde_depends = subprocess.run(["dpkg-deb", "-f", kde, "Depends"],
                                         capture_output=True, text=True).stdout
            self.assertIn("rizuzu (= ", kde_depends)
        shutil.rmtree(WORK, ignore_errors=True)


if __name__ == "__main__":
    BUILD, WORK = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
