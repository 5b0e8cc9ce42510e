/*
 * Shows a route table with its top row of actions and switches, or one of three views in its
 * place: session expired, a message, or loading. The widgets are made once by build(), which must
 * come before setMessage() and render(). After that, a change in any of the connected providers
 * leads to render(), which reads the state afresh and picks the view. User actions go the other
 * way, into the holder, mostly as tasks whose failures are reported in an alert.
 */
#include "quelvane_app/screens/route_table/route_table_panel.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/screens/main_page/session_expired_view.h"
#include "quelvane_app/screens/main_page/switch_refusals.h"
#include "quelvane_app/screens/route_table/route_table_widget.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kRouteTablePanelSideMargin = 40;
constexpr int kTopSpace = 40;
constexpr int kRouteTablePanelTitleGap = 20;
constexpr int kRouteTablePanelTitleSize = 26;
constexpr int kMessageSize = 18;
constexpr int kMultiRouteWidth = 225;
constexpr int kRowButtonHeight = 30;
constexpr int kActionGap = 20;
constexpr int kRouteTablePanelBodySize = 13;
constexpr int kRouteTablePanelLoadingSize = 50;

// Runs as a coroutine so that the window stays responsive while routes start or stop. The steps
// after the await happen only when it ends normally; if it throws, the selection is left as it
// was.
QCoro::Task<void> startOrStopSelection(RouteTableHolder *holder, QWidget *caller, bool *selectAll)
{
    const QPointer<QWidget> screen(caller);
    co_await holder->connectOrDisconnectMutlipleRoutes(screen);
    holder->clearcheckBox();
    *selectAll = false;
    // Comes last so that listeners, this panel's render() among them, see the cleared selection
    // and hide the button for selected routes.
    holder->notifyListeners();
}
} // namespace

// Only stores the options and sets the name; the child widgets do not exist until build() runs.
RouteTablePanel::RouteTablePanel(RouteTableHolder &holder, Options options, QWidget *parent)
    : QWidget(parent), m_holder(holder), m_options(std::move(options))
{
    setObjectName(m_options.prefix + QStringLiteral(".panel"));
}

void RouteTablePanel::build()
{
    const QString &prefix = m_options.prefix;
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(prefix + QStringLiteral(".scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself is left out of the keyboard focus order, so that Tab goes to the
    // controls inside it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Lets the content follow the width of the viewport instead of keeping its own size.
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The content is made without a parent because setWidget() takes ownership of it.
    m_scroll->setWidget(buildContent());
    stack->addWidget(m_scroll);

    RouteTableHolder *holder = &m_holder;
    m_expired = new SessionExpiredView(
        prefix, [holder] { return holder->stopAllRoutes(); }, this);
    stack->addWidget(m_expired);

    m_messageText = panelText(this, kMessageSize, QFont::Bold, QVPalette::errorRed);
    m_messageText->setObjectName(prefix + QStringLiteral(".message"));
    m_messageText->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_messageText);

    // Without this option m_loading stays null, and render() then shows the table area even before
    // the holder is ready.
    if (m_options.loadingIndicator) {
        m_loading = new QVLoadingIcon(kRouteTablePanelLoadingSize, QVPalette::darkBlue, this);
        m_loading->setObjectName(prefix + QStringLiteral(".loading"));
        stack->addWidget(m_loading, 1, Qt::AlignCenter);
    }

    // The list's type is spelled out because the pointers are of different classes and share only
    // the Provider base. Connecting comes after all widgets are made, since render() uses them;
    // the call below sets the first state.
    for (Provider *source : std::initializer_list<Provider *>{
             &m_holder, &GlobalProvider::instance(), &AuthProvider::instance(),
             &TokenValidityProvider::instance(), &InvisibleAccessProvider::instance()})
        connect(source, &Provider::changed, this, &RouteTablePanel::render);
    render();
}

QWidget *RouteTablePanel::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(m_options.prefix + QStringLiteral(".column"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kRouteTablePanelSideMargin, kTopSpace, kRouteTablePanelSideMargin,
                               kRouteTablePanelSideMargin);
    column->setSpacing(0);
    m_title = panelText(content, kRouteTablePanelTitleSize, QFont::Bold);
    m_title->setObjectName(m_options.prefix + QStringLiteral(".title"));
    column->addWidget(m_title);
    column->addSpacing(kRouteTablePanelTitleGap);
    column->addWidget(buildTopRow(content));
    column->addSpacing(10);
    // The empty block and the table share the column, and renderEmptyBlock() shows one or the
    // other.
    m_emptyBlock = buildEmptyBlock(content);
    column->addWidget(m_emptyBlock);
    m_table = buildTable(content);
    column->addWidget(m_table, 1);
    return content;
}

QWidget *RouteTablePanel::buildTopRow(QWidget *parent)
{
    const QString &prefix = m_options.prefix;
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_multiRoute = new QVButton(QString(), QVButtonType::primary, row);
    m_multiRoute->setObjectName(prefix + QStringLiteral(".multiRouteButton"));
    m_multiRoute->setButtonWidth(kMultiRouteWidth);
    m_multiRoute->setButtonHeight(kRowButtonHeight);
    connect(m_multiRoute, &QVButton::clicked, this, &RouteTablePanel::pressMultiRoute);
    layout->addWidget(m_multiRoute);
    layout->addSpacing(20);

    m_activeRoutes = panelText(row, kRouteTablePanelBodySize, QFont::DemiBold);
    m_activeRoutes->setObjectName(prefix + QStringLiteral(".activeRoutes"));
    // Keeps the count on one line beside the button.
    m_activeRoutes->setWordWrap(false);
    layout->addWidget(m_activeRoutes);
    layout->addStretch(1);

    auto *switches = new QWidget(row);
    // As wide as the labels when there is room; narrower, they are cut and show whole on hover.
    switches->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    // The state and text given here are placeholders; renderTopRow() sets both, so they follow the
    // holder and the active language.
    m_autoRetry = new QVCheckbox(false, QString(), switches);
    m_autoRetry->setObjectName(prefix + QStringLiteral(".autoRetry"));
    connect(m_autoRetry, &QVCheckbox::changed, this, &RouteTablePanel::toggleAutoRetry);
    switchRow->addWidget(m_autoRetry);
    // Features without a kill switch leave m_killSwitch null, which is why renderTopRow() tests it
    // before use.
    if (m_options.killSwitch) {
        m_killSwitch = new QVCheckbox(false, QString(), switches);
        m_killSwitch->setObjectName(prefix + QStringLiteral(".killSwitch"));
        connect(m_killSwitch, &QVCheckbox::changed, this, &RouteTablePanel::toggleKillSwitch);
        switchRow->addWidget(m_killSwitch);
    }
    layout->addWidget(switches);
    buildFeatureButtons(layout, row);
    return row;
}

// Adds nothing by default. It is called after the switches are placed, so buttons put in with
// addTopRowButton() stand to their right.
void RouteTablePanel::buildFeatureButtons(QHBoxLayout *, QWidget *) {}

void RouteTablePanel::addTopRowButton(QHBoxLayout *row, QWidget *button)
{
    row->addSpacing(kActionGap);
    row->addWidget(button);
}

QWidget *RouteTablePanel::buildEmptyBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(m_options.prefix + QStringLiteral(".empty"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_emptyText = panelText(block, kRouteTablePanelBodySize, QFont::Medium);
    m_emptyText->setObjectName(m_options.prefix + QStringLiteral(".emptyNote"));
    column->addWidget(m_emptyText);
    m_emptyOutline = new QVDataTable(block);
    m_emptyOutline->setObjectName(m_options.prefix + QStringLiteral(".emptyOutline"));
    // The outline has one blank row, so there is nothing to sort.
    m_emptyOutline->setSortable(false);
    m_emptyOutline->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(m_emptyOutline, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return block;
}

void RouteTablePanel::setMessage(const std::optional<QString> &message)
{
    // An unchanged message, including none after none, skips a full redraw.
    if (message == m_message)
        return;
    m_message = message;
    render();
}

// Shows exactly one of the views. An expired session wins over a message, a message over loading,
// and the table appears only when none of them applies.
void RouteTablePanel::render()
{
    // This changed() is a state that is read here as "session expired", not the Provider signal of
    // the same name connected in build().
    const bool expired = TokenValidityProvider::instance().changed();
    // For example, a holder that is not ready, with a message set, gives false: the message is
    // shown and no loading icon beside it.
    const bool loading = m_loading && !expired && !m_message && !m_holder.ready();
    m_expired->setVisible(expired);
    m_messageText->setVisible(!expired && m_message.has_value());
    if (m_loading)
        m_loading->setVisible(loading);
    m_scroll->setVisible(!expired && !m_message && !loading);
    // The hidden table area is not updated in these states. It misses nothing, because the render
    // that brings it back fills it in completely.
    if (expired || m_message || loading) {
        m_messageText->setText(m_message.value_or(QString()));
        return;
    }
    m_title->setText(titleText());
    renderTopRow();
    renderEmptyBlock();
    m_table->render();
}

void RouteTablePanel::renderTopRow()
{
    // One status sets both the label and the colour type, so the button cannot offer to connect
    // while looking like a disconnect button.
    const MultirouteSelectionStatus status = m_holder.getButtonMessage();
    m_multiRoute->setVisible(m_holder.isMultipleRoutesSelected());
    m_multiRoute->setLabel(multiRouteButtonLabel(status));
    m_multiRoute->setType(isConnectState(status) ? QVButtonType::primary : QVButtonType::secondary);

    // The count comes from GlobalProvider, not from this table's holder.
    const int active = GlobalProvider::instance().getTotalActiveRoutes();
    m_activeRoutes->setText(active > 0
                                ? i18n::tr.anonymisation_platform.total_number_of_active_routes_activeroutes(
                                      QString::number(active))
                                : QString());
    // Only while routes run: empty, it would hold room the switches need.
    m_activeRoutes->setVisible(active > 0);

    const auto &texts = i18n::tr.invisible_access;
    m_autoRetry->setText(texts.auto_retry_on_connection_lost_npreserve_connectivity());
    // The visible label may be cut when space is short, so the accessible name is given the text
    // as well.
    m_autoRetry->setAccessibleName(m_autoRetry->text());
    m_autoRetry->setInitialValue(m_holder.autoRetry());
    m_autoRetry->setChecked(m_holder.autoRetry());
    // Null when the feature has no kill switch.
    if (m_killSwitch) {
        m_killSwitch->setText(texts.kill_switch_mode_npreserve_anonymity());
        m_killSwitch->setAccessibleName(m_killSwitch->text());
        m_killSwitch->setInitialValue(m_holder.killSwitch());
        m_killSwitch->setChecked(m_holder.killSwitch());
    }
    renderFeatureButtons();
}

void RouteTablePanel::renderEmptyBlock()
{
    const bool empty = !m_holder.hasRows();
    m_emptyBlock->setVisible(empty);
    m_table->setVisible(!empty);
    if (!empty)
        return;
    m_emptyText->setText(emptyNoteText());
    QVDataTable::Row outline;
    // The headings are taken from the real table, so the outline has the same columns.
    for (const QString &heading : m_table->headings())
        outline << heading;
    m_emptyOutline->setHeader(outline);
    // One row with an empty cell for each heading: seven headings give seven blank cells.
    m_emptyOutline->setRows({QVDataTable::Row(outline.size(), QString())});
}

// The same button starts and stops; the holder works out which from the selected rows.
void RouteTablePanel::pressMultiRoute()
{
    // With the noun "platform" this reads "Starting or stopping the selected platform routes".
    const std::string what = "Starting or stopping the selected " + m_options.noun + " routes";
    startWithFailureAlert(this, startOrStopSelection(&m_holder, this, m_table->selectAllFlag()),
                          what.c_str());
}

// The box has already changed when this runs, and `checked` is its new state. The refusal is
// looked for before the holder is touched, so a refused change needs undoing only on screen.
void RouteTablePanel::toggleAutoRetry(bool checked)
{
    if (const auto refusal =
            autoRetryRefusal(m_holder.isAnyRoutesActive(), AuthProvider::instance().currentAccount())) {
        // Puts the mark back: a refused tick arrives as true and is set to false again.
        m_autoRetry->setChecked(!checked);
        showAlert(this, *refusal);
        return;
    }
    startWithFailureAlert(this, m_holder.setAutoRetry(checked), "Changing auto retry");
}

void RouteTablePanel::toggleKillSwitch(bool checked)
{
    // Unlike auto retry, this check also takes the other switch's current value into account.
    if (const auto refusal = killSwitchRefusal(m_holder.isAnyRoutesActive(), m_holder.autoRetry(),
                                               AuthProvider::instance().currentAccount(), false)) {
        // The holder still has the old value, so the box is turned back to match it.
        m_killSwitch->setChecked(!checked);
        showAlert(this, *refusal);
        return;
    }
    startWithFailureAlert(this, m_holder.setKillSwitch(checked), "Changing the kill switch");
}

void RouteTablePanel::changeEvent(QEvent *event)
{
    // A change event can arrive before build() has made the widgets that render() needs; m_table
    // serves as the sign that they exist. Rendering again fetches the texts in the new language.
    if (event->type() == QEvent::LanguageChange && m_table)
        render();
    QWidget::changeEvent(event);
}

#include "moc_route_table_panel.cpp"
