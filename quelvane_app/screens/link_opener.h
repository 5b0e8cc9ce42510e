#pragma once

#include "quelvane_models/quelvane_tenant_access.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class QUrl;
class QVModal;
class QWidget;

// Opens a web page in the desktop's browser. Only http and https addresses are handed over:
// some addresses come from the service (the single sign-on page, the download page), and other
// schemes could start arbitrary local programs; such an address is refused with an alert in the
// window of `screen`. When the desktop cannot open a web page, a dialog over `screen` shows the
// address with a button that copies it, so that the user can still take it to a browser by hand.
// Answers whether the browser took the address.
bool openWebLink(QWidget *screen, const QString &url);

// The dialog of a web page the desktop could not open: the address as plain, selectable text
// and a copy button. It deletes itself when closed.
QVModal *showUnopenedLinkDialog(QWidget *screen, const QString &url);

// How a web address reaches the desktop (QDesktopServices by default). Tests put a desktop
// without a browser in its place; an empty function restores the default.
using DesktopUrlOpener = std::function<bool(const QUrl &)>;
void setDesktopUrlOpener(DesktopUrlOpener opener);

// The schemes a service's link may open with: http, https and those of the native clients that
// `services` name for themselves. Never "file".
QSet<QString> serviceLinkSchemes(const std::vector<QuelvaneTenantAccess> &services);

// Opens one of the organisation's services: its link, or the fallback when the desktop has no
// application for the link. Links come from the service, so only a link to a host with one of
// `allowedSchemes` is handed over; anything else (a local file, a network share path, another
// scheme) is refused with an alert over `screen`, and so is a link that nothing could open.
// Answers whether the desktop took a link.
bool openServiceLink(QWidget *screen, const LaunchLink &link, const QSet<QString> &allowedSchemes);

// A page of the account console ("/auth/signup") under the console's address.
QString consolePage(const QString &path);
// The console's plan page.
QString consolePlanPage();
