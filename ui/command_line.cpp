// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "program_version.h"  // generated at configure time

namespace {

std::string VersionText() {
    return std::string(form::ProgramName).append(" ").append(form::ProgramVersion).append("\n");
}

std::string HelpText() {
    return std::string("Usage: ").append(form::ProgramName) +
           " [OPTION]\n"
           "Opens the army calculator window.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Any other argument is ignored. The exit status is 0 when the window is closed and 1\n"
           "when there is no display to open it on.\n";
}

}  // namespace

std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            return HelpText();
        }
        if (argument == "-v" || argument == "--version") {
            return VersionText();
        }
    }
    return std::nullopt;
}

int PrintAnswer(const std::string& answer) {
    const bool written = std::fputs(answer.c_str(), stdout) != EOF && std::fflush(stdout) == 0;
    if (written) {
        return 0;
    }
    const int error = errno;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
                 static_cast<int>(form::ProgramName.size()), form::ProgramName.data(),
                 std::strerror(error));
    return 1;
}
