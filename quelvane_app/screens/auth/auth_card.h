#pragma once

#include "quelvane_app/components/qv_card.h"

class MfaForm;
class PasswordForm;
class QStackedLayout;
class QVErrorText;
class QVInput;
class SignInFlow;
class SignInForm;
class SsoForm;
class TokenForm;

// The sign-in card: the form of the flow's current state under the flow's error, if any.
// It renders from its SignInFlow and forwards typing, Enter and button presses to it.
class AuthCard : public QVCard {
    Q_OBJECT
public:
    explicit AuthCard(QWidget *parent = nullptr);

    SignInFlow *flow() const { return m_flow; }
    QVErrorText *errorText() const { return m_error; }
    PasswordForm *passwordForm() const { return m_password; }
    MfaForm *mfaForm() const { return m_mfa; }
    SsoForm *ssoForm() const { return m_sso; }
    TokenForm *tokenForm() const { return m_token; }
    SignInForm *currentForm() const;

    void render();

    // The first input of the form shown, where the user starts typing.
    QVInput *firstInput() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void wire();
    void focusFirstInput();
    void follow(QVInput *input, void (SignInFlow::*setter)(const QString &));
    void syncInput(QVInput *input, const QString &text);

    SignInFlow *m_flow;
    QVErrorText *m_error;
    QStackedLayout *m_forms;
    PasswordForm *m_password;
    MfaForm *m_mfa;
    SsoForm *m_sso;
    TokenForm *m_token;
    bool m_syncing = false;
};
