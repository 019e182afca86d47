// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/plan.h"

#include <algorithm>
#include <array>
#include <optional>

#include "form/control_roles.h"
#include "form/form_layout.h"

namespace form {
namespace {

// Turns the form's fields into a plan and back. Writing walks the control table and encodes what
// differs from the initial state; reading splits the plan into pairs, decodes and checks them, and
// touches the form only after the last pair. Both directions share the same test for plan fields
// and the same starting selector, so whatever a plan leaves out is restored to its initial value.
// Rejected pairs are collected in the reading, from which the message to the user is made.
constexpr std::size_t IgnoredShown = 5;        // pairs named in IgnoredWords
constexpr std::size_t IgnoredShownChars = 40;  // of each, so a long one stays one line

// ReadPlan also relies on this as a guard: FindControl aborts on an unknown name, so a name from a
// plan must pass here first.
bool IsPlanField(std::string_view name) {
    return std::find(CountEdits.begin(), CountEdits.end(), name) != CountEdits.end() ||
           std::find(LevelEdits.begin(), LevelEdits.end(), name) != LevelEdits.end();
}

// PlanText omits this selector and ReadPlan falls back to it, so both must get it from here. The
// first selector stands in when the table checks none.
std::string_view StartSelector() {
    for (const TControlEntry& control : FormControls) {
        if (control.Kind == ckRadioButton && control.Checked) {
            return control.Name;
        }
    }
    return Selectors[0].Name;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& plan, std::string_view text) {
    constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // char may be signed; without the cast a byte such as 0xD1 could be negative and the shift
        // below would give an index outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            plan.push_back(c);
        } else {
            // One escape per byte, not per character: a space becomes %20 and the two bytes of "я"
            // become %D1%8F.
            plan.append({'%', Hex[byte >> 4], Hex[byte & 0xF]});
        }
    }
}

// Takes both letter cases, although AppendEncoded writes capitals only; -1 marks a character that
// is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Well-formed UTF-8 with no overlong form, no surrogate and nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and
        // 0xF5 upwards would pass U+10FFFF; all of these get length 0 and are refused.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shift leaves the payload bits of the lead byte: mask 0x1F for length 2, 0x0F for 3
        // and 0x07 for 4.
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // Indexed by sequence length: the smallest code that needs that many bytes. E0 80 80
        // decodes to 0, below 0x800, and is refused as overlong.
        constexpr std::array<unsigned, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The text a field would hold, or nothing for a broken escape, a NUL or bytes that are no
// UTF-8. A '+' stays a '+': in an address's fragment it means itself.
std::optional<std::string> Decoded(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text.push_back(encoded[i]);
            continue;
        }
        // The bound covers both digits, so an escape cut off at the end, such as "%4", fails here,
        // and the second digit is read only after the first proved valid.
        const int high = i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(encoded[i + 2]) : -1;
        if (low < 0) {
            return std::nullopt;
        }
        text.push_back(static_cast<char>(high << 4 | low));
        i += 2;
    }
    // Checked after decoding, since escapes can produce what the plan's own characters do not
    // show: %00 gives a NUL, a lone %D1 broken UTF-8.
    if (text.find('\0') != std::string::npos || !IsUtf8(text)) {
        return std::nullopt;
    }
    return text;
}

void Ignore(TPlanReading& reading, std::string_view pair) {
    if (reading.Ignored.size() < IgnoredShown) {
        std::string shown(pair.substr(0, IgnoredShownChars));
        // Cut at a character's start, so the shortened pair is still text.
        while (shown.size() < pair.size() && !shown.empty() &&
               (static_cast<unsigned char>(pair[shown.size()]) & 0xC0) == 0x80) {
            // If the cut falls inside a two-byte character, its second byte is next in pair;
            // dropping one byte removes the first half too, and the loop stops at that character's
            // start.
            shown.pop_back();
        }
        if (shown.size() < pair.size()) {
            shown.append("…");
        }
        reading.Ignored.push_back(std::move(shown));
    }
    // Counts on past the cap on stored pairs; IgnoredWords gets its "more" figure from the
    // difference.
    ++reading.IgnoredCount;
}

}  // namespace

std::string PlanText(const TControlTexts& form, std::string_view checkedSelector) {
    std::string plan;
    const auto add = [&plan](std::string_view name, std::string_view text) {
        if (!plan.empty()) {
            plan.push_back('&');
        }
        AppendEncoded(plan, name);
        plan.push_back('=');
        AppendEncoded(plan, text);
    };
    for (const TControlEntry& control : FormControls) {
        if (IsPlanField(control.Name)) {
            const std::string text = form.Text(control.Name);
            // Texts are compared as typed, not as numbers, so "00" in a field that starts as "0"
            // is still written.
            if (text != control.Text) {
                add(control.Name, text);
            }
        }
    }
    if (checkedSelector != StartSelector()) {
        add(PlanSelectorName, checkedSelector);
    }
    return plan;
}

TPlanReading ReadPlan(TControlTexts& form, std::string_view plan) {
    TPlanReading reading;
    reading.Selector = StartSelector();
    bool selectorGiven = false;
    // An empty optional means the plan did not name the field, whereas "Kol01=" stores an empty
    // string and really empties the field.
    std::array<std::optional<std::string>, std::size(FormControls)> texts;  // by control index

    while (!plan.empty()) {
        const std::string_view pair = plan.substr(0, plan.find('&'));
        // The extra one drops the '&'. The last pair has none, and removing more than the view
        // holds is undefined, hence the min.
        plan.remove_prefix(std::min(plan.size(), pair.size() + 1));
        if (pair.empty()) {
            continue;  // "a&&b" or a trailing '&' says nothing
        }
        const std::size_t equals = pair.find('=');
        // Only the first '=' separates; later ones belong to the text.
        const std::optional<std::string> name =
            equals == std::string_view::npos ? std::nullopt : Decoded(pair.substr(0, equals));
        const std::optional<std::string> text =
            name ? Decoded(pair.substr(equals + 1)) : std::nullopt;
        if (!text) {
            Ignore(reading, pair);
        } else if (*name == PlanSelectorName && !selectorGiven) {
            const auto* selector =
                std::find_if(Selectors.begin(), Selectors.end(),
                             [&](const TSelector& s) { return s.Name == *text; });
            // A selector that matches nothing leaves selectorGiven false, so a later valid RB pair
            // still counts.
            if (selector == Selectors.end()) {
                Ignore(reading, pair);
            } else {
                // Takes the view from Selectors rather than from text, which dies with this pass
                // of the loop while the reading is returned.
                reading.Selector = selector->Name;
                selectorGiven = true;
            }
        } else if (IsPlanField(*name) && !texts[ControlIndex(FindControl(*name))]) {
            texts[ControlIndex(FindControl(*name))] = *text;
        } else {
            Ignore(reading, pair);  // unknown, or given again: the first one stands
        }
    }

    for (const TControlEntry& control : FormControls) {
        if (IsPlanField(control.Name)) {
            const auto& text = texts[ControlIndex(control)];
            form.SetText(control.Name, text ? *text : std::string(control.Text));
        }
    }
    return reading;
}

std::string IgnoredWords(const TPlanReading& reading) {
    if (reading.IgnoredCount == 0) {
        return {};
    }
    std::string words = "ignored in the plan: ";
    for (std::size_t i = 0; i < reading.Ignored.size(); ++i) {
        words.append(i == 0 ? "" : ", ").append("«").append(reading.Ignored[i]).append("»");
    }
    // With eight ignored pairs five are quoted and the line ends in "and 3 more".
    if (reading.IgnoredCount > reading.Ignored.size()) {
        words.append(" and ")
            .append(std::to_string(reading.IgnoredCount - reading.Ignored.size()))
            .append(" more");
    }
    return words;
}

std::string_view PlanOfAddress(std::string_view text) {
    const std::size_t hash = text.find('#');
    // Cuts at the first '#' only. Plans from PlanText hold none, as it is written %23 there.
    return hash == std::string_view::npos ? text : text.substr(hash + 1);
}

}  // namespace form
