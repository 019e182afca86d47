// SPDX-License-Identifier: GPL-3.0-or-later
// COM on the window's thread, which the accessibility layer needs once a screen reader asks or
// is told something: started on first need, so that the start does not wait for it, and ended
// with its one owner, the window.
#pragma once

class TComApartment {
public:
    TComApartment() = default;
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

    // Starts COM on the calling thread the first time; true while it runs there.
    bool Start();

private:
    bool tried = false;
    bool started = false;
};
