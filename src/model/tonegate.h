// Tonegates and signalling tones, as they are typed and as they are stored.
//
// A typed tonegate is a tone in Hz when it has a decimal point ("67.0"), else a digital code
// ("023").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bands.h"
#include "model/bits.h"
#include "text/fixed_text.h"
#include "text/strings.h"
#include "text/verdict.h"

namespace model {

using TonegateText = text::FixedText<6>;

struct Tonegate {
    std::uint16_t value = 0;  // a tone in 0.1 Hz or a digital code; 0 is none
    bool digital = false;

    bool is_tone() const { return value != 0 && !digital; }
    double hz() const { return value / 10.0; }

    void put(std::uint16_t& stored_value, Bit digital_bit) const {
        stored_value = value;
        digital_bit = digital;
    }
    bool operator==(const Tonegate&) const = default;
};

bool is_tone_text(std::string_view tonegate);
bool is_digital_text(std::string_view tonegate);

Tonegate pack_tonegate(std::string_view tonegate);
std::string unpack_tonegate(Tonegate tonegate);

// Squelch tail elimination can be chosen only with tones: it is off without any tonegate, and on
// with a digital one.
bool can_choose_ste(std::string_view tx, std::string_view rx);
void apply_ste_rule(std::string_view tx, std::string_view rx, Bit ste);

// Where the radio reads an STE flag: a channel's beside a tone, or beside a receive side whose tone
// the custom table holds; a tonegate entry's unless its Rx is digital, with a code or without one.
// Elsewhere the radio has STE on, whatever the flag says.
bool channel_reads_ste_flag(Tonegate tx, Tonegate rx, bool custom_rx_tones);
bool entry_reads_ste_flag(Tonegate rx);

// The STE that the radio has.
bool radio_ste(bool reads_flag, bool flag);

// With the custom option, the radio takes a channel's receive tone from a table of its own.
bool is_rx_tone_in_custom_table(Tonegate rx, bool custom_rx_tones);

// A channel's STE means nothing without a Tx tone or an Rx tonegate.
bool channel_ste_matters(Tonegate tx, Tonegate rx);

// What a frequency set's row shows: the STE that the radio has, and the flag where STE means
// nothing. Where it matters, the custom table makes no difference to it.
bool shown_channel_ste(std::string_view tx, std::string_view rx, bool ste);

struct TonegatePair {
    Tonegate tx;
    Tonegate rx;
};

// A tonegate entry's texts as its table stores them. An empty text counts as digital, so that an
// empty Rx gives the radio STE on; not so beside a Tx tone, where the table lets STE be chosen.
TonegatePair pack_entry_tonegates(std::string_view tx, std::string_view rx);

// Drops the text's blanks, and empties a text that does not begin with a number. What is left is
// what was checked, and so what is to be stored. An empty text is accepted.
text::Verdict check_tonegate_field(std::string& tonegate, Limits limits);

text::Verdict check_tone_range(double hz);

// An empty text is accepted.
text::Verdict check_signalling_tone_field(std::string_view tone);

// For what a file or a radio brings: a tonegate that its field takes, or the tone that the radio
// gives back for one of those; and a signalling tone that its field takes. None passes too.
bool is_valid_tonegate(Tonegate tonegate);
bool is_valid_signalling_tone(std::uint16_t hz);

// A frequency set's text must also show what it stands for, as the field would have left it.
bool is_valid_tonegate_text(std::string_view tonegate);

}  // namespace model
