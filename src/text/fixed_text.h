// A text as the files hold it: a fixed number of bytes, of which a NUL ends the used part.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The bytes behind the NUL keep whatever they held, so a record survives a load and a save.
template <std::size_t Size, std::size_t MaxLength = Size - 1>
class FixedText {
    static_assert(MaxLength < Size);

public:
    // Takes at most MaxLength characters.
    FixedText& operator=(std::string_view text) {
        bytes_[text.copy(bytes_.data(), MaxLength)] = '\0';
        return *this;
    }

    // As an assignment, and leaves nothing of the old text behind the new one.
    void overwrite(std::string_view text) {
        std::fill_n(bytes_.begin(), MaxLength, '\0');
        *this = text;
    }

    void clear() { bytes_.front() = '\0'; }
    bool empty() const { return bytes_.front() == '\0'; }

    // False only for a text that came out of a damaged file.
    bool is_terminated() const { return view().size() <= MaxLength; }

    std::string_view view() const { return {bytes_.begin(), std::ranges::find(bytes_, '\0')}; }
    std::string str() const { return std::string{view()}; }

    // Requires is_terminated(), which every loaded record has been checked for.
    const char* c_str() const { return bytes_.data(); }

private:
    std::array<char, Size> bytes_;
};

}  // namespace text
