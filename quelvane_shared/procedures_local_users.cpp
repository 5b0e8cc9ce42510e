/*
 * Reads the current user and the full list from answers, and writes the requests that add, delete
 * or change one user. A missing current user is accepted, a missing list is not.
 */
#include "quelvane_shared/procedures_local_users.h"

using namespace json_reader;

PGetCurrentAuthUserResponse PGetCurrentAuthUserResponse::fromJson(const Json &data)
{
    PGetCurrentAuthUserResponse response;
    if (const Json *credentials = optionalObjectMember(response.keepObject(data), "credentials"))
        response.credentials = WebAuthCredentials::fromJson(*credentials);
    return response;
}

PGetAllAuthUserResponse PGetAllAuthUserResponse::fromJson(const Json &data)
{
    PGetAllAuthUserResponse response;
    response.credentialsList =
        requireList(response.keepObject(data), "credentialsList", WebAuthCredentials::fromJson);
    return response;
}

Json PChangeAuthUserPasswordRequest::toJson() const
{
    // Both digests are sent exactly as supplied. No hashing happens here, so the caller must do it
    // beforehand.
    return Json{
        {"username", username}, {"oldPasswordHash", oldPasswordHash}, {"newPasswordHash", newPasswordHash}};
}

Json PDeleteAuthUserRequest::toJson() const
{
    return Json{{"username", username}};
}

Json PAddAuthUserRequest::toJson() const
{
    return Json{{"user", user.toJson()}};
}
