#include "tray_shots.h"

#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/tray_icon.h"
#include "quelvane_app/main_app/tray_icon_art.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <cstdio>

namespace {
constexpr int kPanelHeight = 36;
constexpr int kIconSize = 24;
constexpr int kIconGap = 12;
constexpr int kMargin = 16;

// A desktop panel with the icon's pictures at its right end, the one shown now last, and the
// menu open below it.
QPixmap trayPicture(TrayIcon *tray)
{
    QMenu *menu = tray->menu();
    menu->popup(QPoint(0, 0));
    settle();
    const QPixmap menuPicture = menu->grab();
    menu->hide();

    const QList<TrayState> states{TrayState::disconnected, TrayState::connecting, TrayState::connected,
                                  TrayState::stoppedUnasked};
    const int iconsWidth = static_cast<int>(states.size()) * (kIconSize + kIconGap);
    const int width = qMax(menuPicture.width(), iconsWidth) + 2 * kMargin + kIconSize + kIconGap;
    QPixmap picture(width, kPanelHeight + menuPicture.height() + kMargin);
    picture.fill(QVPalette::lightGrey);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width, kPanelHeight), QVPalette::topBarEnd);
    int x = width - kMargin - kIconSize;
    const int y = (kPanelHeight - kIconSize) / 2;
    // The icon as it stands now at the panel's end, the other pictures before it.
    tray->icon()->icon().paint(&painter, QRect(x, y, kIconSize, kIconSize));
    const int menuLeft = width - kMargin - menuPicture.width();
    for (TrayState state : states) {
        if (state == tray->state())
            continue;
        x -= kIconSize + kIconGap;
        trayIconFor(state).paint(&painter, QRect(x, y, kIconSize, kIconSize));
    }
    painter.drawPixmap(menuLeft, kPanelHeight, menuPicture);
    return picture;
}

void save(Shots &shots, const QPixmap &picture, const QString &name)
{
    const QString file = QDir(shots.dir()).filePath(name + QStringLiteral(".png"));
    if (picture.save(file)) {
        std::printf("wrote %s\n", qPrintable(file));
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        ++shots.failures;
    }
}
} // namespace

void takeTrayShots(MainAppOnDesktop *window, Shots &shots)
{
    TrayIcon *tray = window->trayIcon();
    if (!tray || !tray->isShown()) {
        shots.fail("tray icon");
        return;
    }
    save(shots, trayPicture(tray), QStringLiteral("tray_menu"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    save(shots, trayPicture(tray), QStringLiteral("tray_menu_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
}
