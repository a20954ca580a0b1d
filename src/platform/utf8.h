// Text made valid UTF-8 before it goes where only valid UTF-8 may go (JSON): a login name, say, can hold any
// bytes.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The text with every byte that starts no well-formed UTF-8 sequence (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate half, a code point past U+10FFFF) replaced by U+FFFD; valid text comes
// back unchanged.
std::string validUtf8(std::string_view text);

}  // namespace qv
