// The characters of a PC's display.
#pragma once

namespace platform {

// The Unicode character for a byte of code page 437. No control character ever comes out.
wchar_t to_unicode(char character);

}  // namespace platform
