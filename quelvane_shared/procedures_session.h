/*
 * Declares the messages for signing in, for reading the account, its services, device and plan,
 * and for the platform's release lists. A password sign-in sends email and password, and a second
 * factor is answered with an MFA id plus the entered code; both steps return the same sign-in
 * result. The SSO path starts from an email alone, receives a session, and then asks for the token
 * by session id. Separate messages set, get and verify a token.
 */
#pragma once

#include "quelvane_models/platform_signin_response.h"
#include "quelvane_models/quelvane_device_info.h"
#include "quelvane_models/quelvane_plan.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/quelvane_user.h"
#include "quelvane_models/quelvane_version.h"
#include "quelvane_models/sso_get_token_response.h"
#include "quelvane_models/sso_session.h"
#include "quelvane_shared/procedure_records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's session with the platform, the account, its services and the releases.

class PUserLoginRequest : public IProcedureRequest {
public:
    // Both strings are taken by value and moved into the fields. The parameters share the fields'
    // names and are left moved-from, so code added to the body should use this->email and
    // this->password.
    PUserLoginRequest(std::string email, std::string password)
        : email(std::move(email)), password(std::move(password))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_platform_user_login; }
    Json toJson() const override;
    std::string email;
    std::string password;
};

// The answers of the three sign-in steps share one form.
template <RPCProcedureName N> class PSigninStepResponse : public PResponse {
public:
    // Sharing one result type lets the caller handle the outcome of each step with the same code;
    // N only keeps the steps' answers distinct as types.
    PlatformSigninResponse signin;
    static PSigninStepResponse fromJson(const Json &data)
    {
        PSigninStepResponse response;
        response.signin = PlatformSigninResponse::fromJson(response.keepObject(data));
        return response;
    }
};
using PUserLoginResponse = PSigninStepResponse<RPCProcedureName::do_platform_user_login>;

class PUserResponseMFARequest : public IProcedureRequest {
public:
    // Names the time-based one-time password method, the single second factor this request can
    // answer. Supporting another would mean making the type a constructor argument.
    static constexpr const char *kMfaType = "totp";
    PUserResponseMFARequest(std::string mfaId, std::string code)
        : mfaId(std::move(mfaId)), code(std::move(code))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_platform_user_response_mfa; }
    Json toJson() const override;
    std::string mfaId;
    std::string code; // as entered
};
using PUserResponseMFAResponse = PSigninStepResponse<RPCProcedureName::do_platform_user_response_mfa>;

using PUserLogoutRequest = PEmptyRequest<RPCProcedureName::do_platform_user_logout>;
using PUserLogoutResponse = PEmptyResponse<RPCProcedureName::do_platform_user_logout>;

class PUserLoginWithSSORequest : public IProcedureRequest {
public:
    explicit PUserLoginWithSSORequest(std::string email) : email(std::move(email)) {}
    RPCProcedureName name() const override { return RPCProcedureName::do_platform_user_sso_login; }
    Json toJson() const override;
    std::string email;
};
class PUserLoginWithSSOResponse : public PResponse {
public:
    // Parsed from the answer as a whole, without a wrapping key.
    SSOSession session;
    static PUserLoginWithSSOResponse fromJson(const Json &data);
};

class PUserSSOGetTokenRequest : public IProcedureRequest {
public:
    // The id links this request to a sign-in already begun, so the SSO login has to come first.
    explicit PUserSSOGetTokenRequest(std::string sessionId) : sessionId(std::move(sessionId)) {}
    RPCProcedureName name() const override { return RPCProcedureName::do_platform_user_sso_get_token; }
    Json toJson() const override;
    std::string sessionId;
};
class PUserSSOGetTokenResponse : public PResponse {
public:
    SSOGetTokenResponse result;
    static PUserSSOGetTokenResponse fromJson(const Json &data);
};

using PUserInfoRequest = PEmptyRequest<RPCProcedureName::get_platform_user_info>;
class PUserInfoResponse : public PResponse {
public:
    QuelvaneUser user;
    static PUserInfoResponse fromJson(const Json &data);
};

using PUserAccessesRequest = PEmptyRequest<RPCProcedureName::get_user_services_accesses>;
class PUserAccessesResponse : public PResponse {
public:
    std::vector<QuelvaneTenantAccess> list;
    static PUserAccessesResponse fromJson(const Json &data);
};

using PUserSignupResponse = PEmptyResponse<RPCProcedureName::do_platform_user_signup>;

class PVerifyUserTokenResponse : public PResponse {
public:
    // False both before parsing and when the answer leaves the key out, so true means that the
    // service said so.
    bool result = false;
    static PVerifyUserTokenResponse fromJson(const Json &data);
};

class PSetTokenRequest : public IProcedureRequest {
public:
    explicit PSetTokenRequest(std::string token) : token(std::move(token)) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_token; }
    Json toJson() const override;
    std::string token;
};
using PSetTokenResponse = PEmptyResponse<RPCProcedureName::set_token>;

using PGetTokenRequest = PEmptyRequest<RPCProcedureName::get_token>;
class PGetTokenResponse : public PResponse {
public:
    // None when the answer carries no token; check it before dereferencing.
    std::optional<std::string> token;
    static PGetTokenResponse fromJson(const Json &data);
};

using PGetDeviceCurrentRequest = PEmptyRequest<RPCProcedureName::get_device_current>;
class PGetDeviceCurrentResponse : public PResponse {
public:
    QuelvaneDeviceInfo deviceInfo;
    static PGetDeviceCurrentResponse fromJson(const Json &data);
};

class PGetQuelvanePlanResponse : public PResponse {
public:
    QuelvanePlan plan;
    static PGetQuelvanePlanResponse fromJson(const Json &data);
};

class PSetQuelvanePlanRequest : public IProcedureRequest {
public:
    // The plan has to be passed even when there is none: std::nullopt is a deliberate choice by
    // the caller, not a default that can be forgotten.
    explicit PSetQuelvanePlanRequest(std::optional<QuelvanePlan> plan) : plan(std::move(plan)) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_quelvane_plan; }
    // {} when there is no account to tell about.
    Json toJson() const override;
    std::optional<QuelvanePlan> plan;
};
using PSetQuelvanePlanResponse = PEmptyResponse<RPCProcedureName::set_quelvane_plan>;

// Answers both latest-version procedures.
class PGetLatestVersionResponse : public PResponse {
public:
    QuelvaneVersion version;
    static PGetLatestVersionResponse fromJson(const Json &data);
};

// The platform's release lists; a list the answer leaves out is empty.
struct ReleaseVersions {
    // These keys must match the comparisons in at(): code that walks kKeys and calls at() with
    // each one relies on never hitting the exception. A new list needs an entry here, a field, a
    // branch in at() and a read in fromJson.
    static constexpr std::array<std::string_view, 4> kKeys = {"latest", "current", "future", "eol"};
    // The order of the four fields is part of the contract, because
    // PGetAllReleaseVersionResponse::fromJson initialises them by position.
    std::vector<QuelvaneVersion> latest;
    std::vector<QuelvaneVersion> current;
    std::vector<QuelvaneVersion> future;
    std::vector<QuelvaneVersion> eol;

    // By key ("latest", "current", "future" or "eol"); throws std::out_of_range otherwise.
    const std::vector<QuelvaneVersion> &at(std::string_view key) const;
};

using PGetAllReleaseVersionRequest = PEmptyRequest<RPCProcedureName::get_release_version_info>;
class PGetAllReleaseVersionResponse : public PResponse {
public:
    // at() returns references into this member, so they last no longer than the response that owns
    // it; copy a list to keep it.
    ReleaseVersions versions;
    // The lists sit under "data" when the answer has that key, else at its top level.
    static PGetAllReleaseVersionResponse fromJson(const Json &data);
};
