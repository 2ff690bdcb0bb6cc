// A fixed-seed mutation run of the property-list reader over valid seeds (its libFuzzer program covers far
// more; this one runs in every build).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "base/Log.h"
#include "engine/files/PropertyList.h"

// Each round takes a valid seed, applies one to six random edits and hands the result to the
// reader. Most of the value lies in the calls returning at all; only the count of accepted inputs
// is checked at the end.
TEST(PropertyListFuzz, MutatedPropertyListsNeverCrashTheReader) {
    engine::setLogToStderr(false);
    // The seeds cover nesting, empty containers, entities, CDATA, and numbers at or beyond the
    // limits of int and float.
    const std::vector<std::string> seeds = {
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1</integer><key>b</key>"
        "<real>2.5</real><key>c</key><string>x &amp; y</string><key>d</key><array><true/><false/>"
        "<dict><key>e</key><date>2020</date></dict></array><key>f</key><data>AAAA</data></dict></plist>",
        "<plist><array><string>{1,2}|{3,4}</string><integer>-2147483648</integer><integer>4294967295</integer>"
        "<real>nan</real><real>-inf</real><real>1e308</real><array/><dict/></array></plist>",
        "<dict><key>&#13;&#x1;</key><string><![CDATA[<x>]]></string></dict>",
    };
    const std::vector<std::string> tokens = {"<dict>", "</dict>", "<array>", "</array>", "<key>", "</key>",
                                             "<string>", "</string>", "<integer>", "</integer>", "<real>",
                                             "<true/>", "&#", "&#x", ";", "&amp;", "<![CDATA[", "]]>", "<!--",
                                             "-->", "<?", "?>", "<", ">", "/", "\"", "\0", "\xff", "9999999999",
                                             "-", "e", ".", "nan", "inf"};
    // A fixed seed lets a failing run be repeated with the same build.
    std::mt19937 random(20240611u);
    // Gives an index below n, and 0 for n of 0, which avoids a division by zero when an edit has
    // emptied the input.
    auto pick = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    long parsed = 0;
    for (int iteration = 0; iteration < 30000; ++iteration) {
        std::string input = seeds[pick(seeds.size())];
        const int edits = 1 + static_cast<int>(pick(6));
        for (int e = 0; e < edits; ++e) {
            // The added 1 allows the position just past the end, which insert, erase and resize
            // all accept.
            const size_t at = pick(input.size() + 1);
            switch (pick(5)) {
                case 0: if (!input.empty()) input[pick(input.size())] = static_cast<char>(random()); break;
                case 1: input.insert(at, tokens[pick(tokens.size())]); break;
                case 2: input.erase(at, pick(12)); break;
                case 3: input.resize(at); break;
                // Copies a stretch of up to 39 characters from the input back into it, which
                // repeats or unbalances tags.
                default: input.insert(at, input.substr(pick(input.size()), pick(40))); break;
            }
        }
        // Keeps the captured log from growing over 30000 rounds.
        engine::clearCapturedLog();
        fuzz::propertyList(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        engine::Value value;
        std::string error;
        // Parsed once more here because the fuzz entry's outcome is not used; this call tells
        // whether the input was accepted.
        if (engine::plist::parse(input.data(), input.size(), value, error)) ++parsed;
    }
    engine::setLogToStderr(true);
    EXPECT_GT(parsed, 100) << "some mutations stay valid, so the writer is exercised too";
}

