/*
 * Builds a panel of command entries inside the window and runs it as a menu from popupBelow()
 * until it closes. The constructor creates the header and the entries; addEntry() records each
 * entry in a map for lookup and in a list for keyboard order. A click or key on an entry leads to
 * choose(), which closes the menu and then emits chosen(). The widget itself covers the whole
 * window, so it receives the clicks outside the panel and paints the panel's background and
 * shadow.
 */
#include "quelvane_app/components/frame/qv_user_menu.h"

#include "quelvane_app/components/frame/plan_avatar.h"
#include "quelvane_app/components/frame/user_menu_entry.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kPanelWidth = 264;
constexpr qreal kRadius = 12.0;
// The panel starts this far left of the anchor's right edge, unless placePanel() has to push it
// back inside the window.
constexpr int kAnchorInsetX = 20;
constexpr int kAnchorGapY = 5;
constexpr int kWindowPadding = 8;
constexpr int kAvatarSize = 40;
constexpr int kShadowSteps = 6;
const QColor kDivider(0xE5, 0xE7, 0xEB);

void colourLabel(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

// `window` must not be null: its size is read here and the menu installs itself as its event
// filter.
QVUserMenu::QVUserMenu(QWidget *window, bool webSessionCommands) : QWidget(window), m_panel(new QWidget(this))
{
    setObjectName(QStringLiteral("userMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setObjectName(QStringLiteral("userMenu.panel"));
    m_panel->setFixedWidth(kPanelWidth);

    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(0);

    auto *header = new QWidget(m_panel);
    header->setObjectName(QStringLiteral("userMenu.header"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 10, 16, 12);
    headerRow->setSpacing(12);
    m_avatar = new PlanAvatar(kAvatarSize, header);
    m_avatar->setObjectName(QStringLiteral("userMenu.avatar"));
    headerRow->addWidget(m_avatar);
    auto *who = new QVBoxLayout;
    who->setSpacing(2);
    m_name = new QLabel(header);
    m_name->setObjectName(QStringLiteral("userMenu.userName"));
    // Plain text shows a name containing markup characters literally instead of rendering it as
    // rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setFont(qvFont(15, QFont::Bold));
    colourLabel(m_name, QVPalette::darkBlue);
    m_plan = new QLabel(header);
    m_plan->setObjectName(QStringLiteral("userMenu.planLabel"));
    m_plan->setTextFormat(Qt::PlainText);
    m_plan->setFont(qvFont(13, QFont::Medium));
    colourLabel(m_plan, QVPalette::disabledGrey);
    who->addWidget(m_name);
    who->addWidget(m_plan);
    headerRow->addLayout(who, 1);
    layout->addWidget(header);

    addDivider(layout);
    addEntry(layout, QVTopbarItem::myAccount, QVIcons::userCircle, false, true);
    addEntry(layout, QVTopbarItem::settings, QVIcons::settings);
    addDivider(layout);
    addEntry(layout, QVTopbarItem::changeLanguage, QVIcons::language);
    addDivider(layout);
    addEntry(layout, QVTopbarItem::auditLogs, QVIcons::eventNote);
    addEntry(layout, QVTopbarItem::showLogs, QVIcons::logs);
    addEntry(layout, QVTopbarItem::reportBug, QVIcons::bug);
    addDivider(layout);
    if (webSessionCommands) {
        addEntry(layout, QVTopbarItem::authenticationSettings, QVIcons::lock);
        addEntry(layout, QVTopbarItem::endWebSession, QVIcons::power);
        addDivider(layout);
    }
    addEntry(layout, QVTopbarItem::signOut, QVIcons::signOut, true);

    // The labels come last because retranslate() dereferences the entries it looks up, so they
    // must all exist by now.
    retranslate();
    window->installEventFilter(this);
    setGeometry(window->rect());
    // The explicit hide keeps the menu from appearing together with a window that is shown later.
    hide();
}

// The order of the calls sets both the order on screen and the order of keyboard movement, since
// the layout and m_order are appended to together. Call it once per item: a second call would
// replace the map's pointer while both entries stayed in the list.
void QVUserMenu::addEntry(QVBoxLayout *layout, QVTopbarItem item, const char *icon, bool danger,
                          bool external)
{
    auto *entry = new UserMenuEntry(QString::fromLatin1(icon), danger, external, m_panel);
    entry->setObjectName(QStringLiteral("userMenu.") + QString::fromLatin1(toString(item)));
    connect(entry, &UserMenuEntry::clicked, this, [this, item] { choose(item); });
    m_entries.insert(item, entry);
    m_order.append(entry);
    layout->addWidget(entry);
}

void QVUserMenu::addDivider(QVBoxLayout *layout)
{
    auto *line = new QWidget(m_panel);
    line->setFixedHeight(1);
    // A plain child widget does not fill itself with its palette's Window colour unless this is
    // set, and the line would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kDivider);
    line->setPalette(palette);
    layout->addSpacing(4);
    layout->addWidget(line);
    layout->addSpacing(4);
}

void QVUserMenu::retranslate()
{
    using i18n::tr;
    m_entries[QVTopbarItem::myAccount]->setLabel(tr.app.my_account());
    m_entries[QVTopbarItem::settings]->setLabel(tr.app.settings());
    m_entries[QVTopbarItem::changeLanguage]->setLabel(tr.common.change_language());
    m_entries[QVTopbarItem::auditLogs]->setLabel(tr.ornet.app.audit_logs());
    m_entries[QVTopbarItem::showLogs]->setLabel(tr.ornet.app.service_log());
    m_entries[QVTopbarItem::reportBug]->setLabel(tr.app.report_a_bug());
    m_entries[QVTopbarItem::signOut]->setLabel(tr.app.sign_out());
    // The two web session entries are added together, so one test covers both. Without it,
    // operator[] would insert a null pointer for a missing entry and the call would dereference
    // it.
    if (m_entries.contains(QVTopbarItem::authenticationSettings)) {
        m_entries[QVTopbarItem::authenticationSettings]->setLabel(
            tr.authentication_settings.authentication_settings());
        m_entries[QVTopbarItem::endWebSession]->setLabel(tr.authentication_settings.end_web_session());
    }
}

void QVUserMenu::setUser(const QString &userName, const QString &planLabel)
{
    m_avatar->setUser(userName, planLabel);
    m_name->setText(userName);
    m_plan->setText(planLabel);
}

// The anchor is stored first because placePanel() does nothing without one, and hideEvent() later
// gives the focus back to it. It is held in a QPointer, so it reads as null if the button is
// destroyed while the menu is open.
void QVUserMenu::popupBelow(QWidget *anchor)
{
    m_anchor = anchor;
    setGeometry(parentWidget()->rect());
    m_panel->adjustSize();
    placePanel();
    show();
    raise();
    // Opened from the keyboard, the first entry takes the focus at once, as in any menu; opened
    // with the mouse, the menu holds it until an arrow key is pressed.
    if (isKeyboardNavigating()) {
        focusEntry(0, Qt::TabFocusReason);
    } else {
        setFocus(Qt::PopupFocusReason);
    }
}

void QVUserMenu::focusEntry(int index, Qt::FocusReason reason)
{
    if (index >= 0 && index < m_order.size()) {
        m_order.at(index)->setFocus(reason);
    }
}

void QVUserMenu::moveFocus(int steps)
{
    const int count = static_cast<int>(m_order.size());
    // The result is -1 when no entry has the focus, for instance when the menu itself holds it
    // after a mouse opening. Down then goes to the first entry and Up to the last.
    const int current =
        static_cast<int>(m_order.indexOf(qobject_cast<UserMenuEntry *>(QApplication::focusWidget())));
    int next = 0;
    if (current < 0) {
        next = steps > 0 ? 0 : count - 1;
    } else {
        // Adding count before the second remainder handles C++'s negative remainders. With 7
        // entries, going up from 0 gives (-1 + 7) % 7 = 6, and going down from 6 gives 0.
        next = ((current + steps) % count + count) % count;
    }
    focusEntry(next, steps > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool QVUserMenu::focusNextPrevChild(bool next)
{
    // Tab never leaves the open menu for the controls hidden under it.
    moveFocus(next ? 1 : -1);
    // Returning true tells Qt the move was handled, so it does not look for another widget to
    // focus.
    return true;
}

void QVUserMenu::placePanel()
{
    if (!m_anchor) {
        return;
    }
    // The menu opens at the anchor's right end and is pushed back inside the window, which in
    // practice lines it up with the window's right edge.
    const QPoint corner = m_anchor->mapTo(parentWidget(), QPoint(m_anchor->width(), m_anchor->height()));
    const QSize size = m_panel->sizeHint().expandedTo(QSize(kPanelWidth, 0));
    int x = corner.x() - kAnchorInsetX;
    int y = corner.y() + kAnchorGapY;
    // The lower bound is applied last, so in a window too small for the panel its top left corner
    // stays visible. In a window 1000 wide with the anchor ending at 980, x starts at 960 and is
    // limited to 1000 - 264 - 8 = 728.
    x = qMax(kWindowPadding, qMin(x, width() - size.width() - kWindowPadding));
    y = qMax(kWindowPadding, qMin(y, height() - size.height() - kWindowPadding));
    m_panel->setGeometry(QRect(QPoint(x, y), size));
    // The background and shadow are painted by this widget around the panel's geometry, so moving
    // the panel calls for a repaint here.
    update();
}

// Closing first lets hideEvent() return the focus to the anchor before a receiver runs, so a
// dialog opened in response can take the focus and keep it. Emitting afterwards still works
// because Qt::WA_DeleteOnClose defers the deletion to the event loop.
void QVUserMenu::choose(QVTopbarItem item)
{
    close();
    emit chosen(item);
}

void QVUserMenu::hideEvent(QHideEvent *event)
{
    // Focus goes back where the menu came from, not to the next control as if Tab was pressed.
    const bool holdsFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
    if (holdsFocus && m_anchor && m_anchor->isVisible())
        m_anchor->setFocus(Qt::PopupFocusReason);
    QWidget::hideEvent(event);
}

void QVUserMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(m_panel->geometry());
    // A soft shadow: a few widening outlines at falling opacity, nudged down.
    painter.setPen(Qt::NoPen);
    // All layers have the same alpha of 10; the fade comes from their overlap, with six layers
    // stacked close to the panel and one at the rim. The widest has a spread of 12 and, moved down
    // by 3, reaches 9 above the panel and 15 below it. The radius grows with the spread to keep
    // the corners concentric.
    for (int step = kShadowSteps; step > 0; --step) {
        const qreal spread = step * 2.0;
        painter.setBrush(QColor(0x10, 0x10, 0x2A, 10));
        painter.drawRoundedRect(panel.adjusted(-spread, -spread + 3, spread, spread + 3), kRadius + spread,
                                kRadius + spread);
    }
    painter.setBrush(QVPalette::white);
    painter.setPen(QPen(QVPalette::withOpacity(QVPalette::darkBlue, 0.08), 1.0));
    painter.drawRoundedRect(panel.adjusted(-0.5, -0.5, 0.5, 0.5), kRadius, kRadius);
}

// Presses that an entry or the header leaves unhandled also travel up to here, with the position
// mapped to this widget, so they count as inside the panel and do not close the menu. A press
// outside stops here and does not reach the control beneath.
void QVUserMenu::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

// A focused entry handles Enter and Space itself and passes other keys up, which is how the arrows
// and Escape arrive here.
void QVUserMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Down:
        moveFocus(1);
        return;
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        focusEntry(0, Qt::BacktabFocusReason);
        return;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        focusEntry(static_cast<int>(m_order.size()) - 1, Qt::TabFocusReason);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// A child widget does not follow its parent's size by itself, so the menu is stretched again and
// the panel placed anew. Before the first popupBelow() there is no anchor and only the stretching
// takes effect. The window still receives the event.
bool QVUserMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placePanel();
    }
    return QWidget::eventFilter(watched, event);
}

void QVUserMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

#include "moc_qv_user_menu.cpp"
