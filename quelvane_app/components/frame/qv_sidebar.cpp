#include "quelvane_app/components/frame/qv_sidebar.h"

#include "quelvane_app/components/frame/qv_sidebar_tile.h"
#include "quelvane_app/components/qv_palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kTopGap = 20;
constexpr int kBottomGap = 20;
constexpr int kShadowWidth = 6;

// The last Tab stop before `widget` in its window's focus chain, outside it; none when only
// the window itself comes before.
QWidget *tabStopBefore(QWidget *widget)
{
    for (QWidget *w = widget->previousInFocusChain(); w && w != widget && w != widget->window();
         w = w->previousInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !widget->isAncestorOf(w)) {
            return w;
        }
    }
    return nullptr;
}

void clear(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // A tile may be the one whose tap led here: let its click handler return first.
        if (QWidget *tile = item->widget()) {
            tile->hide();
            tile->deleteLater();
        }
        delete item;
    }
}
} // namespace

QVSidebar::QVSidebar(QWidget *parent) : QWidget(parent), m_top(new QVBoxLayout), m_bottom(new QVBoxLayout)
{
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(sidebarWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kTopGap, 0, kBottomGap);
    column->setSpacing(0);
    m_top->setSpacing(4);
    m_bottom->setSpacing(4);
    column->addLayout(m_top);
    column->addStretch(1);
    column->addLayout(m_bottom);
}

void QVSidebar::setEntries(const QList<NavItem> &top, const QList<NavItem> &bottom)
{
    const QList<NavItem> all = top + bottom;
    const auto sameEntry = [](const NavItem &a, const NavItem &b) {
        return a.id == b.id && a.label == b.label && a.icon == b.icon;
    };
    if (all.size() == m_items.size() && m_topCount == top.size() &&
        std::equal(all.begin(), all.end(), m_items.begin(), sameEntry)) {
        // Route changes arrive often: keep the tiles (and their hover and focus), update the dots.
        for (int i = 0; i < all.size(); ++i) {
            m_items[i].active = all[i].active;
            m_tiles[i]->setActive(all[i].active);
        }
        return;
    }
    clear(m_top);
    clear(m_bottom);
    m_tiles.clear();
    m_items.clear();
    fill(m_top, top);
    m_topCount = top.size();
    fill(m_bottom, bottom);
    syncSelection();
}

void QVSidebar::fill(QVBoxLayout *layout, const QList<NavItem> &items)
{
    // A widget made after the page around it would come last in the Tab order; the tiles come
    // where the side bar stands, between the top bar and the content.
    QWidget *previous = m_tiles.isEmpty() ? tabStopBefore(this) : m_tiles.last();
    for (const NavItem &item : items) {
        auto *tile = new QVSidebarTile(item.icon, item.label, this);
        if (previous) {
            QWidget::setTabOrder(previous, tile);
        }
        previous = tile;
        tile->setObjectName(QStringLiteral("sidebar.") + item.id);
        tile->setActive(item.active);
        connect(tile, &QVSidebarTile::clicked, this, [this, item] { emit tapped(item); });
        layout->addWidget(tile, 0, Qt::AlignHCenter);
        m_tiles.append(tile);
        m_items.append(item);
    }
}

void QVSidebar::setSelected(const NavItem &selected)
{
    m_selected = selected;
    syncSelection();
}

void QVSidebar::syncSelection()
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i]->setSelected(m_items[i].label == m_selected.label);
    }
}

QVSidebarTile *QVSidebar::tileFor(const QString &id) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id) {
            return m_tiles[i];
        }
    }
    return nullptr;
}

void QVSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QVPalette::lightGrey);
    // The soft shadow that lifts the column off the content beside it.
    QLinearGradient shadow(width() - kShadowWidth, 0, width(), 0);
    shadow.setColorAt(0, QColor(0x10, 0x10, 0x2A, 0));
    shadow.setColorAt(1, QColor(0x10, 0x10, 0x2A, 22));
    painter.fillRect(QRect(width() - kShadowWidth, 0, kShadowWidth, height()), shadow);
}

#include "moc_qv_sidebar.cpp"
