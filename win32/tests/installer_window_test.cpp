// SPDX-License-Identifier: GPL-3.0-or-later
// The installer or uninstaller as a player meets it: its window speaks Russian, and the file
// carries the program's icon, every image of it.
// Usage: installer_window_test SETUP.exe|UNINSTALL.exe ICON.ico
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "win32/tests/started_program.h"
#include "win32/tests/wait_for.h"
#include "win32/text.h"

namespace {

// Both paths are filled by main before the tests run, because a TEST body takes no arguments. One
// test cuts the images out of the .ico file and looks for each among the icon resources of the
// executable, byte for byte. The other starts that executable, finds its window by caption, reads
// the texts of the child windows and closes it.
std::wstring program;
std::wstring icon;

using TBytes = std::vector<unsigned char>;

// The images of an .ico file, as its directory lists them.
std::vector<TBytes> IconImages(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    const TBytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Little-endian, low byte first: the bytes 01 02 read as 0x0201, which is 513.
    const auto word = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    const auto dword = [&](std::size_t at) {
        return static_cast<std::size_t>(word(at)) | static_cast<std::size_t>(word(at + 2)) << 16;
    };
    std::vector<TBytes> images;
    // A file that did not open leaves no bytes and ends here too; the empty list then fails the
    // icon test's first assertion.
    if (bytes.size() < 6 || word(2) != 1) {
        return images;
    }
    for (int i = 0; i < word(4); ++i) {
        // Entries of 16 bytes follow the 6-byte header, so the second image's entry starts at 22,
        // with its size at 30 and its offset at 34.
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const std::size_t size = dword(entry + 8);
        const std::size_t offset = dword(entry + 12);
        if (entry + 16 <= bytes.size() && offset + size <= bytes.size()) {
            images.emplace_back(bytes.begin() + static_cast<long>(offset),
                                bytes.begin() + static_cast<long>(offset + size));
        }
    }
    return images;
}

// An RT_ICON resource holds one image without the directory, so its bytes compare directly with a
// slice from IconImages. A file that cannot be loaded gives an empty list.
std::vector<TBytes> IconResources(const std::wstring& path) {
    std::vector<TBytes> found;
    // Mapped as data only: none of the executable's code runs and its imports are not resolved.
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return found;
    }
    EnumResourceNamesW(
        module, RT_ICON,
        [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR data) -> BOOL {
            HRSRC resource = FindResourceW(module, name, type);
            const auto* bytes =
                static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
            if (bytes != nullptr) {
                // The bytes are copied because the resource memory belongs to the mapping, which
                // FreeLibrary releases before the list is returned.
                reinterpret_cast<std::vector<TBytes>*>(data)->emplace_back(
                    bytes, bytes + SizeofResource(module, resource));
            }
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&found));
    FreeLibrary(module);
    return found;
}

TEST(Installer, CarriesTheProgramsIcon) {
    const std::vector<TBytes> images = IconImages(icon);
    ASSERT_FALSE(images.empty()) << "the program's icon has images";
    const std::vector<TBytes> resources = IconResources(program);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Neither order nor resource names matter, and further icons in the executable are
        // allowed.
        EXPECT_NE(std::find(resources.begin(), resources.end(), images[i]), resources.end())
            << "image " << i << " of the program's icon";
    }
}

// Descendants at every depth are included, and a text longer than 127 characters is cut.
std::vector<std::wstring> ChildTexts(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) {
            wchar_t text[128] = {};
            GetWindowTextW(child, text, 128);
            reinterpret_cast<std::vector<std::wstring>*>(data)->emplace_back(text);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

TEST(Installer, SpeaksRussian) {
    const bool uninstaller = program.ends_with(L"uninstall.exe");
    // The uninstaller runs a copy of itself from the temporary folder: its window is found by
    // its caption, whichever process shows it.
    const std::wstring caption = uninstaller ? L"Удаление Brivolt" : L"Установка Brivolt";
    const TStartedProgram started(L"\"" + program + L"\"");
    ASSERT_TRUE(started.Started());
    HWND window = WaitForShownWindow(
        [&caption](HWND shown) {
            wchar_t text[128] = {};
            GetWindowTextW(shown, text, 128);
            return std::wstring(text).starts_with(caption);
        },
        30000);
    // Not an ASSERT, so that the wait for the started program at the end is still reached.
    EXPECT_NE(window, nullptr) << "a window captioned \"" << Utf8(caption) << "…\"";
    if (window != nullptr) {
        const std::vector<std::wstring> texts = ChildTexts(window);
        EXPECT_NE(std::find(texts.begin(), texts.end(), L"Отмена"), texts.end())
            << "a button \"Отмена\"";
        // Posted, not sent, so the test does not block while the other process handles it.
        PostMessageW(window, WM_CLOSE, 0, 0);  // on the first page, as Отмена
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(window); }, 30000)) << "closing it ends it";
    }
    started.Ended(30000);
}

}  // namespace

int main(int argc, char** argv) {
    // GoogleTest takes its own options out of argv first, so the count below is the program name
    // and two paths.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: installer_window_test SETUP.exe ICON.ico\n");
        return 2;
    }
    program = Utf16(argv[1]);
    icon = Utf16(argv[2]);
    return RUN_ALL_TESTS();
}
