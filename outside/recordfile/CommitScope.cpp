#include "recordfile/CommitScope.h"

#include "recordfile/CommitTransaction.h"

CommitScope::CommitScope(const std::filesystem::path& journal)
{
    if (CommitTransaction::Current()) return;
    m_transaction = std::make_unique<CommitTransaction>(journal);
    CommitTransaction::SetCurrent(m_transaction.get());
}

CommitScope::~CommitScope()
{
    if (m_transaction) {
        if (CommitTransaction::Current() == m_transaction.get()) CommitTransaction::SetCurrent(nullptr);
        return;
    }
    if (!m_finished) {
        if (CommitTransaction* joined = CommitTransaction::Current())
            joined->Fail({}, "was abandoned before it ended");
    }
}

void CommitScope::AddGuard(CommitGuard& guard)
{
    if (CommitTransaction* transaction = CommitTransaction::Current()) transaction->AddGuard(guard);
}

void CommitScope::AllowReplacingDamaged()
{
    if (CommitTransaction* transaction = CommitTransaction::Current()) transaction->AllowReplacingDamaged();
}

CommitOutcome CommitScope::Finish()
{
    if (m_finished) return {};
    m_finished = true;
    if (!m_transaction) {
        CommitOutcome joined;
        joined.result = CommitOutcome::Result::Joined;
        return joined;
    }
    // Files written from here on (by the guards, or after the scope) are saved on their own.
    CommitTransaction::SetCurrent(nullptr);
    return m_transaction->Run();
}
