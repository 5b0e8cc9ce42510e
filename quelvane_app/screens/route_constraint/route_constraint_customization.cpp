/*
 * Lets the user leave each hop of a route automatic or tie it to a continent, a country or a
 * single node. The constructor only sets the name and titles; build must follow to make the
 * widgets and subscribe to the providers. From then on render refreshes labels, locks and
 * visibility whenever a provider reports a change. A click on a hop opens a dialog of the kinds of
 * choice, then a second one listing the role's pool, and the pick ends in setNodeConstraint.
 * Titles and buttons are both indexed by roleIndex.
 */
#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_app/utils/search_terms.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

using namespace std::chrono_literals;

namespace {
constexpr int kHopButtonHeight = 44;
constexpr int kExplanationSize = 13;
constexpr int kGapAfterButton = 14;
constexpr int kGapBeforeButton = 8;
// Lets the first dialog close before the second opens over the same window.
constexpr auto kSecondDialogDelay = 50ms;

QString roleObjectName(NodeRole role)
{
    return QStringLiteral("routeConstraint.hop.") + QString::fromStdString(toString(role));
}
} // namespace

RouteConstraintCustomization::RouteConstraintCustomization(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeConstraint"));
    translateTitles();
}

// Fills the titles that the dialogs and the buttons' accessible names use. The constructor calls
// it, so they are ready before addHopButton reads them.
void RouteConstraintCustomization::translateTitles()
{
    const auto &advanced = i18n::tr.invisible_access.advanced;
    m_titles[roleIndex(NodeRole::pu1)] = advanced.select_pu1_node();
    m_titles[roleIndex(NodeRole::pu2)] = advanced.select_pu2_node();
    m_titles[roleIndex(NodeRole::master)] = advanced.select_master_node();
    m_titles[roleIndex(NodeRole::slave)] = advanced.select_slave_node();
    m_titles[roleIndex(NodeRole::holo)] = advanced.select_holonode();
}

// The label starts without text; render supplies it, so that a change of language reaches it too.
QLabel *RouteConstraintCustomization::explanation()
{
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(kExplanationSize, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}

void RouteConstraintCustomization::addHopButton(QVBoxLayout *column, NodeRole role)
{
    auto *button = new QVButton(QString(), QVButtonType::select, this);
    button->setObjectName(roleObjectName(role));
    button->setAccessibleName(roleTitle(role));
    button->setButtonHeight(kHopButtonHeight);
    button->setButtonWidth(QVButton::fullWidth);
    // A connected hop's label carries its address and country, longer than one line.
    button->setWrapsText(true);
    connect(button, &QVButton::clicked, this, [this, role] { selectConstraint(role); });
    // render uses the button of each role in kAllNodeRoles without a null test, so build must add
    // one for every role before it calls render.
    m_buttons[roleIndex(role)] = button;
    column->addSpacing(kGapBeforeButton);
    column->addWidget(button);
}

// Call this once: a second call would make a second set of widgets and connect the providers
// again. The rows are added in the order they appear, with slave above master, which need not
// match roleIndex.
void RouteConstraintCustomization::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Explanations are numbered by their place on the panel, not by role: the first covers both
    // pu1 and pu2, and the last belongs to the holo hop.
    m_explanations[0] = explanation();
    column->addWidget(m_explanations[0]);
    addHopButton(column, NodeRole::pu1);
    addHopButton(column, NodeRole::pu2);
    column->addSpacing(kGapAfterButton);

    m_explanations[1] = explanation();
    column->addWidget(m_explanations[1]);
    addHopButton(column, NodeRole::slave);
    column->addSpacing(kGapAfterButton);

    m_explanations[2] = explanation();
    column->addWidget(m_explanations[2]);
    addHopButton(column, NodeRole::master);
    column->addSpacing(kGapAfterButton);

    m_explanations[3] = explanation();
    column->addWidget(m_explanations[3]);
    addHopButton(column, NodeRole::holo);

    m_hideLink = new QVButton(QString(), QVButtonType::link, this);
    m_hideLink->setObjectName(QStringLiteral("routeConstraint.hideLink"));
    m_hideLink->setTextAlignment(Qt::AlignLeft);
    connect(m_hideLink, &QVButton::clicked, this,
            [] { InvisibleAccessProvider::instance().toggleCustomNodes(); });
    column->addSpacing(kGapAfterButton);
    column->addWidget(m_hideLink, 0, Qt::AlignLeft);

    // The pools come from the node cache; the route status and the current screen from the shell.
    connect(&InvisibleAccessProvider::instance(), &Provider::changed, this,
            &RouteConstraintCustomization::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &RouteConstraintCustomization::render);
    connect(&AppRouterProvider::instance(), &Provider::changed, this, &RouteConstraintCustomization::render);
    // The buttons and explanations are still empty here, so the first render must not wait for a
    // provider to change.
    render();
}

// A running route locks the hops, except while platformRouteStarted reports true; with no route
// running they can be changed.
bool RouteConstraintCustomization::hopsLocked() const
{
    return isRouteRunning() && !GlobalProvider::instance().platformRouteStarted();
}

void RouteConstraintCustomization::render()
{
    // The link is the last widget that build makes, so its presence means the others exist as
    // well. A language change can call render before build has run.
    if (!m_hideLink) {
        return;
    }
    const bool locked = hopsLocked();
    for (NodeRole role : kAllNodeRoles) {
        QVButton *button = m_buttons[roleIndex(role)];
        button->setLabel(getNodeDisplayConstraint(role));
        button->setEnabled(!locked);
        // A role that is not shown keeps its button, only hidden, and its label stays up to date.
        button->setVisible(showsRole(role));
    }
    const auto &advanced = i18n::tr.invisible_access.advanced;
    m_explanations[0]->setText(advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne());
    m_explanations[1]->setText(advanced.select_slave_node_this_node_transfers_data_among_pu2_ma());
    m_explanations[2]->setText(advanced.select_master_node_your_data_exits_from_this_node());
    m_explanations[3]->setText(advanced.select_holonode_this_is_your_public_ip());
    // The holo explanation is hidden together with its button, so no text is left without a
    // control.
    m_explanations[3]->setVisible(showsRole(NodeRole::holo));
    m_hideLink->setLabel(advanced.hide_node_customizations());
    const AppRoute current = AppRouterProvider::instance().current();
    // The link is offered on these two screens only; elsewhere the editor shows without it.
    m_hideLink->setVisible(current == AppRoute::invisibleAccess || current == AppRoute::brimwall);
}

// The positions in `kinds` are the indexes tested in the callback, so a new or moved entry must be
// changed in both places.
void RouteConstraintCustomization::selectConstraint(NodeRole role)
{
    const auto &advanced = i18n::tr.invisible_access.advanced;
    const QStringList kinds = {advanced.automatic(), advanced.by_continent(), advanced.by_country(),
                               advanced.by_node_ip()};
    // The dialog answers later, when the editor may already be destroyed; the guarded pointer then
    // reads null.
    QPointer<RouteConstraintCustomization> self(this);
    showSelectDialog(
        this,
        [self, role](int index) {
            if (!self) {
                return;
            }
            if (index == 0) {
                // An empty constraint means automatic and needs no second dialog.
                self->setNodeConstraint(role, QuelvaneNodeConstraint());
                return;
            }
            // The editor is the timer's context, so if it is destroyed during the delay the call
            // is dropped. That is why the inner lambda uses `self` without testing it again.
            QTimer::singleShot(kSecondDialogDelay, self, [self, role, index] {
                if (index == 1) {
                    self->selectConstraintByContinent(role);
                } else if (index == 2) {
                    self->selectConstraintByCountry(role);
                } else {
                    self->selectConstraintByIP(role);
                }
            });
        },
        kinds, roleTitle(role));
}

// Shows the second dialog and stores the pick. `choiceAt` receives a position in `entries`, so the
// caller must build both from the same list in the same order. The -1 says that no entry is the
// current one.
void RouteConstraintCustomization::showChoiceList(NodeRole role, const QStringList &entries,
                                                  SelectSearch search,
                                                  std::function<QuelvaneNodeConstraint(int)> choiceAt)
{
    QPointer<RouteConstraintCustomization> self(this);
    showSelectDialog(
        this,
        [self, role, choiceAt = std::move(choiceAt)](int index) {
            if (self) {
                self->setNodeConstraint(role, choiceAt(index));
            }
        },
        entries, roleTitle(role), -1, std::move(search));
}

void RouteConstraintCustomization::selectConstraintByContinent(NodeRole role)
{
    const std::vector<std::string> continents = InvisibleAccessProvider::instance().getContinentPool(role);
    QStringList entries;
    for (const std::string &continent : continents) {
        entries << QString::fromStdString(continent);
    }
    // The callback holds its own copy of the pool, so an index still finds the continent that was
    // shown if the pool is refreshed while the dialog is open.
    showChoiceList(role, entries, {i18n::tr.ornet.select.search_continents(), {}}, [continents](int index) {
        QuelvaneNodeConstraint choice;
        choice.continent = continents.at(static_cast<std::size_t>(index));
        return choice;
    });
}

void RouteConstraintCustomization::selectConstraintByCountry(NodeRole role)
{
    const std::vector<std::string> countries = InvisibleAccessProvider::instance().getCountryPool(role);
    QStringList entries;
    SelectSearch search{i18n::tr.ornet.select.search_countries(), {}};
    for (const std::string &country : countries) {
        entries << countryDisplayName(country);
        // Terms are added in step with the entries, one for each, so that both lists keep the same
        // positions.
        search.terms << countrySearchTerms(country);
    }
    showChoiceList(role, entries, std::move(search), [countries](int index) {
        QuelvaneNodeConstraint choice;
        // The entry shows the translated name, but the constraint gets the pool's own: picking
        // index 2 stores countries[2], whatever the language.
        choice.country = countries.at(static_cast<std::size_t>(index));
        return choice;
    });
}

void RouteConstraintCustomization::selectConstraintByIP(NodeRole role)
{
    // The entries carry the country after the address, so the bare addresses are kept beside them
    // at the same positions for the constraint.
    std::vector<std::string> addresses;
    QStringList entries;
    SelectSearch search{i18n::tr.ornet.select.search_nodes(), {}};
    for (const QuelvaneNode &node : InvisibleAccessProvider::instance().getNodePool(role)) {
        addresses.push_back(node.address);
        entries << QString::fromStdString(node.address) + QStringLiteral(" (") +
                       countryDisplayName(node.country) + QLatin1Char(')');
        search.terms << nodeSearchTerms(node);
    }
    showChoiceList(role, entries, std::move(search), [addresses](int index) {
        QuelvaneNodeConstraint choice;
        choice.ip = addresses.at(static_cast<std::size_t>(index));
        return choice;
    });
}

void RouteConstraintCustomization::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The dialogs' titles follow a language chosen after the editor was made.
        translateTitles();
        render();
    }
    QWidget::changeEvent(event);
}

#include "moc_route_constraint_customization.cpp"
