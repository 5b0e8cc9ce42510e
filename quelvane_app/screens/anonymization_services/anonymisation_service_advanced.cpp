/*
 * Shows two folding panels, each a header button above a hop editor, and slides them open and
 * shut. Headers, bodies, editors, animations and open flags sit in parallel arrays, with tunnel at
 * 0 and privacy at 1. A header click goes to togglePanel(), which closes the other panel if
 * needed, and setPanelOpen() records the new state and animates the body's maximum height. The
 * handler for the end of the animation reads that state to settle the final layout.
 */
#include "quelvane_app/screens/anonymization_services/anonymisation_service_advanced.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/screens/anonymization_services/service_hop_customization.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kOpeningMs = 200;
constexpr int kHeaderHeight = 36;
constexpr int kHeaderTextSize = 13;
constexpr int kPanelGap = 10;
} // namespace

AnonymisationServiceAdvanced::AnonymisationServiceAdvanced(std::string serviceKey, QWidget *parent)
    : QWidget(parent), m_serviceKey(std::move(serviceKey))
{
    setObjectName(QStringLiteral("anonymisationServices.editor.panels"));
    // A plain child widget does not paint its palette background unless this is set.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPanelGap);
    addPanel(RouteConstraintType::tunnel);
    addPanel(RouteConstraintType::privacy);
    // Takes up the spare height, so closed panels stay together at the top.
    column->addStretch(1);
    renderHeaders();
}

// Needs the column layout to be in place already, because it adds to layout().
void AnonymisationServiceAdvanced::addPanel(RouteConstraintType type)
{
    const std::size_t i = index(type);
    auto *header = new QVButton(QString(), QVButtonType::link, this);
    header->setObjectName(type == RouteConstraintType::tunnel
                              ? QStringLiteral("anonymisationServices.editor.tunnelPanel")
                              : QStringLiteral("anonymisationServices.editor.privacyPanel"));
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setButtonHeight(kHeaderHeight);
    header->setButtonWidth(QVButton::fullWidth);
    QVTextStyle style;
    style.size = kHeaderTextSize;
    style.weight = QFont::DemiBold;
    header->setTextStyle(style);
    connect(header, &QVButton::clicked, this, [this, type] { togglePanel(type); });
    m_headers[i] = header;
    layout()->addWidget(header);

    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    m_hops[i] = new ServiceHopCustomization(m_serviceKey, type, body);
    bodyColumn->addWidget(m_hops[i]);
    // Starts closed, matching the false in m_open. Hiding matters besides the zero height, as a
    // hidden widget also takes no spacing in the column.
    body->setMaximumHeight(0);
    body->hide();
    m_bodies[i] = body;
    layout()->addWidget(body);

    auto *animation = new QPropertyAnimation(body, "maximumHeight", this);
    animation->setDuration(kOpeningMs);
    // Once open, the height cap is lifted so the body can grow with its content; once closed, the
    // body is hidden. A slide stopped halfway does not emit finished, so reopening a closing panel
    // does not hide it.
    connect(animation, &QPropertyAnimation::finished, this, [this, i] {
        if (m_open[i])
            m_bodies[i]->setMaximumHeight(QWIDGETSIZE_MAX);
        else
            m_bodies[i]->hide();
    });
    m_animations[i] = animation;
}

void AnonymisationServiceAdvanced::togglePanel(RouteConstraintType type)
{
    // Read before anything changes. With tunnel open, a click on privacy gives opening = true,
    // closes tunnel and opens privacy, and both slides run together; a second click gives false
    // and only closes privacy.
    const bool opening = !isPanelOpen(type);
    if (opening) {
        const RouteConstraintType other =
            type == RouteConstraintType::tunnel ? RouteConstraintType::privacy : RouteConstraintType::tunnel;
        if (isPanelOpen(other))
            setPanelOpen(other, false);
    }
    setPanelOpen(type, opening);
    renderHeaders();
}

void AnonymisationServiceAdvanced::setPanelOpen(RouteConstraintType type, bool open)
{
    const std::size_t i = index(type);
    m_open[i] = open;
    QWidget *body = m_bodies[i];
    QPropertyAnimation *animation = m_animations[i];
    animation->stop();
    const int full = body->sizeHint().height();
    if (open)
        body->show();
    // An open body has a cap of QWIDGETSIZE_MAX, and sliding down from there would show nothing
    // until the very end. Closing therefore starts at the real height, at most the size hint: a
    // body 400 high with a hint of 300 starts at 300, one caught at 120 starts at 120.
    animation->setStartValue(open ? 0 : std::min(body->height(), full));
    animation->setEndValue(open ? full : 0);
    animation->start();
}

void AnonymisationServiceAdvanced::renderHeaders()
{
    const auto &texts = i18n::tr.anonymisation_platform;
    for (RouteConstraintType type : {RouteConstraintType::tunnel, RouteConstraintType::privacy}) {
        const QString title =
            type == RouteConstraintType::tunnel ? texts.tunnel_route() : texts.privacy_route();
        QVButton *header = m_headers[index(type)];
        // Screen readers get the bare title, without the hint to click that a closed panel adds to
        // its label.
        header->setAccessibleName(title);
        header->setLabel(isPanelOpen(type) ? title
                                           : title + QStringLiteral("  ") + texts.click_here_to_expand());
    }
}

void AnonymisationServiceAdvanced::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        renderHeaders();
    QWidget::changeEvent(event);
}

#include "moc_anonymisation_service_advanced.cpp"
