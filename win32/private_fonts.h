// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts the program carries in its resources, added for this process alone: nothing is
// installed, and the system's own fonts of the same name, if any, stay as they are.
#pragma once

// Adds the font file held as RCDATA resource `resource` of the program, once however often it
// is asked. False when the resource is missing or Windows refuses the font.
bool AddPrivateFont(int resource);
