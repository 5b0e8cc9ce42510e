#pragma once

#include "quelvane_models/platform_signin_response.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

// Which form the sign-in card shows.
enum class LoginState { password, mfa, sso, token };

// The state and the flows behind the sign-in card: password, one-time code, single
// sign-on and pasted token. The card renders from it and forwards its inputs to it.
class SignInFlow : public QObject {
    Q_OBJECT

public:
    explicit SignInFlow(QObject *parent = nullptr);

    LoginState state() const { return m_state; }
    bool busy() const { return m_busy; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<PlatformSigninResponse> &pendingResponse() const { return m_pending; }
    // The single sign-on protocol the service reported for the last session ("oidc", "saml");
    // none until a session was started for the e-mail now entered.
    const std::optional<QString> &ssoProtocol() const { return m_ssoProtocol; }

    QString email, password, code, ssoEmail, token;
    // Typing in these inputs clears the error (the single-sign-on e-mail input does not).
    void setEmail(const QString &text);
    void setPassword(const QString &text);
    void setCode(const QString &text);
    void setSsoEmail(const QString &text);
    void setToken(const QString &text);

    QCoro::Task<void> submitPassword();
    QCoro::Task<void> submitCode();
    QCoro::Task<void> submitSso();
    QCoro::Task<void> submitToken();

    void switchToSso();
    void switchToToken();
    // Back to the password form; from the code form the e-mail stays and the rest is dropped.
    void backToPassword();

signals:
    void changed();
    // The browser should show this address (the single-sign-on page).
    void openUrlRequested(const QString &url);
    // Ask the desktop's credential store to keep or discard what was entered.
    void credentialsOutcome(bool keep);
    // The service refused the one-time code; the code input was emptied for the next try.
    void codeRejected();

private:
    QCoro::Task<void> finish();
    void set(LoginState state, bool busy, std::optional<QString> error);

    LoginState m_state = LoginState::password;
    bool m_busy = false;
    std::optional<QString> m_error;
    std::optional<PlatformSigninResponse> m_pending;
    std::optional<QString> m_ssoProtocol;
};
