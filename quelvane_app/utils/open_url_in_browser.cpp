#include "quelvane_app/utils/open_url_in_browser.h"

#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QDesktopServices>
#include <QPointer>
#include <QWidget>
#include <QUrl>
#include <exception>

namespace {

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
    return text.size() >= 2 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':') &&
           (text.size() == 2 || text.at(2) == QLatin1Char('\\') || text.at(2) == QLatin1Char('/'));
}

LinkOpenResult openChecked(const std::optional<QUrl> &first, const std::optional<QUrl> &fallback)
{
    for (const std::optional<QUrl> &url : {first, fallback}) {
        if (!url)
            continue;
        if (openOnDesktop(*url))
            return LinkOpenResult::opened();
        logger().warning(QStringLiteral("Could not open link: ") + url->toString());
    }
    return LinkOpenResult::failed(LinkErrorType::noAppInstalled,
                                  i18n::tr.invisible_services.no_app_installed_to_handle_this_link());
}

} // namespace

void setDesktopUrlOpener(DesktopUrlOpener opener)
{
    desktopOpener() = std::move(opener);
}

bool openOnDesktop(const QUrl &url)
{
    const DesktopUrlOpener &opener = desktopOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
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

LinkOpenResult LinkHandler::openLink(const LaunchLink &link, const QSet<QString> &allowedSchemes)
{
    try {
        const QString text = QString::fromStdString(link.link).trimmed();
        const std::optional<QUrl> first = permittedLink(text, allowedSchemes);
        const std::optional<QUrl> fallback =
            link.fallback ? permittedLink(QString::fromStdString(*link.fallback), allowedSchemes)
                          : std::nullopt;
        if (!first && !fallback) {
            const bool noScheme = !looksLikePath(text) && QUrl(text).scheme().isEmpty();
            return LinkOpenResult::failed(noScheme ? LinkErrorType::emptyScheme : LinkErrorType::notAllowed,
                                          i18n::tr.invisible_services.invalid_url_scheme());
        }
        return openChecked(first, fallback);
    } catch (const std::exception &e) {
        return LinkOpenResult::failed(LinkErrorType::unknown, QString::fromUtf8(e.what()));
    }
}

LinkOpenResult LinkHandler::openWithFeedback(QWidget *caller, const LaunchLink &link,
                                             const QSet<QString> &allowedSchemes)
{
    const QPointer<QWidget> screen(caller);
    const LinkOpenResult result = openLink(link, allowedSchemes);
    if (!result.success) {
        logger().warning("Did not open the service link " + link.link + ": " +
                         result.userFriendlyMessage().toStdString());
        if (screen)
            showAlert(screen, result.userFriendlyMessage());
    }
    return result;
}
