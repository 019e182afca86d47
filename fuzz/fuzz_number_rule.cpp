// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the model's number rule against the reference reading on arbitrary bytes, and checks
// both on texts built from a value taken out of the input, whose answer is known.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/number_rule_reference.h"
#include "model/number_rule.h"

namespace {

// Distinct defaults, so a text that one side takes as valid and the other not cannot hide
// behind a default that happens to equal the value.
constexpr int32_t Defaults[] = {0, INT32_MIN, 0x2468ACE1};
// For texts of known value two defaults suffice: a value equal to one differs from the other.
constexpr int32_t KnownValueDefaults[] = {-1, 0x2468ACE1};

void PrintText(std::string_view text) {
    std::fputc('"', stderr);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fputc('"', stderr);
}

[[noreturn]] void Fail(const char* what, std::string_view text, int32_t fallback,
                       const char* firstName, int32_t first, const char* secondName,
                       int32_t second) {
    std::fprintf(stderr, "\n*** number rule: %s\n    text (%zu bytes): ", what, text.size());
    PrintText(text);
    std::fprintf(stderr, "\n    with default %d: %s %d, %s %d\n", fallback, firstName, first,
                 secondName, second);
    std::fflush(stderr);
    std::abort();
}

void CompareWithReference(std::string_view text) {
    for (const int32_t fallback : Defaults) {
        const int32_t model = army::ParseIntOrDefault(text, fallback);
        const int32_t reference = numref::ReadNumberOr(text, fallback);
        if (model != reference) {
            Fail("model and reference disagree", text, fallback, "model", model, "reference",
                 reference);
        }
    }
}

// Both readings must give `expected` (nothing: the text is invalid).
void ExpectBoth(const std::string& text, std::optional<int32_t> expected) {
    for (const int32_t fallback : KnownValueDefaults) {
        const int32_t want = expected.value_or(fallback);
        const int32_t model = army::ParseIntOrDefault(text, fallback);
        if (model != want) {
            Fail("model misreads a text of known value", text, fallback, "model", model, "expected",
                 want);
        }
        const int32_t reference = numref::ReadNumberOr(text, fallback);
        if (reference != want) {
            Fail("reference misreads a text of known value", text, fallback, "reference", reference,
                 "expected", want);
        }
    }
}

std::string Hex(uint32_t bits, const char* format) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(bits));
    return buffer;
}

// Every way of writing `value` that the rule allows reads back as `value`; small changes to
// those texts make them invalid.
void CheckWritingsOf(int32_t value, unsigned spaces) {
    const auto bits = static_cast<uint32_t>(value);
    const std::string lead(spaces, ' ');
    const std::string decimal = std::to_string(value);
    ExpectBoth(lead + decimal, value);
    ExpectBoth(lead + "$" + Hex(bits, "%X"), value);
    ExpectBoth(lead + "+0x" + Hex(bits, "%08x"), value);
    ExpectBoth(lead + "-X" + Hex(0u - bits, "%X"), value);
    ExpectBoth(lead + "-x000" + Hex(0u - bits, "%x"), value);
    if (value >= 0) {
        ExpectBoth(lead + "+000" + decimal, value);
        ExpectBoth(lead + "-" + decimal, -value);
    } else {
        ExpectBoth(lead + "-00" + decimal.substr(1), value);
    }

    ExpectBoth(lead + decimal + " ", std::nullopt);
    ExpectBoth("\t" + decimal, std::nullopt);
    ExpectBoth(lead + "+-" + decimal, std::nullopt);
    ExpectBoth(lead + "$1" + Hex(bits, "%08X"), std::nullopt);  // nine significant digits
    ExpectBoth(lead + "0" + "$" + Hex(bits, "%X"), std::nullopt);
    // Just outside the int32 range on the side of the value's sign.
    const int64_t outside =
        value >= 0 ? int64_t{INT32_MAX} + 1 + value : int64_t{INT32_MIN} - 1 + value;
    ExpectBoth(lead + std::to_string(outside), std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CompareWithReference(text);
    // Every tail as well: the interesting part of a long input often starts inside it.
    for (std::size_t skip = 1; skip < size && skip <= 4; ++skip) {
        CompareWithReference(text.substr(skip));
    }

    if (size >= 4) {
        int32_t value;
        std::memcpy(&value, data, sizeof value);
        CheckWritingsOf(value, size > 4 ? data[4] % 4 : 0);
    }
    return 0;
}
