#include "framework/dialog/CFileDialog.h"

#include <gtest/gtest.h>

#include "framework/dialog/DialogIds.h"
#include "framework/dialog/ScriptedFileDialog.h"
#include "support/GbkPrinting.h"

namespace {

constexpr const char* kFilter = "文本文件(*.txt)|*.txt|All Files(*.*)|*.*||";

TEST(FileDialogTest, WithoutServiceNobodyChooses)
{
    CFileDialog dialog(true, "txt", nullptr, OFN_HIDEREADONLY, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetPathName().IsEmpty());
}

TEST(FileDialogTest, ScriptedServiceSeesTheRequestAndAnswers)
{
    ScriptedFileDialog files;
    files.AddReply(CString("/data/符号.txt"));
    files.AddReply(std::nullopt);
    const FileDialogScope scope(files);

    CFileDialog save(false, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), CString("/data/符号.txt"));
    CFileDialog open(true, "txt", nullptr, OFN_HIDEREADONLY, kFilter);
    EXPECT_EQ(open.DoModal(), IDCANCEL);

    ASSERT_EQ(files.Requests().size(), 2U);
    EXPECT_FALSE(files.Requests()[0].open);
    EXPECT_EQ(files.Requests()[0].flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(files.Requests()[0].filter, CString(kFilter));
    EXPECT_EQ(files.Requests()[0].defaultExtension, CString("txt"));
    EXPECT_TRUE(files.Requests()[1].open);
}

TEST(FileDialogTest, ANameWithoutExtensionGetsTheDefaultOne)
{
    struct Case {
        const char* chosen;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/points", "/data/points.txt"},
        {"/data/points.lst", "/data/points.lst"},
        {"/data.v2/points", "/data.v2/points.txt"},
        {"/data/井位", "/data/井位.txt"},
    };
    ScriptedFileDialog files;
    const FileDialogScope scope(files);
    for (const Case& c : cases) {
        files.AddReply(CString(c.chosen));
        CFileDialog dialog(true, "txt");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), CString(c.expected)) << c.chosen;
    }
}

}  // namespace
