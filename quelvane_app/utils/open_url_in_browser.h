#pragma once

#include "quelvane_models/quelvane_tenant_access.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QUrl;
class QWidget;

// Why a link was not opened.
enum class LinkErrorType {
    noAppInstalled, // nothing on the desktop took it (nor its fallback)
    platformError,
    emptyScheme, // the link names no scheme
    launchFailed,
    notAllowed, // a local path, a network share, "file:" or a scheme the services do not use
    unknown,
};

// What came of opening a link.
struct LinkOpenResult {
    bool success = false;
    std::optional<QString> message;
    LinkErrorType errorType = LinkErrorType::unknown;

    static LinkOpenResult opened() { return LinkOpenResult{true, std::nullopt, LinkErrorType::unknown}; }
    static LinkOpenResult failed(LinkErrorType type, std::optional<QString> message = std::nullopt)
    {
        return LinkOpenResult{false, std::move(message), type};
    }
    // The text a user is shown for a failed result.
    QString userFriendlyMessage() const;
};

// Opens the links of the organisation's services in the applications the desktop has for them.
// Links come from the service, so only a link to a host by one of the allowed schemes is handed
// over: http, https and the schemes of the native clients the account's services name. Anything
// else, a local path ("C:\x.exe"), a network share ("\\host\share"), "file:", "javascript:" and
// the like, is refused before anything is launched.
class LinkHandler {
public:
    // http, https and the schemes of the native clients that `services` name; never "file".
    static QSet<QString> serviceLinkSchemes(const std::vector<QuelvaneTenantAccess> &services);
    // The link as a URL when it may be opened; none otherwise.
    static std::optional<QUrl> permittedLink(const QString &text, const QSet<QString> &allowedSchemes);

    // Opens the link, or its fallback when the desktop cannot open the link (or may not). Never
    // throws; a fallback that does not open either is a failure too. The desktop may tell only
    // later that nothing took a link: then the fallback is tried, and when that fails too (or
    // there is none) `onFailedLater` runs.
    static LinkOpenResult openLink(const LaunchLink &link, const QSet<QString> &allowedSchemes,
                                   std::function<void()> onFailedLater = {});
    // The same; a failure, now or later, is logged and, while `screen` is shown, told in an alert
    // over it.
    static LinkOpenResult openWithFeedback(QWidget *screen, const LaunchLink &link,
                                           const QSet<QString> &allowedSchemes);
};

// How a link reaches the desktop: `xdg-open` where there is one, else QDesktopServices. Answers
// whether the desktop took it; a desktop that tells only later that nothing could open it (no
// browser, no mail program) calls `onFailedLater` then. Tests put a desktop of their own in its
// place (it answers at once); an empty function restores the default.
using DesktopUrlOpener = std::function<bool(const QUrl &)>;
void setDesktopUrlOpener(DesktopUrlOpener opener);
bool openOnDesktop(const QUrl &url, std::function<void()> onFailedLater = {});
