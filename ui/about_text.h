// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's text comes from the form layer that every window shares.
#pragma once

#include "form/about_text.h"
