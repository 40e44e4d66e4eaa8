#include "recordfile/CKVMFile.h"

// Placeholder until the record format lands.
class CKVMFile::Impl {};
CKVMFile::CKVMFile() = default;
CKVMFile::~CKVMFile() = default;
int CKVMFile::Open(const char*, int) { return 0; }
int CKVMFile::Close() { return 0; }
void CKVMFile::SetRecordNumber(unsigned short) {}
void CKVMFile::AddRecordElement(const char*) {}
void CKVMFile::AddRecordElement(int) {}
void CKVMFile::AddRecordElement(double) {}
void CKVMFile::AddRecordElement(float) {}
void CKVMFile::AddRecordElement(const unsigned char*, std::uint64_t) {}
int CKVMFile::WriteNextRecord() { return 0; }
int CKVMFile::ReadNextRecord() { return 0; }
unsigned short CKVMFile::GetRecordNumber() const { return 0; }
int CKVMFile::GetRecordElement(int, CString&) const { return 0; }
int CKVMFile::GetRecordElement(int, int&) const { return 0; }
int CKVMFile::GetRecordElement(int, double&) const { return 0; }
int CKVMFile::GetRecordElement(int, float&) const { return 0; }
int CKVMFile::GetRecordElement(int, unsigned char*&, std::uint64_t&) const { return 0; }
