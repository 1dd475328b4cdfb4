// A personality goes through the writer's conversion and the serial link into the test radio, and
// comes back through the reader's conversion; or through the two conversions alone.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/blocks.h"
#include "model/defaults.h"
#include "model/soundness.h"
#include "platform/files.h"
#include "radiolink/radio_link.h"
#include "reader/conversion.h"
#include "support/memory_terminal.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/test_radio.h"
#include "text/strings.h"
#include "ui/screen.h"
#include "writer/band_split.h"
#include "writer/conversion.h"

namespace {

using namespace model;
using namespace radiolink;
using namespace support;

// A tone stands in tenths of a hertz, so 670 is 67.0 Hz; the entries marked true are digital
// codes. Transmit takes entry n % 7 and receive n % 5, so the pairs repeat only after 35 channels.
constexpr Tonegate TONEGATES[] = {{670}, {23, true}, {2107}, {500}, {526, true}, {1099}, {719}};

// The nth of a row of channels that differ in all that the radio keeps.
PoolChannel surviving_channel(std::size_t n, BandCode band) {
    // The steps run in opposite directions, 7 a channel up from the lowest transmit limit and 9 a
    // channel down from the highest receive limit. Channel 2 is 14 steps above the one and 18
    // below the other, and channel 0 lies on both limits.
    const auto steps = static_cast<double>(n);
    // In this step class the odd channels use 6.25 kHz and the even ones the usual spacing, so
    // both grids are tried. Channel 1 transmits 7 * 0.00625 = 0.04375 MHz above the limit.
    const double spacing = step_class_of(band) == StepClass::khz_5_or_6_25 && n % 2 == 1
                               ? 0.00625
                               : get_channel_spacing(step_class_of(band));
    PoolChannel channel{};
    // Eight characters, which fill the field, so the name comes back without added blanks.
    channel.channel_name = text::format("CH %05zu", n);
    const double lowest = get_band_limits(band, Direction::transmit)[0].low;
    const double highest = get_band_limits(band, Direction::receive)[0].high;
    channel.tx_code = encode_channel_frequency(lowest + 7 * steps * spacing, band);
    channel.rx_code = encode_channel_frequency(highest - 9 * steps * spacing, band);
    channel.set_tx(TONEGATES[n % 7]);
    channel.set_rx(TONEGATES[n % 5]);
    channel.channel_flags[tonegate_override] = n % 3 == 0;
    channel.channel_flags[scan_member] = n % 5 < 2;
    channel.channel_flags[korvex_enabled] = n % 7 < 3;
    channel.channel_flags[cct_enabled] = n % 4 == 1;
    // Left off where both tonegates are digital, since the radio does not bring it back there.
    // Channel 4 is even, but 4 % 7 and 4 % 5 both pick the digital 526, so it stays off.
    channel.channel_flags[ste_enabled] =
        n % 2 == 0 && !(channel.tx().digital && channel.rx().digital);
    // Every fourth channel only receives. CCT is on where n % 4 is 1, so it never meets a channel
    // that cannot transmit, where it would be lost.
    if (n % 4 == 2) channel.tx_code = 0;
    return channel;
}

void add_surviving_mode(Personality& personality, std::uint8_t channels, ModeSelectors selectors,
                        Flags<ModeFlag> flags) {
    // The count goes up before the names are made, so the first mode sits at index 0 and is called
    // PATROL 1.
    auto& mode = personality.modes[personality.mode_count++];
    mode.mode_name = text::format("PATROL %d", personality.mode_count);
    // The radio does not keep the name of a set. This is the name that the reader gives it, so it
    // has to be the one here.
    mode.set_name.overwrite(text::format("SET_%02d", personality.mode_count));
    // Counts from 1, and must be taken before the loop below raises the pool count. With 32
    // channels in the first mode the second starts at 33.
    mode.first_channel = low_word(personality.pool_channel_count + 1);
    mode.channel_count = mode.home_channel = channels;
    mode.mode_selectors = selectors;
    mode.mode_flags = flags;
    // A priority channel survives only if it is not the selected channel, so it stays unset in
    // that case. Channels 1 and 2 exist in each mode that is added here, as the smallest has
    // three.
    if (selectors.p1_programming != PriorityProgramming::selected_channel) mode.p1_channel = 1;
    if (selectors.p2_programming != PriorityProgramming::selected_channel) mode.p2_channel = 2;
    // Only a Korvex mode keeps its id. 32 channels give 499 * 32 = 15968, still below the highest
    // id of 16383.
    if (selectors.signalling == SignallingType::korvex) mode.korvex_id = low_word(499 * channels);
    for (auto& channel : channels_of(personality, mode)) {
        // The number runs on from mode to mode, so no two channels of the pool share a name: 0 to
        // 31 in the first mode, 32 to 50 in the second.
        const auto n = personality.pool_channel_count++;
        channel = surviving_channel(n, personality.band_code);
        // The two tones are lost under the other kinds of signalling, so they stay 0 there.
        // Channel 32, the first that has them, gets 282 and 2968 Hz.
        if (selectors.signalling != SignallingType::z40z49) continue;
        channel.tone1_hz = low_word(250 + n);
        channel.tone2_hz = low_word(3000 - n);
    }
}

// One that uses every block, and holds nothing that the radio would lose.
Personality surviving_personality(BandCode band) {
    using enum InitiationType;
    using enum PriorityProgramming;
    using enum SignallingType;
    using ModeFlags = Flags<ModeFlag>;
    // The modes that follow hold 70 channels between them. Their signalling, initiation and
    // priority settings differ, and a flag that a mode would not bring back is left out.
    auto personality = new_personality(band);
    add_surviving_mode(personality, 32, ModeSelectors{korvex, ptt, fixed, selected_channel},
                       ModeFlags::with(emergency_enabled, ptt_all));
    add_surviving_mode(personality, 19, ModeSelectors{z40z49, hookswitch, selected_channel, user},
                       ModeFlags::with(emergency_enabled, with_tonegate));
    add_surviving_mode(personality, 3, ModeSelectors{korvex, ptt, user, fixed}, ModeFlags::with());
    add_surviving_mode(personality, 16, ModeSelectors{disabled, by_switch, user, user},
                       ModeFlags::with(emergency_enabled));

    personality.tonegate_count = MAX_TONEGATES;
    for (std::size_t i = 0; auto& entry : personality.tonegate_table) {
        // Three characters fill the id, so that no blanks are added on the way.
        entry.tonegate_id = text::format("T%02zu", i);
        entry.set_tx(TONEGATES[i % 7]);
        entry.set_rx(TONEGATES[i % 5]);
        // The increment stands on the left of the or, where it is carried out whatever the entry
        // holds; on the right it would be skipped for even entries. A digital receive code needs
        // the flag on: entry 1 has it because of its code 23, while entry 3, a tone, does not.
        entry.tonegate_flags[tonegate_ste] = i++ % 2 == 0 || entry.rx().digital;
    }

    // From one band to the next, every option is turned over.
    const bool odd = band % 2 == 1;
    // Bit 0 of this byte is reserved and does not reach the radio, so it is clear in both
    // patterns; the other seven bits are opposite.
    personality.option_flags1.bits = odd ? 0xAA : 0x54;
    personality.option_flags2.bits = odd ? 0xAB : 0x54;
    personality.option_flags3.bits = odd ? 0x51 : 0x88;
    personality.custom_options[CUSTOM_OPTION_1] = odd;
    personality.siren_auto_volume[auto_volume_enabled] = odd;
    personality.alert_tone = odd ? AlertTone::ramp : AlertTone::all;
    personality.cct_minutes = odd ? 1 : 2;
    // The level comes back only with a fixed squelch, which the odd bands have. With a variable
    // one the reader fills in the default, so an even band must hold that to come back unchanged.
    personality.squelch_level = odd ? 12 : DEFAULT_SQUELCH_LEVEL;
    set_emergency_lengths(personality,
                          odd ? EmergencyLengths{10200, 40, 80} : EmergencyLengths{20, 5100, 60});
    // Neighbouring keys get different functions, so a shifted or swapped key shows up in the
    // comparison.
    std::iota(keypad_of(personality).begin(), keypad_of(personality).end(), odd ? 7 : 0);

    personality.emergency_tone1_hz = 433;
    personality.emergency_tone2_hz = 2175;
    personality.fnc_secondary = FncFunction::dtmf;
    personality.fnc_tertiary = FncFunction::status;
    personality.dtmf_attack_delay = 7;
    personality.dtmf_star_hash_length = 11;
    personality.dtmf_digit_length = 8;
    personality.mic_ptt_deviation = 2;
    personality.vrs_ptt_deviation = 13;
    personality.korvex_delay_time = 4;
    personality.korvex_send_on = SendOn::both;
    personality.korvex_repeat_count = 200;
    personality.korvex_attack_delay = 9;
    personality.vrs_beep_interval = 15;
    personality.siren_lights[2].siren_function = SirenFunction::manual;
    personality.siren_lights[3].siren_function = SirenFunction::hi_lo;
    personality.siren_lights[9].siren_function = SirenFunction::air_horn;
    // Set and clear bits are mixed, so outputs that come back inverted, shifted by one or moved to
    // the wrong row do not compare equal.
    personality.siren_lights[9].outputs_4_9.bits = 0xA5;
    return personality;
}

// But for the band's text, of which the reader has its own.
testing::AssertionResult are_alike(const Personality& found, Personality expected) {
    expected.band_split_text = found.band_split_text;
    return same_record(found, expected);
}

// The fixture joins a test radio to COM1 of the sandbox. The radio is declared first and so is
// destroyed last, after the sandbox and the terminal that refer to it or are used with it.
class RoundTrip : public testing::Test {
protected:
    RoundTrip() { sandbox.configure("COM1", radio.device()); }

    // Writes, verifies and reads back over the link. A conversion that is refused has no value, so
    // value() throws and the test fails there instead of comparing rubbish.
    Personality there_and_back(Personality personality, RadioType type) {
        const ui::UiScope screen{terminal};
        const auto sent = writer::convert_personality_to_image(personality, type).value();
        // Verifying is tried only after a complete write, and within the same conversation.
        converse([&](RadioLink& link) {
            return link.write_radio(sent) == LINK_DONE && link.verify_radio(sent);
        });
        image::RadioImage received{};
        // A second conversation with a port and link of its own, so what is read comes from the
        // radio and not from anything the first link still held.
        converse([&](RadioLink& link) { return link.read_radio(received) == LINK_DONE; });
        return reader::convert_image_to_personality(received).value();
    }

private:
    // The port is open for one exchange only. The conversation is ended even when the exchange has
    // failed, so the next one does not start in the middle of it. The link is declared after the
    // port and is gone before it.
    static void converse(const std::function<bool(RadioLink&)>& exchange) {
        CommPort port{platform::SerialPort::com1};
        ASSERT_TRUE(port.open_comm_port());
        RadioLink link{port, LINK_FAMILY};
        EXPECT_TRUE(exchange(link));
        link.end_conversation();
    }

    TestRadio radio;
    Sandbox sandbox;
    MemoryTerminal terminal;
};

TEST_F(RoundTrip, EveryRadioTypeAndBandComesBack) {
    // The bands differ by radio type: band 5, for one, is tried with the second type but not with
    // the first.
    const std::pair<RadioType, std::vector<BandCode>> radios[] = {
        {RadioType::vortn, {2, 3, 6, 7, 9, 11, 12, 13, 14, 15, 18, 19, 20}},
        {RadioType::miral_s, {1, 4, 5, 6, 8, 9, 14, 16, 19}},
        {RadioType::miral_vk, {6, 7, 9, 11, 12, 13, 14}}};
    for (const auto& [type, bands] : radios) {
        for (const auto band : bands) {
            const auto personality = surviving_personality(band);
            auto fitted = personality;
            // Shows first that the radio type takes this band. It works on a copy, so whatever
            // fitting may change stays out of the comparison. The plus sign prints the band as a
            // number, not as a character.
            EXPECT_TRUE(writer::fit_to_radio(fitted, type)) << +band;
            EXPECT_TRUE(are_alike(there_and_back(personality, type), personality))
                << "type " << static_cast<int>(type) << ", band " << +band;
        }
    }
}

TEST_F(RoundTrip, EveryNumberComesBackFromEitherEndOfItsRange) {
    for (const bool highest : {false, true}) {
        // Casts to the type of the field, so numbers and enumerations go through the same helper.
        // One pass puts the fields at their lowest values, the next at their highest.
        const auto set = [highest](auto& value, int lowest, int high) {
            value = static_cast<std::remove_reference_t<decltype(value)>>(highest ? high : lowest);
        };
        // An odd band is needed here, because a squelch level other than the default would be lost
        // in an even one.
        auto personality = surviving_personality(7);  // with a fixed squelch
        set(personality.alert_tone, 0, 2);
        set(personality.cct_minutes, 1, 2);
        set(personality.display_timeout, 1, 5);
        set(personality.squelch_level, 1, 16);
        set(personality.vrs_beep_interval, 1, 15);
        set(personality.mic_ptt_deviation, 1, 16);
        set(personality.vrs_ptt_deviation, 1, 16);
        set(personality.dtmf_attack_delay, 1, 127);
        set(personality.dtmf_star_hash_length, 1, 127);
        set(personality.dtmf_digit_length, 1, 127);
        set(personality.emergency_tone1_hz, 250, 3000);
        set(personality.emergency_tone2_hz, 250, 3000);
        set(personality.korvex_repeat_count, 1, 255);
        set(personality.korvex_delay_time, 1, 60);
        set(personality.korvex_attack_delay, 0, 50);
        set(personality.korvex_send_on, 0, 2);
        set(personality.modes[0].korvex_id, 1, 16383);
        set(personality.modes[2].korvex_id, 1, 16383);
        // Six functions, 0 to 5, fill the range; all rows hold the same end of it in a pass.
        for (auto& row : personality.siren_lights) set(row.siren_function, 0, 5);
        EXPECT_TRUE(are_alike(there_and_back(personality, RadioType::vortn), personality))
            << highest;
    }
}

// Of a tone that a field takes, the radio gives back one that the fields take again.
TEST(Conversions, EveryToneThatAFieldTakesComesBackAsOneThatTheEditorTakes) {
    // Leaves out the serial link, which makes the many rounds below cheap. It does not ask for the
    // same tone back, only for a personality that the reader takes and that is still workable.
    const auto comes_back = [](const Personality& personality) {
        const auto image = writer::convert_personality_to_image(personality, RadioType::vortn);
        const auto back = reader::convert_image_to_personality(image.value());
        return back && is_workable_personality(*back);
    };
    auto personality = new_personality();
    auto& mode = add_mode(personality, "SET", frequency_set(MAX_CHANNELS_PER_MODE));
    mode.mode_selectors.signalling = SignallingType::z40z49;
    const auto channels = channels_of(personality, mode);
    constexpr int LOWEST_TONEGATE = 500;  // 0.1 Hz
    constexpr int HIGHEST_TONEGATE = 2550;
    // A round advances by 32 tones, one for each channel of a full mode, so a mode with fewer than
    // 32 channels would leave gaps. The last round starts at 2548, and from its third channel on
    // it repeats 2550.
    for (int first = LOWEST_TONEGATE; first <= HIGHEST_TONEGATE; first += 32) {
        for (int k = 0; auto& channel : channels) {
            const auto tone = low_word(std::min(first + k++, HIGHEST_TONEGATE));
            channel.set_tx({tone});
            channel.set_rx({tone});
        }
        EXPECT_TRUE(comes_back(personality)) << first;
    }
    // The tonegates are cleared so that a failure below can only come from the two tones.
    for (auto& channel : channels) {
        channel.set_tx({});
        channel.set_rx({});
    }
    // A channel takes two tones from here on, so 32 of them cover 64: the first gets 250 and 251,
    // the next 252 and 253. The last round starts at 2938 and is held at 3000.
    for (int first = 250; first <= 3000; first += 64) {  // Hz
        for (int k = 0; auto& channel : channels) {
            channel.tone1_hz = low_word(std::min(first + k++, 3000));
            channel.tone2_hz = low_word(std::min(first + k++, 3000));
        }
        // The emergency tones borrow the ends of the round, 250 and 313 Hz in the first, and are
        // set after the channels for that reason.
        personality.emergency_tone1_hz = channels.front().tone1_hz;
        personality.emergency_tone2_hz = channels.back().tone2_hz;
        EXPECT_TRUE(comes_back(personality)) << first;
    }
}

// Where the radio holds a field: a byte of a block, and the field's bits in it.
struct ImagePlace {
    // The offset of the block is looked up in the image at hand; place counts from the start of
    // the block.
    image::Block block;
    std::size_t place;
    // A mask over one byte. A field's value is held shifted up to the lowest set bit, so a value
    // of 1 under 0x40 is found as 0x40.
    std::uint8_t bits;
};

// One row of the test below. The hold function writes a value into a personality, and in_radio
// decides whether the image must show that value or must not change at all.
struct HiddenField {
    const char* what;
    std::function<void(Personality&, std::uint8_t)> hold;
    // 0, the highest value that has a name, the one above it, and the top of the field.
    std::vector<std::uint8_t> values;
    // Nowhere for what only the file keeps.
    std::optional<ImagePlace> in_radio;
};

void hold_in_reserved_bytes(Personality& personality, std::uint8_t value) {
    // Unused modes, channels and table entries are filled along with the used ones, so a reserved
    // byte that leaks into the image from any of them changes it.
    for (auto* pad : {&personality.pad1, &personality.pad2, &personality.pad3, &personality.pad4,
                      &personality.pad5}) {
        pad->fill(value);
    }
    personality.reserved_tail.fill(value);
    for (auto& mode : personality.modes) {
        mode.pad.fill(value);
        mode.reserved.fill(value);
    }
    for (auto& channel : personality.channel_pool) channel.reserved.fill(value);
    for (auto& entry : personality.tonegate_table) entry.reserved.fill(value);
    for (auto& row : personality.siren_lights) row.reserved.fill(value);
}

// The bits of a flags byte that no field is named by.
void hold_in_reserved_bits(Personality& personality, std::uint8_t value) {
    // A value of 0 clears the reserved bits and any other sets them all, while the named bits keep
    // their state: 0x05 with the mask 0xF8 becomes 0xFD.
    const auto hold = [value](auto& flags, std::uint8_t reserved) {
        flags.bits = low_byte(value == 0 ? flags.bits & ~reserved : flags.bits | reserved);
    };
    hold(personality.option_flags1, 0x01);
    hold(personality.option_flags3, 0x02);
    hold(personality.siren_auto_volume, 0xFE);
    for (auto& mode : personality.modes) hold(mode.mode_flags, 0xF8);
    for (auto& channel : personality.channel_pool) hold(channel.channel_flags, 0x40);
    for (auto& entry : personality.tonegate_table) hold(entry.tonegate_flags, 0xF8);
    for (auto& row : personality.siren_lights) hold(row.outputs_1_3, 0xF8);
}

// What no screen shows goes back to the radio as the radio held it, whatever it is: the reader
// takes it, Change and the writer open the file that holds it, and the writer sends it as it came.
// What only the file keeps is taken as well, and the radio gets nothing of it.
TEST(Conversions, WhatNoScreenShowsIsCarriedAsItCame) {
    using image::Block;
    // The first three rows have a place in the radio and must travel there and back. The last two
    // are kept by the file alone.
    const HiddenField fields[] = {
        {"tertiary FNC function",
         [](Personality& personality, std::uint8_t value) {
             // An enumeration with a fixed underlying type may hold a number that has no name, so
             // 4 and 255 are legal here and must not be lost on the way.
             personality.fnc_tertiary = FncFunction{value};
         },
         {0, 3, 4, 255},
         ImagePlace{Block::option_block, 0x12, 0xFF}},
        {"held bit",
         [](Personality& personality, std::uint8_t value) {
             personality.option_flags2[radio_held_bit] = value != 0;
         },
         {0, 1},
         ImagePlace{Block::option_block, 0x06, 0x40}},
        {"W/TG of the fourth mode",
         [](Personality& personality, std::uint8_t value) {
             // The fourth mode has its signalling disabled and is built without this flag, so the
             // row tries both states of it.
             personality.modes[3].mode_flags[with_tonegate] = value != 0;
         },
         {0, 1},
         ImagePlace{Block::mode_options, 3 * sizeof(image::ModeOptionRecord), 0x20}},
        {"reserved bytes", hold_in_reserved_bytes, {0, 255}, std::nullopt},
        {"reserved bits", hold_in_reserved_bits, {0, 1}, std::nullopt},
    };
    const auto without_any = surviving_personality(7);
    const auto image_of = [](const Personality& personality) {
        return writer::convert_personality_to_image(personality, RadioType::vortn).value();
    };
    const Sandbox sandbox;
    // Takes one value from personality to image, back through the reader if the radio holds it,
    // then through a file, and compares the images at both ends. It returns nothing, so an ASSERT
    // inside ends this value only and the loop goes on to the next.
    const auto carries = [&](const HiddenField& field, std::uint8_t value) {
        SCOPED_TRACE(std::string{field.what} + " " + std::to_string(value));
        auto personality = without_any;
        field.hold(personality, value);
        const auto radio = image_of(personality);
        if (field.in_radio) {
            const auto& [block, place, bits] = *field.in_radio;
            const int held = radio[image::block_offset(radio, block) + place] & bits;
            // For the held bit set to 1 the mask 0x40 has six zeros below it, so 1 << 6 = 64 is
            // expected.
            ASSERT_EQ(held, value << std::countr_zero(bits));
            const auto read = reader::convert_image_to_personality(radio);
            ASSERT_TRUE(read);  // else "Radio data is not valid."
            // From here on the reader's result is used, so the file below holds what came out of
            // the radio and not what was put in.
            personality = *read;
        } else {
            // A value that only the file keeps must leave the whole image as it is without it.
            EXPECT_TRUE(same_record(radio, image_of(without_any)));
        }

        // Else "Incorrect file type."
        put_file(sandbox.start / "CAR.740", platform::bytes_of(personality));
        Personality loaded{};
        // The name is relative, and must lead to the file just put into the sandbox's start
        // folder.
        ASSERT_EQ(read_workable_personality("CAR.740", loaded), platform::ReadStatus::done);
        EXPECT_TRUE(same_record(image_of(loaded), radio));
    };
    for (const auto& field : fields) {
        for (const auto value : field.values) carries(field, value);
    }
}

// With custom option 1 a channel's receive tone goes to the radio as it is, not as the setting of
// the tonegate divider; the tonegate table's never does.
TEST(Conversions, CustomOption1BringsBackAChannelsReceiveToneExactly) {
    for (const bool custom_rx_tones : {false, true}) {
        auto personality = new_personality();
        personality.custom_options[CUSTOM_OPTION_1] = custom_rx_tones;
        auto& mode = add_mode(personality, "SET", frequency_set(1));
        // 67.7 Hz is a tone that the divider cannot hit: it comes back as 67.8, so the two ways of
        // sending it can be told apart.
        channels_of(personality, mode)[0].set_rx({677});
        personality.tonegate_count = 1;
        personality.tonegate_table[0].tonegate_id = "T1 ";
        personality.tonegate_table[0].set_rx({677});
        const auto image = writer::convert_personality_to_image(personality, RadioType::vortn);
        const auto back = reader::convert_image_to_personality(image.value()).value();
        EXPECT_EQ(back.channel_pool[0].rx_tonegate, custom_rx_tones ? 677 : 678);
        // Stays 678 in both rounds, while the channel's tone above follows the option.
        EXPECT_EQ(back.tonegate_table[0].tonegate_rx, 678);
    }
}

// A radio value that has two encodings is read as what it means, and goes back in the writer's.
TEST(Conversions, AValueWithTwoEncodingsGoesBackInTheWritersOwn) {
    using image::Block;
    // A byte is put into the image as held, must satisfy is_read_as once it has been read, and
    // must be written again as sent.
    struct Case {
        const char* what;
        ImagePlace in_radio;
        std::uint8_t held;
        std::uint8_t sent;
        std::function<bool(const Personality&)> is_read_as;
    };
    const Case cases[] = {
        // Two function bits, Wail's and Yelp's, are Light only; outputs 1 and 3 stay.
        {"Wail's siren byte",
         {Block::key_lights, 43, 0xFF},
         0xC5,
         0x05,
         [](const Personality& read) {
             const auto& wail = read.siren_lights[0];
             return wail.siren_function == SirenFunction::lights_only && wail.outputs_1_3.bits == 5;
         }},
        {"DS Timeout",
         {Block::option_block, 3, 0xFF},
         0x07,
         0x06,
         [](const Personality& read) { return read.display_timeout == 3; }},
    };
    const auto image_of = [](const Personality& personality) {
        return writer::convert_personality_to_image(personality, RadioType::vortn).value();
    };
    for (const auto& [what, in_radio, held, sent, is_read_as] : cases) {
        // Starts from a complete image that the reader accepts, so the one byte replaced below is
        // the only thing that differs.
        auto radio = image_of(surviving_personality(7));
        const std::size_t place = image::block_offset(radio, in_radio.block) + in_radio.place;
        radio[place] = held;
        const auto read = reader::convert_image_to_personality(radio);
        ASSERT_TRUE(read) << what;
        EXPECT_TRUE(is_read_as(*read)) << what;
        // The place was worked out for the first image and is used for the second too. That holds
        // because both come from the same layout of modes and channels.
        EXPECT_EQ(image_of(*read)[place], sent) << what;
    }
}

// Each character that the name fields take, in names of every length, goes to the radio and comes
// back as it was typed, with the blanks that fill it up; an empty name as the writer's own.
TEST(Conversions, EveryNameThatTheFieldsTakeComesBackAsTyped) {
    const std::string characters{DISPLAY_CHARACTERS};
    const auto name = [&](std::size_t n, std::size_t length) {
        // The characters are doubled so that a name that starts near the end runs on at the
        // beginning. The length goes round from 0 to the full field: for a field of 8, name 5 has
        // five characters, name 8 has eight and name 9 is empty.
        return (characters + characters).substr(n * 8 % characters.size(), n % (length + 1));
    };
    const auto padded = [](const std::string& text, std::size_t length) {
        // The text must not be longer than the field, or the unsigned difference wraps round to a
        // huge count.
        return text + std::string(length - text.size(), ' ');
    };
    auto personality = new_personality();
    while (personality.mode_count < MAX_MODES) add_mode(personality, "SET", frequency_set(2));
    for (std::size_t n = 0; n < MAX_MODES; ++n) personality.modes[n].mode_name = name(n, 8);
    for (std::size_t n = 0; n < 2 * MAX_MODES; ++n) {
        // Shifted by 5 against the mode names, so the empty names fall in other places: the first
        // is that of channel 4.
        personality.channel_pool[n].channel_name = name(n + 5, 8);
    }
    personality.tonegate_count = MAX_TONEGATES;
    for (std::size_t n = 0; n < MAX_TONEGATES; ++n) {
        personality.tonegate_table[n].tonegate_id = name(n, 3);
    }

    const auto image = writer::convert_personality_to_image(personality, RadioType::vortn);
    const auto back = reader::convert_image_to_personality(image.value());
    ASSERT_TRUE(back);
    EXPECT_TRUE(is_workable_personality(*back));
    for (std::size_t n = 0; n < MAX_MODES; ++n) {
        // With n % 9 equal to 0 the name was empty, and the writer supplies one, such as MODE 01
        // for the first mode. It has seven characters, so it is padded as well.
        const auto sent = n % 9 == 0 ? text::format("MODE %02zu", n + 1) : name(n, 8);
        EXPECT_EQ(back->modes[n].mode_name.view(), padded(sent, 8)) << n;
    }
    for (std::size_t n = 0; n < 2 * MAX_MODES; ++n) {
        // The number supplied is the channel's place in its mode, not in the pool. With two
        // channels to a mode, pool channel 4 is the first of the third mode and becomes CHAN 01.
        const auto sent = (n + 5) % 9 == 0 ? text::format("CHAN %02zu", n % 2 + 1) : name(n + 5, 8);
        EXPECT_EQ(back->channel_pool[n].channel_name.view(), padded(sent, 8)) << n;
    }
    for (std::size_t n = 0; n < MAX_TONEGATES; ++n) {
        // An empty id gets no text of its own: it comes back as three blanks.
        EXPECT_EQ(back->tonegate_table[n].tonegate_id.view(), padded(name(n, 3), 3)) << n;
    }
}

// A radio made elsewhere may hold in its names any byte that goes back as it came: all but 0x40 to
// 0x7F. Each of them, in every name, is cloned as it came; one that would go back as another is
// still refused.
TEST(Conversions, EveryNameByteThatGoesBackAsItCameIsClonedAsItCame) {
    using image::Block;
    // Holds 192 values, 64 from below the gap and 128 from above it.
    std::vector<std::uint8_t> going_back;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte < 0x40 || byte >= 0x80) going_back.push_back(low_byte(byte));
    }
    auto personality = new_personality();
    while (personality.mode_count < MAX_MODES) add_mode(personality, "SET", frequency_set(2));
    personality.tonegate_count = MAX_TONEGATES;
    const auto names_in = [&](auto& image, Block block) {
        // The span points into the image it is given, so the same helper serves to write the names
        // of one radio and to read those of its clone. The image must outlive it.
        return std::span{image}.subspan(image::block_offset(image, block),
                                        image::block_size(block, personality));
    };
    const Block blocks[] = {Block::name_area, Block::tonegate_ids};

    // The 42 bytes of the tonegate ids take five radios to hold them all.
    for (std::size_t first = 0; first < going_back.size(); first += 3 * MAX_TONEGATES) {
        auto radio = writer::convert_personality_to_image(personality, RadioType::vortn).value();
        for (const auto block : blocks) {
            // Both blocks start from the same byte of the list, 42 further on in each round. The
            // remainder wraps the last round, which starts at 168 and would otherwise run past the
            // 192 values.
            for (std::size_t next = first; auto& byte : names_in(radio, block)) {
                byte = going_back[next++ % going_back.size()];
            }
        }
        const auto read = reader::convert_image_to_personality(radio);
        ASSERT_TRUE(read) << first;
        const auto clone = writer::convert_personality_to_image(*read, RadioType::vortn);
        ASSERT_TRUE(clone) << first;
        for (const auto block : blocks) {
            // Only the two blocks that hold names are compared, and the radio still has them as
            // they were filled in.
            EXPECT_TRUE(std::ranges::equal(names_in(*clone, block), names_in(radio, block)))
                << first;
        }

        // The spoiled byte moves with the round, to 0, 42, 84, 126 and 168. It comes last, after
        // the comparison that needs the radio unspoiled.
        names_in(radio, Block::name_area)[first] = 0x45;  // read as 'E', which goes back as 0x05
        EXPECT_FALSE(reader::convert_image_to_personality(radio)) << first;
    }
}

TEST_F(RoundTrip, AReplacedBandComesBackWithItsFrequencies) {
    auto personality = surviving_personality(5);
    // This radio type is not tried with band 5 in the test of all bands. The check still accepts
    // it, and the personality comes back in band 3.
    ASSERT_TRUE(writer::check_band_split(personality, RadioType::vortn));
    const auto back = there_and_back(personality, RadioType::vortn);
    EXPECT_EQ(back.band_code, 3);
    // Channel 0 was made with no steps from the limits, so it must come back at exactly 42 and 50
    // MHz. Frequencies are compared, decoded with the new band, because a code has meaning only
    // within its band.
    EXPECT_NEAR(decode_channel_frequency(back.channel_pool[0].tx_code, 3), 42.0, 1e-9);
    EXPECT_NEAR(decode_channel_frequency(back.channel_pool[0].rx_code, 3), 50.0, 1e-9);
}

TEST_F(RoundTrip, WhatTheRadioDoesNotKeepIsLostOrFilledIn) {
    auto sent = surviving_personality(6);
    // Copied before anything is changed. A field that is altered in sent alone must come back with
    // its old value; one that the reader or writer fills in is altered in both.
    auto expected = sent;

    sent.radio_text[0] = "CAR 54";
    sent.last_programmed = "07/04/93";
    sent.custom_options[9] = true;
    sent.squelch_level = 12;  // the squelch is variable
    sent.dtmf_attack_delay = sent.mic_ptt_deviation = 0;
    // A zero here is not kept: the delay comes back as 5 and the deviation, below, as 6.
    expected.dtmf_attack_delay = 5;
    expected.mic_ptt_deviation = 6;
    sent.system_keypad[0] = DISABLED_KEY;  // it is a Scan unit
    sent.modes[0].set_name = "COUNTY";
    sent.modes[0].p2_channel = 3;  // P2 is the selected channel
    sent.modes[1].korvex_id = 77;
    // This mode uses Z40Z49 signalling. The emergency flag, not sent, comes back on, and ptt_all,
    // sent, comes back off, which leaves the flags that the mode was built with.
    sent.modes[1].mode_flags = Flags<ModeFlag>::with(with_tonegate, ptt_all);
    sent.tonegate_table[1].tonegate_flags[tonegate_ste] = false;  // digital

    auto& pool = sent.channel_pool;
    // The first mode is a Korvex mode, whose channels bring back no tones, so this one returns as
    // 0.
    pool[0].tone1_hz = 1000;
    pool[0].tx_code += 2;         // 2.5 kHz off the grid
    pool[1].set_tx({340, true});  // another name of 023
    pool[1].channel_flags[ste_enabled] = true;
    pool[2].channel_flags[cct_enabled] = true;  // it cannot transmit

    sent.modes[0].mode_name = "A1";
    expected.modes[0].mode_name = "A1      ";
    // The first mode has 32 channels, so index 33 is the second channel of the second mode and the
    // supplied name carries the number 02.
    pool[33].channel_name.clear();
    expected.channel_pool[33].channel_name = "CHAN 02 ";
    sent.tonegate_table[0].tonegate_id = "A";
    expected.tonegate_table[0].tonegate_id = "A  ";

    EXPECT_TRUE(are_alike(there_and_back(sent, RadioType::vortn), expected));
}

}  // namespace
