// SPDX-License-Identifier: GPL-3.0-or-later
// The program loads the system's libraries from the system folder only: started from a folder
// that also holds libraries of its own under their names, as an unpacked download may, it
// loads none of them, however a screen reader makes it load the real ones. Wine prefers its
// own builtin libraries to any file; the test runs with native ones preferred, so that wine
// searches for them as Windows, which has only native ones, does.
#include <windows.h>

#include <oleacc.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

#include "form/control_roles.h"
#include "form/form_layout.h"
#include "win32/com_ptr.h"
#include "win32/tests/started_program.h"
#include "win32/tests/wait_for.h"
#include "win32/text.h"

namespace {

std::wstring program;  // the built program, and the planted library, from the command line
std::wstring planted;

// The system libraries the program loads only once they are needed.
const wchar_t* const Planted[] = {L"oleacc.dll", L"uiautomationcore.dll", L"oleaut32.dll"};

HWND ChildWithText(HWND window, const std::wstring& text) {
    struct TSearch {
        const std::wstring& text;
        HWND found;
    } search{text, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) {
            auto* search = reinterpret_cast<TSearch*>(data);
            wchar_t shown[64] = {};
            GetWindowTextW(child, shown, 64);
            if (search->text == shown) {
                search->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// The paths of the libraries loaded into the process, in lower case.
std::vector<std::wstring> LoadedLibraries(HANDLE process) {
    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    std::vector<std::wstring> paths;
    if (!EnumProcessModules(process, modules.data(),
                            static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed)) {
        return paths;
    }
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t path[MAX_PATH] = {};
        if (GetModuleFileNameExW(process, module, path, MAX_PATH) > 0) {
            paths.push_back(Lower(path));
        }
    }
    return paths;
}

class PlantedLibraries : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder = std::filesystem::path(temp) / ("planted-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(program, folder / L"brivolt.exe");
        for (const wchar_t* name : Planted) {
            std::filesystem::copy_file(planted, folder / name);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::vector<std::wstring> Markers() const {
        std::vector<std::wstring> found;
        for (const wchar_t* name : Planted) {
            if (std::filesystem::exists(folder / (std::wstring(name) + L".loaded"))) {
                found.emplace_back(name);
            }
        }
        return found;
    }
    std::filesystem::path folder;
};

TEST_F(PlantedLibraries, TellWhenLoaded) {
    // The marker works: loaded by its path, the planted library writes it.
    const std::filesystem::path path = folder / Planted[0];
    HMODULE library = LoadLibraryW(path.c_str());
    ASSERT_NE(library, nullptr) << "the planted library loads";
    FreeLibrary(library);
    EXPECT_EQ(Markers(), std::vector<std::wstring>{Planted[0]});
}

TEST_F(PlantedLibraries, AreNotLoadedByTheProgram) {
    // Its own folder is the current one too, as when it is started from Explorer.
    const TStartedProgram started(L"\"" + (folder / L"brivolt.exe").wstring() + L"\"",
                                  folder.c_str());
    ASSERT_TRUE(started.Started());
    HWND window = started.Window();
    EXPECT_NE(window, nullptr) << "the program opens its window";
    if (window != nullptr) {
        // A screen reader asks for the client area's object: the program answers with its own,
        // which takes oleacc.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        {
            TComPtr<IAccessible> client;
            long children = 0;
            ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                 __uuidof(IAccessible), client.OutVoid()),
                      S_OK);
            EXPECT_EQ(client->get_accChildCount(&children), S_OK);
            const auto readable =
                std::count_if(std::begin(form::FormControls), std::end(form::FormControls),
                              [](const form::TControlEntry& entry) { return !entry.Decorative; });
            EXPECT_EQ(children, readable) << "the program's own accessible object answers";
        }
        CoUninitialize();
        // A calculation notifies the screen reader, which takes UI Automation's library.
        HWND calculate =
            ChildWithText(window, Utf16(form::FindControl(form::CalculateButton).Text));
        ASSERT_NE(calculate, nullptr);
        PostMessageW(calculate, BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitFor(
            [&] {
                const std::vector<std::wstring> loaded = LoadedLibraries(started.Process());
                return std::any_of(loaded.begin(), loaded.end(), [](const std::wstring& path) {
                    return path.ends_with(L"\\oleacc.dll");
                });
            },
            20000))
            << "the program has loaded oleacc";
        for (const std::wstring& path : LoadedLibraries(started.Process())) {
            if (path.ends_with(L"\\brivolt.exe")) {
                continue;
            }
            EXPECT_EQ(path.find(Lower(folder.wstring())), std::wstring::npos)
                << "loaded from the program's folder: " << Utf8(path);
            const bool accessibility = path.ends_with(L"\\oleacc.dll");
            if (accessibility) {
                EXPECT_NE(path.find(L"\\system32\\"), std::wstring::npos) << Utf8(path);
            }
        }
        EXPECT_EQ(Markers(), std::vector<std::wstring>{}) << "a planted library was loaded";
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (!started.Ended()) {
        ADD_FAILURE() << "the program did not end";
        started.Terminate();
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: library_search_test PROGRAM.exe LIBRARY.dll\n");
        return 2;
    }
    program = Utf16(argv[1]);
    planted = Utf16(argv[2]);
    return RUN_ALL_TESTS();
}
