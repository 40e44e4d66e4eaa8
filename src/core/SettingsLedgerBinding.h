#pragma once

class SettingsFileLedger;

// While one lives, the settings files this thread reads are recorded into its ledger. Bindings
// nest; the innermost one counts.
class SettingsLedgerBinding {
public:
    explicit SettingsLedgerBinding(SettingsFileLedger& ledger);
    ~SettingsLedgerBinding();
    SettingsLedgerBinding(const SettingsLedgerBinding&) = delete;
    SettingsLedgerBinding& operator=(const SettingsLedgerBinding&) = delete;

    // The ledger of the innermost binding; null outside any.
    static SettingsFileLedger* Current();

private:
    SettingsFileLedger* m_previous;
};
