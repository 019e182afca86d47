// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for a unit's price and for a command's result, in the words a
// player uses; a window hands these to its platform's accessibility service.
#pragma once

#include <string>

#include "form/commands.h"
#include "model/catalog.h"

namespace form {

// "дерево 50, глина 30, железо 10, население 1"
std::string PriceWords(const army::TUnitFigures& unit);

// What "Посчитать" wrote, read back from the window: the wood, clay, iron and population totals,
// then the barracks', stable's and workshop's times as days, hours, minutes and seconds:
// "Дерево 5000, глина 3000, железо 1000, население 100; пехота 0 д 5 ч 0 м 0 с; кавалерия 0 д
// 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с".
std::string ResultWords(const TControlTexts& form);

// Said once everything is back to its initial text.
inline constexpr char ResetWords[] = "Сброшено";

}  // namespace form
