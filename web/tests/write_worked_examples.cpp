// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the worked examples that the windows' tests type, as JSON, for the page's tests.
// Usage: write_worked_examples OUTPUT_FILE
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "form/tests/worked_examples.h"
#include "web/generator/json_text.h"

namespace {

template <typename TTexts>
std::string JsonArray(const TTexts& texts) {
    std::string json = "[";
    for (const std::string_view text : texts) {
        json += (json.size() > 1 ? "," : "") + web::JsonString(text);
    }
    return json + "]";
}

// The army as an object of field and text, in the order typed.
std::string JsonArmy(std::string_view army) {
    std::string json = "{";
    for (const auto& [field, text] : form::examples::ArmyTexts(army)) {
        json += (json.size() > 1 ? "," : "") + web::JsonString(field) + ":" + web::JsonString(text);
    }
    return json + "}";
}

std::string JsonExample(const form::examples::TWorkedExample& example) {
    return "{\"name\":" + web::JsonString(example.Name) + ",\"army\":" + JsonArmy(example.Army) +
           ",\"totals\":" + JsonArray(example.Totals) + ",\"times\":" + JsonArray(example.Times) +
           ",\"paladinAfter\":" + web::JsonString(example.PaladinAfter) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_worked_examples OUTPUT_FILE\n");
        return 2;
    }
    std::string json = "[\n";
    for (const form::examples::TWorkedExample& example : form::examples::WorkedExamples) {
        json += (json.size() > 2 ? ",\n" : "") + JsonExample(example);
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << json << "\n]\n";
    if (!file) {
        std::fprintf(stderr, "write_worked_examples: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
