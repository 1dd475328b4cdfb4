/*
 * Checks how a typed tonegate becomes the value a radio holds, and when STE applies to it. Text is
 * checked and tidied in place, then packed into a number with a digital mark: tones count in
 * tenths, so 114.8 is 1148, while a code keeps its octal digits as a decimal number, so 023 is 23.
 * The STE tests work on such packed values. The digital code tests compare the lookups in both
 * directions with word_on_the_air, which computes the sent word without using the table.
 */
#include "model/tonegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "model/digital_codes.h"

namespace model {
namespace {

// The field is changed in place, so the text left behind matters as much as the verdict. Blanks go
// even from inside a number: 1 14 is judged as 114. A refused text may stay, as 23A does, or come
// back empty, as 000, ABC and .5 do. Without a decimal point the digits are a code, so 67 is code
// 067 and not the tone 67.0.
TEST(TonegateField, LeavesTheTextThatItChecked) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* left;
        Limits limits = Limits::normal;
    };
    const Case cases[] = {
        {"", true, ""},
        {"67.0", true, "67.0"},
        {"210.7", true, "210.7"},
        {"66.9", false, "66.9"},
        {"210.8", false, "210.8"},
        {"50.0", true, "50.0", Limits::widened},
        {"255.0", true, "255.0", Limits::widened},
        {"49.9", false, "49.9", Limits::widened},
        {"255.1", false, "255.1", Limits::widened},
        {"88.", true, "88."},
        {"67.00", true, "67.00"},
        {"67.05", false, "67.05"},  // the radio would get 67.0
        {"114.8", true, "114.8"},
        {"88..5", false, "88..5"},
        {"88.5.", false, "88.5."},
        {"88.O", false, "88.O"},
        {"88A.5", false, "88A.5"},
        {"67", true, "67"},
        {"340", true, "340"},
        {"024", false, "024"},
        {"65559", false, "65559"},  // 23 in 16 bits
        {"23A", false, "23A"},
        {"+23", false, "+23"},
        {"I023", false, "I023"},
        {"000", false, ""},
        {"ABC", false, ""},
        {".5", false, ""},
        {" 23", true, "23"},
        {"1 14", true, "114"},
        {"6 7.0", true, "67.0"},
        {"1 2", false, "12"},
    };
    for (const auto& [typed, accepted, left, limits] : cases) {
        std::string field = typed;
        const auto verdict = check_tonegate_field(field, limits);
        EXPECT_EQ(verdict.accepted, accepted) << typed;
        EXPECT_EQ(verdict.message, accepted ? "" : "Invalid tonegate entered") << typed;
        EXPECT_EQ(field, left) << typed;
    }
}

TEST(TonegatePacking, TheDecimalPointTellsAToneFromACode) {
    const std::pair<const char*, Tonegate> cases[] = {
        {"114.8", {1148, false}}, {"67.0", {670, false}}, {"023", {23, true}}, {"", {0, false}}};
    for (const auto& [shown, packed] : cases) {
        EXPECT_EQ(pack_tonegate(shown), packed) << shown;
        EXPECT_EQ(unpack_tonegate(packed), shown);
    }
    // Runs through the whole widened range in tenths, 50.0 to 255.0, since a rounding slip in the
    // conversion could show at a few values only. The check may rewrite the text, and what it
    // leaves is what gets packed.
    for (Tonegate tone{.value = 500}; tone.value <= 2550; ++tone.value) {
        std::string shown = unpack_tonegate(tone);
        ASSERT_TRUE(check_tonegate_field(shown, Limits::widened)) << shown;
        ASSERT_EQ(pack_tonegate(shown), tone) << tone.value;
    }
}

// Beside no tone the radio has STE on, whatever the flag says. A tonegate entry's receive side
// alone decides; the custom table holds a channel's receive tone when the side is not digital.
TEST(Ste, TheRadioReadsTheFlagOnlyBesideATone) {
    // NONE and EMPTY_CODE both have the value 0 and differ only in the digital mark. That alone
    // changes the answer: with custom receive tones, NONE as Rx has the flag read and EMPTY_CODE
    // does not.
    constexpr Tonegate NONE{};
    constexpr Tonegate TONE{.value = 1000, .digital = false};
    constexpr Tonegate CODE{.value = 23, .digital = true};
    constexpr Tonegate EMPTY_CODE{.value = 0, .digital = true};
    const std::tuple<Tonegate, Tonegate, bool, bool> channels[] = {
        // Tx, Rx, custom receive tones, whether the radio reads the flag
        {TONE, NONE, false, true},       {NONE, TONE, false, true},  {TONE, CODE, false, true},
        {NONE, CODE, false, false},      {CODE, CODE, false, false}, {CODE, NONE, false, false},
        {NONE, NONE, false, false},      {NONE, NONE, true, true},   {CODE, NONE, true, true},
        {NONE, EMPTY_CODE, true, false},
    };
    for (const auto& [tx, rx, custom, reads] : channels) {
        EXPECT_EQ(channel_reads_ste_flag(tx, rx, custom), reads)
            << tx.value << " " << rx.value << " " << custom;
    }
    // For an entry the digital mark decides and the value does not count. NONE has the flag read
    // here, though a channel with NONE on both sides and no custom tones does not.
    const std::pair<Tonegate, bool> entries[] = {
        {NONE, true}, {TONE, true}, {CODE, false}, {EMPTY_CODE, false}};
    for (const auto& [rx, reads] : entries) EXPECT_EQ(entry_reads_ste_flag(rx), reads) << rx.value;

    // The first argument says whether the flag is read, the second is the flag. Unread means on;
    // read means whatever the flag says.
    EXPECT_TRUE(radio_ste(false, false));
    EXPECT_FALSE(radio_ste(true, false));
    EXPECT_TRUE(radio_ste(true, true));
}

// The tonegate table stores an empty text as digital, but an empty Rx beside a Tx tone as no tone.
TEST(Ste, AnEntrysEmptyTextCountsAsDigitalButAnRxBesideATxTone) {
    // The mark on an empty Rx decides whether entry_reads_ste_flag lets the flag count. Beside Tx
    // 100.0 it is stored as {0, false}, so the flag is read; beside Tx 023 it is {0, true}, and
    // the flag is ignored.
    const std::tuple<const char*, const char*, Tonegate, Tonegate> cases[] = {
        {"", "", {0, true}, {0, true}},     {"100.0", "", {1000, false}, {0, false}},
        {"023", "", {23, true}, {0, true}}, {"", "100.0", {0, true}, {1000, false}},
        {"", "023", {0, true}, {23, true}},
    };
    for (const auto& [tx, rx, packed_tx, packed_rx] : cases) {
        const auto [stored_tx, stored_rx] = pack_entry_tonegates(tx, rx);
        EXPECT_EQ(stored_tx, packed_tx) << tx << "/" << rx;
        EXPECT_EQ(stored_rx, packed_rx) << tx << "/" << rx;
    }
}

// Where STE means nothing, without a Tx tone or an Rx tonegate, the row shows its flag.
TEST(Ste, AFrequencySetRowShowsWhatTheRadioHasWhereItMatters) {
    // With Tx 100.0 the flag is read, so false is shown as false. With only Rx 023 it is not read
    // and the radio has STE on, so the row shows true although its flag is false.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        // Tx, Rx, flag, shown
        {"100.0", "023", false, false}, {"", "023", false, true}, {"023", "023", false, true},
        {"", "114.8", false, false},    {"", "", false, false},   {"023", "", false, false},
        {"", "", true, true},
    };
    for (const auto& [tx, rx, flag, shown] : cases) {
        EXPECT_EQ(shown_channel_ste(tx, rx, flag), shown) << tx << "/" << rx << " " << flag;
    }
}

// An empty message means acceptance, and an empty field is accepted. Only whole numbers pass: 300.
// fails for its point, although 300 lies in the range.
TEST(SignallingToneField, TakesDigitsFrom250To3000) {
    constexpr std::string_view RANGE = "Invalid tone, valid range is 250 - 3000";
    const std::pair<const char*, std::string_view> cases[] = {
        {"", ""},       {"250", ""},     {"3000", ""},
        {"249", RANGE}, {"3001", RANGE}, {"300.", "Invalid character entered in field."}};
    for (const auto& [typed, reason] : cases) {
        EXPECT_EQ(check_signalling_tone_field(typed).message, reason) << typed;
    }
}

TEST(DigitalCodes, HaveAValueForEitherPolarity) {
    // 023 in octal is 2 * 8 + 3 = 19, and its inverted value 39 is octal 047. 766 shares both
    // values with 23. For 446 the same sum gives 294, too large for a byte, so its value is not
    // its octal number. An unknown code such as 24 gives 0 in either polarity.
    const std::tuple<std::uint16_t, int, int> cases[] = {
        {23, 19, 39},  {766, 19, 39},  {36, 30, 122}, {363, 243, 100}, {446, 3, 173},
        {467, 3, 173}, {526, 10, 213}, {24, 0, 0},    {0, 0, 0},
    };
    for (const auto& [code, normal, inverted] : cases) {
        EXPECT_EQ(get_tonegate_octal(code), normal) << code;
        EXPECT_EQ(get_tonegate_octal(code, Polarity::inverted), inverted) << code;
    }
    EXPECT_EQ(find_tonegate_code_by_octal(0, Polarity::normal), 0);
    EXPECT_EQ(find_tonegate_code_by_octal(2, Polarity::inverted), 0);
}

TEST(DigitalCodes, ComeBackFromARadioAsTheLowestCodeOfTheirWord) {
    std::set<std::uint16_t> words;
    for (std::uint16_t code = 0; code <= 777; ++code) {
        if (get_tonegate_octal(code) == 0) continue;
        const auto through_radio = [&](Polarity polarity) {
            return find_tonegate_code_by_octal(get_tonegate_octal(code, polarity), polarity);
        };
        // Codes that share a value all come back as the same code. As that one may not exceed any
        // of them, it has to be the lowest: 766 and 23 both give 19, so 766 cannot come back as
        // more than 23.
        EXPECT_LE(through_radio(Polarity::normal), code);
        EXPECT_EQ(through_radio(Polarity::inverted), through_radio(Polarity::normal)) << code;
        words.insert(through_radio(Polarity::normal));
    }
    EXPECT_EQ(words.size(), 104U);
}

// What is sent for a code: its nine bits, the fixed bits 100, and eleven bits of Golay parity.
// It is sent round and round, so the lowest of its rotations stands for them all.
std::uint32_t word_on_the_air(std::uint16_t code, Polarity polarity = Polarity::normal) {
    constexpr std::uint32_t GENERATOR = 0xC75, ALL_23_BITS = 0x7FFFFF;
    // The decimal digits are read as octal ones, so a digit 8 or 9 would spill into its
    // neighbour's bits. 0x800 puts the fixed bits 100 above the nine bits of the code: 23 becomes
    // 0x813.
    const auto data = 0x800U | (code / 100U * 64 + code / 10U % 10 * 8 + code % 10U);
    auto parity = data << 11;
    // Long division without carries: wherever a bit from 22 down to 11 is set, the generator is
    // shifted under it and clears it. The remainder in the low eleven bits is the parity.
    for (int bit = 22; bit >= 11; --bit) {
        if ((parity >> bit & 1) != 0) parity ^= GENERATOR << (bit - 11);
    }
    auto word = (data << 11 | parity) ^ (polarity == Polarity::inverted ? ALL_23_BITS : 0);
    auto lowest = word;
    // After 23 turns the word is back where it began, so every rotation has been compared. Two
    // codes give the same result exactly when their words are rotations of each other.
    for (int turn = 0; turn < 23; ++turn) {
        word = (word << 1 | word >> 22) & ALL_23_BITS;
        lowest = std::min(lowest, word);
    }
    return lowest;
}

TEST(DigitalCodes, EveryCodeThatSendsTheWordOfARowIsKnownAndNoOther) {
    std::set<std::uint32_t> words;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int value = 1; value <= 255; ++value) {
        const auto code =
            find_tonegate_code_by_octal(static_cast<std::uint8_t>(value), Polarity::normal);
        if (code != 0) words.insert(word_on_the_air(code));
    }
    ASSERT_EQ(words.size(), 104U);
    // The table leaves out two codes that send the word of a row: 057 that of 172, 553 that of 162.
    constexpr std::pair<std::uint16_t, std::uint16_t> LEFT_OUT[] = {{57, 172}, {553, 162}};
    for (const auto& [code, row] : LEFT_OUT) EXPECT_EQ(word_on_the_air(code), word_on_the_air(row));
    for (std::uint16_t code = 0; code <= 777; ++code) {
        if (code % 10 > 7 || code / 10 % 10 > 7) continue;  // not three octal digits
        const bool is_left_out =
            std::ranges::count(LEFT_OUT, code, [](auto left) { return left.first; }) > 0;
        // Checks both directions: a known code must send the word of a row, and an unknown one
        // must not, unless it is in LEFT_OUT.
        EXPECT_EQ(get_tonegate_octal(code) != 0,
                  !is_left_out && words.contains(word_on_the_air(code)))
            << code;
    }
}

TEST(DigitalCodes, AnAliasIsARotationOfItsRowsWordAndThePartnerItsComplement) {
    for (std::uint16_t code = 0; code <= 777; ++code) {
        if (get_tonegate_octal(code) == 0) continue;
        for (const auto polarity : {Polarity::normal, Polarity::inverted}) {
            // The value for the wanted polarity is looked up as a normal one, which names the code
            // that sends the same signal uninverted. For 23 inverted that is the code with the
            // normal value 39.
            const auto sent =
                find_tonegate_code_by_octal(get_tonegate_octal(code, polarity), Polarity::normal);
            EXPECT_EQ(word_on_the_air(sent), word_on_the_air(code, polarity)) << code;
        }
    }
}

}  // namespace
}  // namespace model
