/*
 * Carries the account side of the client: signing in by password, second factor or SSO, the token
 * and plan held by the service, and the list of web users. The methods are independent exchanges
 * and keep no progress between them, so the caller carries the MFA id or SSO session id from one
 * step to the next. userSignup stands apart, as it is an ordinary function that opens a page and
 * sends the service nothing.
 */
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"

QCoro::Task<PlatformSigninResponse> RPCClient::userSignin(const std::string &email,
                                                          const std::string &password)
{
    co_return (co_await request<PUserLoginResponse>(PUserLoginRequest(email, password))).signin;
}

QCoro::Task<PlatformSigninResponse> RPCClient::userResponseMFA(const std::string &mfaId,
                                                               const std::string &code)
{
    // Yields the same record type as userSignin, so one handler can take the outcome of either
    // step.
    co_return (co_await request<PUserResponseMFAResponse>(PUserResponseMFARequest(mfaId, code))).signin;
}

QCoro::Task<void> RPCClient::userSignout()
{
    // Ends the session and nothing more; signOutAtService adds the clearing of route, plan and
    // retry settings.
    co_await request<PUserLogoutResponse>(PUserLogoutRequest());
}

QCoro::Task<SSOSession> RPCClient::userSSOLogin(const std::string &email)
{
    co_return (co_await request<PUserLoginWithSSOResponse>(PUserLoginWithSSORequest(email))).session;
}

QCoro::Task<SSOGetTokenResponse> RPCClient::userSSOGetToken(const std::string &sessionId)
{
    // Asks once per call and does not loop, so repeating the question is up to the caller.
    co_return (co_await request<PUserSSOGetTokenResponse>(PUserSSOGetTokenRequest(sessionId))).result;
}

QCoro::Task<QuelvaneUser> RPCClient::getCurrentUser()
{
    co_return (co_await request<PUserInfoResponse>(PUserInfoRequest())).user;
}

QCoro::Task<QuelvaneDeviceInfo> RPCClient::getCurrentDevice()
{
    co_return (co_await request<PGetDeviceCurrentResponse>(PGetDeviceCurrentRequest())).deviceInfo;
}

QCoro::Task<void> RPCClient::setToken(const std::string &token)
{
    co_await request<PSetTokenResponse>(PSetTokenRequest(token));
}

QCoro::Task<std::optional<std::string>> RPCClient::getToken()
{
    co_return (co_await request<PGetTokenResponse>(PGetTokenRequest())).token;
}

QCoro::Task<void> RPCClient::setQuelvanePlan(const std::optional<QuelvanePlan> &plan)
{
    // An empty optional is sent as it is and stands for no plan, which is how sign-out clears it.
    co_await request<PSetQuelvanePlanResponse>(PSetQuelvanePlanRequest(plan));
}

QCoro::Task<ReleaseVersions> RPCClient::getAllReleaseVersion()
{
    co_return (co_await request<PGetAllReleaseVersionResponse>(PGetAllReleaseVersionRequest())).versions;
}

QCoro::Task<std::vector<QuelvaneTenantAccess>> RPCClient::getUserInvisibleServices()
{
    co_return (co_await request<PUserAccessesResponse>(PUserAccessesRequest())).list;
}

bool RPCClient::userSignup()
{
    // The opener is tested first, so without one the result is false and nothing is called. The
    // path brings its own leading slash, so the base is expected to end without one.
    return m_openLink && m_openLink(Config::CONSOLE_URL() + "/auth/signup");
}

QCoro::Task<std::vector<WebAuthCredentials>> RPCClient::getAllAuthUser()
{
    co_return (co_await request<PGetAllAuthUserResponse>(PGetAllAuthUserRequest())).credentialsList;
}

QCoro::Task<void> RPCClient::addAuthUser(const WebAuthCredentials &credentials)
{
    co_await request<PAddAuthUserResponse>(PAddAuthUserRequest(credentials));
}

QCoro::Task<void> RPCClient::deleteAuthUser(const std::string &username)
{
    co_await request<PDeleteAuthUserResponse>(PDeleteAuthUserRequest(username));
}

QCoro::Task<void> RPCClient::changeAuthUserPassword(const std::string &username,
                                                    const std::string &oldPasswordHash,
                                                    const std::string &newPasswordHash)
{
    // Both values go out exactly as given; no hashing is done here.
    co_await request<PChangeAuthUserPasswordResponse>(
        PChangeAuthUserPasswordRequest(username, oldPasswordHash, newPasswordHash));
}
