// SPDX-License-Identifier: GPL-3.0-or-later
// The web app manifest, which makes the page installable as a program of its own.
#pragma once

#include <string>

#include "web/generator/page_html.h"

namespace web {

std::string Manifest(const TPageTexts& texts);

}  // namespace web
