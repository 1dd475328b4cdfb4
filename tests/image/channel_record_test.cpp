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
    for (const auto& order : orders) EXPECT_EQ(image::bank_order(order.size()), order);
}

}  // namespace
