#include "core/SettingsLedgerBinding.h"

namespace {
thread_local SettingsFileLedger* t_current = nullptr;
}  // namespace

SettingsLedgerBinding::SettingsLedgerBinding(SettingsFileLedger& ledger) : m_previous(t_current)
{
    t_current = &ledger;
}

SettingsLedgerBinding::~SettingsLedgerBinding() { t_current = m_previous; }

SettingsFileLedger* SettingsLedgerBinding::Current() { return t_current; }
