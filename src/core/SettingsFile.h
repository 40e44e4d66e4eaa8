#pragma once

#include <filesystem>
#include <functional>

#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "recordfile/CKVMFile.h"
#include "recordfile/CommitRecovery.h"

// How the library lays its objects out in record files: every object is a begin record, value
// records (element 0 the key, then the values) and an end record; a nested object follows a
// value record that holds only its key.
namespace settings {

constexpr unsigned short kBeginRecord = 79;
constexpr unsigned short kValueRecord = 153;
constexpr unsigned short kEndRecord = 80;

// The project's settings folder file: <project>/Log/Sys/<fileName>.
std::filesystem::path FilePath(const char* fileName);
// Where a save of the project keeps its commit journal, and the project's lock file; both in
// the settings folder, beside the files they protect.
std::filesystem::path CommitJournalPath();
std::filesystem::path ProjectLockPath();

// Finishes or undoes a save of the project that was cut off (a crash, a kill) and clears away
// its temporaries; the root's LoadDataFromFile does it first. A host that writes files of its
// own in the same commits runs it before it loads them. Nothing to do without a project.
CommitRecovery RecoverInterruptedSave();

// What a reader does with one value record. Returning false ends the reading: the rest of the
// object, up to its end record, is passed over, so whoever reads on finds its own next record.
using ValueHandler = std::function<bool(CKVMFile& file, const CString& key)>;

// Reads a top-level settings file: opens it, requires a begin record first, then hands every
// value record to onValue until the end record or the end of the file. False when the file
// cannot be opened or does not start with a begin record, or when no project is set; the
// owner then keeps what it has. What the file was found to be (absent, whole, or damaged and
// how) and a fingerprint of its bytes go to the ledger bound to the reading, if any: a file
// whose records stop before the end record, or whose first record is no begin record, is
// damaged even when every record in it is intact.
bool ReadFile(const char* fileName, const ValueHandler& onValue);

// Reads one nested object whose begin record is current, up to and including its end record.
// False when the file ended first.
bool ReadObject(CKVMFile& file, const ValueHandler& onValue);

// Reads the next record and, when it is a begin record, lets readObject read that object.
// Returns whether an object was read; a turn without one is used up (a list's count may lie).
bool ReadNestedObject(CKVMFile& file, const std::function<void(CKVMFile&)>& readObject);

// Reads a list of objects whose count was just read: count turns of ReadNestedObject, ending
// early at the end of the file, so a damaged count cannot keep the reader spinning.
void ReadObjectList(CKVMFile& file, int count, const std::function<void(CKVMFile&)>& readObject);

// Writes a top-level settings file: begin record (with beginText as its only element when
// given), the body, end record. False, with nothing written, when the file cannot be created
// or no project is set.
bool WriteFile(const char* fileName, const char* beginText, const std::function<void(CKVMFile&)>& writeBody);

void WriteBegin(CKVMFile& file, const char* beginText = nullptr);
void WriteEnd(CKVMFile& file);
void WriteKey(CKVMFile& file, const char* key);
void WriteValue(CKVMFile& file, const char* key, int value);
void WriteValue(CKVMFile& file, const char* key, double value);
void WriteValue(CKVMFile& file, const char* key, float value);
void WriteValue(CKVMFile& file, const char* key, const char* value);
// key, count n, then the n strings.
void WriteStringList(CKVMFile& file, const char* key, const CStringArray& list);
// Appends elements 2 to count+1 of the current record; the count (element 1, 0 when missing)
// is returned.
int ReadStringList(const CKVMFile& file, CStringArray& list);

}  // namespace settings
