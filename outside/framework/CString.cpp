#include "framework/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "framework/CInvalidArgException.h"
#include "framework/GbkText.h"

namespace {

constexpr std::string_view kWhitespace = " \t\r\n\v\f";

// Whether `set` holds the single-byte character text[pos]. Double-byte characters are compared
// whole against the set's own characters.
bool CharInSet(std::string_view text, std::size_t pos, std::string_view set)
{
    const std::size_t len = gbk::CharLength(text, pos);
    for (std::size_t i = 0; i < set.size(); i += gbk::CharLength(set, i)) {
        if (gbk::CharLength(set, i) == len && set.compare(i, len, text.substr(pos, len)) == 0) {
            return true;
        }
    }
    return false;
}

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

CString::CString(const char* text) : m_text(text ? text : "") {}

CString::CString(const char* text, int length)
    : m_text(text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string())
{
}

CString::CString(char ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString::CString(std::string_view text) : m_text(text) {}

CString::CString(std::string text) : m_text(std::move(text)) {}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace.data()); }
CString& CString::TrimRight() { return TrimRight(kWhitespace.data()); }
CString& CString::Trim(const char* characters) { return TrimRight(characters).TrimLeft(characters); }

CString& CString::TrimLeft(const char* characters)
{
    const std::string_view set = characters ? characters : "";
    std::size_t pos = 0;
    while (pos < m_text.size() && CharInSet(m_text, pos, set)) pos += gbk::CharLength(m_text, pos);
    m_text.erase(0, pos);
    return *this;
}

CString& CString::TrimRight(const char* characters)
{
    const std::string_view set = characters ? characters : "";
    // Characters are only known walking forward; remember where the trailing run began.
    std::size_t runStart = m_text.size();
    for (std::size_t pos = 0; pos < m_text.size(); pos += gbk::CharLength(m_text, pos)) {
        if (!CharInSet(m_text, pos, set)) {
            runStart = m_text.size();
        } else if (runStart == m_text.size()) {
            runStart = pos;
        }
    }
    m_text.erase(runStart);
    return *this;
}

int CString::Find(char ch, int start) const
{
    const char text[2] = {ch, '\0'};
    return Find(text, start);
}

int CString::Find(const char* sub, int start) const
{
    const std::string_view needle = sub ? sub : "";
    if (start < 0) start = 0;
    for (std::size_t pos = 0; pos < m_text.size(); pos += gbk::CharLength(m_text, pos)) {
        if (pos >= static_cast<std::size_t>(start) && m_text.compare(pos, needle.size(), needle) == 0) {
            return static_cast<int>(pos);
        }
    }
    if (needle.empty() && static_cast<std::size_t>(start) <= m_text.size()) return start;
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    for (std::size_t pos = 0; pos < m_text.size(); pos += gbk::CharLength(m_text, pos)) {
        if (gbk::CharLength(m_text, pos) == 1 && m_text[pos] == ch) found = static_cast<int>(pos);
    }
    return found;
}

CString CString::Left(int count) const
{
    return CString(m_text.substr(0, static_cast<std::size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const
{
    const int n = Clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<std::size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    const int from = Clamp(first, 0, GetLength());
    const int n = Clamp(count, 0, GetLength() - from);
    return CString(m_text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(n)));
}

CString& CString::MakeUpper()
{
    for (std::size_t pos = 0; pos < m_text.size(); pos += gbk::CharLength(m_text, pos)) {
        if (m_text[pos] >= 'a' && m_text[pos] <= 'z')
            m_text[pos] = static_cast<char>(m_text[pos] - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (std::size_t pos = 0; pos < m_text.size(); pos += gbk::CharLength(m_text, pos)) {
        if (m_text[pos] >= 'A' && m_text[pos] <= 'Z')
            m_text[pos] = static_cast<char>(m_text[pos] - 'A' + 'a');
    }
    return *this;
}

int CString::Replace(const char* oldText, const char* newText)
{
    const std::string_view from = oldText ? oldText : "";
    const std::string_view to = newText ? newText : "";
    if (from.empty()) return 0;
    std::string result;
    int count = 0;
    std::size_t pos = 0;
    while (pos < m_text.size()) {
        if (m_text.compare(pos, from.size(), from) == 0) {
            result.append(to);
            pos += from.size();
            ++count;
        } else {
            const std::size_t len = gbk::CharLength(m_text, pos);
            result.append(m_text, pos, len);
            pos += len;
        }
    }
    m_text = std::move(result);
    return count;
}

int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const
{
    CString a(*this);
    CString b(other);
    return a.MakeUpper().Compare(b.MakeUpper());
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_text.clear();
    } else {
        std::string buffer(static_cast<std::size_t>(needed) + 1, '\0');
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        buffer.resize(static_cast<std::size_t>(needed));
        m_text = std::move(buffer);
    }
    va_end(args);
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* other)
{
    if (other) m_text += other;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}
