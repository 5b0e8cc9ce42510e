/*
 * Lays out a feature's route panel once and then refills it from the feature on each change.
 * build() makes the widgets and the three slots, then connects the change signals of the holders,
 * the account and the route table to render(). render() reads everything anew through m_feature
 * and keeps no copy of the state, so any source may trigger it in any order. Choices made by the
 * user go the other way, through the feature's setters. A variant joins in by overriding
 * addFeatureRows(), run once inside build(), and renderFeatureRows(), run at the end of a full
 * render.
 */
#include "quelvane_app/screens/hop_section/route_panel.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/hop_section/target_country.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <vector>

namespace {
constexpr int kRoutePanelRowGap = 18;
constexpr int kTitleSize = 26;
constexpr int kStatusSize = 16;
constexpr int kRoutePanelIndicatorSize = 25;
constexpr int kBodySize = 13;
} // namespace

RoutePanel::RoutePanel(const QString &prefix, std::unique_ptr<RouteFeature> feature, QWidget *parent)
    : FeaturePanel(prefix, parent), m_feature(std::move(feature))
{
}

// Defined here, where RouteFeature is a complete type, as std::unique_ptr needs for deleting it.
// m_feature is destroyed before the base class deletes the child widgets, so a slot must not use
// its feature reference while it is being destroyed.
RoutePanel::~RoutePanel() = default;

// Not called from this class's constructor, because addFeatureRows() is virtual: during that
// constructor the call would reach the empty version below instead of the variant's.
void RoutePanel::build()
{
    m_column = addColumn();
    m_column->setSpacing(kRoutePanelRowGap);
    QWidget *content = m_column->parentWidget();

    m_title = panelText(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(nameFor("title"));
    m_column->addWidget(m_title);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(10);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kRoutePanelIndicatorSize, content);
    m_indicator->setObjectName(nameFor("statusIndicator"));
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    m_statusText = panelText(content, kStatusSize, QFont::Bold);
    m_statusText->setObjectName(nameFor("status"));
    statusRow->addWidget(m_statusText, 1, Qt::AlignVCenter);
    m_column->addLayout(statusRow);

    m_retryNote = panelText(content, kBodySize, QFont::DemiBold);
    m_retryNote->setObjectName(nameFor("retryNote"));
    m_retryNote->hide();
    m_column->addWidget(m_retryNote);

    addFeatureRows(content, m_column);

    m_addressText = panelText(content, kBodySize, QFont::Medium);
    m_addressText->setObjectName(nameFor("address"));
    // targetAddressText() returns HTML with line breaks and a bold country, so the format is fixed
    // rather than left to detection.
    m_addressText->setTextFormat(Qt::RichText);
    m_column->addWidget(m_addressText);
    m_selectCountry = new QVButton(QString(), QVButtonType::link, content);
    m_selectCountry->setObjectName(nameFor("selectTargetCountry"));
    m_selectCountry->setTextAlignment(Qt::AlignLeft);
    connect(m_selectCountry, &QVButton::clicked, this, &RoutePanel::selectTargetCountry);
    m_column->addWidget(m_selectCountry, 0, Qt::AlignLeft);

    // The slots keep a reference to *m_feature, so m_feature must not be replaced once they exist.
    m_connect = new ConnectButtonSlot(*m_feature, prefix(), this, content);
    m_column->addLayout(m_connect);
    m_switches = new RouteSwitches(*m_feature, prefix(), this, content);
    m_column->addLayout(m_switches);
    m_nodes = new NodeEditorSlot(*m_feature, prefix(), this, content);
    m_column->addLayout(m_nodes);
    m_column->addStretch(1);

    // The node cache and the node editor's open state live in the Invisible Access holder.
    std::vector<Provider *> sources{&m_feature->holder(), &GlobalProvider::instance(),
                                    &AuthProvider::instance()};
    // A feature whose holder is the Invisible Access holder already has it at the front; adding it
    // again would connect it twice and render twice for each change. Such a panel follows three
    // sources, one with another holder follows four.
    if (sources.front() != &InvisibleAccessProvider::instance())
        sources.push_back(&InvisibleAccessProvider::instance());
    for (Provider *source : sources)
        connect(source, &Provider::changed, this, &RoutePanel::render);
}

void RoutePanel::addFeatureRows(QWidget *, QVBoxLayout *) {}

void RoutePanel::renderFeatureRows() {}

// The address is passed on whatever the status is; the functions that take the target decide when
// it counts.
HoloTarget RoutePanel::holoTarget() const
{
    return HoloTarget{m_feature->status(), m_feature->hop(NodeRole::holo),
                      m_feature->connectedNodeIP(NodeRole::holo)};
}

void RoutePanel::selectTargetCountry()
{
    // The current entry is handed over as display text, the same text the panel shows in bold, and
    // the dialog finds its row by comparing strings. `this` is also the screen for the alert if
    // setting the hop fails.
    showTargetCountryDialog(this, targetCountry(holoTarget()), [this](const QuelvaneNodeConstraint &choice) {
        m_feature->setHop(this, NodeRole::holo, choice);
    });
}

void RoutePanel::render()
{
    // While an error text takes the panel's place nothing below is refreshed, the variant's rows
    // included.
    if (showsErrorText())
        return;
    // Has to come before the reads below: it may clear auto retry and the kill switch, which the
    // retry note and the switches show. It does so without notifying, so this render does not
    // start another one.
    m_feature->applyPlanLimits(AuthProvider::instance().currentAccount());

    const UserRouteStatus status = m_feature->status();
    m_title->setText(m_feature->title());
    m_indicator->setState(indicatorStateFor(status));
    m_statusText->setText(i18n::tr.status.status_status(routeStatusText(status)));
    renderRetryNote();
    m_addressText->setText(targetAddressText(holoTarget()));
    m_selectCountry->setLabel(i18n::tr.invisible_access.select_target_country());
    // isRunning() holds for each status except ROUTE_INACTIVE, so the link is also locked while a
    // route is starting, stopping or being rebuilt.
    m_selectCountry->setEnabled(!m_feature->isRunning() && !m_feature->isSwitching());
    m_connect->render();
    m_switches->render();
    m_nodes->render();
    renderFeatureRows();
}

// While the route is rebuilt: whether its traffic is held back by the kill switch or flows
// unprotected meanwhile. Hidden otherwise.
void RoutePanel::renderRetryNote()
{
    const UserRouteStatus status = m_feature->status();
    if (!isReconnecting(status)) {
        m_retryNote->hide();
        return;
    }
    const auto &texts = i18n::tr.ornet.route;
    // The kill switch is read from the feature on each render, so the text and its colour cannot
    // disagree with each other: blue for blocked traffic, red for unprotected traffic.
    const bool blocked = retryBlocksTraffic(status, m_feature->killSwitch());
    m_retryNote->setText(blocked ? texts.retrying_traffic_is_blocked_by_the_kill_switch()
                                 : texts.retrying_traffic_is_not_protected());
    // palette() gives a read-only reference, so the colour is changed on a copy and takes effect
    // only through setPalette().
    QPalette palette = m_retryNote->palette();
    palette.setColor(QPalette::WindowText, blocked ? QVPalette::darkBlue : QVPalette::errorRed);
    m_retryNote->setPalette(palette);
    m_retryNote->show();
}

#include "moc_route_panel.cpp"
