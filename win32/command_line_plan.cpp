// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/command_line_plan.h"

#include <windows.h>

#include <string_view>
#include <vector>

#include "form/plan_options.h"
#include "win32/system_library.h"
#include "win32/text.h"

// Looks for a plan in the process's own command line: a cheap text search first, then the shell's
// splitting, then conversion to UTF-8 for PlanOptions, whose Open is the result. A splitter that
// is absent or fails counts as no plan.
std::optional<std::string> CommandLinePlan() {
    const wchar_t* const commandLine = GetCommandLineW();
    if (std::wstring_view(commandLine).find(L"--pl") == std::wstring_view::npos) {
        return std::nullopt;
    }
    const auto split = Shell32().CommandLineToArgvW;
    int count = 0;
    LPWSTR* const wide = split != nullptr ? split(commandLine, &count) : nullptr;
    if (wide == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(static_cast<HLOCAL>(wide));
    std::vector<const char*> argv;
    // Pointers are taken only once arguments is complete, as its growth could move the strings.
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return form::PlanOptions(static_cast<int>(argv.size()), argv.data()).Open;
}
