/*
 * Checks a link against the permitted schemes, then hands it to the desktop, with the link's
 * fallback as second choice. A call runs from openWithFeedback through openLink, permittedLink and
 * openInOrder to openOnDesktop, which picks the replaced opener, xdg-open or QDesktopServices.
 * Failure can surface twice over: at once in the returned result, or later through a callback,
 * after success was already returned. The one piece of shared state is the replaceable opener,
 * which tests set before a link is opened.
 */
#include "quelvane_app/utils/open_url_in_browser.h"

#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/xdg_open_launch.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QDesktopServices>
#include <QPointer>
#include <QWidget>
#include <QUrl>
#include <exception>

namespace {

// Built on first use and empty until set; an empty function means that openOnDesktop takes the
// real route.
DesktopUrlOpener &desktopOpener()
{
    static DesktopUrlOpener opener;
    return opener;
}

// Network share paths ("\\host\share", "//host/share") and drive paths ("C:\x.exe", "C:/x")
// name files, whatever a URL parser makes of them.
bool looksLikePath(const QString &text)
{
    if (text.startsWith(QLatin1Char('\\')) || text.startsWith(QLatin1String("//")))
        return true;
    // "C:" and "C:/x" count as paths, while "C:x" does not and goes on to the URL checks.
    return text.size() >= 2 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':') &&
           (text.size() == 2 || text.at(2) == QLatin1Char('\\') || text.at(2) == QLatin1Char('/'));
}

// Opens the first of `urls` the desktop takes. When the desktop tells later that nothing took
// the one it seemed to take, the rest are tried then, and `onFailedLater` runs when none is left.
bool openInOrder(std::vector<QUrl> urls, const std::function<void()> &onFailedLater)
{
    while (!urls.empty()) {
        // Copied, because erasing the front element would leave a reference dangling.
        const QUrl url = urls.front();
        urls.erase(urls.begin());
        // The callback may run after this function has returned, so it holds its own copies, and
        // `urls` has already lost the link being tried. With links A and B, A's callback holds
        // only B; should B fail late too, its callback finds an empty list and runs
        // `onFailedLater`.
        const bool handedOver = openOnDesktop(url, [url, urls, onFailedLater] {
            logger().warning(QStringLiteral("Could not open link: ") + url.toString());
            // True here means the next link was taken for now; that link's own callback then
            // carries any further failure.
            if (!openInOrder(urls, onFailedLater) && onFailedLater)
                onFailedLater();
        });
        if (handedOver)
            return true;
        logger().warning(QStringLiteral("Could not open link: ") + url.toString());
    }
    // A failure known at once is told by this answer alone, without running `onFailedLater`.
    return false;
}

LinkOpenResult openChecked(const std::optional<QUrl> &first, const std::optional<QUrl> &fallback,
                           const std::function<void()> &onFailedLater)
{
    std::vector<QUrl> urls;
    // A refused first link is skipped, so a permitted fallback is then tried as the first. Equal
    // links are both kept and may both be tried.
    for (const std::optional<QUrl> &url : {first, fallback}) {
        if (url)
            urls.push_back(*url);
    }
    if (openInOrder(std::move(urls), onFailedLater))
        return LinkOpenResult::opened();
    return LinkOpenResult::failed(LinkErrorType::noAppInstalled,
                                  i18n::tr.invisible_services.no_app_installed_to_handle_this_link());
}

} // namespace

void setDesktopUrlOpener(DesktopUrlOpener opener)
{
    desktopOpener() = std::move(opener);
}

bool openOnDesktop(const QUrl &url, std::function<void()> onFailedLater)
{
    const DesktopUrlOpener &opener = desktopOpener();
    // A replaced opener gets no callback, so its answer is final.
    if (opener)
        return opener(url);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt starts the launcher and takes its start for success; only its exit status tells.
    if (launchWithXdgOpen(url, std::move(onFailedLater)))
        return true;
#endif
    // Reached on other platforms, or when the launcher did not take the link. This call has no way
    // to report a later failure.
    return QDesktopServices::openUrl(url);
}

QString LinkOpenResult::userFriendlyMessage() const
{
    const auto &texts = i18n::tr.invisible_services;
    switch (errorType) {
    case LinkErrorType::noAppInstalled:
        return texts.no_app_installed_to_handle_this_link();
    case LinkErrorType::platformError:
        return texts.could_not_open_link();
    case LinkErrorType::emptyScheme:
    case LinkErrorType::notAllowed:
        return texts.invalid_url_scheme();
    case LinkErrorType::launchFailed:
        return texts.failed_to_open_link();
    case LinkErrorType::unknown:
        break;
    }
    // Only the unknown type shows the stored message, such as an exception's text from openLink;
    // the types above ignore it.
    return message && !message->isEmpty() ? *message : texts.failed_to_open_link();
}

QSet<QString> LinkHandler::serviceLinkSchemes(const std::vector<QuelvaneTenantAccess> &services)
{
    QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https")};
    for (const QuelvaneTenantAccess &service : services) {
        if (!service.clientLaunch || !service.clientLaunch->nativeUri)
            continue;
        const QString scheme =
            QUrl(QString::fromStdString(*service.clientLaunch->nativeUri)).scheme().toLower();
        if (!scheme.isEmpty())
            schemes.insert(scheme);
    }
    // Removed last, so that a service whose native URI starts with "file:" cannot add it.
    schemes.remove(QStringLiteral("file"));
    return schemes;
}

std::optional<QUrl> LinkHandler::permittedLink(const QString &text, const QSet<QString> &allowedSchemes)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || looksLikePath(trimmed))
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || scheme == QLatin1String("file") ||
        !allowedSchemes.contains(scheme))
        return std::nullopt;
    return url;
}

LinkOpenResult LinkHandler::openLink(const LaunchLink &link, const QSet<QString> &allowedSchemes,
                                     std::function<void()> onFailedLater)
{
    try {
        const QString text = QString::fromStdString(link.link).trimmed();
        const std::optional<QUrl> first = permittedLink(text, allowedSchemes);
        const std::optional<QUrl> fallback =
            link.fallback ? permittedLink(QString::fromStdString(*link.fallback), allowedSchemes)
                          : std::nullopt;
        if (!first && !fallback) {
            // The reason comes from the first link alone: "example.org" gives emptyScheme, while
            // "C:\x.exe" and a scheme outside the set give notAllowed.
            const bool noScheme = !looksLikePath(text) && QUrl(text).scheme().isEmpty();
            return LinkOpenResult::failed(noScheme ? LinkErrorType::emptyScheme : LinkErrorType::notAllowed,
                                          i18n::tr.invisible_services.invalid_url_scheme());
        }
        return openChecked(first, fallback, onFailedLater);
    } catch (const std::exception &e) {
        return LinkOpenResult::failed(LinkErrorType::unknown, QString::fromUtf8(e.what()));
    }
}

LinkOpenResult LinkHandler::openWithFeedback(QWidget *caller, const LaunchLink &link,
                                             const QSet<QString> &allowedSchemes)
{
    // A late failure may arrive after the widget is destroyed; the guarded pointer is then null
    // and the failure is only logged.
    const QPointer<QWidget> screen(caller);
    const auto report = [screen, link](const LinkOpenResult &result) {
        logger().warning("Did not open the service link " + link.link + ": " +
                         result.userFriendlyMessage().toStdString());
        if (screen)
            showAlert(screen, result.userFriendlyMessage());
    };
    const LinkOpenResult result = openLink(link, allowedSchemes, [report] {
        // No message is needed, because noAppInstalled brings its own text.
        report(LinkOpenResult::failed(LinkErrorType::noAppInstalled));
    });
    if (!result.success)
        report(result);
    // Success means only that the desktop has taken a link so far; `report` may still run later.
    return result;
}
