#pragma once

#include "quelvane_app/components/frame/qv_topbar_item.h"
#include "quelvane_app/components/frame/qv_user_menu.h"

#include <QPointer>
#include <QWidget>

class ClickablePicture;
class ClickableText;
class QHBoxLayout;
class UserButton;

// The band across the top of the window: the logo, the plan label and the user button that
// opens the user menu. A hidden top bar keeps only the band's inset above the window content.
class QVTopbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 56;

    explicit QVTopbar(QWidget *parent = nullptr);

    // The menu lives on the window (it overlays the content); it goes with the bar.

    ~QVTopbar() override;

    void setUserName(const QString &userName);
    QString userName() const { return m_userName; }
    void setPlanLabel(const QString &planLabel);
    QString planLabel() const { return m_planLabel; }
    // Only the band's inset stays; logo, plan and user button go.
    void setBarHidden(bool hidden);
    bool isBarHidden() const { return m_hidden; }
    // Room kept above the row for a window frame drawn over the client area (none on desktops
    // with a normal title bar).
    void setTopInset(int inset);

    // Adds "Authentication Settings" and "End web session" to the user menu (web mode).
    void setWebSessionCommands(bool shown) { m_webSessionCommands = shown; }
    bool hasWebSessionCommands() const { return m_webSessionCommands; }

    // Opens the user menu under the user button; the menu closes itself.
    QVUserMenu *openUserMenu();
    QVUserMenu *userMenu() const { return m_menu; }

    QSize sizeHint() const override;

signals:
    void logoClicked();
    void planClicked();
    void commandChosen(QVTopbarItem item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyHeight();

    QWidget *m_row;
    ClickablePicture *m_logo;
    ClickableText *m_plan;
    UserButton *m_user;
    QPointer<QVUserMenu> m_menu;
    QString m_userName;
    QString m_planLabel;
    bool m_hidden = false;
    bool m_webSessionCommands = false;
    int m_topInset = 0;
};
