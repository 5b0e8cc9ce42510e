#include "quelvane_app/screens/invisible_service/inv_serv_left.h"

#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSideMargin = 40;
constexpr int kTopMargin = 32;
constexpr int kTitleSize = 26;
constexpr int kBodySize = 13;
constexpr int kCardGap = 10;
constexpr int kLoadingSize = 50;

InvisibleServiceProvider &holder()
{
    return InvisibleServiceProvider::instance();
}
} // namespace

InvServLeft::InvServLeft(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invisibleServices.panel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_loading = new QVLoadingIcon(kLoadingSize, QVPalette::darkBlue, this);
    m_loading->setObjectName(QStringLiteral("invisibleServices.loading"));
    stack->addWidget(m_loading, 1, Qt::AlignCenter);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("invisibleServices.scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(buildColumn());
    stack->addWidget(m_scroll);

    connect(&holder(), &Provider::changed, this, &InvServLeft::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &InvServLeft::render);
    render();
}

QWidget *InvServLeft::buildColumn()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("invisibleServices.column"));
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kSideMargin);
    column->setSpacing(20);
    m_title = panelText(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(QStringLiteral("invisibleServices.title"));
    column->addWidget(m_title);
    m_cardColumn = new QVBoxLayout;
    m_cardColumn->setContentsMargins(0, 0, 0, 0);
    m_cardColumn->setSpacing(kCardGap);
    column->addLayout(m_cardColumn);
    m_empty = panelText(content, kBodySize, QFont::Medium);
    m_empty->setObjectName(QStringLiteral("invisibleServices.empty"));
    column->addWidget(m_empty);
    column->addStretch(1);
    return content;
}

ServiceCard *InvServLeft::card(const std::string &serviceId) const
{
    for (ServiceCard *each : m_cards) {
        if (each->serviceId() == serviceId)
            return each;
    }
    return nullptr;
}

void InvServLeft::setErrorText(const std::optional<QString> &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    render();
}

void InvServLeft::render()
{
    delete m_errorView;
    m_errorView = nullptr;
    const bool loading = !holder().ready();
    m_loading->setVisible(loading);
    if (loading || m_errorText) {
        m_scroll->hide();
        if (!loading) {
            m_errorView = new QWidget(this);
            m_errorView->setObjectName(QStringLiteral("invisibleServices.error"));
            auto *centred = new QVBoxLayout(m_errorView);
            centred->addStretch(1);
            centred->addWidget(renderErrorMessage(*m_errorText));
            centred->addStretch(1);
            layout()->addWidget(m_errorView);
        }
        return;
    }
    m_scroll->show();
    m_title->setText(i18n::tr.ornet.titles.invisible_services());
    rebuildCards();
    const bool empty = holder().services().empty();
    m_empty->setVisible(empty);
    m_empty->setText(i18n::tr.invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser());
}

void InvServLeft::rebuildCards()
{
    // The cards stay while the same services are listed in the same order; each shows its state.
    const std::vector<QuelvaneTenantAccess> &services = holder().services();
    bool same = static_cast<std::size_t>(m_cards.size()) == services.size();
    for (std::size_t i = 0; same && i < services.size(); ++i)
        same = m_cards[static_cast<int>(i)]->serviceId() == services[i].id;
    if (same) {
        for (ServiceCard *each : m_cards)
            each->render();
        return;
    }
    for (ServiceCard *each : m_cards) {
        each->hide();
        each->deleteLater();
    }
    m_cards.clear();
    for (const QuelvaneTenantAccess &service : services) {
        auto *card = new ServiceCard(service.id, this, m_cardColumn->parentWidget());
        m_cardColumn->addWidget(card);
        m_cards << card;
    }
}

void InvServLeft::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}
