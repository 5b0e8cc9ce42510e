// Destination filters: the editor's text parsed by the service, stored filters printed by it.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/destination_filter_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

namespace {
constexpr auto kFilterNeedsThreeFields = "Destination filter must include protocols, addresses, and ports.";
} // namespace

// Has the service parse the editor's text into m_parsedDestinationFilters. A QuelvaneSDKException
// goes on to the caller; another std::exception is logged and shown here, and the caller can tell
// it only by the result staying empty.
QCoro::Task<void> AnonymizationPlatformProvider::parseDestinationFilter(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    // Cleared before the call, so that after a failure the filters of an earlier parse are not
    // taken for this text's.
    m_parsedDestinationFilters.reset();
    const DestinationFilterLines text = destinationFilterLines(m_destinationFilterField);
    std::optional<std::string> failure;
    try {
        m_parsedDestinationFilters =
            co_await RPCClient::instance().parseDestinationFilter(text.count, text.lines);
    } catch (const QuelvaneSDKException &) {
        throw; // the service could not read a rule: the editor says so
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Parsing the destination filters failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

// Returns normally only when m_parsedDestinationFilters holds a result, so saveFromEditor never
// goes on to store a route whose filters were not parsed.
QCoro::Task<void> AnonymizationPlatformProvider::handleParsingDestination(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    co_await parseDestinationFilter(screen);
    if (!m_parsedDestinationFilters)
        throw QuelvaneSDKException(QuelvaneSDKError::internal_error, kFilterNeedsThreeFields);
}

// Gives the route's filters as text, one per line, or no value once the failure has been shown. An
// empty string is a success, for a route without filters; showRouteDetails depends on that
// difference.
QCoro::Task<std::optional<QString>> AnonymizationPlatformProvider::printFilters(RouteKey key, Screen caller,
                                                                                bool forDisplay)
{
    const QPointer<QWidget> screen(caller);
    std::optional<QString> serviceError;
    std::optional<QString> failure;
    try {
        const auto it = m_routes.find(key);
        if (it == m_routes.end())
            throw std::runtime_error("route " + std::to_string(key) + " does not exist");
        const std::vector<std::string> lines = co_await m_filterTexts.lines(it->second.destinationFilters);
        QStringList shown;
        for (const std::string &line : lines)
            shown << (forDisplay ? destinationFilterDisplayLine(line) : QString::fromStdString(line));
        co_return shown.join(QLatin1Char('\n'));
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure)
        logger().error(QStringLiteral("Printing the destination filters failed: ") + *failure);
    // Success returns inside the try block and each handler sets one of the two values, so one of
    // them is present here.
    showAlert(screen, i18n::tr.error.error_message(serviceError ? *serviceError : *failure));
    co_return std::nullopt;
}

// Callers get an empty string for a failed print as well as for a route without filters;
// printFilters has already alerted the user to the failure.
QCoro::Task<QString> AnonymizationPlatformProvider::serializeDestinationFilter(RouteKey key, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    const auto printed = co_await printFilters(key, screen);
    co_return printed.value_or(QString());
}

QCoro::Task<QString> AnonymizationPlatformProvider::displayDestinationFilter(RouteKey key, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    const auto printed = co_await printFilters(key, screen, true);
    co_return printed.value_or(QString());
}

// Answers at once from the texts already printed and starts no call. No value means that the route
// is unknown or its text has yet to arrive, an empty string can mean that printing failed, and
// otherwise it is the text to show. requestDestinationFilterText is what gets a missing text
// printed.
std::optional<QString> AnonymizationPlatformProvider::shownDestinationFilter(RouteKey key) const
{
    const auto it = m_routes.find(key);
    if (it == m_routes.end())
        return std::nullopt;
    const auto lines = m_filterTexts.find(it->second.destinationFilters);
    if (!lines)
        return m_filterTexts.hasFailed(it->second.destinationFilters) ? std::optional(QString())
                                                                      : std::nullopt;
    QStringList shown;
    try {
        for (const std::string &line : *lines)
            shown << destinationFilterDisplayLine(line);
    } catch (const std::exception &) {
        return QString(); // reported when it was first printed
    }
    return shown.join(QLatin1Char('\n'));
}

// Can be called repeatedly for the same route: filters already printed, being printed or marked as
// failed start no further call. Failed ones get another try after fetchEditorData has forgotten
// the failures.
void AnonymizationPlatformProvider::requestDestinationFilterText(RouteKey key, Screen screen)
{
    const auto it = m_routes.find(key);
    if (it == m_routes.end())
        return;
    const auto &filters = it->second.destinationFilters;
    if (m_filterTexts.find(filters) || m_filterTexts.isPending(filters) || m_filterTexts.hasFailed(filters))
        return;
    // The lambda takes its values as parameters because a coroutine copies those into its frame.
    // Captures would stay in the temporary closure, which is gone at the end of this statement
    // while the coroutine may still be suspended.
    startDetached(
        [](AnonymizationPlatformProvider *self, RouteKey key, Screen screen) -> QCoro::Task<void> {
            co_await self->displayDestinationFilter(key, screen);
            // Also reached when printing failed, since printFilters turns a std::exception into an
            // empty result.
            self->notifyListeners();
        }(this, key, screen),
        "Printing the destination filters");
}
