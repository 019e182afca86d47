// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a program's window on a real X server from outside, as a desktop would: start it,
// find its window, look at its pixels, close it with WM_DELETE_WINDOW, collect its exit.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace x11probe {

struct TExit {
    int code = -1;               // exit code, or 128 + signal
    long maxRssKiB = 0;          // peak resident memory
    double cpuMilliseconds = 0;  // user and system time
    long pageFaults = 0;         // minor and major
};

// Starts `program` with the given arguments; returns its pid or nothing.
std::optional<pid_t> Spawn(const std::string& program,
                           const std::vector<std::string>& arguments = {});

// A viewable top-level window whose _NET_WM_NAME is `caption`.
std::optional<Window> FindMappedWindow(Display* display, const std::string& caption);

// Waits up to `limit` for such a window.
std::optional<Window> WaitForMappedWindow(Display* display, const std::string& caption,
                                          std::chrono::milliseconds limit);

// True once the window's own content is on the screen: mostly light (its painted background) with
// at least `darkCount` dark pixels (drawn text). A mapped window that has not painted yet shows
// whatever lies beneath it, so run the server with a black root (Xvfb -br).
bool LooksPainted(Display* display, Window window, int darkCount);

void SendDeleteWindow(Display* display, Window window);

// Waits for the child to end; nothing if it is still running after `limit`.
std::optional<TExit> WaitForExit(pid_t child, std::chrono::milliseconds limit);

}  // namespace x11probe
