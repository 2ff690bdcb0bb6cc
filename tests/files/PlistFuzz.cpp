// A small fuzz target for the property-list reader, run two ways:
// - as a GoogleTest (default build): a fixed-seed mutation run over valid seeds, checked in the sanitizer build;
// - as a libFuzzer target: clang++ -std=c++17 -DVELLAMOOR_LIBFUZZER -fsanitize=fuzzer,address,undefined
//     -Iplatform tests/files/PlistFuzz.cpp platform/engine/files/*.cpp platform/base/*.cpp -ltinyxml2
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace {

// Any input: no crash, no leak, no undefined behaviour; what parses serialises to a fixed point.
void fuzzOne(const uint8_t* data, size_t size) {
    // The input is a byte range, not a terminated string, so the size goes with it to each call.
    const char* bytes = reinterpret_cast<const char*>(data);
    (void)engine::FileUtils::getInstance()->getValueMapFromData(bytes, size);
    engine::Value value;
    std::string error;
    if (!engine::plist::parse(bytes, size, value, error)) {
        // A failed parse must leave the value null and give a reason; abort stops either kind of
        // run at once.
        if (!value.isNull() || error.empty()) std::abort();
        return;
    }
    // The input itself need not match its serialised form, but parsing this first output and
    // writing it again must give the same bytes.
    const std::string once = engine::plist::serialize(value);
    engine::Value again;
    if (!engine::plist::parse(once.data(), once.size(), again, error)) std::abort();
    if (engine::plist::serialize(again) != once) std::abort();
}

}  // namespace

#ifdef VELLAMOOR_LIBFUZZER

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A function-local static is initialised once, so logging is switched off on the first input;
    // the comma expression just supplies the bool.
    static const bool quiet = (engine::setLogToStderr(false), true);
    (void)quiet;
    // Otherwise captured lines could pile up over the many inputs of one process.
    engine::clearCapturedLog();
    fuzzOne(data, size);
    return 0;
}

#else

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(PropertyListFuzz, MutatedPropertyListsNeverCrashTheReader) {
    engine::setLogToStderr(false);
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
    // A fixed seed repeats the same mutations on every run, so a failing input can be found again.
    std::mt19937 random(20240611u);
    // Gives an index in [0, n), and 0 when n is 0, which happens once the edits have emptied the
    // input.
    auto pick = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    long parsed = 0;
    for (int iteration = 0; iteration < 30000; ++iteration) {
        std::string input = seeds[pick(seeds.size())];
        const int edits = 1 + static_cast<int>(pick(6));
        for (int e = 0; e < edits; ++e) {
            // May equal the input's size: insert and erase accept that position, whereas a larger
            // one throws.
            const size_t at = pick(input.size() + 1);
            switch (pick(5)) {
                case 0: if (!input.empty()) input[pick(input.size())] = static_cast<char>(random()); break;
                case 1: input.insert(at, tokens[pick(tokens.size())]); break;
                case 2: input.erase(at, pick(12)); break;
                case 3: input.resize(at); break;
                // Duplicates a stretch of up to 39 characters elsewhere; on empty input both
                // positions are 0, which substr accepts.
                default: input.insert(at, input.substr(pick(input.size()), pick(40))); break;
            }
        }
        engine::clearCapturedLog();
        fuzzOne(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        engine::Value value;
        std::string error;
        // fuzzOne reports nothing back, so the input is parsed again to count the valid ones.
        if (engine::plist::parse(input.data(), input.size(), value, error)) ++parsed;
    }
    // The setting outlasts this test and would otherwise stay off for later ones in the same
    // process.
    engine::setLogToStderr(true);
    EXPECT_GT(parsed, 100) << "some mutations stay valid, so the writer is exercised too";
}

#endif
