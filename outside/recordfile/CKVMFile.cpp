#include "recordfile/CKVMFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/Crc32c.h"
#include "recordfile/RecordFormat.h"
#include "recordfile/RecordReader.h"
#include "recordfile/ReplacingFile.h"

using recordformat::ElementKind;

class CKVMFile::Impl {
public:
    ReplacingFile writer;
    RecordReader reader;
    // The record being built: room for its length, then its body (number and elements), so
    // that the whole frame is checksummed and written in one piece. Kept between records so
    // that its capacity is reused.
    std::vector<unsigned char> pending;
    static constexpr std::size_t kLengthRoom = recordformat::kMaxVarintSize;
    bool hasPending = false;

    void AppendElement(ElementKind kind, const void* payload, std::size_t length)
    {
        if (!hasPending) return;
        pending.push_back(static_cast<unsigned char>(kind));
        recordformat::AppendVarint(pending, length);
        const auto* bytes = static_cast<const unsigned char*>(payload);
        pending.insert(pending.end(), bytes, bytes + length);
    }

    template <typename T>
    int ReadFixed(int index, ElementKind kind, T& value) const
    {
        const auto payload = reader.Element(index, kind);
        if (!payload) return 0;
        std::memcpy(&value, payload->data(), sizeof value);
        return 1;
    }
};

CKVMFile::CKVMFile() : m_impl(std::make_unique<Impl>()) {}

CKVMFile::~CKVMFile() = default;

int CKVMFile::Open(const char* path, int mode)
{
    Close();
    if (!path) return 0;
    if (mode == modeWrite) {
        if (!m_impl->writer.Open(path)) return 0;
        const std::uint16_t version = recordformat::kVersion;
        m_impl->writer.Write(recordformat::kMagic.data(), recordformat::kMagic.size());
        m_impl->writer.Write(&version, sizeof version);
        return 1;
    }
    if (mode == modeRead) return m_impl->reader.Load(path) ? 1 : 0;
    return 0;
}

int CKVMFile::Close()
{
    m_impl->hasPending = false;
    if (m_impl->writer.IsOpen()) return m_impl->writer.Commit() ? 1 : 0;
    const bool loaded = m_impl->reader.IsLoaded();
    m_impl->reader.Release();
    return loaded ? 1 : 0;
}

RecordFileState CKVMFile::GetState() const { return m_impl->reader.State(); }

std::optional<ContentFingerprint> CKVMFile::GetFingerprint() const { return m_impl->reader.Fingerprint(); }

void CKVMFile::SetRecordNumber(unsigned short number)
{
    if (!m_impl->writer.IsOpen()) return;
    const std::uint16_t value = number;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    m_impl->pending.assign(Impl::kLengthRoom, 0);
    m_impl->pending.insert(m_impl->pending.end(), bytes, bytes + sizeof value);
    m_impl->hasPending = true;
}

void CKVMFile::AddRecordElement(const char* text)
{
    const std::string_view view = text ? std::string_view(text) : std::string_view();
    m_impl->AppendElement(ElementKind::String, view.data(), view.size());
}

void CKVMFile::AddRecordElement(int value)
{
    const std::int32_t stored = value;
    m_impl->AppendElement(ElementKind::Int, &stored, sizeof stored);
}

void CKVMFile::AddRecordElement(double value)
{
    m_impl->AppendElement(ElementKind::Double, &value, sizeof value);
}

void CKVMFile::AddRecordElement(float value)
{
    m_impl->AppendElement(ElementKind::Float, &value, sizeof value);
}

void CKVMFile::AddRecordElement(const unsigned char* data, std::uint64_t length)
{
    m_impl->AppendElement(ElementKind::Bytes, data, data ? static_cast<std::size_t>(length) : 0);
}

int CKVMFile::WriteNextRecord()
{
    if (!m_impl->hasPending) return 0;
    std::vector<unsigned char>& pending = m_impl->pending;
    const std::size_t bodySize = pending.size() - Impl::kLengthRoom;
    std::array<unsigned char, recordformat::kMaxVarintSize> length{};
    const std::size_t lengthSize = recordformat::EncodeVarint(bodySize, length);
    // The length goes right before the body, so the frame starts inside the room left for it.
    const std::size_t frameStart = Impl::kLengthRoom - lengthSize;
    std::copy(length.begin(), length.begin() + static_cast<std::ptrdiff_t>(lengthSize),
              pending.begin() + static_cast<std::ptrdiff_t>(frameStart));
    const std::uint32_t checksum =
        recordformat::MaskChecksum(Crc32c({pending.data() + frameStart, lengthSize + bodySize}));
    const auto* checksumBytes = reinterpret_cast<const unsigned char*>(&checksum);
    pending.insert(pending.end(), checksumBytes, checksumBytes + sizeof checksum);
    m_impl->writer.Write(pending.data() + frameStart, pending.size() - frameStart);
    m_impl->hasPending = false;
    return 1;
}

int CKVMFile::ReadNextRecord() { return m_impl->reader.Next() ? 1 : 0; }

unsigned short CKVMFile::GetRecordNumber() const { return m_impl->reader.Number(); }

int CKVMFile::GetRecordElement(int index, CString& text) const
{
    const auto payload = m_impl->reader.Element(index, ElementKind::String);
    if (!payload) return 0;
    text = CString(std::string_view(reinterpret_cast<const char*>(payload->data()), payload->size()));
    return 1;
}

int CKVMFile::GetRecordElement(int index, int& value) const
{
    std::int32_t stored = 0;
    if (!m_impl->ReadFixed(index, ElementKind::Int, stored)) return 0;
    value = stored;
    return 1;
}

int CKVMFile::GetRecordElement(int index, double& value) const
{
    return m_impl->ReadFixed(index, ElementKind::Double, value);
}

int CKVMFile::GetRecordElement(int index, float& value) const
{
    return m_impl->ReadFixed(index, ElementKind::Float, value);
}

int CKVMFile::GetRecordElement(int index, unsigned char*& data, std::uint64_t& length) const
{
    const auto payload = m_impl->reader.Element(index, ElementKind::Bytes);
    if (!payload) return 0;
    // The block stays the file's; the framework's signature hands it out as a plain pointer.
    data = const_cast<unsigned char*>(payload->data());
    length = payload->size();
    return 1;
}
