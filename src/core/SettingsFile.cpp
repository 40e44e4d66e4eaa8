#include "core/SettingsFile.h"

#include "core/SettingsFileLedger.h"
#include "core/SettingsLedgerBinding.h"
#include "utility/ProjectPath.h"

namespace settings {

std::filesystem::path FilePath(const char* fileName)
{
    return std::filesystem::path(AfxGetProjectPath().str()) / "Log" / "Sys" / fileName;
}

std::filesystem::path CommitJournalPath() { return FilePath("commit.journal"); }

std::filesystem::path ProjectLockPath() { return FilePath("project.lock"); }

namespace {

// Without a project there are no settings: the relative path would reach into whatever folder
// the process happens to run in.
bool HasProject() { return !AfxGetProjectPath().IsEmpty(); }

// Intact records are not enough for a settings file: it is a header, a begin record and, last,
// the end record of that object. Anything less is damage, named by the record file when it saw
// some, else by what is missing.
RecordFileState SettingsStateOf(const CKVMFile& file, bool begun, bool ended)
{
    const RecordFileState records = file.GetState();
    if (records != RecordFileState::Whole || ended) return records;
    return begun ? RecordFileState::CutShort : RecordFileState::Empty;
}

// Reads through the rest of the file, so that damage after the object is seen too.
void ReadToEnd(CKVMFile& file)
{
    while (file.ReadNextRecord()) {
    }
}

}  // namespace

CommitRecovery RecoverInterruptedSave()
{
    return HasProject() ? RecoverCommit(CommitJournalPath()) : CommitRecovery::NothingToRecover;
}

bool ReadFile(const char* fileName, const ValueHandler& onValue)
{
    if (!HasProject()) return false;
    const std::filesystem::path path = FilePath(fileName);
    CKVMFile file;
    SettingsFileLedger* ledger = SettingsLedgerBinding::Current();
    const auto record = [&](RecordFileState state) {
        if (ledger) ledger->Record(path, state, file.GetFingerprint());
    };
    if (!file.Open(path.c_str(), CKVMFile::modeRead)) {
        record(file.GetState());
        return false;
    }
    const bool begun = file.ReadNextRecord();
    if (begun && file.GetRecordNumber() != kBeginRecord) {
        record(RecordFileState::Foreign);
        return false;
    }
    const bool ended = begun && ReadObject(file, onValue);
    ReadToEnd(file);
    record(SettingsStateOf(file, begun, ended));
    return begun;
}

bool ReadObject(CKVMFile& file, const ValueHandler& onValue)
{
    bool reading = true;
    while (file.ReadNextRecord()) {
        const unsigned short number = file.GetRecordNumber();
        if (number == kEndRecord) return true;
        if (!reading || number != kValueRecord) continue;
        CString key;
        file.GetRecordElement(0, key);
        reading = onValue(file, key);
    }
    return false;
}

bool ReadNestedObject(CKVMFile& file, const std::function<void(CKVMFile&)>& readObject)
{
    if (!file.ReadNextRecord() || file.GetRecordNumber() != kBeginRecord) return false;
    readObject(file);
    return true;
}

void ReadObjectList(CKVMFile& file, int count, const std::function<void(CKVMFile&)>& readObject)
{
    for (int turn = 0; turn < count; ++turn) {
        if (!file.ReadNextRecord()) return;
        if (file.GetRecordNumber() == kBeginRecord) readObject(file);
    }
}

bool WriteFile(const char* fileName, const char* beginText, const std::function<void(CKVMFile&)>& writeBody)
{
    CKVMFile file;
    if (!HasProject() || !file.Open(FilePath(fileName).c_str(), CKVMFile::modeWrite)) return false;
    WriteBegin(file, beginText);
    writeBody(file);
    WriteEnd(file);
    return file.Close() != 0;
}

void WriteBegin(CKVMFile& file, const char* beginText)
{
    file.SetRecordNumber(kBeginRecord);
    if (beginText) file.AddRecordElement(beginText);
    file.WriteNextRecord();
}

void WriteEnd(CKVMFile& file)
{
    file.SetRecordNumber(kEndRecord);
    file.WriteNextRecord();
}

void WriteKey(CKVMFile& file, const char* key)
{
    file.SetRecordNumber(kValueRecord);
    file.AddRecordElement(key);
    file.WriteNextRecord();
}

namespace {
template <typename T>
void WriteScalar(CKVMFile& file, const char* key, T value)
{
    file.SetRecordNumber(kValueRecord);
    file.AddRecordElement(key);
    file.AddRecordElement(value);
    file.WriteNextRecord();
}
}  // namespace

void WriteValue(CKVMFile& file, const char* key, int value) { WriteScalar(file, key, value); }
void WriteValue(CKVMFile& file, const char* key, double value) { WriteScalar(file, key, value); }
void WriteValue(CKVMFile& file, const char* key, float value) { WriteScalar(file, key, value); }
void WriteValue(CKVMFile& file, const char* key, const char* value) { WriteScalar(file, key, value); }

void WriteStringList(CKVMFile& file, const char* key, const CStringArray& list)
{
    file.SetRecordNumber(kValueRecord);
    file.AddRecordElement(key);
    file.AddRecordElement(list.GetSize());
    for (const CString& item : list) file.AddRecordElement(item.GetString());
    file.WriteNextRecord();
}

int ReadStringList(const CKVMFile& file, CStringArray& list)
{
    int count = 0;
    file.GetRecordElement(1, count);
    for (int i = 0; i < count; ++i) {
        CString item;
        if (!file.GetRecordElement(i + 2, item)) break;
        list.Add(item);
    }
    return count;
}

}  // namespace settings
