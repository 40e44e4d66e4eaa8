#include <gtest/gtest.h>

#include <string>

#include "las/LasReader.h"
#include "support/LasTextBuilder.h"
#include "text/TextEncoding.h"

namespace orqlog::test {
namespace {

// The tests' plain literals compile to GBK; these are the file bytes of a UTF-8 file.
std::string Utf8Bytes(const char8_t* text) { return reinterpret_cast<const char*>(text); }

bool IsValidUtf8(const std::string& text) { return ValidUtf8(text) == text; }

std::string FailureOf(const std::string& text, TextEncoding encoding)
{
    const LasReadResult result = ParseLasText(text, "t.las", encoding);
    if (result.IsOk()) return "read without fault";
    return result.Error().Describe();
}

// What a diagnostic quotes of a file reaches the terminal as whole UTF-8 characters, whatever
// the file's encoding and whatever bytes it held.
TEST(LasReaderTextTest, QuotesWholeCharactersOfTheFilesEncodingAsUtf8)
{
    struct Case {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::string expected;  // the diagnostic, whole
    };
    // 14 three-byte characters: byte 40 falls inside the fourteenth.
    const std::string longWord = Utf8Bytes(u8"砂岩砂岩砂岩砂岩砂岩砂岩砂岩");
    const LasTextBuilder gr = LasTextBuilder().Curve("GR.API :");
    const int row = gr.FirstRowLine();
    const Case cases[] = {
        {"Utf8CutAtByte40", LasTextBuilder(gr).Row("1000 " + longWord).Text(), TextEncoding::Utf8,
         "t.las:" + std::to_string(row) + ": '" + Utf8Bytes(u8"砂岩砂岩砂岩砂岩砂岩砂岩砂") +
             "...' is not a number"},
        {"GbkMnemonicRepeated", LasTextBuilder().Curves({"伽马.API :", "伽马.API :"}).Row("1000 1 2").Text(),
         TextEncoding::Gbk,
         "t.las:9: curve '" + Utf8Bytes(u8"伽马") + "' is listed twice; the first is at line 8"},
        {"GbkCutAtByte40", LasTextBuilder(gr).Row("1000 " + std::string(39, 'x') + "伽马").Text(),
         TextEncoding::Gbk,
         "t.las:" + std::to_string(row) + ": '" + std::string(39, 'x') + "...' is not a number"},
        {"InvalidUtf8Bytes", LasTextBuilder(gr).Row("1000 1\xFF\xC3").Text(), TextEncoding::Utf8,
         "t.las:" + std::to_string(row) + ": '1" + Utf8Bytes(u8"\uFFFD\uFFFD") + "' is not a number"},
        {"InvalidGbkByte", LasTextBuilder(gr).Row("1000 1\xFF").Text(), TextEncoding::Gbk,
         "t.las:" + std::to_string(row) + ": '1" + Utf8Bytes(u8"\uFFFD") + "' is not a number"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.text, c.encoding);
        EXPECT_EQ(failure, c.expected) << c.name;
        EXPECT_TRUE(IsValidUtf8(failure)) << c.name;
    }
}

// A curve name or unit becomes GBK text of the well log; one that cannot is refused at its
// line, as a table line is, instead of showing garbled.
TEST(LasReaderTextTest, RefusesCurveNamesAndUnitsGbkCannotHold)
{
    struct Case {
        const char* name;
        std::string curve;
        TextEncoding encoding;
        std::string start;  // how the diagnostic starts
    };
    const Case cases[] = {
        {"EmojiMnemonic", Utf8Bytes(u8"GR😀.API :"), TextEncoding::Utf8,
         "t.las:8: curve name '" + Utf8Bytes(u8"GR😀") + "': the line holds \"" + Utf8Bytes(u8"😀") +
             "\" (U+1F600), a character GBK cannot hold"},
        {"GbkBytesReadAsUtf8", "GR.伽马 :", TextEncoding::Utf8, "t.las:8: unit '"},
        {"HalfGbkCharacter", "GR.\x81 :", TextEncoding::Gbk, "t.las:8: unit '"},
    };
    for (const Case& c : cases) {
        const std::string failure =
            FailureOf(LasTextBuilder().Curve(c.curve).Row("1000 1").Text(), c.encoding);
        EXPECT_EQ(failure.substr(0, c.start.size()), c.start) << c.name;
        EXPECT_TRUE(IsValidUtf8(failure)) << c.name << ": " << failure;
    }
    // The same names in the encoding that holds them are taken.
    const LasReadResult gbk =
        ParseLasText(LasTextBuilder().Curve("GR.伽马 :").Row("1000 1").Text(), "t.las", TextEncoding::Gbk);
    ASSERT_TRUE(gbk.IsOk()) << gbk.Error().Describe();
    EXPECT_EQ(gbk.File().curves.at(0).unit, "伽马");
}

}  // namespace
}  // namespace orqlog::test
