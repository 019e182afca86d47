// SPDX-License-Identifier: GPL-3.0-or-later
// A few checks for the Windows tests: each failed check is printed, and either the program's
// exit code counts them or a GoogleTest test fails on them (Passes).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace checks {

inline int& Failures() {
    static int failures = 0;
    return failures;
}

inline bool Check(bool condition, std::string_view what) {
    if (!condition) {
        ++Failures();
        std::printf("FAIL: %.*s\n", static_cast<int>(what.size()), what.data());
    }
    return condition;
}

inline bool Equal(std::string_view actual, std::string_view expected, std::string_view what) {
    const bool same = actual == expected;
    if (!same) {
        ++Failures();
        std::printf("FAIL: %.*s: got \"%.*s\", expected \"%.*s\"\n", static_cast<int>(what.size()),
                    what.data(), static_cast<int>(actual.size()), actual.data(),
                    static_cast<int>(expected.size()), expected.data());
    }
    return same;
}

inline bool Equal(long long actual, long long expected, std::string_view what) {
    return Equal(std::to_string(actual), std::to_string(expected), what);
}

// Prints the group's name and whether its checks passed.
template <typename Body>
void Group(const char* name, Body body) {
    const int before = Failures();
    body();
    std::printf("%s %s\n", Failures() == before ? "ok  " : "FAIL", name);
    std::fflush(stdout);
}

// Runs the checks of `body`; true when none failed (each failure is printed as it happens).
template <typename Body>
bool Passes(Body body) {
    const int before = Failures();
    body();
    return Failures() == before;
}

inline int ExitCode() {
    std::printf("%d failed check(s)\n", Failures());
    return Failures() == 0 ? 0 : 1;
}

}  // namespace checks
