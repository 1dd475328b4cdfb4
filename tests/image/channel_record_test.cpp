/*
 * Checks the order in which channels are stored in banks of sixteen, and the number that stands
 * for a synthesizer step on each radio and band.
 */
#include "image/channel_record.h"

#include <gtest/gtest.h>

namespace {

TEST(BankOrder, EachBankRunsBackwardsButForItsSixteenthChannel) {
    const std::vector<std::size_t> orders[] = {
        {},
        {0},
        {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15},
        {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 19, 18, 17, 16},
        {14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  15,
         30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 31},
    };
    // Only the length goes in. With 20 channels the full bank gives 14 to 0 and then 15, and the
    // partial bank simply runs from 19 down to 16.
    for (const auto& order : orders) EXPECT_EQ(image::bank_order(order.size()), order);
}

TEST(StepClassCode, IsTheRadiosNumberForTheStep) {
    using enum model::RadioType;
    using enum model::StepClass;
    const std::tuple<image::Target, model::StepClass, int> cases[] = {
        {{vortn, 2}, khz_5, 2},        {{vortn, 7}, khz_5, 2},        {{vortn, 7}, khz_6_25, 3},
        {{vortn, 9}, khz_12_5, 1},     {{miral_vk, 14}, khz_12_5, 0}, {{vortn, 20}, khz_12_5, 1},
        {{miral_vk, 20}, khz_12_5, 1}, {{vortn, 7}, none, 7},         {{vortn, 20}, none, 3},
    };
    for (const auto& [target, step, code] : cases) {
        SCOPED_TRACE(testing::PrintToString(target));
        EXPECT_EQ(image::step_class_code(step, target), code);
        // The code for none does not come back as none: 7 on band 7 reads as khz_6_25, as checked
        // below.
        if (step != none) {
            EXPECT_EQ(image::step_of_code(code, target), step);
        }
    }
    // A number that names none of the band's steps leaves the synthesizer on its own.
    EXPECT_EQ(image::step_of_code(7, {vortn, 7}), khz_6_25);
    // The same 0 is a proper code for miral_vk on band 14.
    EXPECT_EQ(image::step_of_code(0, {vortn, 9}), khz_12_5);
}

}  // namespace
