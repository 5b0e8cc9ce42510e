// Procedures of the local users of the web mode.
#include "quelvaned_sim/digest.h"
#include "quelvaned_sim/plain_text.h"
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

#include <algorithm>

namespace {

using namespace json_reader;
using P = RPCProcedureName;

// Matches the name exactly, case included, and returns end() when there is no such user, which
// callers must test before using the iterator. The iterator points into the given array, so adding
// or erasing users can invalidate it.
Json::iterator findUser(Json &users, const std::string &username)
{
    return std::find_if(users.begin(), users.end(),
                        [&](const Json &u) { return u.value("username", "") == username; });
}

// The procedures carry no caller: the best the service can do is to require that an
// administrator is signed in on the web endpoints.
void requireAdministrator(SimContext &ctx, const std::string &what)
{
    // The callback is optional and is tested before it is called; when none is set, this check
    // asks for nothing.
    if (ctx.localUserManagementAllowed && !ctx.localUserManagementAllowed())
        throw SimError::sdk(QuelvaneSDKError::permission_error,
                            "Only a signed-in administrator may " + what + " local users");
}

// Reads a required member and insists on the form of a SHA-256 digest in hex. The key is put into
// the message, so a request with two digests shows which one was wrong.
std::string checkedDigest(const Json &object, const char *key)
{
    const std::string digest = requireString(object, key);
    if (!isSha256Hex(digest))
        throw SimError::sdk(QuelvaneSDKError::internal_error, std::string(key) + " must be a SHA-256 digest");
    return digest;
}

} // namespace

// The handlers share ctx.state.authUsers. Adding and deleting go through requireAdministrator(),
// whereas a password change is allowed by proof of the old password instead.
void registerWebUserProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_all_auth_user, [&ctx](const Json &) {
        return Reply{Json{{"credentialsList", ctx.state.authUsers}}};
    });
    table.add(P::add_auth_user, [&ctx](const Json &data) {
        requireAdministrator(ctx, "add");
        const Json &user = requireObjectMember(data, "user");
        const std::string username = requireString(user, "username");
        // The search finds nothing both for an empty name and for one made of spaces and tabs, so
        // one test covers both. A name that passes is stored untrimmed.
        if (username.find_first_not_of(" \t") == std::string::npos)
            throw SimError::sdk(QuelvaneSDKError::internal_error, "The user name is empty");
        const std::string digest = checkedDigest(user, "hashedPassword");
        const bool exists =
            std::any_of(ctx.state.authUsers.begin(), ctx.state.authUsers.end(), [&](const Json &u) {
                // Names that differ in ASCII case alone count as duplicates: with "Anna" present,
                // "anna" is refused. findUser() is stricter, so later calls must use the stored
                // spelling.
                return asciiLower(u.value("username", "")) == asciiLower(username);
            });
        if (exists)
            throw SimError::sdk(QuelvaneSDKError::internal_error, "User " + username + " already exists");
        // This comes after all the checks, so a refused request leaves the list untouched. A user
        // is no administrator unless the request says so.
        ctx.state.authUsers.push_back(Json{{"username", username},
                                           {"isAdmin", optionalBool(user, "isAdmin").value_or(false)},
                                           {"hashedPassword", digest}});
        ctx.markDirty();
        ctx.log.info("Local user added: " + username);
        return Reply{};
    });
    table.add(P::delete_auth_user, [&ctx](const Json &data) {
        requireAdministrator(ctx, "delete");
        const std::string username = requireString(data, "username");
        const auto it = findUser(ctx.state.authUsers, username);
        // erase() needs an iterator to a real element, so the missing user must be ruled out
        // first.
        if (it == ctx.state.authUsers.end())
            throw SimError::sdk(QuelvaneSDKError::internal_error, "No user " + username);
        ctx.state.authUsers.erase(it);
        ctx.markDirty();
        ctx.log.info("Local user deleted: " + username);
        return Reply{};
    });
    table.add(P::change_current_auth_user_password, [&ctx](const Json &data) {
        const std::string username = requireString(data, "username");
        // Both digests are checked before the lookup, so a malformed one gets the same error
        // whether or not the user exists.
        const std::string oldDigest = checkedDigest(data, "oldPasswordHash");
        const std::string newDigest = checkedDigest(data, "newPasswordHash");
        // An unknown user and a wrong password give the same error, so the reply does not tell
        // them apart. The end() test comes first in the condition because the iterator may not be
        // read otherwise. An entry without a stored digest compares as empty text, which cannot
        // equal a checked digest.
        const auto it = findUser(ctx.state.authUsers, username);
        // The old password must be proven, whatever the caller already checked.
        if (it == ctx.state.authUsers.end() ||
            !constantTimeEquals(it->value("hashedPassword", ""), oldDigest))
            throw SimError::sdk(QuelvaneSDKError::permission_error, "The current password is incorrect");
        (*it)["hashedPassword"] = newDigest;
        ctx.markDirty();
        ctx.log.info("Password changed for local user " + username);
        return Reply{};
    });
}
