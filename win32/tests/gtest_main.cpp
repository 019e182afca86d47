// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tests/gtest_main.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdio>

#include "win32/text.h"

namespace {
std::wstring pictureFolder;
}

const std::wstring& PictureFolder() { return pictureFolder; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest has removed its own options from argv by now, so one argument left over is the
    // picture folder. Without it the folder stays empty.
    if (argc == 2) {
        pictureFolder = Utf16(argv[1]);
    } else if (argc > 2) {
        std::printf("usage: %s [GOOGLETEST OPTIONS] [PICTURE_FOLDER]\n", argv[0]);
        return 2;
    }
    // COM stays open on this thread while the tests run.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
