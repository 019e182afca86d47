// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "form/printed_plan.h"
#include "program_version.h"  // generated at configure time

namespace {

// Handles what the program says on the terminal: the help and version texts, a plan's result, and
// complaints about a plan. CommandLineAnswer only picks a text and returns it, while PrintAnswer
// does the writing and turns its outcome into an exit status. Results go to standard output and
// errors to standard error, so a script can read one without the other.
std::string VersionText() {
    return std::string(form::ProgramName).append(" ").append(form::ProgramVersion).append("\n");
}

std::string HelpText() {
    return std::string("Usage: ").append(form::ProgramName) +
           " [OPTION]\n"
           "Opens the army calculator window.\n"
           "\n"
           "  --plan PLAN    open the window with the plan filled in and calculated\n"
           "  --print PLAN   print the plan's result on one line, with no window\n"
           "  --json         with --print: the result as a JSON object of numbers\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "A plan is the fields as the page's address holds them after its '#', for example\n"
           "'Kol01=2000&Kol06=500&Kaz=20&RB=RB06'; the whole address will do as well.\n"
           "Any other argument is ignored. The exit status is 0 when the window is closed or the\n"
           "result printed, 1 when there is no display to open the window on or the result\n"
           "cannot be written, and 2 when a plan is missing or holds something it cannot read.\n";
}

}  // namespace

std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]) {
    // Starts at 1 to skip the program's name. The first match wins, so "-v -h" gives the version,
    // and a match counts even right after --plan.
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

namespace {

void SayError(const std::string& message) {
    // The name is printed by length, so it needs no terminating null; the precision argument must
    // be an int.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(form::ProgramName.size()),
                 form::ProgramName.data(), message.c_str());
}

}  // namespace

int PrintPlanResult(std::string_view plan, bool json) {
    const form::TPrintedPlan printed = form::PrintPlan(plan, json ? form::pfJson : form::pfWords);
    // A single ignored item is enough to withhold the whole result.
    if (printed.Reading.IgnoredCount != 0) {
        SayError("cannot read the plan: " + form::IgnoredWords(printed.Reading));
        return 2;
    }
    return PrintAnswer(printed.Output + "\n");
}

void ReportIgnored(const form::TPlanReading& reading) {
    if (reading.IgnoredCount != 0) {
        SayError(form::IgnoredWords(reading));
    }
}

int PrintAnswer(const std::string& answer) {
    // fputs may only fill a buffer, so a full disk can show up first at the flush.
    const bool written = std::fputs(answer.c_str(), stdout) != EOF && std::fflush(stdout) == 0;
    if (written) {
        return 0;
    }
    // Saved at once, because a later library call such as fprintf may change errno.
    const int error = errno;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
                 static_cast<int>(form::ProgramName.size()), form::ProgramName.data(),
                 std::strerror(error));
    return 1;
}
