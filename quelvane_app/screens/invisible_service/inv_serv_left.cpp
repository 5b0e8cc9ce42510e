/*
 * Shows the account's services as a column of cards that follows the service holder. A change in
 * either connected provider runs render(), which picks between the loading indicator, the error
 * text and the list. The list is then matched against the existing cards: they are refreshed in
 * place if the ids agree, or else all replaced. The widgets have to exist before the first render,
 * which is why the constructor builds the column first.
 */
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"

#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kInvServLeftTitleSize = 26;
constexpr int kInvServLeftBodySize = 13;
constexpr int kCardGap = 10;
constexpr int kLoadingSize = 50;

} // namespace

InvServLeft::InvServLeft(QWidget *parent) : FeaturePanel(QStringLiteral("invisibleServices"), parent)
{
    m_loading = new QVLoadingIcon(kLoadingSize, QVPalette::darkBlue, this);
    m_loading->setObjectName(nameFor("loading"));
    stack()->addWidget(m_loading, 1, Qt::AlignCenter);
    buildColumn();

    connect(&InvisibleServiceProvider::instance(), &Provider::changed, this, &InvServLeft::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &InvServLeft::render);
    render();
}

void InvServLeft::buildColumn()
{
    QVBoxLayout *column = addColumn();
    QWidget *content = column->parentWidget();
    column->setSpacing(20);
    m_title = panelText(content, kInvServLeftTitleSize, QFont::Bold);
    m_title->setObjectName(nameFor("title"));
    column->addWidget(m_title);
    // Cards get a layout of their own, so that replacing them leaves the title above and the note
    // below in place.
    m_cardColumn = new QVBoxLayout;
    m_cardColumn->setContentsMargins(0, 0, 0, 0);
    m_cardColumn->setSpacing(kCardGap);
    column->addLayout(m_cardColumn);
    m_empty = panelText(content, kInvServLeftBodySize, QFont::Medium);
    m_empty->setObjectName(nameFor("empty"));
    column->addWidget(m_empty);
    column->addStretch(1);
}

// Gives null for an id without a card. A card that has been replaced is no longer found, even if
// its deletion is still pending.
ServiceCard *InvServLeft::card(const std::string &serviceId) const
{
    for (ServiceCard *each : m_cards) {
        if (each->serviceId() == serviceId)
            return each;
    }
    return nullptr;
}

void InvServLeft::render()
{
    // This check comes before the error text, so a holder that is not ready shows the loading
    // indicator even if an error is set.
    if (!InvisibleServiceProvider::instance().ready()) {
        showOnly(m_loading);
        return;
    }
    m_loading->hide();
    // While the error text is up, the title and cards are left as they were; the next render
    // without an error brings them up to date.
    if (showsErrorText())
        return;
    m_title->setText(i18n::tr.ornet.titles.invisible_services());
    rebuildCards();
    const bool empty = InvisibleServiceProvider::instance().services().empty();
    m_empty->setVisible(empty);
    m_empty->setText(i18n::tr.invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser());
}

void InvServLeft::rebuildCards()
{
    // The cards stay while the same services are listed in the same order; each shows its state.
    const std::vector<QuelvaneTenantAccess> &services = InvisibleServiceProvider::instance().services();
    bool same = static_cast<std::size_t>(m_cards.size()) == services.size();
    // The sizes are compared first, which keeps the index inside m_cards. Cards a, b against
    // services b, a differ at index 0 and are rebuilt; two empty lists count as the same.
    for (std::size_t i = 0; same && i < services.size(); ++i)
        same = m_cards[static_cast<int>(i)]->serviceId() == services[i].id;
    if (same) {
        for (ServiceCard *each : m_cards)
            each->render();
        return;
    }
    for (ServiceCard *each : m_cards) {
        each->hide();
        // Deletion waits for the event loop, so a card whose own button led to this change is not
        // destroyed while its handler is still running.
        each->deleteLater();
    }
    m_cards.clear();
    for (const QuelvaneTenantAccess &service : services) {
        // The new card renders itself in its constructor. The panel is passed as the screen for
        // alerts, while the parent is the widget that holds the column.
        auto *card = new ServiceCard(service.id, this, m_cardColumn->parentWidget());
        m_cardColumn->addWidget(card);
        m_cards << card;
    }
}

#include "moc_inv_serv_left.cpp"
