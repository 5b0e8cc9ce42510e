/*
 * Runs the sign-in methods as coroutines over one shared state: the form, the busy flag, the error
 * and a pending second-factor response. A submit method returns at once when the flow is busy;
 * otherwise it raises the flag and awaits RPCClient. A completed sign-in goes through finish(),
 * which reloads the user and navigates, while an incomplete password or single sign-on answer is
 * kept as pending for submitCode(). Views learn of new state through changed(). The object can be
 * destroyed during an await, so a QPointer is checked before members are touched again.
 */
#include "quelvane_app/screens/auth/sign_in_flow.h"

#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

namespace {

// What a finished sign-in whose account cannot be reloaded fails with.
QuelvaneAPIException unknownPlatformError()
{
    // Built as a QuelvaneAPIException so that the submit methods can handle it along with the
    // service's own refusals.
    Json data = Json::object();
    data["code"] = "ERR_UNKNOWN";
    return QuelvaneAPIException::fromJson(data);
}

} // namespace

SignInFlow::SignInFlow(QObject *parent) : QObject(parent) {}

// All three fields are written before the signal, so a listener never sees a new form with an old
// busy flag or error. Passing nullopt clears the error.
void SignInFlow::set(LoginState state, bool busy, std::optional<QString> error)
{
    m_state = state;
    m_busy = busy;
    m_error = std::move(error);
    emit changed();
}

void SignInFlow::setEmail(const QString &text)
{
    email = text;
    // Plain typing sends no signal; only the first change after an error does, to take the error
    // away. The text is stored first, so a listener that reads it back gets the new one.
    if (m_error) {
        m_error.reset();
        emit changed();
    }
}

void SignInFlow::setPassword(const QString &text)
{
    password = text;
    if (m_error) {
        m_error.reset();
        emit changed();
    }
}

void SignInFlow::setCode(const QString &text)
{
    code = text;
    if (m_error) {
        m_error.reset();
        emit changed();
    }
}

void SignInFlow::setToken(const QString &text)
{
    token = text;
    if (m_error) {
        m_error.reset();
        emit changed();
    }
}

void SignInFlow::setSsoEmail(const QString &text)
{
    // Another e-mail may belong to another organisation with another protocol.
    if (text.trimmed() != ssoEmail.trimmed() && m_ssoProtocol) {
        m_ssoProtocol.reset();
        // Stored before the signal, so a listener that copies the text back into the input does
        // not undo the typing. An added trailing blank alone does not come here, since both sides
        // are compared trimmed.
        ssoEmail = text;
        emit changed();
        return;
    }
    ssoEmail = text;
}

// The busy flag is carried over: changing the form during a request must not let a second submit
// start beside it.
void SignInFlow::switchToSso()
{
    set(LoginState::sso, m_busy, std::nullopt);
}
void SignInFlow::switchToToken()
{
    set(LoginState::token, m_busy, std::nullopt);
}

// Lowers the busy flag whatever was running. The polling loop in submitSso() depends on this: it
// ends when it next finds the flag down.
void SignInFlow::backToPassword()
{
    if (m_state == LoginState::mfa) {
        // The pending sign-in is given up: a new one needs the password again.
        password.clear();
        code.clear();
        m_pending.reset();
    }
    set(LoginState::password, false, std::nullopt);
}

QCoro::Task<void> SignInFlow::finish()
{
    QPointer<SignInFlow> self(this);
    const bool reloaded = co_await AuthProvider::instance().reloadUser();
    // Thrown rather than returned, so that the submit method awaiting this picks the error text
    // and ends the busy state in its own handlers.
    if (!reloaded)
        throw unknownPlatformError();
    if (!self)
        co_return; // the card went away meanwhile
    m_busy = false;
    m_error.reset();
    emit changed();
    AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess);
}

QCoro::Task<void> SignInFlow::submitPassword()
{
    if (m_busy)
        co_return;
    QPointer<SignInFlow> self(this);
    set(LoginState::password, true, std::nullopt);
    try {
        const auto response =
            co_await RPCClient::instance().userSignin(email.trimmed().toStdString(), password.toStdString());
        if (!self)
            co_return;
        // Only an incomplete response that carries an mfaId opens the code form; without an id
        // there would be nothing to answer.
        if (!response.mfaId || response.isComplete()) {
            co_await finish();
        } else {
            m_pending = response;
            set(LoginState::mfa, false, std::nullopt);
        }
        // Also sent when the code form opens, as the password has been accepted by then. It comes
        // after finish(), so a failed reload ends in the handlers and reports false instead.
        if (self)
            emit credentialsOutcome(true);
        co_return;
    } catch (const QuelvaneAPIException &e) {
        // The error goes to the form shown now, which may differ from the password form if the
        // user switched during the request.
        if (self)
            set(m_state, false,
                e.error == QuelvaneAPIError::ERR_USER_EMAIL_PASSWORD_INCORRECT
                    ? i18n::tr.error.incorrect_email_or_password()
                    : i18n::tr.error.unknown_error_please_try_again());
    } catch (const QuelvaneSDKException &e) {
        logger().error("Sign-in failed: " + e.toString());
        if (self)
            set(m_state, false,
                e.error == QuelvaneSDKError::platform_responded_error
                    ? i18n::tr.error.incorrect_email_or_password()
                    : i18n::tr.error.unknown_error_please_try_again());
    } catch (const std::exception &) {
        if (self) {
            // Unlike the two handlers above, which leave the entries in place for another try,
            // this one empties both and returns to the password form.
            email.clear();
            password.clear();
            set(LoginState::password, false, i18n::tr.error.incorrect_email_or_password());
        }
    }
    if (self)
        emit credentialsOutcome(false);
}

QCoro::Task<void> SignInFlow::submitCode()
{
    if (m_busy)
        co_return;
    QPointer<SignInFlow> self(this);
    set(m_state, true, std::nullopt);
    try {
        // Copied before the await, because backToPassword() can reset m_pending while the request
        // runs.
        const std::string mfaId = m_pending && m_pending->mfaId ? *m_pending->mfaId : std::string();
        co_await RPCClient::instance().userResponseMFA(mfaId, code.trimmed().toStdString());
        if (self)
            co_await finish();
    } catch (const QuelvaneAPIException &e) {
        if (!self)
            co_return;
        // The one failure that keeps m_pending, so the same sign-in can be tried with another
        // code. The others drop it together with the password and start over.
        if (e.error == QuelvaneAPIError::ERR_MFA_INVALID) {
            // A wrong code is typed anew, never corrected digit by digit.
            code.clear();
            set(m_state, false, i18n::tr.landing_page.mfa.invalid_code_please_try_again());
            // Sent after set(), so a listener finds the flow idle and the code already empty.
            emit codeRejected();
            co_return;
        }
        password.clear();
        code.clear();
        m_pending.reset();
        set(LoginState::password, false, i18n::tr.landing_page.mfa.please_login_again());
    } catch (const std::exception &) {
        if (!self)
            co_return;
        password.clear();
        code.clear();
        m_pending.reset();
        set(LoginState::password, false, i18n::tr.landing_page.mfa.please_login_again());
    }
}

QCoro::Task<void> SignInFlow::submitSso()
{
    if (m_busy)
        co_return;
    QPointer<SignInFlow> self(this);
    // Set directly and not through set(), so m_error stays as it was while the request runs.
    m_busy = true;
    emit changed();
    try {
        auto &client = RPCClient::instance();
        const auto session = co_await client.userSSOLogin(ssoEmail.trimmed().toStdString());
        if (!self)
            co_return;
        // Known and signalled before the address is opened, so the form can already name the
        // protocol when the browser comes up.
        m_ssoProtocol = QString::fromStdString(session.type);
        emit changed();
        emit openUrlRequested(QString::fromStdString(session.redirectUri));
        // Asks, then sleeps for the configured interval after each pending answer: two pending
        // answers and a final one make three requests and two sleeps.
        while (self && m_busy) {
            const auto answer = co_await client.userSSOGetToken(session.ssoSessionId);
            // Checked again after the request: an answer that arrives once the busy flag is down
            // is dropped without finish() or the code form.
            if (!self || !m_busy)
                break;
            if (answer.isPending()) {
                co_await QCoro::sleepFor(Config::timings().ssoPollInterval);
                continue;
            }
            if (answer.signinResponse->isComplete()) {
                co_await finish();
            } else {
                m_pending = answer.signinResponse;
                // No signal here; the changed() after the loop announces the code form together
                // with the end of the busy state.
                m_state = LoginState::mfa;
            }
            break;
        }
        if (self) {
            m_busy = false;
            emit changed();
        }
    } catch (const QuelvaneAPIException &e) {
        if (!self)
            co_return;
        switch (e.error) {
        case QuelvaneAPIError::ERR_SSO_NOT_CONFIGURED:
            set(m_state, false, i18n::tr.landing_page.sso.your_email_is_not_configured_to_use_sso());
            break;
        case QuelvaneAPIError::ERR_SSO_SESSION_INVALID:
            set(m_state, false, i18n::tr.landing_page.sso.session_expired_please_login_again());
            break;
        default:
            set(m_state, false, i18n::tr.landing_page.sso.unknown_response_please_login_again());
            break;
        }
    } catch (const std::exception &e) {
        // Only platform refusals have texts of their own; anything else ends the busy state.
        logger().error(std::string("Single sign-on failed: ") + e.what());
        if (self)
            set(m_state, false, m_error);
    }
}

QCoro::Task<void> SignInFlow::submitToken()
{
    if (m_busy)
        co_return;
    QPointer<SignInFlow> self(this);
    set(m_state, true, std::nullopt);
    const QString trimmed = token.trimmed();
    // An input of blanks only is refused here, without a request.
    if (trimmed.isEmpty()) {
        set(m_state, false, i18n::tr.landing_page.token.please_enter_a_valid_token());
        co_return;
    }
    try {
        co_await RPCClient::instance().setToken(trimmed.toStdString());
        if (self)
            co_await finish();
    } catch (const QuelvaneSDKException &e) {
        logger().error("Token sign-in failed: " + e.toString());
        if (self)
            set(m_state, false, i18n::tr.landing_page.token.invalid_token_please_try_again());
    } catch (const std::exception &) {
        if (!self)
            co_return;
        // The handler above keeps the token text so it can be corrected; here it is dropped and
        // the user starts again from the password form.
        token.clear();
        set(LoginState::password, false, i18n::tr.landing_page.mfa.please_login_again());
    }
}

#include "moc_sign_in_flow.cpp"
