#!/usr/bin/env python3
"""The include check on small trees: each case lays out a few files and names the faults that the check must report.

    check_includes_test.py PATH-OF-check-includes"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "scripts/check-includes")

# Files that every case has: a header of the platform, one of the framework, one of the host and one of the tests.
BASE = {
    "platform/base/Text.h": "#pragma once\n",
    "framework/view/ViewBase.h": '#pragma once\n#include "platform/base/Text.h"\n',
    "host/HostWindow.h": "#pragma once\n",
    "tests/support/ScreenTest.h": "#pragma once\n",
}


def check(files):
    """The check's exit code and the faults it reports, over a tree of BASE and the given files."""
    with tempfile.TemporaryDirectory() as top:
        for path, text in {**BASE, **files}.items():
            file = Path(top, path)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), top], capture_output=True, text=True)
        return run.returncode, run.stderr.splitlines()


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(check({"views/tw_orders/Screen.cpp": '#include "framework/view/ViewBase.h"\n'}), (0, []))

    def test_every_source_suffix_is_read(self):
        for suffix in (".inl", ".hpp", ".cc", ".ipp", ".cxx"):
            with self.subTest(suffix):
                code, faults = check({f"views/tw_orders/Bad{suffix}": '#include "host/HostWindow.h"\n'})
                self.assertEqual(code, 1)
                self.assertEqual(faults, [f"views/tw_orders/Bad{suffix}:1: host/HostWindow.h runs against the layers"])

    def test_a_file_in_a_folder_that_no_layer_places_is_named(self):
        cases = {
            "tools/x.cpp": "tools",
            "framework/gadgets/Gadget.h": "framework/gadgets",
            "platform/gadgets/Gadget.h": "platform/gadgets",
        }
        for path, folder in cases.items():
            with self.subTest(path):
                code, faults = check({path: '#include "tests/support/ScreenTest.h"\n'})
                self.assertEqual(code, 1)
                self.assertIn(f"{path}: lies in {folder}, which the layers do not place (see the lists in "
                              "check-includes)", faults)

    def test_an_include_of_a_file_in_an_unplaced_folder_is_no_crash(self):
        code, faults = check({"framework/gadgets/Gadget.h": "#pragma once\n",
                              "views/tw_orders/Screen.cpp": '#include "framework/gadgets/Gadget.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(len(faults), 1)
        self.assertIn("framework/gadgets", faults[0])

    def test_qt_reached_through_any_suffix_is_refused_in_the_library(self):
        code, faults = check({"platform/base/Widgets.hpp": "#include <QWidget>\n",
                              "views/tw_orders/Screen.cpp": '#include "platform/base/Widgets.hpp"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(faults, ["views/tw_orders/Screen.cpp:1: platform/base/Widgets.hpp brings Qt into the library"])

    def test_the_build_output_and_hidden_folders_are_not_read(self):
        bad = '#include "host/HostWindow.h"\n'
        self.assertEqual(check({"build/sanitize/Generated.cpp": bad, ".cache/Copy.cpp": bad}), (0, []))


if __name__ == "__main__":
    unittest.main()
