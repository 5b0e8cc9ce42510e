/*
 * Lays out the logo, plan label and user button in one row over a painted gradient, and passes
 * their clicks on as the bar's own signals. The user name and plan label are stored as well as
 * shown, so that a menu opened later can be given both. The hidden flag and the top inset together
 * decide the bar's fixed height, so each of their setters ends in applyHeight().
 */
#include "quelvane_app/components/frame/qv_topbar.h"

#include "quelvane_app/components/frame/clickable_picture.h"
#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/frame/user_button.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kMarginX = 15;
constexpr int kLogoWidth = 139;
constexpr int kPlanToUserGap = 20;
} // namespace

QVTopbar::QVTopbar(QWidget *parent) : QWidget(parent), m_row(new QWidget(this))
{
    setObjectName(QStringLiteral("topbar"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_row);

    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(kMarginX, 0, kMarginX, 0);
    row->setSpacing(0);

    m_logo = new ClickablePicture(QString::fromLatin1(QVAssets::logoWhiteOnDark), kLogoWidth, m_row);
    m_logo->setObjectName(QStringLiteral("topbar.logo"));
    m_logo->setAccessibleName(QStringLiteral("Quelvane Ornet"));
    connect(m_logo, &ClickablePicture::clicked, this, &QVTopbar::logoClicked);
    row->addWidget(m_logo, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_plan = new ClickableText({}, m_row);
    m_plan->setObjectName(QStringLiteral("topbar.plan"));
    m_plan->setFont(qvFont(14, QFont::DemiBold));
    m_plan->setTextColor(QVPalette::white);
    connect(m_plan, &ClickableText::clicked, this, &QVTopbar::planClicked);
    row->addWidget(m_plan, 0, Qt::AlignVCenter);
    row->addSpacing(kPlanToUserGap);

    m_user = new UserButton(m_row);
    m_user->setObjectName(QStringLiteral("topbar.userButton"));
    // The lambda drops the menu pointer that openUserMenu() returns.
    connect(m_user, &UserButton::clicked, this, [this] { openUserMenu(); });
    row->addWidget(m_user, 0, Qt::AlignVCenter);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    applyHeight();
}

void QVTopbar::setUserName(const QString &userName)
{
    m_userName = userName;
    m_user->setText(userName);
    m_user->setAccessibleName(userName);
    // An existing menu is brought up to date too; otherwise it would keep the old name until
    // opened again.
    if (m_menu) {
        m_menu->setUser(m_userName, m_planLabel);
    }
}

void QVTopbar::setPlanLabel(const QString &planLabel)
{
    m_planLabel = planLabel;
    m_plan->setText(planLabel);
    m_plan->setAccessibleName(planLabel);
    if (m_menu) {
        m_menu->setUser(m_userName, m_planLabel);
    }
}

QVTopbar::~QVTopbar()
{
    // The menu is a child of the window, so Qt would not delete it along with the bar. If it is
    // already gone the QPointer is null, and deleting null does nothing.
    delete m_menu.data();
}

void QVTopbar::setBarHidden(bool hidden)
{
    m_hidden = hidden;
    m_row->setVisible(!hidden);
    // The menu is not part of the row, so hiding the row would leave it open over the content.
    if (hidden && m_menu) {
        m_menu->close();
    }
    applyHeight();
}

void QVTopbar::setTopInset(int inset)
{
    m_topInset = inset;
    // This is the outer layout: the inset pushes the whole row down, while the gradient still
    // covers the inset.
    layout()->setContentsMargins(0, inset, 0, 0);
    applyHeight();
}

void QVTopbar::applyHeight()
{
    // With an inset of 10 the bar is 66 high when shown and 10 when hidden; with no inset a hidden
    // bar has no height at all.
    setFixedHeight(m_topInset + (m_hidden ? 0 : preferredHeight));
}

QSize QVTopbar::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), height());
}

// Returns null while the bar is hidden, so callers must check. A menu that is still visible is
// reused and placed again.
QVUserMenu *QVTopbar::openUserMenu()
{
    if (m_hidden) {
        return nullptr;
    }
    // A menu closed a moment ago is already on its way out (it deletes itself once closed).
    if (m_menu && !m_menu->isVisible()) {
        // Only the pointer is dropped here; the closed menu finishes its own deletion while a new
        // one is made.
        m_menu.clear();
    }
    if (!m_menu) {
        // The web session commands are read only here, so a changed flag takes effect with the
        // next menu created, not in one already open.
        m_menu = new QVUserMenu(window(), m_webSessionCommands);
        connect(m_menu, &QVUserMenu::chosen, this, &QVTopbar::commandChosen);
    }
    m_menu->setUser(m_userName, m_planLabel);
    m_menu->popupBelow(m_user);
    return m_menu;
}

void QVTopbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF band(rect());
    QLinearGradient gradient(band.topLeft(), band.bottomRight());
    gradient.setColorAt(0, QVPalette::topBarStart);
    gradient.setColorAt(1, QVPalette::topBarEnd);
    painter.fillRect(band, gradient);
}

#include "moc_qv_topbar.cpp"
