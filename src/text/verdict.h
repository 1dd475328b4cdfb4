// The answer of a check. It carries what the technician is to be told, so a check needs no screen.
#pragma once

#include <string>
#include <utility>

namespace text {

struct [[nodiscard]] Verdict {
    bool accepted = false;
    std::string message;  // empty when there is nothing to tell

    explicit operator bool() const { return accepted; }
};

inline Verdict accept() { return {true, ""}; }
inline Verdict accept_with_notice(std::string notice) { return {true, std::move(notice)}; }
inline Verdict refuse(std::string reason) { return {false, std::move(reason)}; }

}  // namespace text
