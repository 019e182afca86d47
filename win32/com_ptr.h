// SPDX-License-Identifier: GPL-3.0-or-later
// Owns one reference to a COM object.
#pragma once

#include <unknwn.h>

#include <utility>

// Holds at most one COM reference and gives it back with Release on Reset, on destruction or when
// another pointer is moved in. Copying is deleted and a move empties its source, so a reference
// changes hands without an AddRef.
template <typename T>
class TComPtr {
public:
    TComPtr() = default;
    TComPtr(const TComPtr&) = delete;
    TComPtr& operator=(const TComPtr&) = delete;
    TComPtr(TComPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    TComPtr& operator=(TComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            object = std::exchange(other.object, nullptr);
        }
        return *this;
    }
    ~TComPtr() { Reset(); }
    void Reset() {
        if (object != nullptr) {
            object->Release();
            object = nullptr;
        }
    }

    T* operator->() const { return object; }
    T* Get() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    // For the functions that hand out a new reference.
    T** Out() { return &object; }
    // Exposes the slot without releasing what it holds, so Reset a filled pointer first.
    void** OutVoid() { return reinterpret_cast<void**>(&object); }

private:
    T* object = nullptr;
};
