#include "framework/CString.h"

#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "framework/CStringArray.h"
#include "framework/GbkText.h"
#include "support/GbkPrinting.h"

namespace {

// Double-byte characters whose trail byte is an ASCII letter: 0xAB 0x41 ends in 'A', 0x82 0x61
// in 'a'. Character-level operations must not see those letters.
const CString kTrailA("\xAB\x41");
const CString kTrailLowerA("\x82\x61");

TEST(CStringTest, LiteralsAreGbkBytes)
{
    const CString oilGroup("油组");
    EXPECT_EQ(oilGroup.GetLength(), 4);
    EXPECT_EQ(oilGroup.str(), "\xD3\xCD\xD7\xE9");
    EXPECT_EQ(gbk::ToUtf8(oilGroup.str()), "\xE6\xB2\xB9\xE7\xBB\x84");
}

TEST(CStringTest, FindMatchesOnlyAtCharacterBoundaries)
{
    const CString text = kTrailA + "A";
    EXPECT_EQ(text.Find('A'), 2);
    EXPECT_EQ(text.Find("A"), 2);
    EXPECT_EQ(CString("abcabc").Find("c", 3), 5);
    EXPECT_EQ(CString("abc").Find('z'), -1);
    EXPECT_EQ(CString("a~b~").ReverseFind('~'), 3);
    EXPECT_EQ(("A" + kTrailA).ReverseFind('A'), 0);
}

TEST(CStringTest, ReplaceAndCompareNoCaseWalkCharacters)
{
    CString text = kTrailA + "A" + kTrailA;
    EXPECT_EQ(text.Replace("A", "b"), 1);
    EXPECT_EQ(text, kTrailA + "b" + kTrailA);

    // Folding case must not fold trail bytes: 0x82 0x61 and 0x82 0x41 are different characters.
    EXPECT_NE(kTrailLowerA.CompareNoCase("\x82\x41"), 0);
    EXPECT_EQ((kTrailLowerA + "gr").CompareNoCase(kTrailLowerA + "GR"), 0);
}

TEST(CStringTest, MakeUpperLeavesTrailBytesAlone)
{
    CString text = kTrailLowerA + "gr";
    text.MakeUpper();
    EXPECT_EQ(text, kTrailLowerA + "GR");
    EXPECT_EQ(CString("Gr").CompareNoCase("gR"), 0);
}

TEST(CStringTest, TrimWalksCharacters)
{
    CString blanks(" \t油组 \r\n");
    EXPECT_EQ(blanks.Trim(), CString("油组"));

    // Trimming 'A' must not eat the trail byte of a double-byte character.
    CString letters = "A" + kTrailA + "A";
    letters.Trim("A");
    EXPECT_EQ(letters, kTrailA);
}

TEST(CStringTest, ComparisonsWithTextOnEitherSide)
{
    const CString b("b");
    EXPECT_TRUE(b > "a" && b < "c" && b <= "b" && b >= "b");
    EXPECT_TRUE("a" < b && "c" > b);
    // Bytes compare unsigned, so a double-byte character sorts after ASCII, as in the framework.
    EXPECT_LT(CString("z"), CString("油"));
    const char* none = nullptr;
    EXPECT_TRUE(CString() == none);
    EXPECT_TRUE(CString("a") > none);
}

TEST(CStringTest, TestOutputShowsTheTextAsUtf8)
{
    EXPECT_EQ(::testing::PrintToString(CString("油组")), '"' + gbk::ToUtf8("油组") + '"');
}

TEST(CStringTest, SubstringsClampToTheText)
{
    const CString text("abcdef");
    EXPECT_EQ(text.Left(2), CString("ab"));
    EXPECT_EQ(text.Right(2), CString("ef"));
    EXPECT_EQ(text.Mid(2, 3), CString("cde"));
    EXPECT_EQ(text.Mid(4), CString("ef"));
    EXPECT_EQ(text.Left(99), text);
    EXPECT_EQ(text.Mid(-3, 2), CString("ab"));
    EXPECT_TRUE(text.Mid(10).IsEmpty());
}

TEST(CStringTest, FormatAndConcatenation)
{
    CString value;
    value.Format("%.4f~", 2.5);
    EXPECT_EQ(value, CString("2.5000~"));
    value.Format("%s-%d", std::string(300, 'x').c_str(), 7);
    EXPECT_EQ(value.GetLength(), 302);
    EXPECT_EQ(CString("a") + "b" + CString("c") + 'd', CString("abcd"));
    EXPECT_EQ(CString("x,y,x").Replace("x", "zz"), 2);
}

TEST(CStringTest, IndexOutsideRaisesInvalidArgument)
{
    CString text("ab");
    EXPECT_THROW(text.GetAt(2), CInvalidArgException);
    EXPECT_THROW(text.SetAt(-1, 'x'), CInvalidArgException);
    CStringArray array;
    array.Add("one");
    EXPECT_THROW(array.GetAt(1), CInvalidArgException);
    EXPECT_THROW(array.RemoveAt(0, 2), CInvalidArgException);
    EXPECT_NO_THROW(array.InsertAt(1, "two"));
    EXPECT_EQ(array[1], CString("two"));
}

TEST(GbkTextTest, CutKeepsWholeCharacters)
{
    const std::string text = CString("油组A").str();
    EXPECT_EQ(gbk::CutToWholeChars(text, 3), CString("油").str());
    EXPECT_EQ(gbk::CutToWholeChars(text, 5), text);
    std::string back;
    EXPECT_FALSE(gbk::TryFromUtf8("\xFF", back));
    ASSERT_TRUE(gbk::TryFromUtf8("\xE6\xB2\xB9", back));
    EXPECT_EQ(back, CString("油").str());
}

}  // namespace
