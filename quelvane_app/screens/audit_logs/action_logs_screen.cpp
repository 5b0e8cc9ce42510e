/*
 * Builds the action-log page and keeps it in step with the service. Coroutines fetch the entries
 * and the log directory; their answers go into the model and the members, and render() or
 * renderHeader() then redraws the page from that state. A sort change goes through m_sort to the
 * model and needs no new load. Each coroutine checks after its wait that the page still exists,
 * and load() also checks that no newer load has started.
 */
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"

#include "quelvane_app/screens/audit_logs/action_chip.h"

#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table_header.h"
#include "quelvane_app/components/qv_table_style.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/audit_logs/action_log_model.h"
#include "quelvane_app/screens/audit_logs/change_log_path_dialog.h"
#include "quelvane_app/screens/audit_logs/log_cell_delegate.h"
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/sort_header.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QEvent>
#include <QtMath>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace log_page_parts;

namespace {
constexpr int kDirectoryWidth = 300;
constexpr int kActionColumnWidth = 130;

// The columns' widths; the action column is as wide as the widest chip in the current language.
QList<int> columnWidths()
{
    // The fixed width is a minimum: a chip wider than it allows, with the cell padding on both
    // sides, widens the column. With a padding of 8, a chip of 120 needs 120 + 16 + 2 = 138 and so
    // beats 130.
    int action = kActionColumnWidth;
    for (LogAction shown : {LogAction::routeCreated, LogAction::routeDeleted, LogAction::routeEdited,
                            LogAction::routeStarted, LogAction::routeConnected, LogAction::routeStopped,
                            LogAction::routeFailed, LogAction::routeReconnecting, LogAction::routeRefreshing})
        action = qMax(action, action_chip::sizeOf(shown).width() + 2 * qCeil(qv_table_style::kCellPadding) + 2);
    // One width per column, in the order of ActionLogModel::Column; a new column there needs a
    // width here.
    return {150, action, 210, 90, 120, 120, 160, 170, 70};
}
// The values of SortColumn double as header section numbers, so they must match the first five of
// ActionLogModel::Column. Moving a column in one enum alone would put a sort header over the wrong
// data.
constexpr SortColumn kSortColumns[] = {SortColumn::timestamp, SortColumn::action, SortColumn::route,
                                       SortColumn::mode, SortColumn::user};

QString columnLabel(SortColumn column)
{
    using i18n::tr;
    switch (column) {
    case SortColumn::timestamp:
        return tr.audit_log.timestamp();
    case SortColumn::action:
        return tr.audit_log.action();
    case SortColumn::route:
        return tr.audit_log.route();
    case SortColumn::mode:
        return tr.audit_log.mode();
    case SortColumn::user:
        return tr.audit_log.user();
    }
    return {};
}

} // namespace

// Builds the header bar, the table and the body, then fills in the texts and starts both requests.
// The widget pointers have no initial value, so retranslate() and render() may run only once all
// of them are set.
ActionLogsScreen::ActionLogsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("actionLogs"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("actionLogs.header"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    row->addWidget(new QVIcon(QString::fromLatin1(QVIcons::folder), 20, QVPalette::darkBlue));
    m_directoryLabel = plainLabel(QString(), 13);
    m_directoryLabel->setObjectName(QStringLiteral("actionLogs.directory"));
    m_directoryLabel->setFont(monoFont(13));
    m_directoryLabel->setMaximumWidth(kDirectoryWidth);
    row->addWidget(m_directoryLabel);
    m_editDirectory = new QVIconButton(QString::fromLatin1(QVIcons::edit), i18n::tr.audit_log.change_log_path(), 18);
    m_editDirectory->setObjectName(QStringLiteral("actionLogs.editDirectory"));
    connect(m_editDirectory, &QVIconButton::clicked, this, &ActionLogsScreen::openChangeDirectoryDialog);
    row->addWidget(m_editDirectory);
    row->addWidget(verticalSeparator());
    m_sortedBy = plainLabel(QString(), 12, QFont::DemiBold, QVPalette::secondAccent);
    m_sortedBy->setObjectName(QStringLiteral("actionLogs.sortedBy"));
    row->addWidget(m_sortedBy);
    m_clearSort = new QVIconButton(QString::fromLatin1(QVIcons::close), QString(), 14, QVPalette::secondAccent);
    m_clearSort->setObjectName(QStringLiteral("actionLogs.clearSort"));
    connect(m_clearSort, &QVIconButton::clicked, this, &ActionLogsScreen::clearSort);
    row->addWidget(m_clearSort);
    row->addStretch(1);
    m_counts = new QWidget(bar);
    auto *counts = new QHBoxLayout(m_counts);
    counts->setContentsMargins(0, 0, 0, 0);
    counts->setSpacing(14);
    m_total = plainLabel(QString(), 13, QFont::DemiBold);
    m_errors = plainLabel(QString(), 13, QFont::DemiBold, QVPalette::errorRed);
    m_warnings = plainLabel(QString(), 13, QFont::DemiBold, orange);
    m_total->setObjectName(QStringLiteral("actionLogs.total"));
    m_errors->setObjectName(QStringLiteral("actionLogs.errors"));
    m_warnings->setObjectName(QStringLiteral("actionLogs.warnings"));
    counts->addWidget(m_total);
    counts->addWidget(m_errors);
    counts->addWidget(m_warnings);
    counts->addWidget(verticalSeparator());
    row->addWidget(m_counts);
    m_refresh = new QVIconButton(QString::fromLatin1(QVIcons::refresh), i18n::tr.audit_log.refresh(), 20);
    m_refresh->setObjectName(QStringLiteral("actionLogs.refresh"));
    connect(m_refresh, &QVIconButton::clicked, this, &ActionLogsScreen::reload);
    row->addWidget(m_refresh);
    page->addWidget(bar);
    page->addWidget(horizontalDivider(this));

    // The page sorts by its own rules (timestamps as instants, texts by character codes).
    m_model = new ActionLogModel(this);
    m_table = new QVTableView;
    m_table->setObjectName(QStringLiteral("actionLogs.table"));
    m_table->setItemDelegate(new LogCellDelegate(m_table));
    m_table->setModel(m_model);
    m_table->setColumnWidths(columnWidths());
    // All rows share one height: the tallest content plus the cell padding above and below.
    m_table->setRowHeight(ActionLogModel::rowContentHeight() + 2 * qRound(qv_table_style::kCellPadding));
    m_table->setActivationColumn(ActionLogModel::details);
    connect(m_table, &QVTableView::rowActivated, this, &ActionLogsScreen::openDetails);
    for (SortColumn column : kSortColumns) {
        auto *header = new SortHeader(columnLabel(column));
        header->setObjectName(QStringLiteral("actionLogs.sort.%1").arg(static_cast<int>(column)));
        // The column is captured by value, since the loop variable is gone by the time a header is
        // clicked.
        connect(header, &SortHeader::clicked, this, [this, column] { chooseColumn(column); });
        m_headers.insert(column, header);
        m_table->header()->setSectionWidget(static_cast<int>(column), header);
    }
    m_body = new LogPageBody(QStringLiteral("actionLogs"), m_table, this);
    connect(m_body, &LogPageBody::retryRequested, this, &ActionLogsScreen::reload);
    page->addWidget(m_body, 1);

    // Also gives the route header its longer label, which the loop above does not set.
    retranslate();
    // m_loading starts as true, so the first drawing shows the loading state and not an empty log.
    render();
    // The directory and the entries are requested independently and may arrive in either order;
    // each answer redraws what depends on it.
    startDetached(readDirectory(), "Reading the action log directory failed");
    reload();
}

QLabel *ActionLogsScreen::countsLabel(int which) const
{
    return which == 0 ? m_total : (which == 1 ? m_errors : m_warnings);
}

// Returns without waiting for the answer. A load already under way is not cancelled; the new
// serial number makes load() drop its result.
void ActionLogsScreen::reload()
{
    startDetached(load(), "Loading the action log failed");
}

// Runs up to the co_await at once, so the loading state shows before reload() returns, and
// finishes when the service answers. The entries of the previous load stay in the model until a
// new answer replaces them, also when this load fails.
QCoro::Task<void> ActionLogsScreen::load()
{
    // The page can be deleted during the wait. This guard lives in the coroutine's frame and turns
    // null then, so it can still be tested when members no longer can.
    const QPointer<ActionLogsScreen> self(this);
    // Marks this load as the newest. If loads 5 and 6 overlap, the answer to 5 finds m_loadSerial
    // at 6 and is dropped, whichever arrives first.
    const int serial = ++m_loadSerial;
    m_loading = true;
    m_error.reset();
    render();
    std::optional<PackedActionLogs> answer;
    QString failure;
    try {
        answer = co_await RPCClient::instance().getActionLogs();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // The guard is tested first because m_loadSerial is itself a member. An overtaken load leaves
    // m_loading set, as the newer one is still to clear it.
    if (!self || serial != m_loadSerial)
        co_return;
    // An empty log is still an answer and ends in the empty state; only an exception leads to the
    // error state.
    if (answer) {
        m_model->setEntries(std::move(*answer), m_sort);
    } else {
        logger().warning(QStringLiteral("Could not load the action log: ") + failure);
        // The optional being set marks the failure, so an exception with no text still counts as
        // an error.
        m_error = failure;
    }
    m_loading = false;
    render();
    // Sent last, so that receivers find the new entries, the loading flag and the page already up
    // to date.
    emit loadFinished();
}

// A failure is only logged: the page keeps the directory it had, and the entries load regardless.
QCoro::Task<void> ActionLogsScreen::readDirectory()
{
    const QPointer<ActionLogsScreen> self(this);
    std::optional<std::string> directory;
    try {
        directory = co_await RPCClient::instance().getActionLogFilePath();
    } catch (const std::exception &e) {
        logger().warning(std::string("Could not read the action log directory: ") + e.what());
    }
    if (!self || !directory)
        co_return;
    m_directory = QString::fromStdString(*directory);
    renderHeader();
    emit directoryChanged();
}

void ActionLogsScreen::openChangeDirectoryDialog()
{
    auto *dialog = new ChangeLogPathDialog(m_directory, this);
    connect(dialog, &ChangeLogPathDialog::saveRequested, this, &ActionLogsScreen::changeDirectory);
    // Opens without blocking; the chosen directory comes back later through saveRequested.
    dialog->open();
}

void ActionLogsScreen::changeDirectory(const QString &directory)
{
    // Trimmed before both tests, so the current directory with a blank after it counts as
    // unchanged.
    const QString trimmed = directory.trimmed();
    if (trimmed.isEmpty() || trimmed == m_directory)
        return;
    startDetached(saveDirectory(trimmed), "Changing the action log directory failed");
}

// Takes the directory by value, because a coroutine keeps its own copy of a value parameter, while
// a reference could outlive the caller's string during the wait.
QCoro::Task<void> ActionLogsScreen::saveDirectory(QString directory)
{
    const QPointer<ActionLogsScreen> self(this);
    const std::string path = directory.toStdString();
    QString failure;
    // Success is tracked apart from the failure text, which may be empty even when the call threw.
    bool saved = false;
    try {
        co_await RPCClient::instance().setActionLogFilePath(path);
        saved = true;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!saved) {
        logger().warning(QStringLiteral("Could not change the action log directory: ") + failure);
        if (AlertBar *bar = showAlert(this, i18n::tr.audit_log.failed_to_update() + QStringLiteral(": ") + failure))
            bar->setBackground(QVPalette::errorRed);
        co_return;
    }
    // Set only after the service has accepted the change, so a failed save leaves the old
    // directory in the header and in the next dialog.
    m_directory = directory;
    renderHeader();
    emit directoryChanged();
    if (AlertBar *bar = showAlert(this, i18n::tr.audit_log.log_path_updated_to() + QStringLiteral(": ") + directory))
        bar->setBackground(green);
    // The entries on show were loaded before the change, so they are fetched again.
    reload();
}

// Unpacks the whole log into new entries on each call, in loaded order and not in the table's
// order.
std::vector<ActionLog> ActionLogsScreen::allEntries() const
{
    return m_model->entries().unpacked();
}

ShownActionLogs ActionLogsScreen::shownEntries() const
{
    return m_model->shown();
}

void ActionLogsScreen::chooseColumn(SortColumn column)
{
    // Updates the choice before the model sorts by it. During a load the choice is kept too,
    // because load() passes m_sort along with the new entries.
    m_sort.choose(column);
    m_model->setSort(m_sort);
    renderHeader();
}

void ActionLogsScreen::clearSort()
{
    m_sort.clear();
    m_model->setSort(m_sort);
    renderHeader();
}

// The index counts rows as sorted, not as loaded: with the order 2, 0, 1, row 0 opens loaded entry
// 2.
void ActionLogsScreen::openDetails(int index)
{
    const ShownActionLogs shown = m_model->shown();
    // The negative test must come before the cast to an unsigned index below, which would turn -1
    // into a huge position.
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return;
    auto *dialog = new LogDetailsDialog(shown[static_cast<std::size_t>(index)], this);
    dialog->open();
}

// Picks one state for the body, in fixed precedence: loading, error, empty, content. Loading comes
// first so that a retry hides the old error, and error comes before the row count because the
// model may still hold rows from an earlier load.
void ActionLogsScreen::render()
{
    renderHeader();
    if (m_loading) {
        m_body->showLoading(QString());
        return;
    }
    if (m_error) {
        using i18n::tr;
        m_body->showError(tr.audit_log.error_loading_logs(), *m_error,
                          tr.audit_log.the_audit_log_file_appears_to_be_corrupted_please_check(),
                          tr.audit_log.retry());
        return;
    }
    if (m_model->rowCount() == 0) {
        m_body->showEmpty(i18n::tr.audit_log.no_logs_found(), QString());
        return;
    }
    m_body->showContent();
}

// Redraws the header from the current state without touching the body, so a sort or a new
// directory can update it alone.
void ActionLogsScreen::renderHeader()
{
    using i18n::tr;
    m_directoryLabel->setText(m_directory.isEmpty() ? tr.audit_log.no_directory() : m_directory);
    // The tooltip carries the full path, since the label may be cut. It is escaped because Qt
    // tooltips interpret text that looks like markup, and a path may contain such characters.
    m_directoryLabel->setToolTip(m_directory.toHtmlEscaped());
    // Cut with an ellipsis at the label's width.
    const QString shown = m_directoryLabel->fontMetrics().elidedText(m_directoryLabel->text(), Qt::ElideRight,
                                                                   kDirectoryWidth);
    m_directoryLabel->setText(shown);
    m_sortedBy->setText(tr.audit_log.sorted_by() + QLatin1Char(' ') + columnLabel(m_sort.column) +
                        (m_sort.ascending ? QStringLiteral(" \u2191") : QStringLiteral(" \u2193")));
    // Hidden while loading or after an error, when the model may still hold the entries of an
    // earlier load.
    const bool showCounts = !m_loading && !m_error && !m_model->entries().empty();
    m_counts->setVisible(showCounts);
    if (showCounts) {
        // Counts on the lines, which avoids unpacking the entries.
        const ActionLogCounts counts = countActionLogs(m_model->entries().lines());
        m_total->setText(tr.audit_log.total() + QStringLiteral(": ") + QString::number(counts.total));
        m_errors->setText(tr.audit_log.errors() + QStringLiteral(": ") + QString::number(counts.errors));
        m_warnings->setText(tr.audit_log.warnings() + QStringLiteral(": ") + QString::number(counts.warnings));
    }
    for (SortColumn column : kSortColumns)
        m_headers[column]->setSortState(column == m_sort.column, m_sort.ascending);
}

// Renews the labels, the column widths and the button texts. The directory placeholder, the sort
// text and the counts come from renderHeader(), so a language change must be followed by render().
void ActionLogsScreen::retranslate()
{
    using i18n::tr;
    for (SortColumn column : kSortColumns)
        m_headers[column]->setLabel(columnLabel(column));
    // Must follow the loop, which gives this header the short label that the sort text in the
    // header bar uses.
    m_headers[SortColumn::route]->setLabel(tr.audit_log.route__service_name());
    m_model->retranslate();
    // The action column depends on the width of the translated chips, so it is measured again.
    m_table->setColumnWidths(columnWidths());
    m_refresh->setAccessibleText(tr.audit_log.refresh());
    m_editDirectory->setAccessibleText(tr.audit_log.change_log_path());
}

void ActionLogsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
    }
    QWidget::changeEvent(event);
}

#include "moc_action_logs_screen.cpp"
