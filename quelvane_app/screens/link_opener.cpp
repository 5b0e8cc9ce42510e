/*
 * Opens web addresses in the desktop's browser and builds addresses of console pages. A link is
 * checked first and then handed to the desktop; if it cannot be opened, the failure is logged and
 * a dialog offers the address for copying. The failure may be known at once or reported later
 * through a callback, and both ways run the same handler.
 */
#include "quelvane_app/screens/link_opener.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_copyable_address.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kDialogContentWidth = 440;

// Needs a host as well as the right scheme: "http:page" has the scheme but no host and is refused.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

// False means the link was refused or failed at once. True does not prove that a browser opened
// it, as a failure can still arrive through the callback.
bool openWebLink(QWidget *screen, const QString &url)
{
    // Spaces around the address are dropped, but strict mode makes one with an unescaped space
    // inside invalid instead of repairing it.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(address)) {
        logger().warning(QStringLiteral("Refused to open a link that is not a web address: ") + url);
        showAlert(screen, i18n::tr.invisible_services.invalid_url_scheme());
        return false;
    }
    // The callback may run after the screen is gone. The guarded pointer is then null, and the
    // failure is logged without a dialog.
    const QPointer<QWidget> caller(screen);
    const auto unopened = [caller, address] {
        logger().error(QStringLiteral("Could not open link: ") + address.toString());
        if (caller)
            showUnopenedLinkDialog(caller, address.toString());
    };
    if (!openOnDesktop(address, unopened)) {
        unopened();
        return false;
    }
    return true;
}

// Returns an open dialog that deletes itself on closing, so the pointer must not be kept beyond
// that.
QVModal *showUnopenedLinkDialog(QWidget *screen, const QString &url)
{
    auto *modal = new QVModal(i18n::tr.invisible_services.could_not_open_link(), screen);
    modal->setObjectName(QStringLiteral("unopenedLinkDialog"));
    modal->setAttribute(Qt::WA_DeleteOnClose);

    auto *content = new QWidget;
    // Wide enough for a console address to be read whole in the client's narrowest window.
    content->setMinimumWidth(kDialogContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *hint = new QLabel(content);
    hint->setObjectName(QStringLiteral("unopenedLinkDialog.hint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setFont(qvFont(14));
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    hint->setPalette(palette);
    hint->setText(i18n::tr.ornet.app.no_browser_could_be_started_open_this_address_in_yo());
    column->addWidget(hint);
    column->addWidget(new QVCopyableAddress(url, content));
    modal->setContent(content);

    auto *ok = new QVButton(i18n::tr.common.ok(), QVButtonType::primary);
    ok->setObjectName(QStringLiteral("unopenedLinkDialog.ok"));
    ok->setButtonHeight(36);
    ok->setButtonWidth(100);
    QObject::connect(ok, &QVButton::clicked, modal, &QDialog::accept);
    modal->addActionWidget(ok);
    modal->open();
    return modal;
}

// Joins base and path with one slash where the path has one or none in front: base "X//" with
// "plan" or "/plan" gives "X/plan", and an empty path gives "X/".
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
