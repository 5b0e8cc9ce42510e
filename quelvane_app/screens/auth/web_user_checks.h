#pragma once

#include "quelvane_models/web_auth_credentials.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

// The checks of the local-user forms, in the order the user meets them; each answers the
// message of the first one that fails, or nothing. Passwords are taken as typed and counted
// in characters.
namespace WebUserChecks {
inline constexpr int minimumPasswordLength = 12;

std::optional<QString> newUserProblem(const QString &username, const QString &password,
                                      const QString &confirmation, const std::vector<WebAuthCredentials> &users);

// `storedDigest`: the digest the service holds for the signed-in user, none when it lists no such user.
std::optional<QString> passwordChangeProblem(const QString &current, const QString &next,
                                             const QString &confirmation,
                                             const std::optional<std::string> &storedDigest);
} // namespace WebUserChecks
