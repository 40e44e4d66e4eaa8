#include "framework/COleDateTime.h"

#include <cstddef>
#include <ctime>
#include <string_view>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsDate(int year, int month, int day)
{
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// Walks a date text. Blanks and digits are single bytes, so every position the reader stops at
// after them starts a whole GBK character and the separators can be matched byte for byte.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_text(text) {}

    bool ReadNumber(int& value)
    {
        SkipBlanks();
        const std::size_t start = m_pos;
        value = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9' && m_pos - start < 5) {
            value = value * 10 + (m_text[m_pos] - '0');
            ++m_pos;
        }
        return m_pos > start;
    }

    bool Take(std::string_view token)
    {
        SkipBlanks();
        if (m_text.substr(m_pos, token.size()) != token) return false;
        m_pos += token.size();
        return true;
    }

    bool AtEnd()
    {
        SkipBlanks();
        return m_pos == m_text.size();
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool ReadDate(std::string_view text, int& year, int& month, int& day)
{
    DateReader reader(text);
    if (!reader.ReadNumber(year)) return false;
    if (reader.Take("年")) {
        if (!reader.ReadNumber(month) || !reader.Take("月") || !reader.ReadNumber(day)) return false;
        reader.Take("日");
        return reader.AtEnd();
    }
    for (const std::string_view separator : {"-", "/", "."}) {
        if (reader.Take(separator)) {
            return reader.ReadNumber(month) && reader.Take(separator) && reader.ReadNumber(day) &&
                   reader.AtEnd();
        }
    }
    return false;
}

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day) { SetDate(year, month, day); }

COleDateTime COleDateTime::GetCurrentTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool COleDateTime::SetDate(int year, int month, int day)
{
    if (!IsDate(year, month, day)) {
        *this = COleDateTime();
        m_status = invalid;
        return false;
    }
    m_year = year;
    m_month = month;
    m_day = day;
    m_status = valid;
    return true;
}

bool COleDateTime::ParseDateTime(const char* text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (text != nullptr && ReadDate(text, year, month, day)) return SetDate(year, month, day);
    SetStatus(invalid);
    return false;
}

void COleDateTime::SetStatus(DateTimeStatus status)
{
    // A date that is not valid carries no numbers, so two invalid dates compare equal.
    if (status != valid) *this = COleDateTime();
    m_status = status;
}
