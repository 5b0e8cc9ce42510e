/*
 * Shows the version in use beside the latest one and offers a download and, under ignoreUpgrade, a
 * skip. The constructor only builds the widgets; render() sets the texts and the skip button's
 * visibility from AuthProvider and runs again on a language change. Skipping writes a new status
 * to the provider and, for a user with a token, may go on to navigate.
 */
#include "quelvane_app/screens/auth/need_to_upgrade_card.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/screens/auth/sign_in_layout.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

NeedToUpgradeCard::NeedToUpgradeCard(QWidget *parent) : QVCard(parent)
{
    setObjectName(QStringLiteral("upgradeCard"));
    QVBoxLayout *column = SignInLayout::cardColumn(this);
    QWidget *body = column->parentWidget();

    m_heading = SignInLayout::heading(body);
    m_heading->setObjectName(QStringLiteral("upgradeCard.heading"));
    column->addWidget(m_heading);
    m_message = SignInLayout::paragraph(body);
    m_message->setObjectName(QStringLiteral("upgradeCard.message"));
    column->addWidget(m_message);
    column->addSpacing(4);

    m_download = SignInLayout::primaryButton(body);
    m_download->setObjectName(QStringLiteral("upgradeCard.download"));
    connect(m_download, &QVButton::clicked, this, [this] {
        const auto &latest = AuthProvider::instance().latestVersion();
        // The address is looked up at the click, not when the card is built, so it follows what
        // the provider knows by then. With no latest version an empty string is passed on.
        openWebLink(this, latest ? QString::fromStdString(latest->url) : QString());
    });
    column->addWidget(m_download);
    m_skip = SignInLayout::primaryButton(body);
    m_skip->setObjectName(QStringLiteral("upgradeCard.skip"));
    connect(m_skip, &QVButton::clicked, this, &NeedToUpgradeCard::skip);
    column->addWidget(m_skip);
    setContent(body);
    render();
}

void NeedToUpgradeCard::render()
{
    const auto &auth = AuthProvider::instance();
    const auto tagOf = [](const std::optional<QuelvaneVersion> &version) {
        return version ? QString::fromStdString(version->tag) : i18n::tr.ornet.app.unknown_version();
    };
    m_heading->setText(i18n::tr.landing_page.new_version_available());
    m_message->setText(i18n::tr.landing_page.you_are_using_quelvane_ornet_version_currentversion_but(
        tagOf(auth.currentVersion()), tagOf(auth.latestVersion())));
    m_download->setLabel(i18n::tr.landing_page.go_to_download());
    m_skip->setLabel(i18n::tr.common.skip_for_now());
    // Under mustUpgrade the button is hidden, which leaves the download as the only action on the
    // card.
    m_skip->setVisible(auth.status() == AuthStatus::ignoreUpgrade);
}

void NeedToUpgradeCard::skip()
{
    auto &auth = AuthProvider::instance();
    // Repeats the condition for the button's visibility, so a click that arrives after the status
    // has moved on changes nothing.
    if (auth.status() != AuthStatus::ignoreUpgrade) {
        return;
    }
    // Without a token there is no session to resume, so the user is sent to sign in and no
    // navigation follows.
    if (!auth.hasToken()) {
        auth.setStatus(AuthStatus::loggedOut);
        return;
    }
    auth.setStatus(AuthStatus::loggedIn);
    // With a route running the screen stays: the route's own screen is the boot's choice.
    if (GlobalProvider::instance().isAnyRouteActive()) {
        return;
    }
    try {
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess);
    } catch (const NavigateError &refused) {
        showAlert(this, QString::fromStdString(refused.what()));
    }
}

void NeedToUpgradeCard::changeEvent(QEvent *event)
{
    // Labels keep the strings they were given, so the texts must be fetched again in the new
    // language.
    if (event->type() == QEvent::LanguageChange) {
        render();
    }
    QVCard::changeEvent(event);
}

#include "moc_need_to_upgrade_card.cpp"
