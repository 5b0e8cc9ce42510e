/*
 * Builds the card of one service, keeps it in step with the service holder and carries out its
 * buttons. The card stores just the service's id and looks the entry up on each use, so it holds
 * no pointer into a list that may be replaced. The constructor creates the widgets without texts
 * and render() fills them in, both at the end of construction and whenever the panel calls it.
 * Connecting, opening and the details dialog all use the screen given by the panel, not the card.
 */
#include "quelvane_app/screens/invisible_service/service_card.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kServiceCardIndicatorSize = 15;
constexpr int kServiceCardSmallSize = 12;
constexpr int kNameSize = 16;
constexpr int kServiceCardButtonHeight = 30;
constexpr int kServiceCardButtonTextSize = 14;
constexpr int kMoreWidth = 50;
constexpr int kMoreHeight = 25;
constexpr int kInfoWidth = 350;

// The label starts empty and the type is provisional; render() sets both from the route's status.
// The full-width setting and equal stretch in the row let the two buttons share the card's width.
QVButton *cardButton(QWidget *parent, const QString &objectName)
{
    auto *button = new QVButton(QString(), QVButtonType::primary, parent);
    button->setObjectName(objectName);
    button->setButtonHeight(kServiceCardButtonHeight);
    button->setButtonWidth(QVButton::fullWidth);
    QVTextStyle style;
    style.size = kServiceCardButtonTextSize;
    button->setTextStyle(style);
    return button;
}

// While the route is rebuilt the button stops it.
QString connectLabel(UserRouteStatus status, bool waiting)
{
    // Waiting is tested first: a route that is both waiting and reconnecting gets its label from
    // connectButtonLabel, not "disconnect".
    if (!waiting && isReconnecting(status))
        return i18n::tr.common.disconnect();
    return connectButtonLabel(status, waiting);
}
} // namespace

ServiceCard::ServiceCard(std::string serviceId, QWidget *screen, QWidget *parent)
    : QWidget(parent), m_id(std::move(serviceId)), m_screen(screen)
{
    // The id makes the object names differ from card to card: for id "a1" the connect button is
    // named "invisibleServices.card.a1.connect".
    const QString prefix = QStringLiteral("invisibleServices.card.%1.").arg(QString::fromStdString(m_id));
    setObjectName(prefix + QStringLiteral("frame"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QVCard(this);
    card->setPadding(14);
    outer->addWidget(card);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *top = new QHBoxLayout;
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    m_tenant = panelText(content, kServiceCardSmallSize, QFont::Medium);
    m_tenant->setObjectName(prefix + QStringLiteral("tenant"));
    names->addWidget(m_tenant);
    m_name = panelText(content, kNameSize, QFont::Bold);
    m_name->setObjectName(prefix + QStringLiteral("name"));
    names->addWidget(m_name);
    top->addLayout(names, 1);
    m_more = new QVButton(QString(), QVButtonType::secondary, content);
    m_more->setObjectName(prefix + QStringLiteral("more"));
    m_more->setIconName(QString::fromLatin1(QVIcons::more));
    m_more->setButtonWidth(kMoreWidth);
    m_more->setButtonHeight(kMoreHeight);
    connect(m_more, &QVButton::clicked, this, [this] { showServiceInfoDialog(); });
    top->addWidget(m_more, 0, Qt::AlignTop);
    column->addLayout(top);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kServiceCardIndicatorSize, content);
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    // Takes the same place and size as the status indicator; render() shows one of the two,
    // depending on whether the service is active.
    m_offlineMark = new QVIcon(QString::fromLatin1(QVIcons::close), kServiceCardIndicatorSize,
                               QVPalette::offlineRed, content);
    statusRow->addWidget(m_offlineMark, 0, Qt::AlignVCenter);
    m_statusText = panelText(content, kServiceCardSmallSize, QFont::Medium);
    m_statusText->setObjectName(prefix + QStringLiteral("status"));
    statusRow->addWidget(m_statusText, 1, Qt::AlignVCenter);
    column->addLayout(statusRow);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_connect = cardButton(content, prefix + QStringLiteral("connect"));
    // The route is started or stopped by a detached task, so the click returns without waiting.
    // The card changes when render() next reads the holder.
    connect(m_connect, &QVButton::clicked, this, [this] {
        startDetached(InvisibleServiceProvider::instance().connectOrDisconnect(m_screen, m_id),
                      "Starting or stopping a service's route");
    });
    buttons->addWidget(m_connect, 1);
    m_open = cardButton(content, prefix + QStringLiteral("open"));
    connect(m_open, &QVButton::clicked, this, &ServiceCard::pressOpen);
    buttons->addWidget(m_open, 1);
    column->addLayout(buttons);
    card->setContent(content);
    // Has to come last, as render() uses the widgets created above.
    render();
}

// Brings the texts, marks and buttons in line with the holder. If the service is no longer listed,
// the card keeps what it last showed until the panel replaces it.
void ServiceCard::render()
{
    const QuelvaneTenantAccess *service = InvisibleServiceProvider::instance().service(m_id);
    if (!service)
        return;
    const UserRouteStatus status = InvisibleServiceProvider::instance().statusOf(m_id);
    const bool idle = status == UserRouteStatus::ROUTE_INACTIVE;
    const bool waiting = InvisibleServiceProvider::instance().isWaitingToConnect(m_id);
    const auto &texts = i18n::tr.invisible_services;

    m_tenant->setText(QString::fromStdString(service->tenantName));
    m_name->setText(QString::fromStdString(service->nickname));
    m_indicator->setVisible(service->active);
    m_offlineMark->setVisible(!service->active);
    // For an offline service the word "offline" takes the place of the route status, even while
    // its route is still running; the buttons below go on following the route.
    if (service->active) {
        m_indicator->setState(indicatorStateFor(status));
        m_statusText->setText(routeStatusText(status));
    } else {
        m_statusText->setText(texts.offline());
    }
    m_more->setAccessibleName(texts.service_info());
    m_more->setToolTip(texts.service_info());

    m_connect->setLabel(connectLabel(status, waiting));
    m_connect->setType(idle ? QVButtonType::primary : QVButtonType::secondary);
    // An offline service cannot be started, but its running route can always be stopped.
    m_connect->setEnabled(!(idle && !service->active) && status != UserRouteStatus::PENDING_STOP && !waiting);
    // Reads the label back, so it must follow setLabel above. The service's name is added because
    // the same button label appears on several cards.
    m_connect->setAccessibleName(m_connect->label() + QLatin1Char(' ') +
                                 QString::fromStdString(service->nickname));
    // Opening needs a running route, so every status other than ROUTE_ACTIVE disables the button,
    // whether or not the service is online.
    const bool openable = status == UserRouteStatus::ROUTE_ACTIVE;
    m_open->setLabel(texts.open());
    m_open->setType(openable ? QVButtonType::primary : QVButtonType::secondary);
    m_open->setEnabled(openable);
    m_open->setAccessibleName(texts.open() + QLatin1Char(' ') + QString::fromStdString(service->nickname));
}

void ServiceCard::pressOpen()
{
    const QuelvaneTenantAccess *service = InvisibleServiceProvider::instance().service(m_id);
    if (!service)
        return;
    // The schemes are drawn from the whole service list, not from this service alone.
    LinkHandler::openWithFeedback(
        m_screen, service->launchLink(),
        LinkHandler::serviceLinkSchemes(InvisibleServiceProvider::instance().services()));
}

// Returns null if the service is no longer listed. Otherwise the dialog is already open and
// deletes itself on closing, so a caller must not keep the plain pointer beyond that.
QVModal *ServiceCard::showServiceInfoDialog()
{
    const QuelvaneTenantAccess *service = InvisibleServiceProvider::instance().service(m_id);
    if (!service)
        return nullptr;
    const auto &texts = i18n::tr.invisible_services;
    // Its parent is the screen, not the card, so the dialog stays open when a changed service list
    // replaces the cards.
    auto *modal = new QVModal(texts.service_info(), m_screen);
    modal->setObjectName(QStringLiteral("invisibleServices.serviceInfo"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget;
    content->setFixedWidth(kInfoWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The texts are taken once, at opening; a later change of the service does not reach an open
    // dialog.
    const QStringList lines{
        texts.name_name(QString::fromStdString(service->nickname)),
        texts.organization_name(QString::fromStdString(service->tenantName)),
        texts.status_status(service->active ? texts.online() : texts.offline()),
        texts.local_uri_uri(QString::fromStdString(service->localURI.toString())),
    };
    for (const QString &line : lines) {
        QLabel *label = panelText(content, 14, QFont::Medium);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setText(line);
        column->addWidget(label);
    }
    modal->setContent(content);
    auto *ok = new QVButton(i18n::tr.common.ok(), QVButtonType::primary);
    ok->setObjectName(QStringLiteral("invisibleServices.serviceInfo.ok"));
    ok->setButtonHeight(36);
    ok->setButtonWidth(100);
    connect(ok, &QVButton::clicked, modal, &QDialog::accept);
    modal->addActionWidget(ok);
    // open() returns at once and the dialog runs on the normal event loop, so the caller gets the
    // pointer while the dialog is still up.
    modal->open();
    return modal;
}

#include "moc_service_card.cpp"
