// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/spoken_text.h"

#include <array>
#include <cstddef>

#include "form/control_roles.h"

namespace form {
namespace {

using TFigureNames = std::array<const char*, 4>;
// These four names pair by position with what PriceTexts returns for a unit, so both must keep the
// order wood, clay, iron, population.
constexpr TFigureNames PriceNames = {"дерево", "глина", "железо", "население"};
constexpr TFigureNames TotalNames = {"Дерево", "глина", "железо",
                                     "население"};  // starts a sentence
// One word per row of TimeLabels and in the same order. ResultWords indexes this array by the row
// number with no check, so a row added there needs its word here.
constexpr const char* GroupWords[] = {"пехота", "кавалерия", "осадные орудия"};
constexpr const char* TimeUnitWords[] = {"д", "ч", "м", "с"};

// "дерево 50, глина 30, железо 10, население 1"
std::string FigureWords(const TFigureNames& names, const std::array<std::string, 4>& figures) {
    std::string words;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The separator goes before each figure except the first, so the line never ends in a
        // comma.
        words.append(i == 0 ? "" : ", ").append(names[i]).append(" ").append(figures[i]);
    }
    return words;
}

}  // namespace

std::string PriceWords(const army::TUnitFigures& unit) {
    return FigureWords(PriceNames, PriceTexts(unit));
}

std::string ResultWords(const TControlTexts& form) {
    std::array<std::string, 4> totals;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totals[i] = form.Text(TotalLabels[i]);
    }
    std::string words = FigureWords(TotalNames, totals);
    for (std::size_t group = 0; group < TimeLabels.size(); ++group) {
        words.append("; ").append(GroupWords[group]);
        for (std::size_t part = 0; part < TimeLabels[group].size(); ++part) {
            // Each text is copied as the form holds it, without parsing, so a group with nothing
            // to build is still spoken as "0 д 0 ч 0 м 0 с".
            words.append(" ").append(form.Text(TimeLabels[group][part]));
            words.append(" ").append(TimeUnitWords[part]);
        }
    }
    return words;
}

}  // namespace form
