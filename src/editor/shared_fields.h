// Fields and checks that several screens have.
#pragma once

#include <string>

#include "model/bands.h"
#include "model/number_ranges.h"
#include "model/personality.h"
#include "model/tonegate.h"
#include "ui/field.h"

namespace editor {

constexpr std::string_view YES_NO = "Yes/No ";
constexpr std::string_view ON_OFF = "On /Off";
constexpr std::string_view ENA_DIS = "Ena/Dis";

inline bool never() { return false; }

// The limits for a field that is left with this key.
model::Limits limits_for(ui::Key key);

// A number in the range; an empty field stores 0, which the second also takes.
ui::FieldValidator within(const model::NumberRange& range);
ui::FieldValidator empty_or_within(const model::NumberRange& range);

// Refuses a text that the control unit cannot display, once it differs from the one that the field
// was given: a name from a file or a radio may hold any character that comes back as it went.
ui::FieldValidator displayable(std::string refusal);

// A mode's or a channel's name.
ui::FormField name_field(platform::Position position, model::Name& name);

// The text last accepted always passes again: it may have come by Ctrl-E, or from a radio.
// `on_accepted` runs each time the field is left with a valid text, which has been stored by then.
ui::FormField tonegate_field(platform::Position position, model::TonegateText& tonegate,
                             std::function<std::string()> last_accepted,
                             std::function<void()> on_accepted);

// A Tx that has changed is copied into an empty Rx. An Rx that was left empty on purpose stays so
// when the cursor only passes the Tx. Says whether the Rx took the copy.
bool copy_new_tx_into_empty_rx(const model::TonegateText& tx,
                               const model::TonegateText& accepted_tx, model::TonegateText& rx);

// The field, with an action after its validator has accepted.
ui::FormField then(ui::FormField field, std::function<void(ui::Key)> action);

}  // namespace editor
