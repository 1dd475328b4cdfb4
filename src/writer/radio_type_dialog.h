// Asks which radio the control head is used with.
#pragma once

#include <functional>
#include <optional>

#include "model/settings.h"
#include "text/verdict.h"

namespace writer {

// Comes again as long as the check refuses the type. Nothing when it is left without F1.
std::optional<model::RadioType> select_radio_type(
    const std::function<text::Verdict(model::RadioType)>& check);

}  // namespace writer
