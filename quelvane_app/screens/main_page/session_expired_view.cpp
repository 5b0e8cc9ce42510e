/*
 * Fills a panel whose session has expired with a lock, a message and two buttons. Both buttons end
 * in signInAgain, which resets the token flag and opens the sign-in screen; the second one first
 * awaits the coroutine that the owner of the view passed in. The view itself knows nothing about
 * which routes are stopped.
 */
#include "quelvane_app/screens/main_page/session_expired_view.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kLockSize = 64;
constexpr int kSessionExpiredViewTextSize = 16;
constexpr int kButtonWidth = 250;
constexpr int kSessionExpiredViewButtonHeight = 44;
constexpr int kSessionExpiredViewButtonGap = 20;

void signInAgain()
{
    // The flag is reset before navigation, so it is already false when the sign-in screen opens.
    TokenValidityProvider::instance().setChanged(false);
    AppRouterProvider::instance().navigateTo(AppRoute::signin, true);
}

// The function is taken by value, so the coroutine holds its own copy while suspended, even if the
// view goes away. If stopping throws, the exception leaves here and the sign-in screen is not
// opened.
QCoro::Task<void> stopRoutesThenSignIn(std::function<QCoro::Task<void>()> stopRoutes)
{
    co_await stopRoutes();
    signInAgain();
}

QVButton *button(const QString &objectName, QWidget *parent)
{
    auto *b = new QVButton(QString(), QVButtonType::primary, parent);
    b->setObjectName(objectName);
    b->setButtonWidth(kButtonWidth);
    b->setButtonHeight(kSessionExpiredViewButtonHeight);
    return b;
}
} // namespace

SessionExpiredView::SessionExpiredView(const QString &prefix, std::function<QCoro::Task<void>()> stopRoutes,
                                       QWidget *parent)
    : QWidget(parent)
{
    // The prefix separates the names of several panels: "brimwall" gives "brimwall.sessionExpired"
    // here and "brimwall.sessionExpired.login" for the first button.
    setObjectName(prefix + QStringLiteral(".sessionExpired"));
    auto *column = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height equally, which keeps the content
    // in the middle.
    column->addStretch(1);
    column->addWidget(new QVIcon(QString::fromLatin1(QVIcons::lock), kLockSize, QVPalette::errorRed, this), 0,
                      Qt::AlignHCenter);
    auto *text =
        new QLabel(i18n::tr.anonymisation_platform.your_session_has_expired_please_log_in_again(), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(qvFont(kSessionExpiredViewTextSize, QFont::Bold));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    text->setPalette(palette);
    column->addWidget(text);
    column->addSpacing(kSessionExpiredViewButtonGap);

    m_login = button(prefix + QStringLiteral(".sessionExpired.login"), this);
    m_login->setLabel(i18n::tr.landing_page.login());
    connect(m_login, &QVButton::clicked, this, [] { signInAgain(); });
    column->addWidget(m_login, 0, Qt::AlignHCenter);
    column->addSpacing(kSessionExpiredViewButtonGap);

    m_stopRoutes = button(prefix + QStringLiteral(".sessionExpired.stopRoutes"), this);
    m_stopRoutes->setLabel(i18n::tr.anonymisation_platform.stop_routes());
    // The lambda keeps a copy of `stopRoutes`, since the constructor's argument is gone by the
    // time of a click; each click starts a new task from it.
    connect(m_stopRoutes, &QVButton::clicked, this, [this, stopRoutes] {
        startWithFailureAlert(this, stopRoutesThenSignIn(stopRoutes), "Stopping the routes");
    });
    column->addWidget(m_stopRoutes, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

#include "moc_session_expired_view.cpp"
