/*
 * Signs accounts in and out and tells who is signed in. The password, one-time code and single
 * sign-on paths all end in completeSignIn, which issues a token and makes it current, while
 * setToken takes one that is already known. Unfinished sign-ins wait in two maps and expire there.
 * Questions about the session go through currentAccount, which works out the account from the
 * token each time. Changes to the session or the plan are written to the state first and then
 * reported through m_changed.
 */
#include "quelvaned_sim/session_manager.h"

#include "quelvaned_sim/digest.h"
#include "quelvaned_sim/plain_text.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_state.h"
#include "quelvaned_sim/sim_timings.h"
#include "quelvaned_sim/totp.h"

#include <QUuid>

namespace {

// The 51st issued token pushes out the oldest, which is then no longer recognised.
constexpr std::size_t kKeptIssuedTokens = 50;

std::string newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

SimError badSession()
{
    return SimError::sdk(QuelvaneSDKError::permission_error, "The session token is not valid");
}

} // namespace

SessionManager::SessionManager(const Scenario &scenario, SimState &state, const SimTimings &timings,
                               std::function<void()> changed)
    : m_scenario(scenario), m_state(state), m_timings(timings), m_changed(std::move(changed))
{
}

void SessionManager::expireOld()
{
    // No timer clears these maps. Each method that adds or looks up an entry calls this first, so
    // an entry it finds has not expired.
    const auto now = QDateTime::currentDateTimeUtc();
    std::erase_if(m_mfa, [&](const auto &entry) { return entry.second.expires < now; });
    std::erase_if(m_sso, [&](const auto &entry) { return entry.second.expires < now; });
}

Json SessionManager::passwordSignIn(const std::string &email, const std::string &password)
{
    const ScenarioAccount *account = m_scenario.userByEmail(trimmed(email, " \t\r\n"));
    // An unknown address, an account without a password and a wrong password all give the same
    // error, so the answer does not reveal which it was.
    const bool matches = account && !account->passwordSha256.empty() &&
                         constantTimeEquals(sha256Hex(password), account->passwordSha256);
    if (!matches)
        throw SimError::platform(QuelvaneAPIError::ERR_USER_EMAIL_PASSWORD_INCORRECT);
    // Without a one-time code secret the sign-in is complete here. Otherwise the caller gets an
    // mfaId instead of a token, and the session stays as it was until answerMfa succeeds.
    if (account->totpSecret.empty())
        return completeSignIn(*account);
    expireOld();
    const std::string mfaId = newId();
    m_mfa[mfaId] =
        PendingMfa{account->id, QDateTime::currentDateTimeUtc().addMSecs(m_timings.mfaLifetime.count())};
    return Json{{"mfaId", mfaId}, {"mfaTypes", Json::array({"totp"})}};
}

Json SessionManager::answerMfa(const std::string &mfaId, const std::string &mfaType, const std::string &code)
{
    expireOld();
    const auto it = m_mfa.find(mfaId);
    if (it == m_mfa.end())
        throw SimError::platform(QuelvaneAPIError::ERR_MFA_EXPIRED,
                                 "The sign-in has expired, please sign in again.");
    // A wrong type is refused before the code is looked at, so it does not use up a try.
    if (mfaType != "totp")
        throw SimError::platform(QuelvaneAPIError::ERR_VALIDATION,
                                 "Unsupported one-time code type " + mfaType);
    const ScenarioAccount *account = m_scenario.accountById(it->second.accountId);
    const auto now = QDateTime::currentSecsSinceEpoch();
    if (!account || !totp::verify(account->totpSecret, trimmed(code, " \t\r\n"), now)) {
        // Guessing six digits must not be possible: a few tries, then a new sign-in.
        if (--it->second.attemptsLeft <= 0)
            m_mfa.erase(it);
        throw SimError::platform(QuelvaneAPIError::ERR_MFA_INVALID, "Invalid code, please try again.");
    }
    // Removed before the sign-in completes, so an id works only once. The account pointer leads
    // into the scenario, not into the erased entry.
    m_mfa.erase(it);
    return completeSignIn(*account);
}

Json SessionManager::startSso(const std::string &email, const std::string &redirectBase)
{
    const ScenarioAccount *account = m_scenario.userByEmail(trimmed(email, " \t\r\n"));
    if (!account || !account->sso)
        throw SimError::platform(QuelvaneAPIError::ERR_SSO_NOT_CONFIGURED);
    expireOld();
    const std::string id = newId();
    m_sso[id] =
        SsoSession{account->id, QDateTime::currentDateTimeUtc().addMSecs(m_timings.ssoLifetime.count()),
                   m_scenario.ssoPendingPolls, false};
    return Json{{"ssoSessionId", id},
                {"type", "oidc"},
                {"redirectUri", redirectBase + "/sso/authorize?session=" + id}};
}

Json SessionManager::pollSso(const std::string &sessionId)
{
    expireOld();
    const auto it = m_sso.find(sessionId);
    if (it == m_sso.end())
        throw SimError::platform(QuelvaneAPIError::ERR_SSO_SESSION_INVALID);
    // With ssoPendingPolls at 3, polls 1 to 3 return an empty object and the fourth signs in. An
    // approval skips the polls that remain.
    if (!it->second.approved && it->second.pendingPolls > 0) {
        --it->second.pendingPolls;
        return Json::object();
    }
    const ScenarioAccount *account = m_scenario.accountById(it->second.accountId);
    // The session is used up here even if its account is not found, so a further poll with this id
    // is refused.
    m_sso.erase(it);
    if (!account)
        throw SimError::platform(QuelvaneAPIError::ERR_SSO_SESSION_INVALID);
    return completeSignIn(*account);
}

bool SessionManager::approveSso(const std::string &sessionId)
{
    expireOld();
    const auto it = m_sso.find(sessionId);
    if (it == m_sso.end())
        return false;
    // This only marks the session; the token is issued by the next pollSso.
    it->second.approved = true;
    return true;
}

Json SessionManager::completeSignIn(const ScenarioAccount &account)
{
    // The prefix shows the kind of account to a reader; accountForToken goes by the whole token
    // and ignores it.
    const std::string token = (account.kind == ScenarioAccount::Kind::user ? "qvu" : "qvd") + randomHex(24);
    // The list of issued tokens holds hashes only; the current token itself is kept in
    // m_state.token.
    m_state.issuedTokens.push_back(Json{{"sha256", sha256Hex(token)}, {"accountId", account.id}});
    while (m_state.issuedTokens.size() > kKeptIssuedTokens)
        m_state.issuedTokens.erase(m_state.issuedTokens.begin());
    m_state.token = token;
    m_state.tokenValid = true;
    // Called last, so the listener sees the token, its hash and the valid flag together.
    m_changed();
    return Json{{"value", token}};
}

void SessionManager::signOut()
{
    if (m_state.token) {
        const std::string digest = sha256Hex(*m_state.token);
        // Dropping the hash means that setToken will not accept an issued token after sign-out.
        // Other issued tokens stay known, and so do the scenario's ready-made ones.
        Json kept = Json::array();
        for (const auto &issued : m_state.issuedTokens) {
            if (issued.value("sha256", "") != digest)
                kept.push_back(issued);
        }
        m_state.issuedTokens = std::move(kept);
    }
    m_state.token.reset();
    // This undoes an earlier invalidateToken. It does not mean that someone is signed in, since
    // currentAccount looks for a token first.
    m_state.tokenValid = true;
    m_state.announcedPlan = Json::object();
    m_changed();
}

void SessionManager::setToken(const std::string &token)
{
    // Checked before the state is touched, so a refused token leaves the present session as it
    // was.
    if (!accountForToken(token))
        throw SimError::sdk(QuelvaneSDKError::permission_error, "The platform does not know this token");
    m_state.token = token;
    m_state.tokenValid = true;
    m_changed();
}

const ScenarioAccount *SessionManager::accountForToken(const std::string &token) const
{
    if (token.empty())
        return nullptr;
    // Ready-made tokens are compared as they are; issued ones can only be found by their hash.
    if (const ScenarioAccount *account = m_scenario.accountByToken(token))
        return account;
    const std::string digest = sha256Hex(token);
    for (const auto &issued : m_state.issuedTokens) {
        if (constantTimeEquals(issued.value("sha256", ""), digest))
            return m_scenario.accountById(issued.value("accountId", ""));
    }
    return nullptr;
}

std::optional<std::string> SessionManager::token() const
{
    // Returned even after invalidateToken, so a caller that needs a working session must ask
    // tokenIsUsable.
    return m_state.token;
}

bool SessionManager::tokenIsUsable() const
{
    return currentAccount() != nullptr;
}

const ScenarioAccount *SessionManager::currentAccount() const
{
    if (!m_state.token || !m_state.tokenValid)
        return nullptr;
    return accountForToken(*m_state.token);
}

const ScenarioAccount &SessionManager::requireAccount() const
{
    // No token at all asks for a sign-in, while a token that is invalidated or unknown gives a
    // permission error.
    if (!m_state.token)
        throw SimError::platform(QuelvaneAPIError::ERR_AUTH_REQUIRED);
    const ScenarioAccount *account = currentAccount();
    if (!account)
        throw badSession();
    return *account;
}

std::string SessionManager::planOf(const ScenarioAccount &account) const
{
    // An override in the state wins over the plan in the scenario, which is const here. An
    // override that is not a string is ignored.
    const auto it = m_state.planOverrides.find(account.id);
    return it != m_state.planOverrides.end() && it->is_string() ? it->get<std::string>() : account.plan;
}

Json SessionManager::userInfo() const
{
    const ScenarioAccount &account = requireAccount();
    // Requires a user, as deviceInfo requires a device; the wrong kind of token is an error, not
    // an empty answer.
    if (account.kind != ScenarioAccount::Kind::user)
        throw SimError::sdk(QuelvaneSDKError::permission_error, "A device token has no user");
    return Json{{"_id", account.id},
                {"name", account.name},
                {"email", account.email},
                {"cancels", account.cancels},
                {"plan", planOf(account)}};
}

Json SessionManager::deviceInfo() const
{
    const ScenarioAccount &account = requireAccount();
    if (account.kind != ScenarioAccount::Kind::device)
        throw SimError::sdk(QuelvaneSDKError::permission_error, "A user token has no device");
    return Json{{"deviceInfo",
                 {{"_id", account.id},
                  {"name", account.name},
                  {"tenant", account.tenant},
                  {"plan", planOf(account)}}}};
}

std::string SessionManager::actor() const
{
    const ScenarioAccount *account = currentAccount();
    if (!account)
        return {};
    // Users are named by e-mail and devices by name, as a device has no e-mail.
    return account->kind == ScenarioAccount::Kind::user ? account->email : account->name;
}

bool SessionManager::changePlan(const std::string &plan)
{
    const ScenarioAccount *account = currentAccount();
    if (!account)
        return false;
    // Stored by account id and not touched by signOut, so the new plan is still there at the next
    // sign-in.
    m_state.planOverrides[account->id] = plan;
    m_changed();
    return true;
}

void SessionManager::invalidateToken()
{
    // The token is kept, so requireAccount reports a bad session and not a missing one. A new
    // sign-in, setToken or signOut sets the flag again.
    m_state.tokenValid = false;
    m_changed();
}

std::optional<std::pair<std::string, int>> SessionManager::currentCode(const std::string &email) const
{
    const ScenarioAccount *account = nullptr;
    // Without an e-mail, the first account in the scenario that has a secret is used.
    if (email.empty()) {
        for (const auto &a : m_scenario.accounts) {
            if (!a.totpSecret.empty()) {
                account = &a;
                break;
            }
        }
    } else {
        account = m_scenario.userByEmail(email);
    }
    if (!account || account->totpSecret.empty())
        return std::nullopt;
    const auto secret = totp::base32Decode(account->totpSecret);
    // A secret that cannot be decoded gives no code, just like an account without one.
    if (!secret)
        return std::nullopt;
    // The time is read once for both values, so the seconds left belong to the code returned with
    // them.
    const auto now = QDateTime::currentSecsSinceEpoch();
    return std::make_pair(totp::code(*secret, now), totp::secondsLeft(now));
}
