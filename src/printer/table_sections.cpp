// The first half of the report: modes, their channels, the tonegate table and the text lines.
#include "model/counts.h"
#include "model/value_names.h"
#include "printer/sections.h"
#include "text/strings.h"

namespace printer {
namespace {

using model::BandCode;
using model::cct_enabled;
using model::channel_reads_ste_flag;
using model::channel_ste_matters;
using model::channels_of;
using model::count_through_last;
using model::CUSTOM_OPTION_1;
using model::decode_channel_frequency;
using model::emergency_enabled;
using model::INITIATION_REPORT_TEXTS;
using model::InitiationType;
using model::korvex_enabled;
using model::ModeRecord;
using model::modes_of;
using model::ModeSelectors;
using model::Personality;
using model::PoolChannel;
using model::PriorityProgramming;
using model::PROGRAMMING_TEXTS;
using model::ptt_all;
using model::radio_ste;
using model::scan_member;
using model::SIGNALLING_TEXTS;
using model::SignallingType;
using model::ste_enabled;
using model::Tonegate;
using model::tonegate_override;
using model::tonegates_of;
using text::format;

// The span in print_radio_text is cut to this length, so radio_text must hold at least seven
// entries; an entry after the seventh is not printed.
constexpr std::size_t PRINTED_TEXT_LINES = 7;

// Zero stands for "no number" and gives an empty string, which the caller's column width then
// pads. Other numbers are right-aligned in two places, so 5 gives " 5" and 12 gives "12".
std::string number_or_blank(int number) { return number == 0 ? "" : format("%2d", number); }

// A value of 0 means no tonegate and prints as nothing. A digital one prints its stored number in
// at least three places, an analog one its frequency with one decimal in at least five.
std::string tonegate_text(Tonegate tonegate) {
    if (tonegate.value == 0) return "";
    return tonegate.digital ? format("%3u", tonegate.value) : format("%5.1f", tonegate.hz());
}

// The comparison rests on the order of the enumeration: programmings before selected_channel have
// a channel of their own, and from selected_channel on the number is left blank even if one is
// stored. An enumerator put in the wrong place would show or hide the wrong channels. The result
// takes 1 + 6 + 1 + 2 = 10 characters as long as the name fits in six.
std::string priority_columns(PriorityProgramming programming, int channel) {
    const bool has_channel = programming < PriorityProgramming::selected_channel;
    return format(" %-6s %2s", name_of(programming, PROGRAMMING_TEXTS).c_str(),
                  number_or_blank(has_channel ? channel : 0).c_str());
}

std::string signalling_columns(const ModeRecord& mode) {
    const ModeSelectors selectors = mode.mode_selectors;
    // Six blanks where a word has five, so this line is one longer than the others.
    if (selectors.signalling == SignallingType::disabled) {
        return format(" %6s %4s %3s %5s", "", "", "", "");
    }
    // Worked out for any mode with signalling, but printed only where initiation is by PTT.
    const char* ptt_option = mode.mode_flags[ptt_all] ? "All" : "Hksw";
    const bool is_korvex = selectors.signalling == SignallingType::korvex;
    // The temporary strings behind c_str() live until the end of this whole statement. Moving such
    // a pointer into a variable beforehand would leave it dangling.
    return format(" %-5s %-4s %-3s %5s",
                  name_of(selectors.initiation, INITIATION_REPORT_TEXTS).c_str(),
                  selectors.initiation == InitiationType::ptt ? ptt_option : "",
                  yes_no(mode.mode_flags[emergency_enabled]),
                  is_korvex ? std::to_string(mode.korvex_id).c_str() : "");
}

// The widths add up to 27 characters for number, names and signalling, 10 for each priority and 4
// for the home channel, which is 51 before the signalling columns. The heading in print_mode_table
// is a fixed string, so a changed width here needs a matching change there.
std::string mode_line(int number, const ModeRecord& mode) {
    const ModeSelectors selectors = mode.mode_selectors;
    return format("\n%-2d %-8s %-8s %-6s", number, printable(mode.mode_name).c_str(),
                  printable(mode.set_name).c_str(),
                  name_of(selectors.signalling, SIGNALLING_TEXTS).c_str()) +
           priority_columns(selectors.p1_programming, mode.p1_channel) +
           priority_columns(selectors.p2_programming, mode.p2_channel) +
           format("  %-2s", number_or_blank(mode.home_channel).c_str()) + signalling_columns(mode);
}

// Shows the STE that results in the radio, not simply the stored flag: radio_ste weighs the flag
// against whether the radio reads it for this pair of tonegates. Custom receive tones enter into
// that, hence the extra parameter. The column stays blank where STE makes no difference.
const char* ste_text(const PoolChannel& channel, bool custom_rx_tones) {
    if (!channel_ste_matters(channel.tx(), channel.rx())) return "";
    return on_off(radio_ste(channel_reads_ste_flag(channel.tx(), channel.rx(), custom_rx_tones),
                            channel.channel_flags[ste_enabled]));
}

// The codes for both frequencies mean something only together with the band of the personality.
// The first part takes 44 characters and the second 29, together the two blanks of indent plus 71
// more, so the last column ends just inside the rule that print_frequency_sets draws.
std::string channel_line(int number, const PoolChannel& channel, const Personality& personality) {
    const BandCode band = personality.band_code;
    const auto flags = channel.channel_flags;
    return format("\n  %-2d %-8s %8.4f %8.4f %-5s %-5s ", number,
                  printable(channel.channel_name).c_str(),
                  decode_channel_frequency(channel.tx_code, band),
                  decode_channel_frequency(channel.rx_code, band),
                  tonegate_text(channel.tx()).c_str(), tonegate_text(channel.rx()).c_str()) +
           // A precision of 0 prints nothing for a tone of 0.
           format("%-3s %-3s %-3s %-3s %-3s %-4.0u %-4.0u",
                  ste_text(channel, personality.custom_options[CUSTOM_OPTION_1]),
                  on_off(flags[cct_enabled]), yes_no(flags[scan_member]),
                  yes_no(flags[tonegate_override]), yes_no(flags[korvex_enabled]), channel.tone1_hz,
                  channel.tone2_hz);
}

}  // namespace

// Without modes only the title is printed, with no heading and no "(NONE)". Each mode line brings
// its own leading newline, which is why the rule is not followed by one.
std::string print_mode_table(const Personality& personality) {
    std::string out = "\n   ** Modes **";
    if (personality.mode_count > 0) {
        out += "\n\nMode        Freq Set Signal P1-Prg P1 P2-Prg P2 Hm Init  Ptt  Emer Krvx\n";
        out += std::string(71, '_');
    }
    // The counter is raised before use, so modes are numbered from 1.
    for (int number = 0; const auto& mode : modes_of(personality)) out += mode_line(++number, mode);
    return out + "\n\n";
}

std::string print_frequency_sets(const Personality& personality) {
    std::string out = "\n   ** Frequency Sets **";
    if (personality.mode_count == 0) out += "\n\n      (NONE)\n";
    for (int mode_number = 0; const auto& mode : modes_of(personality)) {
        out += format("\n\n      Mode %-2d  Set Name: %-8s", ++mode_number,
                      printable(mode.set_name).c_str());
        out += "\n\n  Ch Name     Tx Freq  Rx Freq  Tx TG Rx TG Ste CCT Scn TGO QV* Tone1 Tone2";
        out += "\n  " + std::string(73, '_');
        // The counter belongs to the inner loop, so channel numbers start again at 1 for each
        // mode. A mode without channels still gets its heading and rule.
        for (int number = 0; const auto& channel : channels_of(personality, mode)) {
            out += channel_line(++number, channel, personality);
        }
        out += "\n";
    }
    return out + "\n";
}

std::string print_tonegate_table(const Personality& personality) {
    std::string out = "\n   ** TONEGATES **";
    out += "\n\n          ID   Tx TG  Rx TG  Ste";
    // The ten blanks span the number and its margins (6 + 2 + 2). The 22 underscores span the
    // columns that follow: 3 + 2 + 5 + 2 + 5 + 2 + 3.
    out += "\n          " + std::string(22, '_');
    if (personality.tonegate_count == 0) out += "\n\n          (NONE)";
    for (int number = 0; const auto& entry : tonegates_of(personality)) {
        out += format("\n      %-2d  %-3s  %-5s  %-5s  %-3s", ++number,
                      printable(entry.tonegate_id).c_str(), tonegate_text(entry.tx()).c_str(),
                      tonegate_text(entry.rx()).c_str(), yes_no(entry.shows_ste()));
    }
    return out + "\n";
}

std::string print_radio_text(const Personality& personality) {
    const auto lines = std::span{personality.radio_text}.first(PRINTED_TEXT_LINES);
    // Counting goes through the last line with text, so blank lines between others are kept and
    // trailing ones dropped: "A", "", "B" and then four empty lines give 3.
    const auto count = count_through_last(lines, [](const auto& line) { return !line.empty(); });
    std::string out = "\n   ** Radio Text **\n";
    if (count == 0) out += "\n      (NO TEXT DEFINED)";
    for (const auto& line : lines.first(count)) out += "\n      " + printable(line);
    return out + "\n\n";
}

}  // namespace printer
