#include "las/LasReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "framework/GbkText.h"
#include "las/LasCurveNames.h"
#include "las/LasHeaderLine.h"
#include "las/LasText.h"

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
        std::size_t end = m_pos;
        while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r') ++end;
        line = m_text.substr(m_pos, end - m_pos);
        if (end < m_text.size())
            end += m_text[end] == '\r' && end + 1 < m_text.size() && m_text[end + 1] == '\n' ? 2 : 1;
        m_pos = end;
        ++m_number;
        return true;
    }

    // Saturates rather than overflows on absurdly long files.
    int Number() const { return static_cast<int>(std::min<std::size_t>(m_number, INT_MAX)); }

    // An upper bound of the lines left (for LF and CRLF files).
    std::size_t LinesLeft() const
    {
        return static_cast<std::size_t>(std::count(m_text.begin() + m_pos, m_text.end(), '\n')) + 1;
    }

    std::size_t BytesLeft() const { return m_text.size() - m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_number = 0;
};

// LAS writers print numbers as C's printf does; from_chars takes all of them but a leading '+'.
// "inf" and "nan" are refused: no log reading is infinite.
bool ParseLasNumber(std::string_view token, double& value)
{
    const char* first = token.data();
    const char* const last = first + token.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

// A piece of the file for an error message: cut at a whole GBK character, control bytes shown
// as '?', so the message stays one printable line.
std::string Quote(std::string_view text)
{
    const std::string_view kept = gbk::CutToWholeChars(text, kQuotedBytes);
    std::string quoted = "'";
    for (const char c : kept) quoted += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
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
    LasParser(std::string_view text, const std::string& fileName) : m_lines(text), m_fileName(fileName) {}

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
    LasError Fail(int line, std::string message) const { return {m_fileName, line, std::move(message)}; }

    // Reads the sections before ~A, keeping the items the reader needs; stops on the ~A line.
    std::optional<LasError> ReadHeader()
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
                if (EqualsLasKeyword(item->mnemonic, "VERS")) m_version.Take(*item, number);
                if (EqualsLasKeyword(item->mnemonic, "WRAP")) m_wrap.Take(*item, number);
            } else {
                if (EqualsLasKeyword(item->mnemonic, "WELL")) m_well.Take(*item, number);
                if (EqualsLasKeyword(item->mnemonic, "NULL")) m_null.Take(*item, number);
                if (EqualsLasKeyword(item->mnemonic, "STRT")) m_start.Take(*item, number);
            }
        }
        return Fail(m_lines.Number(), "no ~A section: the file holds no log data");
    }

    // The standard allows each of its sections once; a second ~V, ~W or ~C would leave it
    // unclear which one describes the data.
    std::optional<LasError> NoteSection(Section section, std::string_view header, int number)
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

    std::optional<LasError> TakeCurve(std::string_view body, int number)
    {
        const std::optional<LasHeaderLine> item = SplitLasHeaderLine(body);
        if (!item || item->mnemonic.empty()) {
            return Fail(number,
                        "curve line " + Quote(body) + " is not of the form 'MNEMONIC .UNIT : DESCRIPTION'");
        }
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

    // Curves of one name would fill one column of the well log, each overwriting the other.
    std::optional<LasError> CheckCurveNames() const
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
    std::optional<LasError> CheckHeader()
    {
        if (m_versionSectionLine == 0) return Fail(m_dataSectionLine, "no ~V section before the ~A section");
        if (m_version.line == 0) return Fail(m_versionSectionLine, "the ~V section has no VERS item");
        double version = 0;
        if (!ParseLasNumber(m_version.item.value, version) || version < 1 || version >= 3) {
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

        if (m_null.line != 0 && !m_null.item.value.empty() &&
            !ParseLasNumber(m_null.item.value, m_file.nullValue)) {
            return Fail(m_null.line, "the NULL value " + Quote(m_null.item.value) + " is not a number");
        }

        // LAS 1.2 writes "WELL. WELL: NAME", the label in the value field and the name after the
        // colon; many 1.2 writers follow the later "WELL. NAME: WELL" layout instead.
        std::string_view wellName = m_well.item.value;
        if (version < 2 && (wellName.empty() || EqualsLasKeyword(wellName, "WELL") ||
                            EqualsLasKeyword(wellName, "WELL NAME"))) {
            wellName = m_well.item.description;
        }
        m_file.wellName = wellName;

        if (m_file.depthUnit.empty()) m_file.depthUnit = m_start.item.unit;
        m_row.resize(m_file.curves.size() + 1);
        return std::nullopt;
    }

    // Sizes the curves once, for as many rows as the rest of the text can hold: a wrapped row
    // takes two lines at least, and every value two bytes ("1 "), so a file with many curves
    // never reserves more than a few times its own size.
    void ReserveRows()
    {
        const std::size_t byLines = m_lines.LinesLeft() / (m_file.wrapped ? 2 : 1);
        const std::size_t byBytes = (m_lines.BytesLeft() + 1) / (2 * m_row.size());
        const std::size_t rows = std::min(byLines, byBytes);
        m_file.depths.reserve(rows);
        for (LasCurve& curve : m_file.curves) curve.samples.reserve(rows);
    }

    // The next line of the data section that holds data, or false at the end. Blank and comment
    // lines are skipped though the standard forbids them there: they hide no values.
    bool NextDataLine(std::string_view& body, std::optional<LasError>& error)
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
    std::optional<LasError> ReadNumbers(std::string_view body, double* values, std::size_t capacity,
                                        std::size_t& count) const
    {
        count = 0;
        std::size_t pos = 0;
        while (true) {
            while (pos < body.size() && IsLasBlank(body[pos])) ++pos;
            if (pos == body.size()) return std::nullopt;
            std::size_t end = pos;
            while (end < body.size() && !IsLasBlank(body[end])) ++end;
            if (count < capacity) {
                const std::string_view token = body.substr(pos, end - pos);
                if (!ParseLasNumber(token, values[count])) {
                    return Fail(m_lines.Number(), Quote(token) + " is not a number");
                }
            }
            ++count;
            pos = end;
        }
    }

    std::optional<LasError> ReadUnwrappedData()
    {
        const std::size_t width = m_row.size();
        std::string_view body;
        std::optional<LasError> error;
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
    std::optional<LasError> ReadWrappedData()
    {
        const std::size_t width = m_row.size();
        std::size_t filled = 0;
        int stepLine = 0;
        std::string_view body;
        std::optional<LasError> error;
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

    std::optional<LasError> AddRow(int line)
    {
        const double depth = m_row[0];
        // A row without its depth cannot be placed; taking it would file its values at -999.25.
        if (depth == m_file.nullValue) return Fail(line, "the depth of this row is the NULL value");
        if (auto error = CheckDepthOrder(depth, line)) return error;
        m_file.depths.push_back(depth);
        m_previousRowLine = line;
        for (std::size_t i = 0; i < m_file.curves.size(); ++i) {
            const double value = m_row[i + 1];
            if (value != m_file.nullValue) m_file.curves[i].samples.push_back({depth, value});
        }
        return std::nullopt;
    }

    // Depths run one way, down (STEP > 0) or up (STEP < 0), each row a new depth; a repeated
    // depth or a turn means rows out of place or two logging runs pasted together, and the
    // well log would merge them.
    std::optional<LasError> CheckDepthOrder(double depth, int line) const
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

// The whole file in memory, or why it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return "cannot open the file: " + std::generic_category().message(errno);
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) text.reserve(size);
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
    if (std::ferror(file.get())) return "cannot read the file: " + std::generic_category().message(errno);
    return std::nullopt;
}

}  // namespace

LasReadResult ParseLasText(std::string_view text, const std::string& fileName) noexcept
{
    try {
        return LasParser(WithoutByteOrderMark(text), fileName).Parse();
    } catch (const std::exception& e) {  // out of memory on a huge file
        return LasError{fileName, 0, std::string("cannot take the file: ") + e.what()};
    }
}

LasReadResult ReadLasFile(const std::filesystem::path& path) noexcept
{
    try {
        std::string text;
        if (auto error = ReadWholeFile(path, text)) return LasError{path.string(), 0, *error};
        return ParseLasText(text, path.string());
    } catch (const std::exception& e) {
        return LasError{path.string(), 0, std::string("cannot read the file: ") + e.what()};
    }
}

}  // namespace orqlog
