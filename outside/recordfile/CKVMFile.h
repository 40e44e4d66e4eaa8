#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/CString.h"
#include "recordfile/RecordFileState.h"

// A file of records. A record has a 16-bit number and an ordered list of typed elements
// (string, int, double, float, bytes), all of which come back bit for bit as they were written.
//
// Writing goes to a temporary file beside the target that replaces it only on Close, so an
// interrupted save never loses the previous file; an object destroyed without Close leaves the
// old file as it was. Inside a CommitScope, Close hands the file to the scope, which puts it in
// place together with the scope's other files. Reading walks the file a piece at a time and
// checks every length against the bytes that remain and every record against its checksum, so
// a damaged file ends early instead of misbehaving, and says how it was damaged.
class CKVMFile {
public:
    enum OpenMode { modeWrite = 0, modeRead = 1 };

    CKVMFile();
    ~CKVMFile();
    CKVMFile(const CKVMFile&) = delete;
    CKVMFile& operator=(const CKVMFile&) = delete;

    // Non-zero on success. Writing: 0 when the file cannot be created (a missing folder), and
    // nothing on disk changes. Reading: 0 when the file does not exist or is not a record file.
    // A file still open from an earlier Open is closed first.
    int Open(const char* path, int mode);
    // Writing: flushes, syncs and moves the new file over the old one; non-zero when the file
    // was written in full (otherwise the old file stays). Reading: releases the file. Harmless,
    // and 0, on a file that is not open.
    int Close();

    // Starts the pending record, dropping one that was started and not written. Writing only.
    void SetRecordNumber(unsigned short number);
    // Each appends one element to the pending record; without a pending record they do nothing.
    // A null text is an empty string; a null data pointer a block of length 0.
    void AddRecordElement(const char* text);
    void AddRecordElement(int value);
    void AddRecordElement(double value);
    void AddRecordElement(float value);
    void AddRecordElement(const unsigned char* data, std::uint64_t length);
    // Writes the pending record, which then is no longer pending. 0 when there is none.
    int WriteNextRecord();

    // Makes the next record current; 0 at the end of the file or at a damaged record, and ever
    // after. There is no current record then: its number is 0 and it has no elements.
    int ReadNextRecord();
    unsigned short GetRecordNumber() const;
    // Each stores element `index` of the current record into the target and returns non-zero;
    // when there is no such element or it is of another kind, the target stays as it was and
    // the result is 0. Bytes point into storage the file keeps until the next read or Close.
    int GetRecordElement(int index, CString& text) const;
    int GetRecordElement(int index, int& value) const;
    int GetRecordElement(int index, double& value) const;
    int GetRecordElement(int index, float& value) const;
    int GetRecordElement(int index, unsigned char*& data, std::uint64_t& length) const;

    // What the last Open for reading found, updated when reading stops at a damaged record:
    // Whole once ReadNextRecord has returned 0 at the clean end of the file. Kept after Close.
    RecordFileState GetState() const;
    // Of the whole file the last Open for reading opened, until Close; nothing when it could not
    // be opened (absent, not a regular file, unreadable).
    std::optional<ContentFingerprint> GetFingerprint() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
