/*
 * Turns the exception that ended a boot into a translated message for the user and an untranslated
 * line for the log. Both entry points rethrow the stored exception and let the catch clauses sort
 * it by type; connection errors are then sorted further by their reason. The advice given to the
 * user depends on the platform, which is chosen at compile time.
 */
#include "quelvane_app/application/boot_failure_message.h"

#include "quelvane_i18n/translations.h"
#include "quelvane_models/json_parse_error.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_shared/exceptions.h"

#include <QtGlobal>

namespace {

QString paragraphs(const QString &first, const QString &second)
{
    return first + QStringLiteral("\n\n") + second;
}

QString cannotConnect(const QString &why)
{
    return paragraphs(i18n::tr.error.cannot_connect_to_quelvaned_service(), why);
}

// Where the service runs as a Windows service the user is sent to the services list; elsewhere
// the client only says that it keeps trying, which it does.
QString serviceNotRunning()
{
#ifdef Q_OS_WIN
    return i18n::tr.error.please_open_windows_service_and_verify_if_quelvane_serv();
#else
    return i18n::tr.ornet.link.the_service_is_not_running_the_client_keeps_trying();
#endif
}

// On Windows this gives the same text as the noService case; elsewhere the two differ in their
// second paragraph.
QString anythingElse()
{
#ifdef Q_OS_WIN
    return cannotConnect(i18n::tr.error.please_open_windows_service_and_verify_if_quelvane_serv());
#else
    return cannotConnect(i18n::tr.ornet.link.the_client_tries_again_in_a_few_seconds());
#endif
}

QString connectFailure(const RPCTransportConnectError &error)
{
    // Without a default label, compilers that check enum switches can warn when a reason is added.
    // The other case leaves the switch and shares the final return with any value outside the
    // enum.
    switch (error.reason) {
    case RPCTransportConnectError::Reason::noService:
        return cannotConnect(serviceNotRunning());
    case RPCTransportConnectError::Reason::refusedPeer:
        // Tests whether a uid is known, not its value, so uid 0 is still shown.
        if (error.peerUid)
            return cannotConnect(i18n::tr.ornet.link.the_service_pipes_belong_to_another_user_uid(
                QString::number(*error.peerUid)));
        return cannotConnect(i18n::tr.ornet.link.the_service_pipes_belong_to_another_user());
    case RPCTransportConnectError::Reason::other:
        break;
    }
    return cannotConnect(
        i18n::tr.ornet.link.the_service_pipes_cannot_be_opened_error(QString::number(error.errorNumber)));
}

// These names go into the log line, so they stay the same whatever the interface language.
const char *reasonName(RPCTransportConnectError::Reason reason)
{
    switch (reason) {
    case RPCTransportConnectError::Reason::noService:
        return "noService";
    case RPCTransportConnectError::Reason::refusedPeer:
        return "refusedPeer";
    case RPCTransportConnectError::Reason::other:
        break;
    }
    return "other";
}

} // namespace

// The pointer must hold an exception, since rethrowing a null one is undefined behaviour.
QString linkFailureMessage(const std::exception_ptr &error)
{
    const QString tryAgain = i18n::tr.ornet.link.the_client_tries_again_in_a_few_seconds();
    try {
        // An exception_ptr does not reveal its type, so it is rethrown here for the handlers
        // below, which are tried in order.
        std::rethrow_exception(error);
    } catch (const RPCTransportConnectError &e) {
        return connectFailure(e);
    } catch (const QuelvaneRequestTimeout &) {
        return paragraphs(i18n::tr.ornet.link.the_service_did_not_answer_in_time(), tryAgain);
    } catch (const QuelvaneUnreadableAnswer &) {
        return paragraphs(i18n::tr.ornet.link.the_service_answered_something_the_client_cannot_read(),
                          tryAgain);
    } catch (const JsonParseError &) {
        // An answer whose data breaks the procedure's record.
        return paragraphs(i18n::tr.ornet.link.the_service_answered_something_the_client_cannot_read(),
                          tryAgain);
    } catch (...) {
        // Also takes thrown values that do not derive from std::exception.
        return anythingElse();
    }
}

QString linkLostMessage()
{
#ifdef Q_OS_WIN
    return i18n::tr.error.lost_connection_to_quelvaned_service_maybe_it_crashed_p();
#else
    return i18n::tr.ornet.link.lost_connection_to_quelvaned_service_the_client_reco();
#endif
}

std::string linkFailureLogLine(const std::exception_ptr &error)
{
    const std::string prefix = "Exception on application boot: ";
    try {
        std::rethrow_exception(error);
    } catch (const RPCTransportConnectError &e) {
        // With reason noService, error number 2 and no uid, the text after what() is " [reason
        // noService, error number 2, peer uid unknown]".
        return prefix + e.what() + " [reason " + reasonName(e.reason) + ", error number " +
               std::to_string(e.errorNumber) + ", peer uid " +
               (e.peerUid ? std::to_string(*e.peerUid) : std::string("unknown")) + "]";
    } catch (const std::exception &e) {
        return prefix + e.what();
    } catch (...) {
        // Such a value has no what() to quote.
        return prefix + "an error of unknown type";
    }
}
