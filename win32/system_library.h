// SPDX-License-Identifier: GPL-3.0-or-later
// Functions of the system libraries that only some uses of the window need: each library is
// loaded on first use, so none of them slows the start, and one the system lacks is skipped.
#pragma once

#include <windows.h>

// The function of that name, or null where the system has no such library or function. A
// library once loaded stays loaded for the life of the program.
template <typename TFunction>
TFunction SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        module = LoadLibraryW(library);
    }
    return module != nullptr
               ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}
