#pragma once

#include "quelvane_app/components/qv_input_type.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;
class QVButton;
class QVInput;
class SignInFlow;

// The four forms of the sign-in card. Each holds its controls and shows what the flow says;
// the card connects the controls to the flow.
class SignInForm : public QWidget {
    Q_OBJECT
public:
    explicit SignInForm(const QString &name, QWidget *parent = nullptr);
    virtual void render(const SignInFlow &flow) = 0;
    QVButton *submitButton() const { return m_submit; }

protected:
    QVInput *addInput(QVInputType type, const QString &name);
    QLabel *addParagraph(const QString &name);
    QVButton *addSubmitButton();
    QVButton *addLink(const QString &name);
    void renderSubmit(const QString &label, bool busy);

    QVBoxLayout *m_column;
    QVButton *m_submit = nullptr;
};

// E-mail and password.
class PasswordForm : public SignInForm {
    Q_OBJECT
public:
    explicit PasswordForm(QWidget *parent = nullptr);
    void render(const SignInFlow &flow) override;

    QVInput *email;
    QVInput *password;
    QVButton *signUp;
    QVButton *forgotPassword;
    QVButton *useSso;
    QVButton *useToken;
};

// The six-digit code of the authenticator app, with a way back to the password form.
class MfaForm : public SignInForm {
    Q_OBJECT
public:
    explicit MfaForm(QWidget *parent = nullptr);
    void render(const SignInFlow &flow) override;
    // The field holds the six digits the service expects.
    bool isCodeComplete() const;

    QLabel *prompt;
    QVInput *code;
    QVButton *back;
};

// Single sign-on by e-mail. Its heading names the protocol the service reported, once known.
class SsoForm : public SignInForm {
    Q_OBJECT
public:
    explicit SsoForm(QWidget *parent = nullptr);
    void render(const SignInFlow &flow) override;

    QLabel *prompt;
    QVInput *email;
    QVButton *back;
};

// A pasted user or device token.
class TokenForm : public SignInForm {
    Q_OBJECT
public:
    explicit TokenForm(QWidget *parent = nullptr);
    void render(const SignInFlow &flow) override;

    QLabel *prompt;
    QVInput *token;
    QVButton *back;
    QVButton *generateToken;
};
