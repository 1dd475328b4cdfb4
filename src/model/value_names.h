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

}  // namespace model
