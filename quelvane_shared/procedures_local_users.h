/*
 * Carries the calls that read, add, delete and change local users. Reads come back as credentials
 * records, either one optional user or a list. Changes are answered by empty responses, so a
 * caller that needs the new state has to ask for it again. The records hash nothing: they hold and
 * send the strings they are given.
 */
#pragma once

#include "quelvane_models/web_auth_credentials.h"
#include "quelvane_shared/procedure_records.h"

#include <optional>
#include <string>
#include <vector>

// The local users that protect the web mode. Passwords travel only as their digests.

class PGetCurrentAuthUserResponse : public PResponse {
public:
    // Empty when the answer names no current user, so test it before use.
    std::optional<WebAuthCredentials> credentials;
    static PGetCurrentAuthUserResponse fromJson(const Json &data);
};

using PGetAllAuthUserRequest = PEmptyRequest<RPCProcedureName::get_all_auth_user>;
class PGetAllAuthUserResponse : public PResponse {
public:
    std::vector<WebAuthCredentials> credentialsList;
    static PGetAllAuthUserResponse fromJson(const Json &data);
};

class PChangeAuthUserPasswordRequest : public IProcedureRequest {
public:
    // The three arguments have one type, so the compiler will not notice a swap: keep the order
    // username, old digest, new digest.
    PChangeAuthUserPasswordRequest(std::string username, std::string oldPasswordHash,
                                   std::string newPasswordHash)
        : username(std::move(username)), oldPasswordHash(std::move(oldPasswordHash)),
          newPasswordHash(std::move(newPasswordHash))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::change_current_auth_user_password; }
    Json toJson() const override;
    std::string username;
    std::string oldPasswordHash;
    std::string newPasswordHash;
};
using PChangeAuthUserPasswordResponse = PEmptyResponse<RPCProcedureName::change_current_auth_user_password>;

class PDeleteAuthUserRequest : public IProcedureRequest {
public:
    // Being explicit, it keeps a plain string from being silently taken for a delete request.
    explicit PDeleteAuthUserRequest(std::string username) : username(std::move(username)) {}
    RPCProcedureName name() const override { return RPCProcedureName::delete_auth_user; }
    Json toJson() const override;
    std::string username;
};
using PDeleteAuthUserResponse = PEmptyResponse<RPCProcedureName::delete_auth_user>;

class PAddAuthUserRequest : public IProcedureRequest {
public:
    explicit PAddAuthUserRequest(WebAuthCredentials user) : user(std::move(user)) {}
    RPCProcedureName name() const override { return RPCProcedureName::add_auth_user; }
    Json toJson() const override;
    WebAuthCredentials user;
};
using PAddAuthUserResponse = PEmptyResponse<RPCProcedureName::add_auth_user>;
