// The names of stored values, indexed by the values, that the screens show and the report prints.
// Where the report has words of its own, they stand beside the screen's.
#pragma once

#include <array>
#include <string_view>

namespace model {

// ---- Modes ----

// By SignallingType.
constexpr std::array<std::string_view, 3> SIGNALLING_TEXTS{"Disabl", "Z40Z49", "Korvex"};

// By PriorityProgramming, for P1 and P2 alike.
constexpr std::array<std::string_view, 3> PROGRAMMING_TEXTS{"Fixed", "User", "Selchn"};

// By InitiationType. The report has words of its own, in its own spelling and no wider than its
// Init column of five.
constexpr std::array<std::string_view, 3> INITIATION_TEXTS{"Hksw", "PTT", "Switch"};
constexpr std::array<std::string_view, 3> INITIATION_REPORT_TEXTS{"Hksw", "Ptt", "Swtch"};

// ---- Options ----

// By the personality's alert_tone.
constexpr std::array<std::string_view, 3> ALERT_TONE_TEXTS{"None", "Ramp", "All"};

// By SendOn. The screen's words are as wide as their field, which is lit over its whole width.
constexpr std::array<std::string_view, 3> SEND_ON_TEXTS{"Key", "Unkey", "Both"};
constexpr std::array<std::string_view, 3> SEND_ON_FIELD_TEXTS{"Key  ", "Unkey", "Both "};

// By FncFunction. The screen's words are as wide as their field and spell DTMF in capitals; the
// report has its own spelling.
constexpr std::array<std::string_view, 4> FNC_FUNCTION_FIELD_TEXTS{"Disable", "Siren  ", "DTMF   ",
                                                                   "Status "};
constexpr std::array<std::string_view, 4> FNC_FUNCTION_REPORT_TEXTS{"Disable", "Siren", "Dtmf",
                                                                    "Status"};

}  // namespace model
