/*
 * Checks the input of the local-user forms without changing anything, answering a translated
 * message for the first rule broken. The cheap checks of the typed text come first, the comparison
 * with the service's data last.
 */
#include "quelvane_app/screens/auth/web_user_checks.h"

#include "quelvane_i18n/translations.h"
#include "quelvane_shared/utils.h"

#include <QList>

namespace {
bool tooShort(const QString &password)
{
    // Counts code points, not QString's UTF-16 units. Eleven emoji of two units each have a size()
    // of 22 but count as 11 here, and so are too short.
    return password.toUcs4().size() < WebUserChecks::minimumPasswordLength;
}
} // namespace

std::optional<QString> WebUserChecks::newUserProblem(const QString &username, const QString &password,
                                                     const QString &confirmation,
                                                     const std::vector<WebAuthCredentials> &users)
{
    const auto &texts = i18n::tr.authentication_settings;
    const QString name = username.trimmed();
    if (name.isEmpty())
        return texts.please_enter_a_username();
    if (password.isEmpty())
        return texts.please_enter_a_password();
    if (password != confirmation)
        return texts.passwords_do_not_match();
    if (tooShort(password))
        return texts.password_must_be_at_least_12_characters_long();
    // Case is ignored: with "Anna" in the list, "anna" is refused.
    for (const auto &user : users) {
        if (QString::fromStdString(user.username).compare(name, Qt::CaseInsensitive) == 0)
            return texts.username_already_exists();
    }
    return std::nullopt;
}

std::optional<QString> WebUserChecks::passwordChangeProblem(const QString &current, const QString &next,
                                                            const QString &confirmation,
                                                            const std::optional<std::string> &storedDigest)
{
    const auto &texts = i18n::tr.authentication_settings;
    if (current.isEmpty())
        return texts.please_enter_your_current_password();
    if (next.isEmpty())
        return texts.please_enter_a_new_password();
    if (next != confirmation)
        return texts.new_passwords_do_not_match();
    if (tooShort(next))
        return texts.password_must_be_at_least_12_characters_long();
    if (next == current)
        return texts.new_password_must_be_different_from_current_password();
    // A missing digest gives the same message as a wrong password. A caller that gets no problem
    // back can therefore rely on the digest being there.
    if (!storedDigest || hashPassword(current.toStdString()) != *storedDigest)
        return texts.current_password_is_incorrect();
    return std::nullopt;
}
