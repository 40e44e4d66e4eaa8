#include "recordfile/CommitJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "recordfile/Crc32c.h"
#include "recordfile/TemporaryFiles.h"

namespace commitjournal {

namespace {

constexpr std::array<unsigned char, 8> kMagic = {'O', 'R', 'Q', 'J', 'R', 'N', 'L', '1'};
constexpr std::array<unsigned char, 4> kEndMark = {'E', 'N', 'D', '.'};
// A journal names a few files; anything much larger is not one of ours.
constexpr std::size_t kLargestJournal = std::size_t{1} << 20;

void AppendNumber(std::vector<unsigned char>& out, std::uint32_t value)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

void AppendText(std::vector<unsigned char>& out, const std::string& text)
{
    AppendNumber(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& journal)
{
    std::vector<unsigned char> bytes;
    const int fd = ::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= kLargestJournal) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

// Reads journal fields in order, each checked against the bytes that remain.
class FieldReader {
public:
    explicit FieldReader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    bool Number(std::uint32_t& value)
    {
        if (m_bytes.size() - m_pos < sizeof value) return false;
        std::memcpy(&value, m_bytes.data() + m_pos, sizeof value);
        m_pos += sizeof value;
        return true;
    }

    bool Text(std::string& text)
    {
        std::uint32_t length = 0;
        if (!Number(length) || m_bytes.size() - m_pos < length) return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return true;
    }

    template <std::size_t N>
    bool Mark(const std::array<unsigned char, N>& mark)
    {
        if (m_bytes.size() - m_pos < N ||
            !std::equal(mark.begin(), mark.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos)))
            return false;
        m_pos += N;
        return true;
    }

    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    const std::vector<unsigned char>& m_bytes;
    std::size_t m_pos = 0;
};

}  // namespace

bool Write(const std::filesystem::path& journal, const std::vector<Entry>& entries)
{
    std::vector<unsigned char> bytes(kMagic.begin(), kMagic.end());
    AppendNumber(bytes, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        AppendText(bytes, entry.temporary);
        AppendText(bytes, entry.target);
    }
    AppendNumber(bytes, Crc32c(bytes));
    bytes.insert(bytes.end(), kEndMark.begin(), kEndMark.end());

    const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool written = regular && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (regular) ::unlink(journal.c_str());
        return false;
    }
    temporaryfiles::SyncFolderOf(journal);
    return true;
}

Contents Read(const std::filesystem::path& journal)
{
    const std::vector<unsigned char> bytes = ReadAll(journal);
    Contents contents;
    FieldReader reader(bytes);
    std::uint32_t count = 0;
    if (!reader.Mark(kMagic) || !reader.Number(count)) return contents;
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!reader.Text(entry.temporary) || !reader.Text(entry.target)) return contents;
        contents.entries.push_back(std::move(entry));
    }
    const std::size_t checked = reader.Position();
    std::uint32_t checksum = 0;
    contents.complete = reader.Number(checksum) && checksum == Crc32c({bytes.data(), checked}) &&
                        reader.Mark(kEndMark) && reader.AtEnd();
    return contents;
}

}  // namespace commitjournal
