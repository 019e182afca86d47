// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/about_text.h"

#include "about_settings.h"   // generated at configure time
#include "program_version.h"  // generated at configure time

// Builds the box's text from a version line, fixed wording and the caller's three texts; the
// overload without parameters supplies the build-time ones.
std::string AboutText(std::string_view creditLine, std::string_view contactLine,
                      std::string_view accountId) {
    // Kept in a named string because lines holds only views: a temporary would be gone before the
    // loop reads it.
    const std::string version = "Версия " + std::string(form::ProgramVersion);
    const std::string_view lines[] = {
        "Калькулятор армий Войны Племён.",
        version,
        creditLine,
        contactLine,
        "Благодарность, необходимая на развитие",
        "проекта и добавление новых фич,",
    };
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    text.append("можно отправлять сюда: ").append(accountId).append("\r\n");
    return text;
}

std::string AboutText() { return AboutText(AboutCreditLine, AboutContactLine, AboutAccountId); }
