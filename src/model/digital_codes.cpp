#include "model/digital_codes.h"

#include <algorithm>
#include <array>

#include "model/bits.h"

namespace model {
namespace {

struct DigitalTonegateCode {
    std::uint16_t code;                        // the lowest of the codes that give this code word
    std::array<std::uint16_t, 4> alias_codes;  // the others
    std::uint16_t inverted_code;

    bool is_named(std::uint16_t name) const {
        return name != 0 && (code == name || std::ranges::count(alias_codes, name) > 0);
    }
};

constexpr std::array<DigitalTonegateCode, 104> DIGITAL_TONEGATE_CODES{{
    {23, {340, 766}, 47},
    {25, {}, 176},
    {26, {566}, 237},
    {31, {374, 643}, 37},
    {32, {}, 51},
    {36, {137}, 172},
    {37, {560, 627}, 31},
    {43, {355}, 222},
    {47, {375, 707}, 23},
    {51, {520, 771}, 32},
    {53, {}, 452},
    {54, {405, 675}, 133},
    {56, {465, 656}, 331},
    {60, {116, 737}, 76},
    {65, {301}, 271},
    {66, {734}, 217},
    {67, {516, 720}, 276},
    {71, {603, 717, 746}, 147},
    {72, {470, 701}, 245},
    {73, {640}, 224},
    {74, {360, 721}, 142},
    {75, {501, 624}, 123},
    {76, {203, 754}, 60},
    {104, {226, 557}, 117},
    {107, {365}, 125},
    {114, {327, 615}, 136},
    {115, {534, 674}, 152},
    {117, {411, 756}, 104},
    {122, {535}, 225},
    {123, {632, 657}, 75},
    {125, {173}, 107},
    {127, {412, 441, 711}, 143},
    {130, {364, 641}, 131},
    {131, {572, 702}, 130},
    {132, {605, 634, 714}, 317},
    {133, {413, 620}, 54},
    {134, {273}, 223},
    {135, {205, 610}, 213},
    {136, {502, 712}, 114},
    {142, {174, 270}, 74},
    {143, {333}, 127},
    {144, {466, 666}, 363},
    {145, {525}, 274},
    {147, {303, 306, 761}, 71},
    {150, {256, 703}, 307},
    {152, {366, 415}, 115},
    {153, {606, 630}, 231},
    {155, {233, 660}, 447},
    {156, {517, 741}, 171},
    {157, {322, 503}, 162},
    {161, {345, 532}, 324},
    {162, {416}, 157},
    {163, {460, 607, 654}, 312},
    {164, {207, 732}, 227},
    {165, {354}, 236},
    {171, {265, 426}, 156},
    {172, {}, 36},
    {176, {244, 417}, 25},
    {212, {253}, 356},
    {213, {263, 736}, 135},
    {217, {371, 453, 530}, 66},
    {222, {445, 457, 575}, 43},
    {223, {350, 475, 750}, 134},
    {224, {313, 506, 574}, 73},
    {225, {536}, 122},
    {227, {261, 567}, 164},
    {231, {504, 631, 636, 745}, 153},
    {234, {423, 563, 621, 713}, 315},
    {235, {611, 671, 723}, 262},
    {236, {251, 704, 742}, 165},
    {237, {464, 642, 772}, 26},
    {243, {267, 342}, 351},
    {245, {370, 554}, 72},
    {246, {542, 653}, 523},
    {252, {661}, 462},
    {254, {314, 612, 706}, 346},
    {255, {425}, 446},
    {262, {316, 431, 730}, 235},
    {266, {655}, 454},
    {271, {427, 510, 762}, 65},
    {274, {652}, 145},
    {276, {326, 432}, 67},
    {307, {362, 565}, 150},
    {311, {330, 456, 561}, 344},
    {312, {515, 663, 743}, 163},
    {315, {321, 673}, 234},
    {317, {546, 614, 751}, 132},
    {324, {343, 570}, 161},
    {325, {550, 626}, 526},
    {331, {372, 507}, 56},
    {332, {433, 552}, 455},
    {344, {471, 664, 715}, 311},
    {346, {616, 635, 724}, 254},
    {351, {353, 435}, 243},
    {356, {521}, 212},
    {363, {436, 443, 444, 662}, 144},
    {446, {467, 511, 672}, 255},
    {447, {473, 474, 731, 744}, 155},
    {452, {524, 765}, 53},
    {454, {513, 545, 564}, 266},
    {455, {533, 551}, 332},
    {462, {472, 623, 725}, 252},
    {523, {647, 726}, 246},
    {526, {562, 645}, 325},
}};

// The last eight codes, from 446 on, do not fit a byte; the radio numbers them from 3.
constexpr std::size_t FIRST_NUMBERED_ROW = DIGITAL_TONEGATE_CODES.size() - 8;
constexpr std::size_t FIRST_NUMBER = 3;

std::uint8_t octal_value(std::size_t row) {
    if (row >= FIRST_NUMBERED_ROW) return low_byte(FIRST_NUMBER + row - FIRST_NUMBERED_ROW);
    const int code = DIGITAL_TONEGATE_CODES[row].code;
    return low_byte(code / 100 * 64 + code / 10 % 10 * 8 + code % 10);
}

}  // namespace

std::uint8_t get_tonegate_octal(std::uint16_t code, Polarity polarity) {
    for (std::size_t row = 0; row < DIGITAL_TONEGATE_CODES.size(); ++row) {
        const auto& entry = DIGITAL_TONEGATE_CODES[row];
        if (!entry.is_named(code)) continue;
        return polarity == Polarity::inverted ? get_tonegate_octal(entry.inverted_code)
                                              : octal_value(row);
    }
    return 0;
}

std::uint16_t find_tonegate_code_by_octal(std::uint8_t value, Polarity polarity) {
    for (std::size_t row = 0; row < DIGITAL_TONEGATE_CODES.size(); ++row) {
        const auto& entry = DIGITAL_TONEGATE_CODES[row];
        if (octal_value(row) != value) continue;
        return polarity == Polarity::inverted ? entry.inverted_code : entry.code;
    }
    return 0;
}

}  // namespace model
