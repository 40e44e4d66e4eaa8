#include "utility/FolderChooser.h"

#include <gtest/gtest.h>

#include "support/GbkPrinting.h"
#include "utility/ScriptedFolderChooser.h"

namespace {

TEST(FolderChooserTest, WithoutChooserTheQuestionCountsAsCancelled)
{
    EXPECT_FALSE(AfxGetFolder("选择文件目录").has_value());
}

TEST(FolderChooserTest, ScriptedChooserRecordsQuestionsAndAnswers)
{
    ScriptedFolderChooser chooser;
    chooser.AddReply(CString("/projects/井资料"));
    chooser.AddReply(CString(""));
    const FolderChooserScope scope(chooser);

    const std::optional<CString> chosen = AfxGetFolder("选择输出文件路径");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, CString("/projects/井资料"));
    EXPECT_FALSE(AfxGetFolder("选择数据文件路径", "/projects").has_value());  // an empty path is no folder
    EXPECT_FALSE(AfxGetFolder("选择文件目录").has_value());                   // no reply left: cancelled

    const std::vector<FolderQuestion> asked = {
        {"选择输出文件路径", ""}, {"选择数据文件路径", "/projects"}, {"选择文件目录", ""}};
    EXPECT_EQ(chooser.Requests(), asked);
}

}  // namespace
