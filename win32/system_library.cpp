// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/system_library.h"

namespace {

// Finds functions of system libraries at run time and keeps their addresses in one structure per
// library. The first call of an accessor loads its library and resolves every function on its
// list; later calls return the same structure. A library that fails to load leaves all its
// pointers null, so callers test a pointer before using it. The library handles are never freed,
// because the stored addresses are valid only while the library is loaded.
HMODULE SystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename TFunction>
void Resolve(HMODULE library, const char* name, TFunction& function) {
    // The address takes whatever type the structure's member has, so a wrong type in a list is not
    // noticed here.
    function = library != nullptr ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(
                                        GetProcAddress(library, name)))
                                  : nullptr;
}

}  // namespace

// One list entry serves as both the exported name and the member's name, so the two must be
// spelled alike. It relies on the variables library and functions of the macro below.
#define BRIVOLT_RESOLVE_SYSTEM_FUNCTION(name, type) Resolve(library, #name, functions.name);
// The static local is filled once, even if several threads make the first call together.
#define BRIVOLT_SYSTEM_LIBRARY(accessor, type, file, list) \
    const type& accessor() {                               \
        static const type loaded = [] {                    \
            type functions;                                \
            HMODULE library = SystemLibrary(file);         \
            list(BRIVOLT_RESOLVE_SYSTEM_FUNCTION)          \
            return functions;                              \
        }();                                               \
        return loaded;                                     \
    }

// Each line defines an accessor the header declares; a new function needs only an entry in its
// library's list.
BRIVOLT_SYSTEM_LIBRARY(Ole32, TOle32, L"ole32.dll", BRIVOLT_OLE32_FUNCTIONS)
BRIVOLT_SYSTEM_LIBRARY(OleAut32, TOleAut32, L"oleaut32.dll", BRIVOLT_OLEAUT32_FUNCTIONS)
BRIVOLT_SYSTEM_LIBRARY(OleAcc, TOleAcc, L"oleacc.dll", BRIVOLT_OLEACC_FUNCTIONS)
BRIVOLT_SYSTEM_LIBRARY(Shell32, TShell32, L"shell32.dll", BRIVOLT_SHELL32_FUNCTIONS)
BRIVOLT_SYSTEM_LIBRARY(UiAutomation, TUiAutomation, L"uiautomationcore.dll",
                       BRIVOLT_UIAUTOMATION_FUNCTIONS)

#undef BRIVOLT_SYSTEM_LIBRARY
#undef BRIVOLT_RESOLVE_SYSTEM_FUNCTION

void LoadLibrariesFromSystemOnly() { SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32); }
