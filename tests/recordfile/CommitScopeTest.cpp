// Saves of several files as one: staged until the outermost scope ends, all or none in place.

#include "recordfile/CommitScope.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "RecordFileTestSupport.h"
#include "recordfile/CKVMFile.h"
#include "recordfile/CommitJournal.h"
#include "recordfile/CommitRecovery.h"
#include "recordfile/ReplacingFile.h"
#include "support/ScratchProject.h"

using namespace recordtest;

namespace {

// A guard with fixed answers per file name that remembers how the commit ended.
class ScriptedGuard : public CommitGuard {
public:
    std::map<std::string, Verdict> verdicts;
    std::vector<CommitOutcome> finished;
    std::vector<bool> replaceDamagedSeen;

    Verdict Check(const std::string& target, bool replaceDamaged) override
    {
        replaceDamagedSeen.push_back(replaceDamaged);
        const auto found = verdicts.find(std::filesystem::path(target).filename().string());
        return found != verdicts.end() ? found->second : Verdict{};
    }
    void Finished(const CommitOutcome& outcome) override { finished.push_back(outcome); }
};

class CommitScopeTest : public ::testing::Test {
protected:
    ScratchProject m_folder{false};
    std::filesystem::path m_journal = m_folder.Root() / "commit.journal";
    std::filesystem::path m_a = m_folder.Root() / "A.cfg";
    std::filesystem::path m_b = m_folder.Root() / "B.cfg";

    void SetUp() override
    {
        Save(m_a, "old A");
        Save(m_b, "old B");
    }

    // A file of one record holding text.
    static bool Save(const std::filesystem::path& path, const char* text)
    {
        return WriteRecords(path, {{153, {std::string(text)}}}) != 0;
    }

    static std::string Text(const std::filesystem::path& path)
    {
        const auto records = ReadRecords(path);
        if (!records || records->size() != 1) return "(unreadable)";
        return std::get<std::string>(records->front().elements.front());
    }

    std::vector<std::string> Entries() const { return FolderEntries(m_folder.Root()); }
};

TEST_F(CommitScopeTest, FilesTakeTheirPlacesTogetherWhenTheScopeFinishes)
{
    CommitScope scope(m_journal);
    ASSERT_TRUE(scope.IsOutermost());
    ASSERT_TRUE(Save(m_a, "new A"));
    ASSERT_TRUE(Save(m_b, "new B"));
    EXPECT_EQ(Text(m_a), "old A");
    EXPECT_EQ(Text(m_b), "old B");
    EXPECT_EQ(Entries().size(), 4u) << "two targets and two staged temporaries";

    const CommitOutcome outcome = scope.Finish();
    EXPECT_EQ(outcome.result, CommitOutcome::Result::Committed);
    EXPECT_EQ(outcome.replaced, (std::vector<std::string>{m_a.string(), m_b.string()}));
    EXPECT_EQ(Text(m_a), "new A");
    EXPECT_EQ(Text(m_b), "new B");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg"})) << "no temporary, no journal";

    // After the scope, saves are on their own again.
    ASSERT_TRUE(Save(m_a, "later A"));
    EXPECT_EQ(Text(m_a), "later A");
}

TEST_F(CommitScopeTest, NothingChangesWhenAScopeEndsWithoutFinishOrAFileFails)
{
    {
        CommitScope scope(m_journal);
        Save(m_a, "new A");
        Save(m_b, "new B");
    }
    EXPECT_EQ(Text(m_a), "old A");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg"}));

    std::filesystem::create_directory(m_folder.Root() / "C.cfg");
    CommitScope scope(m_journal);
    Save(m_a, "new A");
    EXPECT_FALSE(Save(m_folder.Root() / "C.cfg", "new C"));
    Save(m_b, "new B");
    const CommitOutcome outcome = scope.Finish();
    EXPECT_EQ(outcome.result, CommitOutcome::Result::Failed);
    EXPECT_EQ(outcome.file, (m_folder.Root() / "C.cfg").string());
    EXPECT_EQ(outcome.Message(), "Nothing was saved: C.cfg is not a regular file.");
    EXPECT_EQ(Text(m_a), "old A");
    EXPECT_EQ(Text(m_b), "old B");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg", "C.cfg"}));
}

TEST_F(CommitScopeTest, InnerScopesJoinTheOutermost)
{
    CommitScope outer(m_journal);
    {
        CommitScope inner(m_folder.Root() / "elsewhere.journal");
        EXPECT_FALSE(inner.IsOutermost());
        Save(m_a, "new A");
        EXPECT_EQ(inner.Finish().result, CommitOutcome::Result::Joined);
    }
    EXPECT_EQ(Text(m_a), "old A") << "an inner scope's files wait for the outermost one";
    Save(m_b, "new B");
    EXPECT_EQ(outer.Finish().result, CommitOutcome::Result::Committed);
    EXPECT_EQ(Text(m_a), "new A");
    EXPECT_EQ(Text(m_b), "new B");

    CommitScope second(m_journal);
    {
        CommitScope abandoned(m_journal);
        Save(m_a, "newer A");
    }
    EXPECT_EQ(second.Finish().result, CommitOutcome::Result::Failed)
        << "an inner scope left without Finish spoils the whole commit";
    EXPECT_EQ(Text(m_a), "new A");
}

TEST_F(CommitScopeTest, GuardsVetoBeforeAnyRenameAndKeepDamagedFilesAside)
{
    ScriptedGuard guard;
    guard.verdicts["B.cfg"] = {CommitGuard::Verdict::Kind::Refuse, "was changed on disk"};
    {
        CommitScope scope(m_journal);
        scope.AddGuard(guard);
        Save(m_a, "new A");
        Save(m_b, "new B");
        const CommitOutcome outcome = scope.Finish();
        EXPECT_EQ(outcome.result, CommitOutcome::Result::Refused);
        EXPECT_EQ(outcome.Message(),
                  "Nothing was saved: B.cfg was not replaced because it was changed on disk.");
    }
    EXPECT_EQ(Text(m_a), "old A");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg"}));
    ASSERT_EQ(guard.finished.size(), 1u);
    EXPECT_EQ(guard.finished[0].result, CommitOutcome::Result::Refused);

    guard.verdicts["B.cfg"] = {CommitGuard::Verdict::Kind::KeepDamagedThenReplace, {}};
    CommitScope scope(m_journal);
    scope.AddGuard(guard);
    scope.AllowReplacingDamaged();
    Save(m_b, "new B");
    EXPECT_EQ(scope.Finish().result, CommitOutcome::Result::Committed);
    EXPECT_TRUE(guard.replaceDamagedSeen.back());
    EXPECT_EQ(Text(m_b), "new B");
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    const std::string kept = entries[2];
    EXPECT_TRUE(kept.starts_with("B.cfg.damaged-")) << kept;
    EXPECT_EQ(kept.size(), std::string("B.cfg.damaged-YYYYMMDD-HHMMSS").size()) << kept;
    EXPECT_EQ(Text(m_folder.Root() / kept), "old B");
}

TEST_F(CommitScopeTest, AJournalThatCannotBeWrittenChangesNothing)
{
    CommitScope scope(m_folder.Root() / "missing" / "commit.journal");
    Save(m_a, "new A");
    const CommitOutcome outcome = scope.Finish();
    EXPECT_EQ(outcome.result, CommitOutcome::Result::Failed);
    EXPECT_EQ(Text(m_a), "old A");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg"}));
}

// A temporary of target as this process would name it, holding text.
std::filesystem::path StagedCopy(const std::filesystem::path& target, const char* text, int n)
{
    const std::filesystem::path temporary =
        target.string() + "." + std::to_string(::getpid()) + "-9" + std::to_string(n) + "-0.tmp";
    WriteRecords(temporary, {{153, {std::string(text)}}});
    return temporary;
}

TEST_F(CommitScopeTest, RecoveryFinishesACompleteJournalAndUndoesAnyOther)
{
    const std::filesystem::path outsider = m_folder.Root() / "outsider.txt";
    WriteBytes(outsider, "keep me");
    const std::vector<commitjournal::Entry> entries = {
        {StagedCopy(m_a, "new A", 1).string(), m_a.string()},
        {StagedCopy(m_b, "new B", 2).string(), m_b.string()},
        {outsider.string(), m_a.string()},  // not a temporary of A: never acted on
    };
    ASSERT_TRUE(commitjournal::Write(m_journal, entries));
    EXPECT_EQ(commitjournal::Read(m_journal).entries, entries);
    EXPECT_EQ(RecoverCommit(m_journal), CommitRecovery::RolledForward);
    EXPECT_EQ(Text(m_a), "new A");
    EXPECT_EQ(Text(m_b), "new B");
    EXPECT_EQ(ReadBytes(outsider), "keep me");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.cfg", "B.cfg", "outsider.txt"}));

    // Cut anywhere short of its end mark, a journal is undone.
    const std::vector<commitjournal::Entry> next = {{StagedCopy(m_a, "newer A", 3).string(), m_a.string()}};
    ASSERT_TRUE(commitjournal::Write(m_journal, next));
    const std::string whole = ReadBytes(m_journal);
    for (const std::size_t length : {std::size_t{0}, std::size_t{5}, whole.size() / 2, whole.size() - 1}) {
        const std::filesystem::path temporary = StagedCopy(m_a, "newer A", 3);
        WriteBytes(m_journal, whole.substr(0, length));
        EXPECT_EQ(RecoverCommit(m_journal), CommitRecovery::RolledBack) << length;
        EXPECT_EQ(Text(m_a), "new A") << length;
        EXPECT_FALSE(std::filesystem::exists(m_journal)) << length;
        if (length == whole.size() - 1) {
            EXPECT_FALSE(std::filesystem::exists(temporary)) << "its entries could still be read";
        }
        std::filesystem::remove(temporary);
    }
    EXPECT_EQ(RecoverCommit(m_journal), CommitRecovery::NothingToRecover);
}

}  // namespace
