// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/scrolling.h"

#include <algorithm>

namespace {

// Keeps the positions of a window's scroll bars and the place of its contents in step. The bars
// themselves hold the only state: each operation reads the position from the window, and nothing
// is remembered here. Requests and relative moves end in ScrollTo, which limits the position,
// while UpdateScrollBars sets range and page through SetRange. Both paths shift the contents by
// exactly the change in position.
SCROLLINFO Info(HWND window, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    return info;
}

int LastPosition(const SCROLLINFO& info) {
    // nMax is the last pixel, not the size: 600 pixels with a page of 400 give 599 - 400 + 1 =
    // 200. A page larger than the contents would give a negative number, hence the 0.
    return std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
}

void MoveContents(HWND window, int bar, int by) {
    // Contents move against the bar: 30 further down shifts them by -30. Child windows move along,
    // and the uncovered strip is erased and repainted.
    ScrollWindowEx(window, bar == SB_HORZ ? -by : 0, bar == SB_VERT ? -by : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void ScrollTo(HWND window, int bar, int position) {
    const SCROLLINFO info = Info(window, bar);
    position = std::clamp(position, 0, LastPosition(info));
    if (position != info.nPos) {
        SetScrollPos(window, bar, position, TRUE);
        MoveContents(window, bar, position - info.nPos);
    }
}

void SetRange(HWND window, int bar, LONG size) {
    RECT client{};
    GetClientRect(window, &client);  // as the other bar, shown or hidden, leaves it
    // Read before SetScrollInfo, which pulls the position back into the new range. At 200 of 600
    // pixels, a page grown to 500 leaves 100 as the last position, so the contents move back by
    // 100.
    const int before = GetScrollPos(window, bar);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // The range includes both ends, so 600 pixels are 0 to 599. A page of 600 or more then covers
    // it all, and Windows hides the bar.
    info.nMax = static_cast<int>(size) - 1;
    info.nPage =
        static_cast<UINT>(std::max(LONG{0}, bar == SB_HORZ ? client.right : client.bottom));
    SetScrollInfo(window, bar, &info, IsWindowVisible(window));  // a hidden one is drawn when shown
    const int after = GetScrollPos(window, bar);
    if (after != before) {
        MoveContents(window, bar, after - before);
    }
}

}  // namespace

void UpdateScrollBars(HWND window, SIZE extent) {
    // Showing or hiding one bar changes the other's page, so again if the client area changed:
    // the second pass sees both bars as they end up.
    for (int pass = 0; pass < 2; ++pass) {
        RECT before{};
        GetClientRect(window, &before);
        SetRange(window, SB_HORZ, extent.cx);
        SetRange(window, SB_VERT, extent.cy);
        RECT after{};
        GetClientRect(window, &after);
        if (EqualRect(&before, &after)) {
            return;
        }
    }
}

void ScrollBy(HWND window, int bar, int pixels) {
    ScrollTo(window, bar, GetScrollPos(window, bar) + pixels);
}

void ScrollRequest(HWND window, int bar, WORD request, int line) {
    const SCROLLINFO info = Info(window, bar);
    const int page = static_cast<int>(info.nPage);
    switch (request) {
        case SB_LINEUP:
            return ScrollTo(window, bar, info.nPos - line);
        case SB_LINEDOWN:
            return ScrollTo(window, bar, info.nPos + line);
        case SB_PAGEUP:
            return ScrollTo(window, bar, info.nPos - page);
        case SB_PAGEDOWN:
            return ScrollTo(window, bar, info.nPos + page);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The 32-bit position from the bar itself; the scroll message carries only 16 bits of
            // it.
            return ScrollTo(window, bar, info.nTrackPos);
        case SB_TOP:
            return ScrollTo(window, bar, info.nMin);
        case SB_BOTTOM:
            // Beyond the last position whenever the page is more than one pixel; ScrollTo brings
            // it back.
            return ScrollTo(window, bar, info.nMax);
        default:
            return;
    }
}
