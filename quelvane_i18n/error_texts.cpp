/*
 * Supplies error messages as UTF-8 std::string, so callers need no Qt string type. Each call reads
 * its text afresh through i18n::tr, so it is in the language current at that moment; a string that
 * a caller has kept does not change when the language does.
 */
#include "quelvane_i18n/error_texts.h"

#include "quelvane_i18n/translations.h"

namespace i18n_errors {

std::string unknownErrorPleaseTryAgain()
{
    return i18n::tr.error.unknown_error_please_try_again().toStdString();
}

std::string sessionExpiredPleaseLoginAgain()
{
    return i18n::tr.error.session_expired_please_login_again().toStdString();
}

std::string accountHaveNotYetVerified()
{
    return i18n::tr.error.account_have_not_yet_verified_please_check_your_inbox().toStdString();
}

std::string incorrectEmailOrPassword()
{
    return i18n::tr.error.incorrect_email_or_password().toStdString();
}

std::string networkError()
{
    return i18n::tr.error.network_error_please_check_your_internet_connection().toStdString();
}

std::string notEnoughNodes()
{
    return i18n::tr.error.there_are_not_enough_nodes_to_make_a_route().toStdString();
}

// Read through the same accessors, but from the ornet.app group instead of error.
std::string lostConnection()
{
    return i18n::tr.ornet.app.lost_connection_to_quelvaned_service().toStdString();
}

} // namespace i18n_errors
