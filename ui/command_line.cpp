// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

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
