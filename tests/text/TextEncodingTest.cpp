#include "text/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace orqlog {
namespace {

std::string Utf8Bytes(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(TextEncodingTest, CutsAtWholeCharactersOfTheEncoding)
{
    const std::string utf8 = Utf8Bytes(u8"a砂岩");  // 1 + 3 + 3 bytes
    EXPECT_EQ(CutToWholeCharacters(utf8, 7, TextEncoding::Utf8), utf8);
    EXPECT_EQ(CutToWholeCharacters(utf8, 6, TextEncoding::Utf8), Utf8Bytes(u8"a砂"));
    EXPECT_EQ(CutToWholeCharacters(utf8, 3, TextEncoding::Utf8), "a");
    const std::string gbk = "a砂岩";  // 1 + 2 + 2 bytes
    EXPECT_EQ(CutToWholeCharacters(gbk, 4, TextEncoding::Gbk), "a砂");
    EXPECT_EQ(CutToWholeCharacters(gbk, 2, TextEncoding::Gbk), "a");
}

// Whatever bytes come in, the terminal gets valid UTF-8: each byte that is not part of a valid
// character becomes U+FFFD.
TEST(TextEncodingTest, TerminalTextIsValidUtf8WhateverTheInput)
{
    const std::string replacement = Utf8Bytes(u8"\uFFFD");
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::string shown;
    };
    const Case cases[] = {
        {"Utf8", Utf8Bytes(u8"砂岩 GR"), TextEncoding::Utf8, Utf8Bytes(u8"砂岩 GR")},
        {"Utf8CutCharacter", "a\xE8\x90", TextEncoding::Utf8, "a" + replacement + replacement},
        {"Utf8Overlong", "\xC0\xAF", TextEncoding::Utf8, replacement + replacement},
        {"Utf8Surrogate", "\xED\xA0\x80", TextEncoding::Utf8, replacement + replacement + replacement},
        {"Gbk", "砂岩", TextEncoding::Gbk, Utf8Bytes(u8"砂岩")},
        {"GbkInvalidByte", "a\xFF", TextEncoding::Gbk, "a" + replacement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToTerminalText(c.bytes, c.encoding), c.shown) << c.name;
        EXPECT_EQ(ValidUtf8(ToTerminalText(c.bytes, c.encoding)), ToTerminalText(c.bytes, c.encoding))
            << c.name;
    }
}

}  // namespace
}  // namespace orqlog
