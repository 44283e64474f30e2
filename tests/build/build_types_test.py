"""The build types a user may choose build whatever warning one compiler alone gives: warnings
stop the Debug build (the developers' and CI's, the sanitizer build among them), and no other
build type; and no line comment of the sources ends in a backslash, which gcc reads as a comment
going on over the next line (-Wcomment) where clang says nothing.

    build_types_test.py CMAKE GENERATOR CXX_COMPILER SOURCE_DIR
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CMAKE, GENERATOR, CXX, SOURCE = sys.argv[1:5]


def configured_flags(build_type, folder):
    """The compile commands of the tree configured with a build type, each as one text."""
    subprocess.run([CMAKE, "-S", SOURCE, "-B", folder, "-G", GENERATOR, "-DCMAKE_BUILD_TYPE=" + build_type,
                    "-DCMAKE_CXX_COMPILER=" + CXX, "-DTARNIS_BENCHMARKS=ON", "-DTARNIS_FUZZ_REPLAYS=ON"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    with open(os.path.join(folder, "compile_commands.json"), encoding="utf-8") as commands:
        return [entry["command"] for entry in json.load(commands)]


class BuildTypes(unittest.TestCase):
    def test_warnings_stop_the_debug_build_alone(self):
        for build_type, stops in (("Debug", True), ("RelWithDebInfo", False), ("Release", False), ("MinSizeRel", False)):
            with self.subTest(build_type=build_type), tempfile.TemporaryDirectory() as folder:
                commands = configured_flags(build_type, folder)
                self.assertTrue(commands)
                stopping = [c for c in commands if "-Werror" in c.split()]
                if stops:
                    self.assertEqual(len(stopping), len(commands), "every unit of ours stops on a warning")
                else:
                    self.assertEqual(len(stopping), 0, "no unit stops on a warning: " + (stopping + [""])[0][:300])

    def test_no_line_comment_ends_in_a_backslash(self):
        files = subprocess.run(["git", "-C", SOURCE, "ls-files", "*.cpp", "*.h", "*.cc", "*.hpp"], check=True,
                               capture_output=True, text=True).stdout.split()
        if not files:
            self.skipTest("not a git checkout")
        found = []
        for name in files:
            with open(os.path.join(SOURCE, name), encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    stripped = line.rstrip("\r\n")
                    at = stripped.find("//")
                    if at >= 0 and '"' not in stripped[:at] and stripped.endswith("\\"):
                        found.append("%s:%d: %s" % (name, number, stripped.strip()))
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
