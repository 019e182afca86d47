// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/generator/page_manifest.h"

#include "page_settings.h"  // generated
#include "web/generator/json_text.h"

namespace web {
namespace {

// Builds the manifest as one JSON object, with Icon writing each entry of its icon list. Texts and
// file names are escaped by JsonString, but the purpose and ThemeColour go between quotes as they
// stand, so they must hold nothing that JSON needs escaped.
std::string Icon(int size, std::string_view file, std::string_view purpose) {
    // Icons are square: 192 gives 192x192.
    const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
    return "{\"src\":" + JsonString(file) + ",\"sizes\":\"" + sizes +
           "\",\"type\":\"image/png\",\"purpose\":\"" + std::string(purpose) + "\"}";
}

}  // namespace

std::string Manifest(const TPageTexts& texts) {
    // The relative start_url and scope resolve against the manifest's own address.
    return "{\"name\":" + JsonString(texts.Title) +
           ",\"short_name\":" + JsonString(texts.ShortName) +
           ",\"description\":" + JsonString(texts.Description) +
           ",\"lang\":\"ru\",\"start_url\":\".\",\"scope\":\".\",\"display\":\"standalone\"" +
           ",\"theme_color\":\"" + std::string(ThemeColour) + "\",\"background_color\":\"" +
           std::string(ThemeColour) + "\",\"icons\":[" + Icon(192, "icon-192.png", "any") + "," +
           Icon(512, "icon-512.png", "any") + "," + Icon(512, "icon-maskable-512.png", "maskable") +
           "]}\n";
}

}  // namespace web
