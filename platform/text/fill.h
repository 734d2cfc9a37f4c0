// Filling the marks of a message pattern, without Qt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// `pattern` with every "%1" … "%9" replaced by the part of that number, in
// one pass: a part is copied as it is, so a "%2" inside a file name or a
// typed text stays as typed.  A mark without a part is kept.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace platform
