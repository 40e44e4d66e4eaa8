#include "framework/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(COleDateTimeTest, OnlyCalendarDatesAreValid)
{
    struct Case {
        int year, month, day;
        bool valid;
    };
    const Case cases[] = {
        {2024, 2, 29, true}, {2023, 2, 29, false}, {1900, 2, 29, false},
        {2000, 2, 29, true}, {2024, 4, 31, false}, {2024, 13, 1, false},
        {2024, 0, 1, false}, {99, 1, 1, false},    {-1, -1, -1, false},
    };
    for (const Case& c : cases) {
        const COleDateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.GetStatus() == COleDateTime::valid, c.valid)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.GetYear(), c.valid ? c.year : -1);
        EXPECT_EQ(date.GetDay(), c.valid ? c.day : -1);
    }
}

TEST(COleDateTimeTest, ParsesTheWrittenFormsAndRefusesTheRest)
{
    struct Case {
        const char* text;
        int year, month, day;  // -1 for text that holds no valid date
    };
    const Case cases[] = {
        {"2024年 3月 5日", 2024, 3, 5},  // as "%4d年%2d月%2d日" writes it
        {"2024年3月5日", 2024, 3, 5},   {"2024年3月5", 2024, 3, 5},
        {"2024-03-05", 2024, 3, 5},     {" 2024/3/5 ", 2024, 3, 5},
        {"2024.12.31", 2024, 12, 31},   {"-1年-1月-1日", -1, -1, -1},
        {"2024年2月30日", -1, -1, -1},  {"2024-03/05", -1, -1, -1},
        {"2024年3月5日后", -1, -1, -1}, {"", -1, -1, -1},
        {"March 5", -1, -1, -1},
    };
    for (const Case& c : cases) {
        COleDateTime date(2000, 1, 1);
        EXPECT_EQ(date.ParseDateTime(c.text), c.year != -1) << c.text;
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
    }
}

TEST(COleDateTimeTest, TodayIsValid)
{
    const COleDateTime today = COleDateTime::GetCurrentTime();
    EXPECT_EQ(today.GetStatus(), COleDateTime::valid);
    EXPECT_GE(today.GetYear(), 2024);
}

}  // namespace
