#pragma once

#include "quelvane_app/components/frame/nav_item.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;
class QVSidebarTile;

// The column of feature tiles at the window's left: entries listed from the top and from the
// bottom, one shown as selected. What a tap does is the owner's decision.
class QVSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 77;

    explicit QVSidebar(QWidget *parent = nullptr);

    // Rebuilds the tiles.
    void setEntries(const QList<NavItem> &top, const QList<NavItem> &bottom = {});
    // Marks the tiles that carry the selected entry's label.
    void setSelected(const NavItem &selected);
    const NavItem &selected() const { return m_selected; }
    // The tile of the entry named `id`, if any.
    QVSidebarTile *tileFor(const QString &id) const;

signals:
    void tapped(const NavItem &item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fill(QVBoxLayout *layout, const QList<NavItem> &items);
    void syncSelection();

    QVBoxLayout *m_top;
    QVBoxLayout *m_bottom;
    QList<NavItem> m_items;
    QList<QVSidebarTile *> m_tiles;
    qsizetype m_topCount = 0;
    NavItem m_selected;
};
