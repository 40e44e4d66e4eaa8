#include "las/LasReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "las/LasCurveNames.h"
#include "las/LasHeaderLine.h"
#include "las/LasText.h"
#include "text/NumberText.h"

namespace orqlog {
namespace {

// Error messages quote at most this much of an offending text.
constexpr std::size_t kQuotedBytes = 40;

// Lines end in LF, CRLF or a lone CR (old Macintosh files); numbered from 1.
class LasLines {
public:
    explicit LasLines(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& line)
    {
        if (m_pos >= m_text.size()) return false;
        // memchr runs far ahead of a byte loop; a CR before the LF ends the line early only in
        // the rare files with lone CRs.
        const std::string_view rest = m_text.substr(m_pos);
        const void* const newline = std::memchr(rest.data(), '\n', rest.size());
        std::size_t length =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - rest.data()) : rest.size();
        std::size_t skip = newline ? 1 : 0;
        if (const void* cr = std::memchr(rest.data(), '\r', length)) {
            const auto crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - rest.data());
            skip = crAt + 1 == length && newline ? 2 : 1;
            length = crAt;
        }
        line = rest.substr(0, length);
        m_pos += length + skip;
        ++m_number;
        return true;
    }

    // Saturates rather than overflows on absurdly long files.
    int Number() const { return static_cast<int>(std::min<std::size_t>(m_number, INT_MAX)); }

    // The length of the next line, to guess from it how many like it follow.
    std::size_t NextLineLength() const
    {
        const std::size_t end = m_text.find('\n', m_pos);
        return (end == std::string_view::npos ? m_text.size() : end) - m_pos;
    }

    std::size_t BytesLeft() const { return m_text.size() - m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_number = 0;
};

// A piece of the file for a diagnostic: cut at a whole character of the file's encoding, in
// UTF-8, control bytes shown as '?', so the message stays one printable line.
std::string Quote(std::string_view text, TextEncoding encoding)
{
    const std::string_view kept = CutToWholeCharacters(text, kQuotedBytes, encoding);
    std::string quoted = "'";
    for (const char c : ToTerminalText(kept, encoding))
        quoted += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (kept.size() < text.size()) quoted += "...";
    return quoted + "'";
}

// A number as briefly as it reads back the same.
std::string Shown(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

std::string CountOf(std::size_t count, const char* thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

enum class Section { None, Version, Well, Curve, Other, Data };

Section SectionNamed(std::string_view headerLine)
{
    if (headerLine.size() < 2) return Section::Other;
    switch (ToUpperAscii(headerLine[1])) {
        case 'V':
            return Section::Version;
        case 'W':
            return Section::Well;
        case 'C':
            return Section::Curve;
        case 'A':
            return Section::Data;
        default:
            return Section::Other;  // ~P, ~O and sections of the writer's own
    }
}

// An item the reader needs from the header, and where it was; line 0 while it is not found.
struct FoundItem {
    LasHeaderLine item;
    int line = 0;

    void Take(const LasHeaderLine& found, int foundLine)
    {
        if (line == 0) *this = {found, foundLine};
    }
};

class LasParser {
public:
    LasParser(std::string_view text, const std::string& fileName, TextEncoding encoding)
        : m_lines(text), m_fileName(fileName), m_encoding(encoding)
    {
    }

    LasReadResult Parse()
    {
        if (auto error = ReadHeader()) return *error;
        if (auto error = CheckHeader()) return *error;
        ReserveRows();
        if (auto error = m_file.wrapped ? ReadWrappedData() : ReadUnwrappedData()) return *error;
        // A file without rows would give curves without a depth range.
        if (m_file.depths.empty()) return Fail(m_dataSectionLine, "the ~A section holds no data rows");
        return std::move(m_file);
    }

private:
    Diagnostic Fail(int line, std::string message) const
    {
        return Diagnostic::InFile(m_fileName, line, std::move(message));
    }

    std::string Quote(std::string_view text) const { return orqlog::Quote(text, m_encoding); }

    // Reads the sections before ~A, keeping the items the reader needs; stops on the ~A line.
    std::optional<Diagnostic> ReadHeader()
    {
        Section section = Section::None;
        std::string_view line;
        while (m_lines.Next(line)) {
            const std::string_view body = TrimLasBlanks(line);
            const int number = m_lines.Number();
            if (body.empty() || body.front() == '#') continue;
            if (body.front() == '~') {
                section = SectionNamed(body);
                if (auto error = NoteSection(section, body, number)) return error;
                if (section == Section::Data) return std::nullopt;
                continue;
            }
            if (section == Section::Curve) {
                if (auto error = TakeCurve(body, number)) return error;
                continue;
            }
            // Text before the first section, ~P, ~O and other sections carry nothing needed here.
            if (section != Section::Version && section != Section::Well) continue;
            const std::optional<LasHeaderLine> item = SplitLasHeaderLine(body);
            if (!item) continue;
            if (section == Section::Version) {
                if (EqualsLasKeyword(item->mnemonic, "VERS")) {
                    m_version.Take(*item, number);
                    if (auto error = RefuseLas3(*item, number)) return error;
                }
                if (EqualsLasKeyword(item->mnemonic, "WRAP")) m_wrap.Take(*item, number);
            } else {
                if (EqualsLasKeyword(item->mnemonic, "WELL")) m_well.Take(*item, number);
                if (EqualsLasKeyword(item->mnemonic, "NULL")) m_null.Take(*item, number);
                if (EqualsLasKeyword(item->mnemonic, "STRT")) m_start.Take(*item, number);
            }
        }
        return Fail(m_lines.Number(), "no ~A section: the file holds no log data");
    }

    // A LAS 3.0 file keeps its data in ~Log_Data and other named sections this reader does not
    // know, so it would otherwise be refused for lacking an ~A section, which misleads.
    std::optional<Diagnostic> RefuseLas3(const LasHeaderLine& item, int number) const
    {
        const NumberReading version = ParseNumber(item.value);
        if (!version || version.value < 3) return std::nullopt;
        return Fail(number, "this is a LAS " + Quote(item.value) +
                                " file; this reader takes LAS 1.2 and 2.0, so save the file as LAS 2.0");
    }

    // The standard allows each of its sections once; a second ~V, ~W or ~C would leave it
    // unclear which one describes the data.
    std::optional<Diagnostic> NoteSection(Section section, std::string_view header, int number)
    {
        int* seenAt = nullptr;
        if (section == Section::Version) seenAt = &m_versionSectionLine;
        if (section == Section::Well) seenAt = &m_wellSectionLine;
        if (section == Section::Curve) seenAt = &m_curveSectionLine;
        if (section == Section::Data) m_dataSectionLine = number;
        if (!seenAt) return std::nullopt;
        if (*seenAt != 0) {
            return Fail(number, std::string("second ~") + ToUpperAscii(header[1]) +
                                    " section; the first is at line " + std::to_string(*seenAt));
        }
        *seenAt = number;
        return std::nullopt;
    }

    std::optional<Diagnostic> TakeCurve(std::string_view body, int number)
    {
        const std::optional<LasHeaderLine> item = SplitLasHeaderLine(body);
        if (!item || item->mnemonic.empty()) {
            return Fail(number,
                        "curve line " + Quote(body) + " is not of the form 'MNEMONIC .UNIT : DESCRIPTION'");
        }
        if (auto error = RequireGbk(item->mnemonic, "curve name", number)) return error;
        if (auto error = RequireGbk(item->unit, "unit", number)) return error;
        if (m_indexCurveLine == 0) {
            m_indexCurveLine = number;
            m_file.depthMnemonic = item->mnemonic;
            m_file.depthUnit = item->unit;
            return std::nullopt;
        }
        LasCurve& curve = m_file.curves.emplace_back();
        curve.mnemonic = item->mnemonic;
        curve.unit = item->unit;
        curve.description = item->description;
        curve.line = number;
        return std::nullopt;
    }

    // Curve names and units become the well log's GBK texts; one that cannot would show garbled.
    std::optional<Diagnostic> RequireGbk(std::string_view text, const char* what, int number) const
    {
        std::string ignored;
        if (ToGbk(text, m_encoding, ignored)) return std::nullopt;
        return Fail(number,
                    std::string(what) + " " + Quote(text) + ": " + DescribeGbkFailure(text, m_encoding));
    }

    // Curves of one name would fill one column of the well log, each overwriting the other.
    std::optional<Diagnostic> CheckCurveNames() const
    {
        std::vector<std::string_view> names{m_file.depthMnemonic};
        for (const LasCurve& curve : m_file.curves) names.emplace_back(curve.mnemonic);
        const std::optional<RepeatedName> repeated = FindRepeatedName(names);
        if (!repeated) return std::nullopt;
        const auto lineOf = [this](std::size_t i) {
            return i == 0 ? m_indexCurveLine : m_file.curves[i - 1].line;
        };
        return Fail(lineOf(repeated->repeat), "curve " + Quote(names[repeated->repeat]) +
                                                  " is listed twice; the first is at line " +
                                                  std::to_string(lineOf(repeated->first)));
    }

    // Everything the data section depends on must be known and sound before its first line.
    std::optional<Diagnostic> CheckHeader()
    {
        if (m_versionSectionLine == 0) return Fail(m_dataSectionLine, "no ~V section before the ~A section");
        if (m_version.line == 0) return Fail(m_versionSectionLine, "the ~V section has no VERS item");
        const NumberReading version = ParseNumber(m_version.item.value);
        if (!version || version.value < 1 || version.value >= 3) {
            return Fail(m_version.line, "LAS version " + Quote(m_version.item.value) +
                                            " is not supported; this reader takes versions 1.2 and 2.0");
        }
        m_file.version = m_version.item.value;

        if (m_wrap.line == 0) return Fail(m_versionSectionLine, "the ~V section has no WRAP item");
        if (EqualsLasKeyword(m_wrap.item.value, "YES")) {
            m_file.wrapped = true;
        } else if (!EqualsLasKeyword(m_wrap.item.value, "NO")) {
            return Fail(m_wrap.line, "WRAP is " + Quote(m_wrap.item.value) + "; it must be YES or NO");
        }

        if (m_curveSectionLine == 0) return Fail(m_dataSectionLine, "no ~C section before the ~A section");
        if (m_indexCurveLine == 0) return Fail(m_curveSectionLine, "the ~C section lists no curves");
        if (m_file.curves.empty()) {
            return Fail(m_curveSectionLine, "the ~C section lists only the index curve " +
                                                Quote(m_file.depthMnemonic) + ", no log curve");
        }
        if (auto error = CheckCurveNames()) return error;

        if (m_null.line != 0 && !m_null.item.value.empty()) {
            const NumberReading null = ParseNumber(m_null.item.value);
            if (!null) {
                return Fail(m_null.line, "the NULL value " + Quote(m_null.item.value) + " " +
                                             DescribeNumberFault(null.fault));
            }
            m_file.nullValue = null.value;
        }

        // LAS 1.2 writes "WELL. WELL: NAME", the label in the value field and the name after the
        // colon; many 1.2 writers follow the later "WELL. NAME: WELL" layout instead.
        std::string_view wellName = m_well.item.value;
        if (version.value < 2 && (wellName.empty() || EqualsLasKeyword(wellName, "WELL") ||
                                  EqualsLasKeyword(wellName, "WELL NAME"))) {
            wellName = m_well.item.description;
        }
        m_file.wellName = wellName;

        if (m_file.depthUnit.empty()) m_file.depthUnit = m_start.item.unit;
        m_row.resize(m_file.curves.size() + 1);
        return std::nullopt;
    }

    // Sizes the curves once, for as many rows as lines like the first data line fill the rest
    // of the text, and a little more: logging programs write rows of one width, so the curves
    // seldom grow, and counting the lines first would cost a second pass over a large file.
    // Every value takes two bytes at least ("1 "), which bounds the guess for odd first lines.
    void ReserveRows()
    {
        const std::size_t bytesLeft = m_lines.BytesLeft() + 1;
        const std::size_t byFirstLine = bytesLeft / (m_lines.NextLineLength() + 1);
        const std::size_t byBytes = bytesLeft / (2 * m_row.size());
        const std::size_t rows = std::min(byFirstLine + byFirstLine / 16 + 1, byBytes);
        m_file.depths.reserve(rows);
        for (LasCurve& curve : m_file.curves) curve.values.reserve(rows);
    }

    // The next line of the data section that holds data, or false at the end. Blank and comment
    // lines are skipped though the standard forbids them there: they hide no values.
    bool NextDataLine(std::string_view& body, std::optional<Diagnostic>& error)
    {
        std::string_view line;
        while (m_lines.Next(line)) {
            body = TrimLasBlanks(line);
            if (body.empty() || body.front() == '#') continue;
            if (body.front() == '~') {
                error = Fail(m_lines.Number(),
                             "section " + Quote(body) + " after the ~A section; ~A must be the last");
                return false;
            }
            return true;
        }
        return false;
    }

    // Reads the numbers of a data line into values[0..capacity); the count covers every token,
    // also those past capacity, so a caller can say how many the line really holds.
    std::optional<Diagnostic> ReadNumbers(std::string_view body, double* values, std::size_t capacity,
                                          std::size_t& count) const
    {
        count = 0;
        std::size_t pos = 0;
        while (true) {
            while (pos < body.size() && IsLasBlank(body[pos])) ++pos;
            if (pos == body.size()) return std::nullopt;
            const NumberToken number = ParseLeadingNumber(body.substr(pos));
            std::size_t end = pos + number.length;
            // A control byte that is no LAS blank does not end a token: it makes it no number.
            const bool whole = end == body.size() || IsLasBlank(body[end]);
            while (end < body.size() && !IsLasBlank(body[end])) ++end;
            if (count < capacity) {
                if (!whole || !number.reading) {
                    const NumberFault fault = whole ? number.reading.fault : NumberFault::NotANumber;
                    return Fail(m_lines.Number(),
                                Quote(body.substr(pos, end - pos)) + " " + DescribeNumberFault(fault));
                }
                values[count] = number.reading.value;
            }
            ++count;
            pos = end;
        }
    }

    std::optional<Diagnostic> ReadUnwrappedData()
    {
        const std::size_t width = m_row.size();
        std::string_view body;
        std::optional<Diagnostic> error;
        while (NextDataLine(body, error)) {
            std::size_t count = 0;
            if (auto bad = ReadNumbers(body, m_row.data(), width, count)) return bad;
            if (count != width) {
                return Fail(m_lines.Number(), "the line holds " + CountOf(count, "value") +
                                                  ", but the ~C section lists " + CountOf(width, "curve"));
            }
            if (auto bad = AddRow(m_lines.Number())) return bad;
        }
        return error;
    }

    // WRAP YES: each depth step starts with the depth alone on its line, and its values follow on
    // as many lines as they need. A step must end where a line ends, so a missing or extra value
    // is caught at the step it belongs to instead of shifting every later curve.
    std::optional<Diagnostic> ReadWrappedData()
    {
        const std::size_t width = m_row.size();
        std::size_t filled = 0;
        int stepLine = 0;
        std::string_view body;
        std::optional<Diagnostic> error;
        while (NextDataLine(body, error)) {
            std::size_t count = 0;
            if (auto bad = ReadNumbers(body, m_row.data() + filled, width - filled, count)) return bad;
            if (filled == 0) {
                if (count != 1) {
                    return Fail(m_lines.Number(),
                                "wrapped data: a depth step must start with its depth alone on a line, "
                                "but this line holds " +
                                    CountOf(count, "value"));
                }
                stepLine = m_lines.Number();
            } else if (filled + count > width) {
                return Fail(m_lines.Number(), "wrapped data: the line holds " + CountOf(count, "value") +
                                                  ", but the depth step from line " +
                                                  std::to_string(stepLine) + " needs only " +
                                                  std::to_string(width - filled) + " more");
            }
            filled += count;
            if (filled == width) {
                if (auto bad = AddRow(stepLine)) return bad;
                filled = 0;
            }
        }
        if (error) return error;
        if (filled != 0) {
            return Fail(stepLine, "wrapped data ends inside the depth step starting here: " +
                                      std::to_string(width - filled) + " of its " + CountOf(width, "value") +
                                      " are missing");
        }
        return std::nullopt;
    }

    std::optional<Diagnostic> AddRow(int line)
    {
        const double depth = m_row[0];
        // A row without its depth cannot be placed; taking it would file its values at -999.25.
        if (depth == m_file.nullValue) return Fail(line, "the depth of this row is the NULL value");
        if (auto error = CheckDepthOrder(depth, line)) return error;
        m_file.depths.push_back(depth);
        m_previousRowLine = line;
        for (std::size_t i = 0; i < m_file.curves.size(); ++i) {
            const double value = m_row[i + 1];
            m_file.curves[i].values.push_back(value == m_file.nullValue ? kMissingReading : value);
        }
        return std::nullopt;
    }

    // Depths run one way, down (STEP > 0) or up (STEP < 0), each row a new depth; a repeated
    // depth or a turn means rows out of place or two logging runs pasted together, and the
    // well log would merge them.
    std::optional<Diagnostic> CheckDepthOrder(double depth, int line) const
    {
        const std::vector<double>& depths = m_file.depths;
        if (depths.empty()) return std::nullopt;
        const double previous = depths.back();
        const bool repeats = depth == previous;
        const bool turns = depths.size() > 1 && (depth < previous) != (previous < depths[depths.size() - 2]);
        if (!repeats && !turns) return std::nullopt;
        const std::string previousLine = "line " + std::to_string(m_previousRowLine);
        if (repeats) {
            return Fail(line, "depth " + Shown(depth) + " repeats that of " + previousLine +
                                  "; each row needs its own depth");
        }
        const bool falls = depth < previous;
        return Fail(line, "depth " + Shown(depth) + (falls ? " is less than " : " is greater than ") +
                              Shown(previous) + " on " + previousLine + ", but the depths above " +
                              (falls ? "increase" : "decrease"));
    }

    LasLines m_lines;
    const std::string& m_fileName;
    TextEncoding m_encoding;
    LasFile m_file;
    FoundItem m_version, m_wrap, m_well, m_null, m_start;
    int m_versionSectionLine = 0;
    int m_wellSectionLine = 0;
    int m_curveSectionLine = 0;
    int m_dataSectionLine = 0;
    int m_indexCurveLine = 0;   // 0 until the ~C section names the index curve
    int m_previousRowLine = 0;  // where the last row taken starts
    std::vector<double> m_row;  // the row being read: depth, then one value per curve
};

// Skips the byte-order mark some Windows editors put before UTF-8 text.
std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

// UTF-16 text, by its byte-order mark or, without one, by the NUL bytes every ASCII character
// carries beside it; read as bytes it would look like a file without sections.
bool IsUtf16(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

// The file's bytes, mapped rather than copied: a file of hundreds of megabytes is then held
// once, as the curves it becomes, and the system drops the pages already read when memory is
// short. The mapping is filled at once, as faulting it in page by page costs more than reading
// it. Something that cannot be mapped (a pipe) is read whole instead.
class FileBytes {
public:
    // Empty on success, else why the file cannot be read.
    std::string Open(const std::filesystem::path& path)
    {
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_descriptor < 0) return "cannot open the file: " + std::generic_category().message(errno);
        struct stat status {};
        if (::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            m_size = static_cast<std::size_t>(status.st_size);
            if (m_size == 0) return {};
            void* mapped = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, m_descriptor, 0);
            if (mapped != MAP_FAILED) {
                m_mapped = static_cast<const char*>(mapped);
                ::madvise(mapped, m_size, MADV_SEQUENTIAL);
                return {};
            }
        }
        return ReadAll();
    }

    ~FileBytes()
    {
        if (m_mapped) ::munmap(const_cast<char*>(m_mapped), m_size);
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view Text() const { return m_mapped ? std::string_view(m_mapped, m_size) : m_copy; }

private:
    std::string ReadAll()
    {
        char buffer[1 << 16];
        while (true) {
            const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
            if (got == 0) return {};
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return "cannot read the file: " + std::generic_category().message(errno);
            m_copy.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int m_descriptor = -1;
    const char* m_mapped = nullptr;
    std::size_t m_size = 0;
    std::string m_copy;
};

}  // namespace

LasReadResult ParseLasText(std::string_view text, const std::string& fileName, TextEncoding encoding) noexcept
{
    try {
        if (IsUtf16(text)) {
            return Diagnostic::InFile(fileName, 0,
                                      "the file is UTF-16 text; save it as UTF-8 or GBK (ANSI) to load it");
        }
        return LasParser(WithoutByteOrderMark(text), fileName, encoding).Parse();
    } catch (const std::exception& e) {  // out of memory on a huge file
        return Diagnostic::InFile(fileName, 0, std::string("cannot take the file: ") + e.what());
    }
}

LasReadResult ReadLasFile(const std::filesystem::path& path, TextEncoding encoding) noexcept
{
    try {
        FileBytes bytes;
        if (std::string error = bytes.Open(path); !error.empty()) {
            return Diagnostic::InFile(path.string(), 0, std::move(error));
        }
        return ParseLasText(bytes.Text(), path.string(), encoding);
    } catch (const std::exception& e) {
        return Diagnostic::InFile(path.string(), 0, std::string("cannot read the file: ") + e.what());
    }
}

}  // namespace orqlog
