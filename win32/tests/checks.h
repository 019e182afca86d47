// SPDX-License-Identifier: GPL-3.0-or-later
// A few checks for the Windows tests, which have no test framework in the cross toolchain:
// each failed check is printed, and the program's exit code counts them.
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

inline int ExitCode() {
    std::printf("%d failed check(s)\n", Failures());
    return Failures() == 0 ? 0 : 1;
}

}  // namespace checks
