// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/com_apartment.h"

#include "win32/system_library.h"

TComApartment::~TComApartment() {
    if (started) {
        Ole32().CoUninitialize();
    }
}

bool TComApartment::Start() {
    if (!tried) {
        tried = true;
        const auto& ole32 = Ole32();
        // Already started on this thread by someone else (S_FALSE) still takes a matching end.
        started = ole32.CoInitializeEx != nullptr && ole32.CoUninitialize != nullptr &&
                  SUCCEEDED(ole32.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }
    return started;
}
