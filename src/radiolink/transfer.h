// What the writer and the reader have in common as programs: PROGRAM FILE [/H].
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/ports.h"

namespace radiolink {

// Whatever has happened; they report on the screen.
constexpr int TRANSFER_EXIT_CODE = 1;

struct TransferRequest {
    std::string path;
    bool raw_image_mode;  // the file is the radio's image itself, not a personality
    platform::SerialPort port;
};

// Without a file name: a usage line on standard error, and nothing.
std::optional<TransferRequest> read_transfer_request(const platform::Arguments& arguments);

// Once the conversation has ended well and its result is kept. A signal from then on ends the
// program as it would end by itself, so that the editor does not take the transfer for cut short.
void count_transfer_as_done();

}  // namespace radiolink
