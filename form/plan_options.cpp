// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/plan_options.h"

#include <string_view>

#include "form/plan.h"

namespace form {
namespace {

// "--plan PLAN" or "--plan=PLAN": the plan, or nothing when `argument` is no such option.
std::optional<std::string_view> OptionValue(std::string_view option, std::string_view argument,
                                            const char* next, int& i, std::string& error) {
    if (argument.substr(0, option.size()) != option) {
        return std::nullopt;
    }
    argument.remove_prefix(option.size());
    if (argument.empty()) {
        if (next == nullptr) {
            // An empty view is returned with the error, not nullopt, so the caller still treats
            // the argument as this option and tries no other.
            error = std::string(option) + " needs a plan";
            return std::string_view();
        }
        // Moves the caller's loop past the plan, so the plan is not examined as an argument
        // itself, even if it starts with "--".
        ++i;
        return PlanOfAddress(next);
    }
    // Only the prefix matched, as with "--plans", so this is some other argument.
    if (argument.front() != '=') {
        return std::nullopt;
    }
    return PlanOfAddress(argument.substr(1));
}

bool IsPlanOption(std::string_view argument) {
    for (const std::string_view option : {"--plan", "--print"}) {
        // Cut at the first '=', so "--plan=RB=RB06" still compares as "--plan".
        if (argument.substr(0, argument.find('=')) == option) {
            return true;
        }
    }
    return false;
}

}  // namespace

TPlanOptions PlanOptions(int argc, const char* const argv[]) {
    TPlanOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const char* const next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (argument == "--json") {
            options.Json = true;
        } else if (const auto plan = OptionValue("--print", argument, next, i, options.Error)) {
            options.Print.emplace(*plan);
        } else if (const auto open = OptionValue("--plan", argument, next, i, options.Error)) {
            options.Open.emplace(*open);
        }
    }
    return options;
}

int WithoutPlanOptions(int argc, char* argv[]) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--json") {
            continue;
        }
        if (IsPlanOption(argument)) {
            // Must skip just what OptionValue consumes: one more argument for "--plan X", none for
            // "--plan=X".
            i += argument.find('=') == std::string_view::npos ? 1 : 0;  // and its plan
            continue;
        }
        // Compacts in place: kept never exceeds i, so no argument is overwritten before it is
        // read.
        argv[kept++] = argv[i];
    }
    // Keeps the rule that argv ends in a null pointer, now at the new count.
    argv[kept] = nullptr;
    return kept;
}

}  // namespace form
