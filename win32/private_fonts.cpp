// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/private_fonts.h"

#include <windows.h>

#include <map>
#include <mutex>

// Registers a font resource with GDI for this process at most once, under a lock, and remembers
// the outcome by resource number. A failure is remembered too, so later calls return false without
// another try.
bool AddPrivateFont(int resource) {
    static std::mutex guard;
    static std::map<int, bool> added;  // by resource; the fonts stay until the process ends
    const std::scoped_lock lock(guard);
    if (const auto found = added.find(resource); found != added.end()) {
        return found->second;
    }
    bool ok = false;
    HMODULE program = GetModuleHandleW(nullptr);
    if (HRSRC info = FindResourceW(program, MAKEINTRESOURCEW(resource), RT_RCDATA)) {
        if (HGLOBAL data = LoadResource(program, info)) {
            DWORD fonts = 0;
            // The handle is only tested, not kept, as no font is removed again.
            ok = AddFontMemResourceEx(LockResource(data), SizeofResource(program, info), nullptr,
                                      &fonts) != nullptr &&
                 fonts > 0;
        }
    }
    added.emplace(resource, ok);
    return ok;
}
