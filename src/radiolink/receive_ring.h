// Where the interrupt handler leaves received bytes for the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace radiolink {

// More than a whole image, so a transfer fits even if nothing is taken while it arrives.
constexpr std::size_t RECEIVE_RING_SIZE = 12288;

class ReceiveRing {
public:
    // A byte that finds the ring full is dropped.
    void put(std::uint8_t byte) {
        if (received_count_ == RECEIVE_RING_SIZE) return;
        ring_data_[(read_index_ + received_count_++) % RECEIVE_RING_SIZE] = byte;
    }

    std::optional<std::uint8_t> take() {
        if (empty()) return std::nullopt;
        const std::uint8_t byte = ring_data_[read_index_];
        read_index_ = (read_index_ + 1) % RECEIVE_RING_SIZE;
        --received_count_;
        return byte;
    }

    bool empty() const { return received_count_ == 0; }
    void clear() { read_index_ = received_count_ = 0; }

private:
    std::array<std::uint8_t, RECEIVE_RING_SIZE> ring_data_{};
    std::size_t read_index_ = 0;
    std::size_t received_count_ = 0;
};

}  // namespace radiolink
