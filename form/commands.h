// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's commands do, written once for every window: each window binds its controls
// to TControlTexts and calls these from its handlers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/catalog.h"

namespace form {

// A window's controls as its handlers see them: a text to read or replace, by control name.
class TControlTexts {
public:
    virtual std::string Text(std::string_view control) const = 0;  // UTF-8
    // Replacing a label's text repaints it and sizes it to the new text; replacing an edit's
    // text runs no handler.
    virtual void SetText(std::string_view control, std::string_view text) = 0;

protected:
    ~TControlTexts() = default;
};

// "Посчитать": reads the fifteen inputs once, then writes the paladin count if it was capped,
// the four totals and the twelve times, in that order.
void Calculate(TControlTexts& form);

// "Сброс": every input and result back to its initial text; the selection and its price stay.
void Reset(TControlTexts& form);

// The price of one unit as the window writes it: wood, clay, iron and population.
std::array<std::string, 4> PriceTexts(const army::TUnitFigures& unit);

// The price of one unit of the kind, into the four per-unit labels.
void ShowUnitPrice(TControlTexts& form, army::TUnitKind kind);

// A unit selector became checked.
void SelectorChecked(TControlTexts& form, std::string_view selector);

// Runs once the controls exist, before the window is shown: the price of the kind checked at
// start.
void FormCreated(TControlTexts& form);

inline constexpr std::string_view AboutCaption = "О программе:";

}  // namespace form
