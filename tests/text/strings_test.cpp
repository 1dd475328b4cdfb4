/*
 * Checks number reading and upper-casing at their edges, and looks at the raw bytes of a
 * fixed-size field to see which ones a store touches.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

#include <bit>

#include "text/fixed_text.h"

namespace text {
namespace {

TEST(Strings, LeadingNumberStopsWhereTheNumberDoes) {
    // Exponents, INF and NAN are not read as strtod() would read them: "1E5" gives 1.
    const std::tuple<const char*, std::int64_t, double> cases[] = {
        {"023", 23, 23.0}, {" \t114.8x", 114, 114.8}, {"+7", 7, 7.0},  {"-7.5", -7, -7.5},
        {".5", 0, 0.5},    {"1E5", 1, 1.0},           {"INF", 0, 0.0}, {"NAN", 0, 0.0},
        {"", 0, 0.0},      {"   ", 0, 0.0},
    };
    for (const auto& [typed, integer, decimal] : cases) {
        EXPECT_EQ(leading_integer(typed), integer) << typed;
        EXPECT_EQ(leading_decimal(typed), decimal) << typed;
    }
}

// The backquote and the brace are the neighbours of a and z in ASCII.
TEST(Strings, UpperCaseChangesOnlyAsciiLetters) { EXPECT_EQ(to_upper("`az{ 9\xE4"), "`AZ{ 9\xE4"); }

using Field = FixedText<6, 4>;
using Bytes = std::array<char, 6>;

TEST(FixedText, StoreIsCutAndTerminatedAndLeavesTheOtherBytes) {
    auto field = std::bit_cast<Field>(Bytes{'1', '2', '3', '4', '5', '6'});
    field = "ABCDEFG";
    EXPECT_EQ(std::bit_cast<Bytes>(field), (Bytes{'A', 'B', 'C', 'D', 0, '6'}));
    field = "X";
    // Assignment writes the text and one zero, so C and D survive; overwrite() also clears the
    // rest up to the fifth byte.
    EXPECT_EQ(std::bit_cast<Bytes>(field), (Bytes{'X', 0, 'C', 'D', 0, '6'}));
    field.overwrite("Y");
    EXPECT_EQ(std::bit_cast<Bytes>(field), (Bytes{'Y', 0, 0, 0, 0, '6'}));
}

TEST(FixedText, TextWithoutAnEndIsNotReadBeyondItsField) {
    // All six bytes are filled, with no zero to stop at.
    const auto field = std::bit_cast<Field>(Bytes{'1', '2', '3', '4', '5', '6'});
    EXPECT_FALSE(field.is_terminated());
    EXPECT_EQ(field.view(), "123456");
}

}  // namespace
}  // namespace text
