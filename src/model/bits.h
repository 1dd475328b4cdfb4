// Bytes whose bits have names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

// What a byte, or a word, of the records and the radio keeps of a number.
constexpr std::uint8_t low_byte(auto number) { return static_cast<std::uint8_t>(number); }
constexpr std::uint16_t low_word(auto number) { return static_cast<std::uint16_t>(number); }

// Cuts toward zero, in a type wide enough for anything the formulas can give.
constexpr std::int64_t truncated(double number) { return static_cast<std::int64_t>(number); }

// Neighbouring bits of a number.
struct BitField {
    int lowest;
    int width = 1;

    constexpr int mask() const { return (1 << width) - 1; }
    constexpr int of(int number) const { return number >> lowest & mask(); }

    // The value, cut to the field's width and moved to its place.
    constexpr int holding(int value) const { return (value & mask()) << lowest; }

    constexpr void put(std::uint8_t& byte, int value) const {
        byte = low_byte((byte & ~holding(mask())) | holding(value));
    }
};

// One bit, which reads and is assigned like a bool.
class Bit {
public:
    constexpr Bit(std::uint8_t& byte, int number) : byte_{byte}, field_{number} {}
    constexpr Bit(const Bit&) = default;

    constexpr operator bool() const { return field_.of(byte_) != 0; }
    constexpr Bit& operator=(bool on) {
        field_.put(byte_, on ? 1 : 0);
        return *this;
    }
    constexpr Bit& operator=(const Bit& other) { return *this = static_cast<bool>(other); }

private:
    std::uint8_t& byte_;
    BitField field_;
};

// A byte indexed by an enumeration of bit numbers.
template <class Flag>
struct Flags {
    std::uint8_t bits;

    static constexpr Flags with(auto... flags) { return {low_byte((0 | ... | (1 << flags)))}; }

    constexpr Bit operator[](Flag flag) { return {bits, static_cast<int>(flag)}; }
    constexpr bool operator[](Flag flag) const {
        return BitField{static_cast<int>(flag)}.of(bits) != 0;
    }
};

// Bit n is bit n mod 8 of byte n / 8.
template <std::size_t Bytes>
struct Bitmap {
    std::array<Flags<std::size_t>, Bytes> bytes;

    constexpr Bit operator[](std::size_t n) { return bytes[n / 8][n % 8]; }
    constexpr bool operator[](std::size_t n) const { return bytes[n / 8][n % 8]; }
};

}  // namespace model
