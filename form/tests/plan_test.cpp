// SPDX-License-Identifier: GPL-3.0-or-later
// Plans: the fields written as one line of text and read back, exactly as they were typed.
#include "form/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/control_roles.h"
#include "form/tests/recording_form.h"

namespace {

using form::tests::TRecordingForm;
using TTexts = std::map<std::string, std::string>;

// The twelve counts and then the three levels: the fields a plan can carry. The selector is not
// among them, because a reading returns it apart from the texts.
std::vector<std::string> InputNames() {
    std::vector<std::string> names;
    for (const auto name : form::CountEdits) names.emplace_back(name);
    for (const auto name : form::LevelEdits) names.emplace_back(name);
    return names;
}

// Copies just the fields, so labels that differ between two windows do not disturb a comparison. A
// name absent from the window makes at throw.
TTexts Inputs(const TRecordingForm& window) {
    TTexts inputs;
    for (const std::string& name : InputNames()) inputs[name] = window.texts.at(name);
    return inputs;
}

// The fields as a new window shows them, with `changed` typed over them.
TTexts StartInputs(const TTexts& changed = {}) {
    TTexts inputs;
    for (const auto name : form::CountEdits) inputs[std::string(name)] = "0";
    for (const auto name : form::LevelEdits) inputs[std::string(name)] = "1";
    // at throws for a name that is not a field, so a typing error in a test case cannot quietly
    // add an entry to the expected texts.
    for (const auto& [name, text] : changed) inputs.at(name) = text;
    return inputs;
}

// One case for the trip in both directions: Typed and Selector go in, Plan is the exact text
// expected between, and the same Typed and Selector must come out.
struct TTravel {
    const char* What;
    TTexts Typed;  // over the initial texts
    std::string_view Selector;
    std::string_view Plan;  // written by hand: what the address shows
};

// A field is left out only when its text equals the initial one character for character: Kol02 as
// "00" is written although it counts as 0. A '+' becomes %2B and a space %20, and text outside
// ASCII is escaped byte by byte as UTF-8, so "Ё" gives %D0%81. RB01 is the start selector and is
// not written.
const TTravel Travels[] = {
    {"nothing typed", {}, "RB01", ""},
    {"the example of the help text",
     {{"Kol01", "2000"}, {"Kol06", "500"}, {"Kaz", "20"}},
     "RB06",
     "Kol01=2000&Kol06=500&Kaz=20&RB=RB06"},
    {"only a selector", {}, "RB00", "RB=RB00"},
    {"every field, in the table's order whatever the typing order",
     {{"Mas", "15"},
      {"Kon", "20"},
      {"Kaz", "25"},
      {"Kol12", "12"},
      {"Kol11", "11"},
      {"Kol10", "10"},
      {"Kol09", "9"},
      {"Kol08", "8"},
      {"Kol07", "7"},
      {"Kol06", "6"},
      {"Kol05", "5"},
      {"Kol04", "4"},
      {"Kol03", "3"},
      {"Kol02", "2"},
      {"Kol01", "1"}},
     "RB12",
     "Kol01=1&Kol02=2&Kol03=3&Kol04=4&Kol05=5&Kol06=6&Kol07=7&Kol08=8&Kol09=9&Kol10=10&Kol11=11&"
     "Kol12=12&Kaz=25&Kon=20&Mas=15&RB=RB12"},
    {"a text at its initial value stays out, one that reads the same does not",
     {{"Kol01", "0"}, {"Kol02", "00"}, {"Kaz", "1"}, {"Kon", "+1"}},
     "RB01",
     "Kol02=00&Kon=%2B1"},
    {"texts that read as 0 or 1 travel as typed",
     {{"Kol01", "12a"}, {"Kol02", "1.5"}, {"Kol03", "3 "}, {"Kaz", ""}, {"Kon", "abc"}},
     "RB01",
     "Kol01=12a&Kol02=1.5&Kol03=3%20&Kaz=&Kon=abc"},
    {"hexadecimal and leading spaces",
     {{"Kol01", "$FF"}, {"Kol05", "0x10"}, {"Kol12", "-$1"}, {"Kol04", " 12"}},
     "RB01",
     "Kol01=%24FF&Kol04=%2012&Kol05=0x10&Kol12=-%241"},
    {"Cyrillic", {{"Kol01", "Ёж"}}, "RB01", "Kol01=%D0%81%D0%B6"},
    {"the separators inside a text",
     {{"Kol01", "a&b=c"}, {"Kol02", "=&"}, {"Kol03", "%41"}, {"Kol04", "#1"}, {"Kol05", "+"}},
     "RB01",
     "Kol01=a%26b%3Dc&Kol02=%3D%26&Kol03=%2541&Kol04=%231&Kol05=%2B"},
    {"tabs, unreserved marks and a character outside the first plane",
     {{"Kol07", "\t1"}, {"Kol08", "-._~"}, {"Kol09", "\xF0\x9F\x90\x8E"}},
     "RB07",
     "Kol07=%091&Kol08=-._~&Kol09=%F0%9F%90%8E&RB=RB07"},
};

// Written with the hand-made plan, read back into a window whose fields held something else:
// the same texts, the same selector, nothing ignored.
TEST(Plan, TravelsAndComesBackExactly) {
    for (const TTravel& travel : Travels) {
        SCOPED_TRACE(travel.What);
        TRecordingForm typed;
        // The table is filled directly and not through SetText, so the typing leaves no recorded
        // writes and the check below sees only what PlanText does.
        for (const auto& [name, text] : travel.Typed) typed.texts.at(name) = text;
        const std::string plan = form::PlanText(typed, travel.Selector);
        EXPECT_EQ(plan, travel.Plan);
        EXPECT_TRUE(typed.writes.empty());

        TRecordingForm opened;
        // Fields that the plan omits must be put back to their initial texts. With the stale text
        // in place, a reader that merely skipped them would fail.
        for (const std::string& name : InputNames()) opened.texts.at(name) = "stale " + name;
        const form::TPlanReading reading = form::ReadPlan(opened, plan);
        EXPECT_EQ(Inputs(opened), StartInputs(travel.Typed));
        // An empty plan must still give RB01, since PlanText leaves out that selector.
        EXPECT_EQ(reading.Selector, travel.Selector);
        EXPECT_EQ(reading.IgnoredCount, 0u);
        EXPECT_TRUE(reading.Ignored.empty());
    }
}

// Here the plan is the input and need not be one that PlanText would write. Ignored lists the
// refused pairs in plan order, still escaped as they were given.
struct TReading {
    const char* What;
    std::string_view Plan;
    TTexts Fields;  // over the initial texts
    std::string_view Selector;
    std::vector<std::string> Ignored;
};

// A pair splits at its first '=', so "Kon==" sets Kon to "=". Names are case-sensitive and are
// unescaped before the lookup: %4Bol01 is Kol01. A pair is refused whole when an escape is
// incomplete or when the bytes are not valid UTF-8: %C3 lacks its second byte, %C0%80 is an
// overlong form and %ED%A0%80 a surrogate. Empty pairs between '&' signs are skipped without being
// counted.
const TReading Readings[] = {
    {"unknown names and pairs without '='",
     "Kol01=5&bogus=1&Kol02&kol03=4&Cost1=9&Button1=",
     {{"Kol01", "5"}},
     "RB01",
     {"bogus=1", "Kol02", "kol03=4", "Cost1=9", "Button1="}},
    {"broken escapes",
     "Kol01=%zz&Kol02=%4&Kol03=%&Kol04=%41",
     {{"Kol04", "A"}},
     "RB01",
     {"Kol01=%zz", "Kol02=%4", "Kol03=%"}},
    {"no UTF-8, or a NUL",
     "Kol01=%C3&Kol02=%C0%80&Kol03=%ED%A0%80&Kol04=a%00b&Kol05=%D0%B6",
     {{"Kol05", "ж"}},
     "RB01",
     {"Kol01=%C3", "Kol02=%C0%80", "Kol03=%ED%A0%80", "Kol04=a%00b"}},
    {"a name given again: the first stands",
     "Kol01=1&Kol01=2&RB=RB05&RB=RB06",
     {{"Kol01", "1"}},
     "RB05",
     {"Kol01=2", "RB=RB06"}},
    {"a selector that is none", "RB=RB09&RB=Kol01&RB=", {}, "RB01", {"RB=RB09", "RB=Kol01", "RB="}},
    {"the start selector named", "RB=RB01", {}, "RB01", {}},
    {"empty pairs say nothing", "&&Kol01=1&", {{"Kol01", "1"}}, "RB01", {}},
    {"typed by hand: raw Cyrillic, spaces and '+', which stays itself",
     "Kol01=Привет&Kol02= 12&Kol03=a+b&Kaz=$19&Kon==",
     {{"Kol01", "Привет"}, {"Kol02", " 12"}, {"Kol03", "a+b"}, {"Kaz", "$19"}, {"Kon", "="}},
     "RB01",
     {}},
    {"an escaped name", "%4Bol01=7&%52%42=RB%31%30", {{"Kol01", "7"}}, "RB10", {}},
    {"garbage", "\x01\xFF=\xFE&=&==&%%%", {}, "RB01", {"\x01\xFF=\xFE", "=", "==", "%%%"}},
};

// What the plan names is written, everything else goes back to its initial text; the results
// and the price labels are never touched.
TEST(Plan, ReadsWhatItCanAndSaysWhatItIgnored) {
    for (const TReading& example : Readings) {
        SCOPED_TRACE(example.What);
        TRecordingForm window;
        for (const auto& [name, text] : window.texts) {
            // Assigning to a key that already exists adds no node to the map, so the loop's
            // iterators stay valid.
            window.texts[name] = name == "RB01" ? text : "before";
        }
        const form::TPlanReading reading = form::ReadPlan(window, example.Plan);
        EXPECT_EQ(Inputs(window), StartInputs(example.Fields));
        EXPECT_EQ(reading.Selector, example.Selector);
        EXPECT_EQ(reading.Ignored, example.Ignored);
        // The count and the list agree here because no case refuses more than five pairs; beyond
        // that the list stops growing.
        EXPECT_EQ(reading.IgnoredCount, example.Ignored.size());
        const std::vector<std::string> inputs = InputNames();
        // Any write outside the fifteen fields, to a result or a price label, fails here.
        for (const auto& [name, text] : window.writes) {
            EXPECT_NE(std::find(inputs.begin(), inputs.end(), name), inputs.end()) << name;
        }
        // Every field held "before" and now holds its expected text, so each was written at least
        // once; fifteen writes in all then leave room for exactly one each.
        EXPECT_EQ(window.writes.size(), inputs.size());  // each field once
    }
}

TEST(Plan, TheIgnoredAreNamedInOneShortLine) {
    form::TPlanReading reading;
    // With nothing ignored the line is empty, so a caller can test it for that.
    EXPECT_EQ(form::IgnoredWords(reading), "");

    TRecordingForm window;
    // "Kol01" without '=' is refused and does not use up the name, so the later Kol01=2 is
    // accepted and only two pairs are reported.
    reading = form::ReadPlan(window, "x=1&Kol01&Kol01=2");
    EXPECT_EQ(form::IgnoredWords(reading), "ignored in the plan: «x=1», «Kol01»");

    // Long pairs are cut, at a character's start, and only the first five are named.
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // Both pairs exceed the 40 bytes that are kept. "Kol01=" takes 6 and leaves room for 34 of the
    // 60 letters; the Cyrillic one keeps 20 letters of two bytes each, "Жж" and 18 more.
    const std::string cyrillic = "Kol01=" + std::string(60, 'a') + "&Жж" + repeated("ж", 40);
    // The leading Kol01=1 makes the long Kol01 pair a repeat, and so refused. With the Cyrillic
    // text and the six single letters that makes eight: five are named and "3 more" covers the
    // rest.
    reading = form::ReadPlan(window, "Kol01=1&" + cyrillic + "&a&b&c&d&e&f");
    EXPECT_EQ(reading.IgnoredCount, 8u);
    EXPECT_EQ(form::IgnoredWords(reading), "ignored in the plan: «Kol01=" + std::string(34, 'a') +
                                               "…», «Жж" + repeated("ж", 18) +
                                               "…», «a», «b», «c» and 3 more");
}

// The fields take any text, so a plan brings any length; garbage however long costs a bounded
// report.
TEST(Plan, LongPlansAreBoundOnlyByTheFields) {
    // 1048576 characters, far more than any count needs, to show that the length itself is no
    // reason to refuse a text.
    const std::string huge(1 << 20, '7');
    TRecordingForm typed;
    typed.texts.at("Kol03") = huge;
    // Each space is written as the three characters %20, so the plan grows longer than the text
    // and must still come back the same.
    typed.texts.at("Mas") = std::string(1000, ' ') + "ж";
    const std::string plan = form::PlanText(typed, "RB01");
    TRecordingForm opened;
    EXPECT_EQ(form::ReadPlan(opened, plan).IgnoredCount, 0u);
    EXPECT_EQ(Inputs(opened), Inputs(typed));

    std::string garbage;
    // Every pair ends with '&', so the valid one added after the loop stands on its own.
    for (int i = 0; i < 100000; ++i) garbage += "Nope=" + std::to_string(i) + "&";
    garbage += "Kol02=4";
    const form::TPlanReading reading = form::ReadPlan(opened, garbage);
    EXPECT_EQ(reading.IgnoredCount, 100000u);
    // Only the first five pairs are stored while the count goes on, which keeps the report small
    // however long the plan is.
    EXPECT_EQ(reading.Ignored.size(), 5u);
    EXPECT_LT(form::IgnoredWords(reading).size(), 400u);
    // A valid pair is still read after a hundred thousand refused ones.
    EXPECT_EQ(opened.texts.at("Kol02"), "4");
    // This window held the huge text from the first half of the test, so "0" shows that a new
    // reading clears what an earlier one left.
    EXPECT_EQ(opened.texts.at("Kol03"), "0");
}

TEST(Plan, IsFoundInAPageAddress) {
    // Text without a '#' is taken to be the plan itself; otherwise the plan is what follows the
    // first '#', which may be nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Kol01=5&RB=RB06", "Kol01=5&RB=RB06"},
        {"https://brivolt.example/calc/index.html?x=1#Kol01=5", "Kol01=5"},
        {"http://127.0.0.1:8080/#", ""},
        {"file:///tmp/a#b#c", "b#c"},  // only the first '#' starts the fragment
        {"", ""},
    };
    for (const auto& [address, plan] : cases) {
        EXPECT_EQ(form::PlanOfAddress(address), plan) << address;
    }
}

}  // namespace
