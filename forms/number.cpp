/*
 * Parses a 16-bit number in two steps: a pattern settles the form, then a 64-bit conversion leaves
 * room to check the range.
 */
#include "forms/number.h"

#include <QRegularExpression>
#include <limits>

namespace forms {

std::optional<std::int16_t> ToInt16(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = text.trimmed();
    if (!decimal.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok);
    // ok is false when the digits overflow 64 bits; 32768 converts but fails the range test.
    if (!ok || value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace forms
