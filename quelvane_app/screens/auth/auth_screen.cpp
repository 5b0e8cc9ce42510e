/*
 * Maps the status held by AuthProvider to one of three contents and swaps the widget inside a
 * LandingPageLayout when the mapping gives a new result. The constructor subscribes render() to
 * the provider's change signal, so later switches need no call from outside. Each run of render()
 * either keeps the current widget or builds a parentless one and hands it to the layout.
 */
#include "quelvane_app/screens/auth/auth_screen.h"

#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/landing_page_layout.h"
#include "quelvane_app/screens/auth/need_to_upgrade_card.h"

#include <QVBoxLayout>

namespace {
constexpr int kBusySize = 36;

AuthScreen::Content contentFor(AuthStatus status)
{
    switch (status) {
    case AuthStatus::notReady:
        return AuthScreen::Content::busy;
    case AuthStatus::mustUpgrade:
    case AuthStatus::ignoreUpgrade:
        return AuthScreen::Content::upgrade;
    case AuthStatus::loggedIn:
    case AuthStatus::loggedOut:
        break;
    }
    return AuthScreen::Content::signIn;
}
} // namespace

AuthScreen::AuthScreen(QWidget *parent)
    : QWidget(parent), m_layout(new LandingPageLayout(nullptr, true, this))
{
    setObjectName(QStringLiteral("authScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_layout);
    connect(&AuthProvider::instance(), &Provider::changed, this, &AuthScreen::render);
    // Must run before the constructor returns: it fills m_content, which content() dereferences
    // without a check.
    render();
}

QWidget *AuthScreen::contentWidget() const
{
    return m_layout->content();
}

void AuthScreen::render()
{
    const Content wanted = contentFor(AuthProvider::instance().status());
    if (m_content == wanted) {
        // The same content stays, with its state (what the user typed, the form shown).
        if (auto *upgrade = qobject_cast<NeedToUpgradeCard *>(contentWidget())) {
            // A move from mustUpgrade to ignoreUpgrade maps to the same content but changes
            // whether the skip button shows, so the kept card is redrawn.
            upgrade->render();
        }
        return;
    }
    m_content = wanted;
    switch (wanted) {
    case Content::busy: {
        auto *spinner = new QVLoadingIcon(kBusySize, QVPalette::darkBlue);
        spinner->setObjectName(QStringLiteral("authScreen.busy"));
        m_layout->setContent(spinner);
        break;
    }
    case Content::upgrade:
        m_layout->setContent(new NeedToUpgradeCard);
        break;
    case Content::signIn:
        m_layout->setContent(new AuthCard);
        break;
    }
}

#include "moc_auth_screen.cpp"
