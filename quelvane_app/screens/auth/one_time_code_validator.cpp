/*
 * Reduces typed or pasted text to its ASCII digits and judges the result by its length.
 */
#include "quelvane_app/screens/auth/one_time_code_validator.h"

namespace {
bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2013);
}
} // namespace

QValidator::State OneTimeCodeValidator::validate(QString &input, int &position) const
{
    QString digits;
    int newPosition = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // The explicit range keeps out digits of other scripts, which QChar::isDigit() would
        // accept.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
            // Counts the digits before the cursor: "12-34" with the cursor at 4 becomes "1234"
            // with the cursor at 3.
            if (i < position) {
                ++newPosition;
            }
        } else if (!isSeparator(c)) {
            return Invalid;
        }
    }
    // Measured after the separators are dropped, so "123-456" passes.
    if (digits.size() > kDigits) {
        return Invalid;
    }
    input = digits;
    position = newPosition;
    return digits.size() == kDigits ? Acceptable : Intermediate;
}

// Cuts where validate() refuses: "12a34567" becomes "123456".
void OneTimeCodeValidator::fixup(QString &input) const
{
    QString digits;
    for (const QChar c : input) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < kDigits) {
            digits.append(c);
        }
    }
    input = digits;
}

#include "moc_one_time_code_validator.cpp"
