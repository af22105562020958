#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace forms {

// Text to a 16-bit whole number: decimal digits with an optional sign,
// blanks around them allowed. Anything else, or a number out of range, fails.
std::optional<std::int16_t> ToInt16(const QString &text);

} // namespace forms
