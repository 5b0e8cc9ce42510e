#pragma once

#include "quelvane_models/json_reader.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct Scenario;
struct ScenarioAccount;
struct SimState;
struct SimTimings;

// The account session with the platform: sign-in by password (with one-time codes when the
// account asks for them), by single sign-on or by a pasted token; who is signed in; the
// token's validity and the account's plan.
class SessionManager {
public:
    SessionManager(const Scenario &scenario, SimState &state, const SimTimings &timings,
                   std::function<void()> changed);

    // Answers {"value": token} or {"mfaId", "mfaTypes"}; throws SimError.
    Json passwordSignIn(const std::string &email, const std::string &password);
    Json answerMfa(const std::string &mfaId, const std::string &mfaType, const std::string &code);
    // Answers an SSOSession; the sign-in page lives under `redirectBase`.
    Json startSso(const std::string &email, const std::string &redirectBase);
    // {} while the sign-in is pending, then {"value": token}.
    Json pollSso(const std::string &sessionId);
    // The user finished the sign-in page; false for an unknown session.
    bool approveSso(const std::string &sessionId);
    void signOut();
    // Throws SimError permission_error for a token the platform does not know.
    void setToken(const std::string &token);

    std::optional<std::string> token() const;
    bool tokenIsUsable() const;
    // The signed-in account; throws SimError when nobody is signed in or the token is bad.
    const ScenarioAccount &requireAccount() const;
    const ScenarioAccount *currentAccount() const;
    std::string planOf(const ScenarioAccount &account) const;
    Json userInfo() const;
    Json deviceInfo() const;
    // E-mail of the signed-in user or name of the device; "" when nobody.
    std::string actor() const;

    // Changes the signed-in account's plan; false when nobody is signed in.
    bool changePlan(const std::string &plan);
    void invalidateToken();
    // The current one-time code of a user with one-time codes, and seconds it stays valid.
    std::optional<std::pair<std::string, int>> currentCode(const std::string &email) const;

private:
    Json completeSignIn(const ScenarioAccount &account);
    const ScenarioAccount *accountForToken(const std::string &token) const;
    void expireOld();

    struct PendingMfa {
        std::string accountId;
        QDateTime expires;
        int attemptsLeft = 5;
    };
    struct SsoSession {
        std::string accountId;
        QDateTime expires;
        int pendingPolls = 0;
        bool approved = false;
    };

    const Scenario &m_scenario;
    SimState &m_state;
    const SimTimings &m_timings;
    std::function<void()> m_changed;
    std::map<std::string, PendingMfa> m_mfa;
    std::map<std::string, SsoSession> m_sso;
};
