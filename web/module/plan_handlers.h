// SPDX-License-Identifier: GPL-3.0-or-later
// The address's plan, kept in step with the commands that change the fields.
#pragma once

extern "C" {
void KeepPlan();   // after «Посчитать»: the address holds the fields' plan
void ClearPlan();  // after «Сброс»: the address holds none
}
