/*
 * Composes pictures of the tray icon and its menu by hand, because offscreen there is no desktop
 * panel to photograph. The live icon and menu are painted into a drawn panel, next to the icons of
 * the other states, once per language. Since the result is not a grab of the window, it is saved
 * here, with the same messages and failure count that Shots uses.
 */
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
constexpr int kTrayShotPanelHeight = 36;
constexpr int kTrayShotIconSize = 24;
constexpr int kTrayShotIconGap = 12;
constexpr int kTrayShotMargin = 16;

// A desktop panel with the icon's pictures at its right end, the one shown now last, and the
// menu open below it.
QPixmap trayMenuPicture(TrayIcon *tray)
{
    QMenu *menu = tray->menu();
    // popup() returns at once, unlike exec(), so the menu can be laid out and grabbed from here
    // and then hidden.
    menu->popup(QPoint(0, 0));
    settle();
    const QPixmap menuPicture = menu->grab();
    menu->hide();

    const QList<TrayState> states{TrayState::disconnected, TrayState::connecting, TrayState::connected,
                                  TrayState::stoppedUnasked};
    const int iconsWidth = static_cast<int>(states.size()) * (kTrayShotIconSize + kTrayShotIconGap);
    // Wide enough for the menu or the row of icons, plus both margins and one more icon place.
    // With a menu 200 wide, the four icons need 4 * 36 = 144, so the width is 200 + 32 + 36 = 268.
    const int width =
        qMax(menuPicture.width(), iconsWidth) + 2 * kTrayShotMargin + kTrayShotIconSize + kTrayShotIconGap;
    QPixmap picture(width, kTrayShotPanelHeight + menuPicture.height() + kTrayShotMargin);
    picture.fill(QVPalette::lightGrey);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width, kTrayShotPanelHeight), QVPalette::topBarEnd);
    // In that example the current icon starts at 268 - 16 - 24 = 228 and the others at 192, 156
    // and 120. Vertically, (36 - 24) / 2 leaves 6 above and below.
    int x = width - kTrayShotMargin - kTrayShotIconSize;
    const int y = (kTrayShotPanelHeight - kTrayShotIconSize) / 2;
    // The icon as it stands now at the panel's end, the other pictures before it.
    tray->icon()->icon().paint(&painter, QRect(x, y, kTrayShotIconSize, kTrayShotIconSize));
    // Puts the menu's right edge under the right edge of the current icon: 52 + 200 and 228 + 24
    // both give 252.
    const int menuLeft = width - kTrayShotMargin - menuPicture.width();
    for (TrayState state : states) {
        // Already painted at the panel's end; skipping it before x moves leaves no gap in the row.
        if (state == tray->state())
            continue;
        x -= kTrayShotIconSize + kTrayShotIconGap;
        trayIconFor(state).paint(&painter, QRect(x, y, kTrayShotIconSize, kTrayShotIconSize));
    }
    painter.drawPixmap(menuLeft, kTrayShotPanelHeight, menuPicture);
    return picture;
}

void saveTrayShot(Shots &shots, const QPixmap &picture, const QString &name)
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
    // Without a shown icon there is no menu worth drawing, so one failure stands for both
    // pictures.
    if (!tray || !tray->isShown()) {
        shots.fail("tray icon");
        return;
    }
    saveTrayShot(shots, trayMenuPicture(tray), QStringLiteral("tray_menu"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    // The menu is opened anew for each picture, so it is grabbed after the change of language.
    saveTrayShot(shots, trayMenuPicture(tray), QStringLiteral("tray_menu_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
}
