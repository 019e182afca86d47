// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the form's controls hold what: the names the commands read and write.
#pragma once

#include <array>
#include <string_view>

#include "model/catalog.h"

namespace form {

using TName = std::string_view;

inline constexpr std::array<TName, army::UnitKindCount> CountEdits = {
    "Kol01", "Kol02", "Kol03", "Kol04", "Kol05", "Kol06",
    "Kol07", "Kol08", "Kol09", "Kol10", "Kol11", "Kol12",
};  // in TUnitKind order

inline constexpr TName BarracksLevelEdit = "Kaz";
inline constexpr TName StableLevelEdit = "Kon";
inline constexpr TName WorkshopLevelEdit = "Mas";
inline constexpr std::array<TName, 3> LevelEdits = {BarracksLevelEdit, StableLevelEdit,
                                                    WorkshopLevelEdit};

// Wood, clay, iron, population.
inline constexpr std::array<TName, 4> PriceLabels = {"CostOne1", "CostOne2", "CostOne3", "PeopOne"};
inline constexpr std::array<TName, 4> TotalLabels = {"Cost1", "Cost2", "Cost3", "PeopAll"};

// Barracks, stable, workshop; each as days, hours, minutes, seconds.
inline constexpr std::array<std::array<TName, 4>, 3> TimeLabels = {{
    {"Time0", "Time1", "Time2", "Time3"},
    {"TimeK0", "TimeK1", "TimeK2", "TimeK3"},
    {"TimeT0", "TimeT1", "TimeT2", "TimeT3"},
}};

struct TSelector {
    TName Name;
    army::TUnitKind Kind;
};

// The unit selectors; the ninth kind's is RB00.
inline constexpr std::array<TSelector, army::UnitKindCount> Selectors = {{
    {"RB01", army::ukSpearman},
    {"RB02", army::ukSwordsman},
    {"RB03", army::ukAxeman},
    {"RB04", army::ukArcher},
    {"RB05", army::ukScout},
    {"RB06", army::ukLightCavalry},
    {"RB07", army::ukMountedArcher},
    {"RB08", army::ukHeavyCavalry},
    {"RB00", army::ukRam},
    {"RB10", army::ukCatapult},
    {"RB11", army::ukPaladin},
    {"RB12", army::ukNobleman},
}};

inline constexpr TName CalculateButton = "Button1";
inline constexpr TName ResetButton = "Button2";
inline constexpr TName AboutButton = "Button3";

}  // namespace form
