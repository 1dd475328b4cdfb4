/*
 * Checks the byte codes of signalling tones and Korvex ids in both directions, including tone
 * codes that can be read but are never written.
 */
#include "image/signalling.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace image;

TEST(SignallingTone, EncodesAcrossThePrescalerRanges) {
    const std::pair<std::uint16_t, SignallingToneCode> cases[] = {
        {0, {0x00, 0x00}},   {250, {0xD4, 0xE6}},  {500, {0xCC, 0x73}}, {600, {0xC7, 0xC0}},
        {976, {0x87, 0x76}}, {1000, {0xD5, 0xE6}}, {3000, {0xE5, 0x4C}}};
    for (const auto& [hz, code] : cases) EXPECT_EQ(encode_signalling_tone(hz), code) << hz;
}

TEST(SignallingTone, EveryToneOfTheEditorComesBack) {
    for (std::uint16_t hz = 250; hz <= 3000; ++hz) {
        ASSERT_EQ(decode_signalling_tone(encode_signalling_tone(hz)), hz);
    }
}

TEST(SignallingTone, DecodesCodesThatTheWriterNeverMakes) {
    // A zero second byte gives 0 Hz, even beside the first byte that 1000 Hz has.
    EXPECT_EQ(decode_signalling_tone({0xD5, 0}), 0);
    EXPECT_EQ(decode_signalling_tone({0x03, 115}), 1001);
    EXPECT_EQ(decode_signalling_tone({0xD6, 0xE6}), 1000);  // prescale code 2 is as 1
}

// The low three bits of the id go to the top of edges, the next eight to middle and the last three
// to bits 2 to 4 of edges: 1 gives 0x20, 8 gives middle 0x01, 2048 gives 0x04.
TEST(KorvexId, IsSplitOverTwoBytes) {
    const std::tuple<std::uint16_t, std::uint8_t, std::uint8_t> cases[] = {
        {1, 0x00, 0x20}, {8, 0x01, 0x00}, {2048, 0x00, 0x04}, {16383, 0xFF, 0xFC}};
    for (const auto& [id, middle, edges] : cases) {
        const KorvexIdWord word{middle, edges, KorvexIdKind::unit};
        EXPECT_EQ(encode_korvex_id(id, KorvexIdKind::unit), word) << id;
        EXPECT_EQ(decode_korvex_id(word), id);
    }
}

}  // namespace
