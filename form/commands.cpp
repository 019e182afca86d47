// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/commands.h"

#include <cstdlib>

#include "form/control_roles.h"
#include "form/form_layout.h"
#include "model/army.h"

namespace form {

// Carries out the window's commands purely through TControlTexts, so no state is kept here between
// calls. Calculating gathers the field texts into one input, hands it to the army model and
// spreads the result over the labels. Prices take another path: a checked selector is matched to
// its unit kind, whose catalog figures go to the per-unit labels, and form creation enters that
// same path.
void Calculate(TControlTexts& form) {
    army::TArmyInput input;
    input.BarracksLevelText = form.Text(BarracksLevelEdit);
    input.StableLevelText = form.Text(StableLevelEdit);
    input.WorkshopLevelText = form.Text(WorkshopLevelEdit);
    for (std::size_t kind = 0; kind < army::UnitKindCount; ++kind) {
        input.CountTexts[kind] = form.Text(CountEdits[kind]);
    }

    const army::TArmyResult result = army::CalculateArmy(input);
    if (result.CapPaladinCount) {
        form.SetText(CountEdits[army::ukPaladin], "1");
    }
    // Paired with TotalLabels by index alone, so both must stay in the order wood, clay, iron,
    // population.
    const std::string* const totals[] = {&result.WoodTotalText, &result.ClayTotalText,
                                         &result.IronTotalText, &result.PopulationTotalText};
    for (std::size_t i = 0; i < TotalLabels.size(); ++i) {
        form.SetText(TotalLabels[i], *totals[i]);
    }
    // Row order must match TimeLabels: barracks, stable, workshop. Within a row, part 0 goes to
    // the days label and part 3 to the seconds label.
    const army::TTimeTexts* const times[] = {&result.InfantryTimeTexts, &result.CavalryTimeTexts,
                                             &result.SiegeTimeTexts};
    for (std::size_t row = 0; row < TimeLabels.size(); ++row) {
        for (std::size_t part = 0; part < TimeLabels[row].size(); ++part) {
            form.SetText(TimeLabels[row][part], (*times[row])[part]);
        }
    }
}

void Reset(TControlTexts& form) {
    for (const TName count : CountEdits) {
        form.SetText(count, "0");
    }
    for (const TName level : LevelEdits) {
        form.SetText(level, "1");
    }
    for (const TName total : TotalLabels) {
        form.SetText(total, "0");
    }
    for (const auto& row : TimeLabels) {
        for (const TName time : row) {
            form.SetText(time, "0");
        }
    }
}

std::array<std::string, 4> PriceTexts(const army::TUnitFigures& unit) {
    // The order is that of PriceLabels, which ShowUnitPrice fills by the same index.
    return {std::to_string(unit.Wood), std::to_string(unit.Clay), std::to_string(unit.Iron),
            std::to_string(unit.Population)};
}

void ShowUnitPrice(TControlTexts& form, army::TUnitKind kind) {
    const std::array<std::string, 4> price = PriceTexts(army::UnitCatalog[kind]);
    for (std::size_t i = 0; i < PriceLabels.size(); ++i) {
        form.SetText(PriceLabels[i], price[i]);
    }
}

void SelectorChecked(TControlTexts& form, std::string_view selector) {
    for (const TSelector& candidate : Selectors) {
        if (candidate.Name == selector) {
            ShowUnitPrice(form, candidate.Kind);
            return;
        }
    }
    std::abort();  // a window bound a handler to a control that is no selector
}

void FormCreated(TControlTexts& form) {
    for (const TControlEntry& control : FormControls) {
        // The table decides which price appears first. With no radio button marked as checked the
        // price labels are left alone; with several, the last would win.
        if (control.Kind == ckRadioButton && control.Checked) {
            SelectorChecked(form, control.Name);
        }
    }
}

}  // namespace form
