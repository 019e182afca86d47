// SPDX-License-Identifier: GPL-3.0-or-later
// The army calculation with the time sums in hardware long double: the yardstick the software
// arithmetic is timed against. Not part of the program.
#pragma once

#include "model/army.h"

army::TArmyResult CalculateArmyWithLongDouble(const army::TArmyInput& input);
