#!/usr/bin/env python3
"""The check for fixed temporary and home paths, on small trees: each case is one file and what the check must say.

    check_paths_test.py PATH-OF-check-paths"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "scripts/check-paths")
# Kept apart, so that the check passes this file.
TMP, HOME, TILDE, ENV_HOME, QT_HOME = "/" + "tmp", "/" + "home", "~" + "/", "$" + "HOME", "QDir::" + "homePath"


def check(files):
    """The check's exit code and the lines it reports, over a tree of the given files."""
    with tempfile.TemporaryDirectory() as top:
        for path, text in files.items():
            file = Path(top, path)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), top], capture_output=True, text=True)
        return run.returncode, [line for line in run.stderr.splitlines() if line.startswith(tuple(files))]


class CheckPathsTest(unittest.TestCase):
    def test_a_fixed_place_is_named_with_its_file_and_line(self):
        cases = [
            ("tests/views/Shot.cpp", f'int a;\nScreenshot("{TMP}/shots/a.png");\n', 2),
            ("bench/Main.cpp", f'QString folder = "/var{TMP}/bench";\n', 1),
            ("scripts/run", f"cp build/out {TILDE}Desktop\n", 1),
            (".ci/run", f'rm -rf "{ENV_HOME}/.cache/qv"\n', 1),
            ("scripts/lib/common.sh", f'log="${{{ENV_HOME[1:]}}}/qv.log"\n', 1),
            ("tests/host/Home.cpp", f'const QString state = "/ho" "me/u";\nQString a = "{HOME}/u/x";\n', 2),
            ("tests/host/Qt.cpp", f"auto root = {QT_HOME}();\n", 1),
        ]
        for path, text, line in cases:
            with self.subTest(path):
                self.assertEqual(check({path: text}), (1, [f"{path}:{line}: {text.splitlines()[line - 1].strip()}"]))

    def test_places_that_a_run_makes_or_that_are_no_folder_pass(self):
        cases = {
            "tests/views/Shot.cpp": 'Screenshot("holdings.png");\nconst QTemporaryDir folder;\n',
            "scripts/test": 'run=$(mktemp -d -t qvtest.XXXXXX)\nexport HOME="$run/home"\n',
            "tests/platform/Paths.cpp": 'JoinPath("build/tmp", "a");\nconst char* k = "a/home/b";\n',
            "views/tw_orders/Screen.cpp": f'const char* outside = "{TMP}/not-checked";\n',
        }
        self.assertEqual(check(cases), (0, []))


if __name__ == "__main__":
    unittest.main()
