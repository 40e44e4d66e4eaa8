#include "UnifiedDiff.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace orqlog::test {
namespace {

constexpr std::size_t kContext = 3;

enum class Edit { Keep, Remove, Add };

struct DiffLine {
    Edit edit;
    std::string_view text;
};

// Each line with its line end, so that a last line without one differs from the same line with.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1);
        lines.push_back(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The shortest edit script, from the longest common subsequence of the two line lists. The
// outputs compared here have at most a few hundred lines, so the quadratic table is small.
std::vector<DiffLine> EditScript(const std::vector<std::string_view>& from,
                                 const std::vector<std::string_view>& to)
{
    const std::size_t rows = from.size();
    const std::size_t columns = to.size();
    // common[i][j]: length of the longest common subsequence of from[i..] and to[j..].
    std::vector<std::vector<std::size_t>> common(rows + 1, std::vector<std::size_t>(columns + 1, 0));
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            common[i][j] =
                from[i] == to[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<DiffLine> script;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && from[i] == to[j]) {
            script.push_back({Edit::Keep, from[i++]});
            ++j;
        } else if (j == columns || (i < rows && common[i + 1][j] >= common[i][j + 1])) {
            script.push_back({Edit::Remove, from[i++]});
        } else {
            script.push_back({Edit::Add, to[j++]});
        }
    }
    return script;
}

// Where the hunk that starts with the change at `change` ends: after the last change that lies
// within twice the context of the one before it, plus the context that follows.
std::size_t HunkEnd(const std::vector<DiffLine>& script, std::size_t change)
{
    std::size_t end = change;
    while (end < script.size()) {
        if (script[end].edit != Edit::Keep) {
            ++end;
            continue;
        }
        const auto nextChange = std::find_if(script.begin() + static_cast<std::ptrdiff_t>(end), script.end(),
                                             [](const DiffLine& line) { return line.edit != Edit::Keep; });
        const auto unchanged = static_cast<std::size_t>(nextChange - script.begin()) - end;
        if (nextChange == script.end() || unchanged > 2 * kContext)
            return end + std::min(unchanged, kContext);
        end += unchanged;
    }
    return end;
}

void WriteRange(std::ostream& diff, std::size_t start, std::size_t count)
{
    // A hunk that holds no line of one side names the line before it, as diff does.
    diff << (count == 0 ? start : start + 1) << ',' << count;
}

}  // namespace

std::string UnifiedDiff(std::string_view expected, std::string_view actual, std::string_view expectedName,
                        std::string_view actualName)
{
    if (expected == actual) return {};
    const std::vector<DiffLine> script = EditScript(SplitLines(expected), SplitLines(actual));

    std::ostringstream diff;
    diff << "--- " << expectedName << "\n+++ " << actualName << '\n';
    std::size_t next = 0;
    std::size_t fromLine = 0;  // lines of `expected` before script[next]
    std::size_t toLine = 0;    // lines of `actual` before script[next]
    while (true) {
        const auto change = std::find_if(script.begin() + static_cast<std::ptrdiff_t>(next), script.end(),
                                         [](const DiffLine& line) { return line.edit != Edit::Keep; });
        if (change == script.end()) break;
        const auto changeAt = static_cast<std::size_t>(change - script.begin());
        const std::size_t start = std::max(next, changeAt >= kContext ? changeAt - kContext : 0);
        fromLine += start - next;
        toLine += start - next;
        const std::size_t end = HunkEnd(script, changeAt);

        std::size_t fromCount = 0;
        std::size_t toCount = 0;
        std::ostringstream body;
        for (std::size_t k = start; k < end; ++k) {
            const DiffLine& line = script[k];
            body << (line.edit == Edit::Keep ? ' ' : line.edit == Edit::Remove ? '-' : '+') << line.text;
            if (!line.text.ends_with('\n')) body << "\n\\ No newline at end of file\n";
            fromCount += line.edit != Edit::Add;
            toCount += line.edit != Edit::Remove;
        }
        diff << "@@ -";
        WriteRange(diff, fromLine, fromCount);
        diff << " +";
        WriteRange(diff, toLine, toCount);
        diff << " @@\n" << body.str();
        fromLine += fromCount;
        toLine += toCount;
        next = end;
    }
    return diff.str();
}

}  // namespace orqlog::test
