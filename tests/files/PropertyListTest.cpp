/*
 * Checks that property lists come back from a write and a read unchanged, and that malformed ones
 * are turned away. Most tests go through the fixture's files object, by path or from memory, while
 * the random tree and bare root tests call engine::plist directly to see its result and error
 * text. One builder makes a fixed map of awkward values and another makes random trees; keysOf
 * reduces a map to its key sequence so that order can be compared by itself. Log checks depend on
 * the captured log being cleared before the call under test.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "FilesFixture.h"
#include "engine/files/PropertyList.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using filestest::FilesTest;

namespace {

// Adds nothing to FilesTest; the derived name gives these tests a suite of their own, while files
// and assets come from the base.
class PropertyListTest : public FilesTest {};

// Keys in iteration order. The tests expect this to be the order of first insertion, not a sorted
// one.
std::vector<std::string> keysOf(const ValueMap& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// One map with the values most likely to be damaged by a text format. The keys are deliberately
// out of alphabetical order, from zz_first down to a_last, so a reader or writer that sorted them
// would fail the order check.
ValueMap everyKind() {
    ValueMap inner;
    inner["zeta"] = Value(1);
    inner["alpha"] = Value(std::string("{12.5,-3}"));  // point strings stay strings
    inner["mid"] = Value(ValueVector{});
    ValueMap map;
    map["zz_first"] = Value(std::string("plain"));
    // Holds a closing string tag, a CDATA end marker and text that already looks like an entity.
    // The last must come back as the five characters of &amp; and not as a single ampersand, so
    // the writer has to escape the ampersand itself.
    map["escaped"] = Value(std::string("a < b && c > d \"q\" 'a' </string> ]]> &amp;"));
    // Blanks at the ends belong to a string and must survive, although the reader ignores them
    // around numbers.
    map["spaces"] = Value(std::string("  lead and trail \t\n"));
    // An XML parser that follows the standard's line-end rule turns a raw \r\n or a lone \r into
    // \n, so carriage returns survive only if they are written in an escaped form. The key carries
    // a line break and markup as well.
    map["multi\nline key & <odd>"] = Value(std::string("line1\r\nline2\rline3\n"));
    // The literal is split because a hex escape swallows every hex digit after it: written
    // together, \x07 and the e of esc would become one escape. XML 1.0 cannot hold the bell or
    // escape characters even as character references, so writer and reader must agree on a form of
    // their own.
    map["control"] = Value(std::string("bell\x07" "esc\x1b" "tab\t"));
    map["utf8"] = Value(std::string("\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD \xF0\x9F\x8D\xB0"));
    map["empty"] = Value(std::string());
    map[" "] = Value(std::string("key of one blank"));
    // Nothing but whitespace: a parser that drops blank text between tags would read this back as
    // an empty string.
    map["blank"] = Value(std::string(" \t \n "));
    map["int"] = Value(42);
    // INT_MIN is written as a subtraction because 2147483648 does not fit an int, so negating that
    // literal would give a wider type.
    map["negative"] = Value(-2147483647 - 1);
    map["max"] = Value(2147483647);
    map["real"] = Value(0.1);
    // The smallest positive double and, below it, the largest finite one: the reader must neither
    // round the first to zero nor turn the second into infinity.
    map["tiny"] = Value(5e-324);
    map["huge"] = Value(1.7976931348623157e308);
    map["yes"] = Value(true);
    map["no"] = Value(false);
    map["nested"] = Value(inner);
    // Index 4 is an array holding a map, so containers nest in both directions; the last element
    // checks that an empty map stays a map.
    map["list"] = Value(ValueVector{Value(1), Value(std::string("two")), Value(3.5), Value(false),
                                    Value(ValueVector{Value(ValueMap{{"deep", Value(7)}})}), Value(ValueMap{})});
    map["a_last"] = Value(0);
    return map;
}

TEST_F(PropertyListTest, EveryKindRoundTripsThroughAFileWithOrderKept) {
    const ValueMap original = everyKind();
    const std::string path = files->getWritablePath() + "round.plist";
    ASSERT_TRUE(files->writeToFile(original, path));

    const ValueMap back = files->getValueMapFromFile(path);
    EXPECT_EQ(back, original);  // same kinds, same values, same order, nested too
    // Compares the key sequences directly, so order is tested without leaning on what map equality
    // covers.
    EXPECT_EQ(keysOf(back), keysOf(original));
    EXPECT_EQ(back.at("int").getType(), Value::Type::INTEGER);  // an integer stays an integer
    EXPECT_EQ(back.at("real").getType(), Value::Type::DOUBLE);
    // Exact equality is intended. 0.1 has no exact binary form, so the writer must emit enough
    // digits to lead back to the same double.
    EXPECT_EQ(back.at("real").asDouble(), 0.1);
    EXPECT_EQ(keysOf(back.at("nested").asValueMap()), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(back.at("list").asValueVector()[4].asValueVector()[0].asValueMap().at("deep").asInt(), 7);

    // Writing what was read gives the same bytes.
    const std::string again = files->getWritablePath() + "again.plist";
    // The second write uses the other writer function, so equal bytes also show that writeToFile
    // and writeValueMapToFile produce the same text.
    ASSERT_TRUE(files->writeValueMapToFile(back, again));
    EXPECT_EQ(files->getStringFromFile(again), files->getStringFromFile(path));
}

TEST_F(PropertyListTest, ArraysAndFloatsRoundTrip) {
    ValueVector vector{Value(0.1f), Value(3.25f), Value(std::numeric_limits<float>::max()), Value(-0.0),
                       Value(std::numeric_limits<double>::infinity()), Value(std::string("x"))};
    const std::string path = files->getWritablePath() + "list.plist";
    ASSERT_TRUE(files->writeValueVectorToFile(vector, path));
    const ValueVector back = files->getValueVectorFromFile(path);
    // Stops the test on a wrong size, since the lines below index up to 5.
    ASSERT_EQ(back.size(), vector.size());
    EXPECT_EQ(back[0].getType(), Value::Type::DOUBLE);  // floats read back as doubles, same float value
    // Compared as a float because the file says 0.1, which parses to the double 0.1, while 0.1f
    // widened to double is about 0.1000000015. Narrowing the parsed double gives 0.1f again.
    EXPECT_EQ(back[0].asFloat(), 0.1f);
    EXPECT_EQ(back[1].asDouble(), 3.25);
    EXPECT_EQ(back[2].asFloat(), std::numeric_limits<float>::max());
    // -0.0 compares equal to 0.0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(back[3].asDouble()));
    EXPECT_TRUE(std::isinf(back[4].asDouble()));
    EXPECT_EQ(back[5].asString(), "x");
    // Floats are written with the digits a float needs; widened to double first, this one would
    // appear as 0.10000000149011612.
    EXPECT_NE(files->getStringFromFile(path).find("<real>0.1</real>"), std::string::npos);
}

TEST_F(PropertyListTest, ReadsAppleStyleFilesWithDatesDataAndComments) {
    assets.write("zh-cn/particles/star.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- exported -->
<dict>
    <key>maxParticles</key>
    <integer> 120 </integer>
    <key>angle</key>
    <real>  90.5
    </real>
    <key>exp</key>
    <real>-1.5E-3</real>
    <key>textureFileName</key>
    <string>star.png</string>
    <key>when</key>
    <date>2014-05-06T07:08:09Z</date>
    <key>blob</key>
    <data>H4sIAAAAAAAAAw==</data>
    <key>cdata</key>
    <string><![CDATA[a<b]]></string>
    <key>entities</key>
    <string>&lt;&#65;&#x42;&amp;&quot;&apos;&gt;</string>
    <key>flag</key><true/>
    <key>categoryBits</key><integer>4294967295</integer>
    <key>emptyInt</key><integer/>
    <key>emptyString</key><string/>
    <key></key><string>v</string>
</dict>
</plist>)");
    // A second file under the same relative name. It is an empty dictionary, so if the search path
    // added next were not tried first, the lookups below would find no keys.
    assets.write("particles/star.plist", "<plist><dict/></plist>");
    files->addSearchPath("zh-cn/", true);
    const ValueMap map = files->getValueMapFromFile("particles/star.plist");
    EXPECT_EQ(map.at("maxParticles").getType(), Value::Type::INTEGER);
    EXPECT_EQ(map.at("maxParticles").asInt(), 120);
    EXPECT_EQ(map.at("angle").asDouble(), 90.5);
    EXPECT_EQ(map.at("exp").asDouble(), -1.5e-3);
    EXPECT_EQ(map.at("textureFileName").asString(), "star.png");
    EXPECT_EQ(map.at("when").asString(), "2014-05-06T07:08:09Z");  // dates read as strings
    EXPECT_EQ(map.at("blob").asString(), "H4sIAAAAAAAAAw==");       // data read as its text
    EXPECT_EQ(map.at("cdata").asString(), "a<b");
    // Decimal 65 is A and hexadecimal 42 is 66, which is B; the other five are XML's predefined
    // entities.
    EXPECT_EQ(map.at("entities").asString(), "<AB&\"'>");
    EXPECT_TRUE(map.at("flag").asBool());
    // Too large for a signed int, yet accepted: integers may reach 4294967295, and the malformed
    // cases show that 4294967296 is refused.
    EXPECT_EQ(map.at("categoryBits").asUnsignedInt(), 4294967295u);
    // An integer element without text reads as zero instead of making the file malformed.
    EXPECT_EQ(map.at("emptyInt").asInt(), 0);
    EXPECT_EQ(map.at("emptyString").getType(), Value::Type::STRING);
    EXPECT_EQ(map.at("").asString(), "v");
    // An exact count, so that neither the comment nor the whitespace between elements can slip in
    // as an entry.
    EXPECT_EQ(map.size(), 13u);
}

TEST_F(PropertyListTest, ReadsThePhysicsShapeAndBezierFormats) {
    assets.write("shapes/toast.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>bodies</key><dict>
    <key>bread</key><dict>
      <key>anchorpoint</key><string>{ 0.5000,0.5000 }</string>
      <key>fixtures</key><array><dict>
        <key>density</key><real>2</real><key>friction</key><real>0</real><key>restitution</key><real>0</real>
        <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
        <key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>
        <key>fixture_type</key><string>POLYGON</string>
        <key>polygons</key><array><array><string>{ -10.0, 5.5 }</string><string>{ 3, 4 }</string></array></array>
      </dict></array>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
</dict></plist>)");
    const ValueMap shapes = files->getValueMapFromFile("shapes/toast.plist");
    EXPECT_EQ(keysOf(shapes), (std::vector<std::string>{"bodies", "metadata"}));
    EXPECT_EQ(shapes.at("metadata").asValueMap().at("ptm_ratio").asFloat(), 32.0f);
    const ValueMap& fixture =
        shapes.at("bodies").asValueMap().at("bread").asValueMap().at("fixtures").asValueVector()[0].asValueMap();
    EXPECT_EQ(fixture.at("filter_maskBits").asInt(), 65535);
    EXPECT_FALSE(fixture.at("isSensor").asBool());
    // Point text comes back verbatim, inner blanks included; the reader does not interpret it.
    EXPECT_EQ(fixture.at("polygons").asValueVector()[0].asValueVector()[1].asString(), "{ 3, 4 }");
    EXPECT_EQ(keysOf(fixture).front(), "density");
    // The last key is the telling one: a sorted map would also begin with density, but it would
    // end with restitution.
    EXPECT_EQ(keysOf(fixture).back(), "polygons");

    // The sticker file: one key "decos", an array of "#"-separated strings in child order.
    ValueMap stickers;
    stickers["decos"] = Value(ValueVector{Value(std::string("deco/a.png#{12.0,30.5}#1.000000#0.000000#2")),
                                          Value(std::string("deco/b.png#{1.0,2.0}#0.500000#90.000000#1"))});
    const std::string path = files->getWritablePath() + "P004Album_Paster1.plist";
    ASSERT_TRUE(files->writeToFile(stickers, path));
    EXPECT_EQ(files->getValueMapFromFile(path), stickers);

    // The dress file: category -> integer, read back as integers.
    ValueMap dress{{"hair", Value(3)}, {"dress", Value(0)}, {"shoes", Value(12)}};
    ASSERT_TRUE(files->writeToFile(dress, files->getWritablePath() + "dress_Mirra.plist"));
    const ValueMap dressBack = files->getValueMapFromFile(files->getWritablePath() + "dress_Mirra.plist");
    EXPECT_EQ(dressBack, dress);
    EXPECT_EQ(keysOf(dressBack), (std::vector<std::string>{"hair", "dress", "shoes"}));
}

// Builds a random value, drawing everything from the caller's generator. At depths 0 to 3 all
// seven choices are open, including the two containers; from depth 4 only the five scalar choices
// remain, which ends the recursion.
Value randomValue(std::mt19937& random, int depth) {
    auto text = [&] {
        std::string out;
        const size_t length = random() % 12;
        for (size_t i = 0; i < length; ++i) {
            const unsigned pick = random() % 4;
            // A quarter of the characters are any byte from 1 to 255, a quarter come from the
            // eight markup and whitespace characters, and the rest are letters. Zero is never
            // produced, but byte runs that are not valid UTF-8 are.
            out += pick == 0 ? static_cast<char>(1 + random() % 255) : pick == 1 ? " \t\r\n<>&;"[random() % 8]
                                                                           : static_cast<char>('a' + random() % 26);
        }
        return out;
    };
    switch (depth > 3 ? random() % 5 : random() % 7) {
        case 0: return Value(static_cast<int>(random()));
        // Scales a random int by a power of two from -100 to 99. This covers many magnitudes of
        // both signs but never gives infinity or NaN; a NaN would not compare equal to itself
        // after the round trip.
        case 1: return Value(std::ldexp(static_cast<double>(static_cast<int>(random())), static_cast<int>(random() % 200) - 100));
        case 2: return Value(random() % 2 == 0);
        case 3:
        case 4: return Value(text());
        case 5: {
            ValueVector vector;
            for (unsigned i = random() % 5; i > 0; --i) vector.push_back(randomValue(random, depth + 1));
            return Value(std::move(vector));
        }
        default: {
            ValueMap map;
            for (unsigned i = random() % 5; i > 0; --i) map.set(text(), randomValue(random, depth + 1));
            return Value(std::move(map));
        }
    }
}

TEST_F(PropertyListTest, RandomValueTreesWithAnyBytesRoundTripExactly) {
    // The fixed seed makes a failing tree come up again on the next run.
    std::mt19937 random(6u);
    for (int i = 0; i < 2000; ++i) {
        ValueMap map;
        // Counts down, so for n = 3 the keys go in as k3, k2, k1, an order that sorting would
        // change.
        for (unsigned n = random() % 6; n > 0; --n) map.set("k" + std::to_string(n), randomValue(random, 0));
        const std::string text = engine::plist::serialize(Value(map));
        Value back;
        std::string error;
        ASSERT_TRUE(engine::plist::parse(text.data(), text.size(), back, error)) << error << "\n" << text;
        ASSERT_EQ(back.asValueMap(), map) << text;
    }
}

TEST_F(PropertyListTest, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    // Key b appears with 1, then again with 3 after a. The later value overwrites the entry in
    // place, giving b = 3, a = 2, instead of moving b to the end.
    const char* text = "<plist><dict><key>b</key><integer>1</integer><key>a</key><integer>2</integer>"
                       "<key>b</key><integer>3</integer></dict></plist>";
    const ValueMap map = files->getValueMapFromData(text, std::strlen(text));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.at("b").asInt(), 3);
}

TEST_F(PropertyListTest, MalformedPropertyListsGiveAnEmptyMapAndALogLine) {
    // Each text is tried as a file and as data in memory, and both must give an empty map. The
    // label is printed on failure to tell which case it was.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", "<plist><dict><key>a</key><integer>1</integer>"},
        {"not xml", "\x89PNG\r\n\x1a\n garbage \xff\xfe"},
        {"unclosed", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><float>1</float></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>"},
        {"integer too big", "<plist><dict><key>a</key><integer>99999999999999999999</integer></dict></plist>"},
        {"integer past 32 bits", "<plist><dict><key>a</key><integer>4294967296</integer></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real>1.2.3</real></dict></plist>"},
        {"element in string", "<plist><dict><key>a</key><string>x<b/></string></dict></plist>"},
        {"root is an array", "<plist><array><integer>1</integer></array></plist>"},
        {"empty plist", "<plist></plist>"},
        {"two roots", "<plist><dict/><dict/></plist>"},
        {"other root", "<html><body/></html>"},
        {"empty file", ""},
        {"only whitespace", "   \n  "},
        {"deep nesting", std::string(5000, '[')},
    };
    int index = 0;
    for (const auto& [label, text] : cases) {
        std::string content = text;
        // The table's text for this case is replaced here by 300 opening array tags, none of them
        // closed.
        if (label == "deep nesting") {
            content = "<plist>";
            for (int i = 0; i < 300; ++i) content += "<array>";
        }
        // The running number gives every case its own file, and the name is then expected in the
        // log line.
        const std::string name = "broken/" + std::to_string(index++) + ".plist";
        assets.write(name, content);
        engine::clearCapturedLog();
        EXPECT_TRUE(files->getValueMapFromFile(name).empty()) << label;
        EXPECT_TRUE(engine::capturedLogContains("malformed property list " + name)) << label;
        // Cleared again because the next text searched for is also part of the message already
        // logged for the file; without this the second check would pass by itself.
        engine::clearCapturedLog();
        EXPECT_TRUE(files->getValueMapFromData(content.data(), content.size()).empty()) << label;
        EXPECT_TRUE(engine::capturedLogContains("malformed property list")) << label;
    }
    // A dictionary read as an array is malformed too.
    assets.write("dict.plist", "<plist><dict/></plist>");
    EXPECT_TRUE(files->getValueVectorFromFile("dict.plist").empty());
    EXPECT_TRUE(engine::capturedLogContains("root is not an array"));
    // Null data.
    EXPECT_TRUE(files->getValueMapFromData(nullptr, 10).empty());
    EXPECT_TRUE(files->getValueMapFromData(engine::Data()).empty());
}

TEST_F(PropertyListTest, BareRootsAndEmptyContainersAreAccepted) {
    Value out;
    std::string error;
    // The plist wrapper is optional, but the root must be a container. The lengths count the
    // characters without the terminating zero.
    EXPECT_TRUE(engine::plist::parse("<dict/>", 7, out, error)) << error;
    EXPECT_EQ(out.getType(), Value::Type::MAP);
    EXPECT_TRUE(engine::plist::parse("<array></array>", 15, out, error)) << error;
    EXPECT_EQ(out.getType(), Value::Type::VECTOR);
    EXPECT_FALSE(engine::plist::parse("<string>x</string>", 18, out, error));
    // out still held the array from the call before, so this shows that a failed parse resets the
    // output.
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(error.empty());
}

}  // namespace
