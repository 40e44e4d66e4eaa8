#include "UnifiedDiff.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orqlog::test::UnifiedDiff;

TEST(UnifiedDiffTest, ShowsEachChangeWithItsContextAndLineNumbers)
{
    struct Case {
        const char* what;
        std::string expected;
        std::string actual;
        std::string diff;
    };
    const Case cases[] = {
        {"equal texts", "a\nb\n", "a\nb\n", ""},
        {"a changed line between context", "1\n2\n3\n4\n5\n6\n7\n", "1\n2\n3\nfour\n5\n6\n7\n",
         "--- old\n+++ new\n@@ -1,7 +1,7 @@\n 1\n 2\n 3\n-4\n+four\n 5\n 6\n 7\n"},
        {"changes far apart make two hunks", "a\n1\n2\n3\n4\n5\n6\n7\nb\n", "A\n1\n2\n3\n4\n5\n6\n7\nB\n",
         "--- old\n+++ new\n@@ -1,4 +1,4 @@\n-a\n+A\n 1\n 2\n 3\n@@ -6,4 +6,4 @@\n 5\n 6\n 7\n-b\n+B\n"},
        {"a stray line at the end", "a\n", "a\nstray\n", "--- old\n+++ new\n@@ -1,1 +1,2 @@\n a\n+stray\n"},
        {"everything removed", "a\n", "", "--- old\n+++ new\n@@ -1,1 +0,0 @@\n-a\n"},
        {"a lost line end", "a\n", "a",
         "--- old\n+++ new\n@@ -1,1 +1,1 @@\n-a\n+a\n\\ No newline at end of file\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnifiedDiff(c.expected, c.actual, "old", "new"), c.diff) << c.what;
    }
}

}  // namespace
