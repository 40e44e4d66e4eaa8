#pragma once

// A calendar date with a status, as date pickers hold it. Only the date is kept: no dialog of
// the library shows or stores a time of day.
class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // The zero date, 30 December 1899.
    COleDateTime() = default;
    // Invalid unless the three numbers form a date between the years 100 and 9999.
    COleDateTime(int year, int month, int day);

    // Today in local time.
    static COleDateTime GetCurrentTime();

    // Sets the date and returns whether it is valid; an invalid date also makes the status invalid.
    bool SetDate(int year, int month, int day);
    // Reads a date written as year, month and day: each number followed by the character for
    // year, month and day (blanks allowed around the numbers, the last character optional), as
    // the dialogs write dates, or "2024-03-05", "2024/3/5", "2024.3.5". Returns whether the text
    // held a valid date; otherwise the status becomes invalid.
    bool ParseDateTime(const char* text);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status);

    // Each -1 unless the date is valid.
    int GetYear() const { return m_status == valid ? m_year : -1; }
    int GetMonth() const { return m_status == valid ? m_month : -1; }
    int GetDay() const { return m_status == valid ? m_day : -1; }

    friend bool operator==(const COleDateTime&, const COleDateTime&) = default;

private:
    int m_year = 1899;
    int m_month = 12;
    int m_day = 30;
    DateTimeStatus m_status = valid;
};
