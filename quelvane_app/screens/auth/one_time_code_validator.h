#pragma once

#include <QValidator>

// The authenticator's code: exactly six digits. Blanks and dashes, as codes are often shown
// ("123 456", "123-456"), are dropped while typing or pasting; anything else is refused.
class OneTimeCodeValidator : public QValidator {
    Q_OBJECT
public:
    static constexpr int kDigits = 6;

    explicit OneTimeCodeValidator(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
