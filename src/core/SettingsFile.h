#pragma once

#include <filesystem>
#include <functional>

#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "recordfile/CKVMFile.h"

// How the library lays its objects out in record files: every object is a begin record, value
// records (element 0 the key, then the values) and an end record; a nested object follows a
// value record that holds only its key.
namespace settings {

constexpr unsigned short kBeginRecord = 79;
constexpr unsigned short kValueRecord = 153;
constexpr unsigned short kEndRecord = 80;

// The project's settings folder file: <project>/Log/Sys/<fileName>.
std::filesystem::path FilePath(const char* fileName);

// What a reader does with one value record. Returning false ends the reading: the rest of the
// object, up to its end record, is passed over, so whoever reads on finds its own next record.
using ValueHandler = std::function<bool(CKVMFile& file, const CString& key)>;

// Reads a top-level settings file: opens it, requires a begin record first, then hands every
// value record to onValue until the end record or the end of the file. False when the file
// cannot be opened or does not start with a begin record, or when no project is set; the
// owner then keeps what it has.
bool ReadFile(const char* fileName, const ValueHandler& onValue);

// Reads one nested object whose begin record is current, up to and including its end record.
void ReadObject(CKVMFile& file, const ValueHandler& onValue);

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
