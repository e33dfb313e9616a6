#!/usr/bin/env python3
"""The layer check on small source trees with one fault each."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")

LIBRARIES = {
    "engine": "lmv_add_library(lmv_engine\n  DIRS engine\n  LIBS Qt6::Core)\n",
    "services": "lmv_add_library(lmv_services DIRS services LIBS lmv_engine PCH STD)\n",
    "model": "lmv_add_library(lmv_model DIRS model LIBS lmv_services)\n",
    "kit": "lmv_add_library(lmv_kit\n  DIRS kit  # the widget kit\n  LIBS lmv_model)\n",
    "modules": "lmv_add_library(lmv_modules DIRS modules LIBS lmv_kit)\n",
    "gui": "lmv_add_library(lmv_gui DIRS gui LIBS lmv_modules)\n",
    "app": "lmv_add_library(lmv_app DIRS app EXCLUDE app/openclcheck LIBS lmv_gui)\n",
}

FILES = {
    "engine/core/types.h": "",
    "services/progress.h": '#include "engine/core/types.h"\n',
    "model/series.cpp": '#include "services/progress.h"\n',
    "kit/slider.h": '#include "model/series.h"\n',
    "modules/crop/crop.cpp": '#include "kit/slider.h"\n',
    "gui/mainwindow/main_window.cpp": '#include "modules/crop/crop.cpp"\n#include "kit/slider.h"\n',
    "app/main.cpp": '#include "gui/mainwindow/main_window.cpp"\n',
    "app/openclcheck/opencl_check.cpp": "",
    "app/hdr_application.cpp": "",
    "tests/kit/slider_test.cpp": '#include "kit/slider.h"\n#include "tests/support/test_main.h"\n',
    "tests/gui/window_test.cpp": '#include "tests/kit/slider_test.cpp"\n',
    "tests/support/test_main.h": "",
}


def run(libraries=None, files=None):
    libraries = dict(LIBRARIES, **(libraries or {}))
    files = dict(FILES, **(files or {}))
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "CMakeLists.txt"), "w") as cmake:
            cmake.write("".join(text for text in libraries.values() if text))
        for path, text in files.items():
            if text is None:
                continue
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_a_tree_in_order_passes(self):
        code, out = run()
        self.assertEqual(code, 0, out)

    def test_each_fault_fails_and_is_named(self):
        cases = [
            # The kit inside the gui folder, its library pointed there.
            ("kit under gui/", {"kit": "lmv_add_library(lmv_kit DIRS gui/kit LIBS lmv_model)\n",
                                "gui": "lmv_add_library(lmv_gui DIRS gui EXCLUDE gui/kit LIBS lmv_modules)\n"},
             {"kit/slider.h": None, "gui/kit/slider.h": "", "modules/crop/crop.cpp": ""}, "library lmv_kit builds gui/kit"),
            # A file of the kit's folder built into the gui library.
            ("kit file in lmv_gui", {"gui": "lmv_add_library(lmv_gui DIRS gui kit/extra LIBS lmv_modules)\n",
                                     "kit": "lmv_add_library(lmv_kit DIRS kit EXCLUDE kit/extra)\n"},
             {"kit/extra/picker.cpp": ""}, "kit/extra/picker.cpp: in the kit folder but built by lmv_gui"),
            # A layer's folder no library builds.
            ("no library", {"modules": ""}, {}, "no library lmv_modules builds modules/"),
            # A file of app/ left out of the app library.
            ("file built by no library",
             {"app": "lmv_add_library(lmv_app DIRS app EXCLUDE app/openclcheck app/hdr_application.cpp)\n"},
             {}, "app/hdr_application.cpp: in the app folder but built by no library"),
            # Includes that point upward, from product code and from a test.
            ("upward include", {}, {"kit/slider.h": '#include "modules/crop/crop.cpp"\n'},
             "kit/slider.h:1: kit includes modules/crop/crop.cpp of the modules layer"),
            ("upward test include", {}, {"tests/kit/slider_test.cpp": '#include "tests/gui/window_test.cpp"\n'},
             "tests/kit/slider_test.cpp:1: kit includes tests/gui/window_test.cpp of the gui layer"),
            ("product includes layer test", {}, {"gui/mainwindow/main_window.cpp": '#include "tests/kit/slider_test.cpp"\n'},
             "product code includes test code tests/kit/slider_test.cpp"),
        ]
        for name, libraries, files, expected in cases:
            with self.subTest(name):
                code, out = run(libraries, files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
