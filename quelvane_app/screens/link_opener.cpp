#include "quelvane_app/screens/link_opener.h"

#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}
} // namespace

bool openWebLink(QWidget *screen, const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(address)) {
        logger().warning(QStringLiteral("Refused to open a link that is not a web address: ") + url);
        showAlert(screen, i18n::tr.invisible_services.invalid_url_scheme());
        return false;
    }
    if (!QDesktopServices::openUrl(address)) {
        logger().error(QStringLiteral("Could not open link: ") + address.toString());
        showAlert(screen, i18n::tr.invisible_services.could_not_open_link());
        return false;
    }
    return true;
}

QString consolePage(const QString &path)
{
    QString base = QString::fromStdString(Config::CONSOLE_URL());
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
}

QString consolePlanPage()
{
    return consolePage(QString::fromStdString(Config::PLAN_PAGE_PATH()));
}
