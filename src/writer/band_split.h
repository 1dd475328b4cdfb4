// Which band splits each type of radio has, and whether a personality fits one.
#pragma once

#include "model/personality.h"
#include "model/settings.h"
#include "text/verdict.h"

namespace writer {

// A band that the radio lacks may be replaced by one that it has. Every frequency is then coded
// anew for that band's base, so that its MHz stay the same. A refusal names a channel that the
// new band cannot take, and changes nothing.
text::Verdict check_band_split(model::Personality& personality, model::RadioType type);

// As check_band_split, and then refuses a channel that the radio would not be tuned to exactly.
text::Verdict fit_to_radio(model::Personality& personality, model::RadioType type);

}  // namespace writer
