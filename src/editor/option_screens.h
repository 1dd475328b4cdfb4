// The screens behind the keys of the options screen, a file for each. All edit the personality in
// place.
#pragma once

#include "model/personality.h"

namespace editor {

void edit_siren_lights(model::Personality& personality);
void edit_tonegate_table(model::Personality& personality);
void edit_fnc_buttons(model::Personality& personality);
void edit_emergency_signalling(model::Personality& personality);
void edit_radio_options(model::Personality& personality);
void edit_dtmf_options(model::Personality& personality);
void edit_deviation(model::Personality& personality);
void edit_custom_options(model::Personality& personality);

}  // namespace editor
