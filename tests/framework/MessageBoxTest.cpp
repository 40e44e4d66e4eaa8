#include "framework/dialog/MessageBox.h"

#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "support/GbkPrinting.h"

namespace {

struct KindCase {
    unsigned int type;
    MessageBoxKind kind;
    int defaultAnswer;
};

const KindCase kKinds[] = {
    {MB_OK, MessageBoxKind::Ok, IDOK},
    {MB_OKCANCEL | MB_ICONQUESTION, MessageBoxKind::OkCancelQuestion, IDOK},
    {MB_YESNO | MB_ICONQUESTION, MessageBoxKind::YesNoQuestion, IDYES},
    {MB_OK | MB_ICONEXCLAMATION, MessageBoxKind::OkExclamation, IDOK},
};

TEST(MessageBoxTest, WithoutServiceTheDefaultButtonAnswers)
{
    for (const KindCase& c : kKinds) {
        EXPECT_EQ(MessageBoxKindOf(c.type), c.kind);
        EXPECT_EQ(AfxMessageBox("提示", c.type), c.defaultAnswer) << c.type;
    }
}

TEST(MessageBoxTest, OtherCombinationsAreRefused)
{
    const unsigned int refused[] = {MB_OKCANCEL, MB_YESNO, MB_OK | MB_ICONQUESTION,
                                    MB_YESNO | MB_ICONEXCLAMATION};
    for (const unsigned int type : refused) {
        EXPECT_THROW(AfxMessageBox("x", type), CInvalidArgException) << type;
    }
}

TEST(MessageBoxTest, ScriptedBoxRecordsAndAnswersFromItsQueue)
{
    ScriptedMessageBox box;
    box.AddReply(IDNO);
    box.AddReply(IDCANCEL);
    const MessageBoxScope scope(box);

    EXPECT_EQ(AfxMessageBox("是否继续？", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("覆盖？", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("完成"), IDOK);  // the queue is empty: the default button
    EXPECT_EQ(box.PendingReplies(), 0U);

    ASSERT_EQ(box.Requests().size(), 3U);
    EXPECT_EQ(box.Requests()[0].text, CString("是否继续？"));
    EXPECT_EQ(box.Requests()[0].kind, MessageBoxKind::YesNoQuestion);
    EXPECT_EQ(box.Requests()[1].kind, MessageBoxKind::OkCancelQuestion);
    EXPECT_EQ(box.Requests()[2].kind, MessageBoxKind::Ok);
}

TEST(MessageBoxTest, AnAnswerTheBoxDoesNotOfferIsRefused)
{
    ScriptedMessageBox box;
    box.AddReply(IDYES);
    const MessageBoxScope scope(box);
    EXPECT_THROW(AfxMessageBox("x", MB_OK), CInvalidArgException);
}

TEST(MessageBoxTest, ScopesNestAndRestore)
{
    ScriptedMessageBox outer;
    const MessageBoxScope outerScope(outer);
    {
        ScriptedMessageBox inner;
        const MessageBoxScope innerScope(inner);
        AfxMessageBox("inner");
        EXPECT_EQ(inner.Requests().size(), 1U);
    }
    AfxMessageBox("outer");
    ASSERT_EQ(outer.Requests().size(), 1U);
    EXPECT_EQ(outer.Requests()[0].text, CString("outer"));
}

}  // namespace
