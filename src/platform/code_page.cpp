/*
 * Turns a byte into a displayable character: the upper half by table, ASCII as itself, control
 * codes as a blank or a question mark.
 */
#include "platform/code_page.h"

#include <string_view>

#include "text/strings.h"

namespace platform {
namespace {

constexpr std::wstring_view UPPER_HALF =
    L"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    L"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    L"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    L"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(UPPER_HALF.size() == 0x80);

}  // namespace

wchar_t to_unicode(char character) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the table.
    const auto code = static_cast<unsigned char>(character);
    if (code >= 0x80) return UPPER_HALF[code - 0x80U];
    if (code == '\0' || code == '\t' || code == '\f') return L' ';
    return text::is_control(character) ? L'?' : code;
}

}  // namespace platform
