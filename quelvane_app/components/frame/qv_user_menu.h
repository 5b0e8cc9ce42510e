#pragma once

#include "quelvane_app/components/frame/qv_topbar_item.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class PlanAvatar;
class QLabel;
class QVBoxLayout;
class UserMenuEntry;

// The user menu: a rounded panel over the window, headed by the user's avatar, name and plan,
// with one entry per command. It lives inside the window (not as a separate popup window) so
// that it is part of the window's picture; a click outside the panel or Escape closes it.
// While it is open the keyboard stays in it: Up, Down, Home, End, Tab and Backtab move between
// the entries, Enter or Space chooses one, and closing gives the focus back to its button.
class QVUserMenu : public QWidget {
    Q_OBJECT
public:
    // The menu covers `window` and deletes itself once closed. `webSessionCommands` adds the
    // authentication settings and the end of the web session (web mode).
    explicit QVUserMenu(QWidget *window, bool webSessionCommands = false);

    void setUser(const QString &userName, const QString &planLabel);
    // Places the panel under the anchor's right end and shows the menu.
    void popupBelow(QWidget *anchor);
    void retranslate();

    QWidget *panel() const { return m_panel; }
    UserMenuEntry *entry(QVTopbarItem item) const { return m_entries.value(item); }
    // The entries from top to bottom.
    const QList<UserMenuEntry *> &entriesInOrder() const { return m_order; }
    PlanAvatar *avatar() const { return m_avatar; }

signals:
    void chosen(QVTopbarItem item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void addEntry(QVBoxLayout *layout, QVTopbarItem item, const char *icon, bool danger = false,
                  bool external = false);
    void addDivider(QVBoxLayout *layout);
    void placePanel();
    void choose(QVTopbarItem item);
    // Moves the focus `steps` entries down (up when negative), round the ends.
    void moveFocus(int steps);
    void focusEntry(int index, Qt::FocusReason reason);

    QWidget *m_panel;
    PlanAvatar *m_avatar;
    QLabel *m_name;
    QLabel *m_plan;
    QMap<QVTopbarItem, UserMenuEntry *> m_entries;
    QList<UserMenuEntry *> m_order;
    QPointer<QWidget> m_anchor;
};
