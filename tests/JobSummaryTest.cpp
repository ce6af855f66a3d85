/*
 * Checks the texts and the arithmetic around a job printed on sheets of labels. Positions are
 * passed counting from 0, and the sentences show them counting from 1. One function says where the
 * next job could start on the last sheet, and another turns that position into a question.
 */
#include "labels/JobSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(JobSummary, CountsFromOne) {
    EXPECT_EQ(JobSummaryText(40, 2, 4), "40 étiquettes, 2 planches, départ à l'étiquette 5");
    EXPECT_EQ(JobSummaryText(1, 1, 0), "1 étiquette, 1 planche, départ à l'étiquette 1");
    EXPECT_EQ(JobSummaryText(0, 0, 39), "0 étiquette, 0 planche, départ à l'étiquette 40");
}

struct NextCase {
    int32_t labels;
    int32_t start;
    int32_t perSheet;
    std::optional<int32_t> next;
};

class NextFree : public testing::TestWithParam<NextCase> {};

// The next place is start plus labels, modulo the labels on a sheet: 4 + 37 = 41 gives 1 on sheets
// of 40. A remainder of 0 means a full sheet, hence no value.
TEST_P(NextFree, AfterAJob) {
    const NextCase c = GetParam();
    EXPECT_EQ(NextFreeLabel(c.labels, c.start, c.perSheet), c.next)
        << c.labels << " from " << c.start << " on " << c.perSheet;
}

INSTANTIATE_TEST_SUITE_P(Jobs, NextFree,
                         testing::Values(NextCase{4, 4, 40, 8}, // 4 labels from label 5: 9 is next
                                         NextCase{36, 4, 40, std::nullopt}, // the sheet is full
                                         NextCase{37, 4, 40, 1},            // one on a second sheet
                                         NextCase{80, 0, 40, std::nullopt}, // two full sheets
                                         NextCase{41, 0, 40, 1},            //
                                         NextCase{0, 4, 40, std::nullopt},  // nothing printed
                                         NextCase{3, 45, 40, 3}, // a start outside the sheet is 0
                                         NextCase{1, 0, 1, std::nullopt})); // one label a sheet

TEST(NextFree, Question) {
    EXPECT_EQ(NextFreeLabelQuestion(8), "La prochaine impression peut commencer à l'étiquette 9 "
                                        "de cette planche : la garder ?");
}

} // namespace
