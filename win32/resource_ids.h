// SPDX-License-Identifier: GPL-3.0-or-later
// Resource identifiers, shared by the resource script and the code. The pictures are named
// after their controls instead.
#pragma once

#define IDI_PROGRAM 1  // the first icon: Windows shows it for the program file
#define IDI_WINDOW 2   // the caption bar's icon, 18 x 16
