// The answer of a check. It carries what the technician is to be told, so a check needs no screen.
#pragma once

#include <string>
#include <utility>

namespace text {

struct [[nodiscard]] Verdict {
    bool accepted = false;
    std::string message;  // empty when there is nothing to tell
    std::string detail;   // a second line, if any

    explicit operator bool() const { return accepted; }
};

inline Verdict accept() { return {true, "", ""}; }

inline Verdict accept_with_notice(std::string notice, std::string detail = "") {
    return {true, std::move(notice), std::move(detail)};
}

inline Verdict refuse(std::string reason, std::string detail = "") {
    return {false, std::move(reason), std::move(detail)};
}

}  // namespace text
