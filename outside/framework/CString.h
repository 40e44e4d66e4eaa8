#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// Narrow text of the library: GBK bytes with value semantics. Character-level operations
// (Find, Trim with a character set, MakeUpper) walk whole GBK characters, so a trail byte that
// happens to equal an ASCII letter is never taken for that letter. Positions and lengths are in
// bytes, as in the original framework's multi-byte strings.
class CString {
public:
    CString() = default;
    CString(const char* text);  // NOLINT(google-explicit-constructor): text converts freely
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(std::string_view text);
    explicit CString(std::string text);

    operator const char*() const { return m_text.c_str(); }  // NOLINT: framework idiom
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const char* characters);
    CString& TrimLeft(const char* characters);
    CString& TrimRight(const char* characters);

    // Byte position of the first match at or after start that begins on a character boundary;
    // -1 when there is none.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& MakeUpper();
    CString& MakeLower();
    int Replace(const char* oldText, const char* newText);

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString& operator+=(const CString& other);
    CString& operator+=(const char* other);
    CString& operator+=(char ch);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // A null text compares as empty, as everywhere in the framework.
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.m_text <=> b.m_text;
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b)
    {
        return a.m_text.compare(b ? b : "") <=> 0;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, char b) { return a += b; }

private:
    std::string m_text;
};
