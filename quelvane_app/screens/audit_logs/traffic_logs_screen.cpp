/*
 * Loads the traffic of a chosen period and shows it as a table with totals above it. Choosing a
 * period, applying a custom range, pressing refresh and retrying after an error all end in
 * reload(), which starts the load() coroutine. load() stores the answer in m_log and the grouped
 * rows in the model, or an error in m_error, and then calls render(). render() derives the visible
 * page from m_loading, m_error and m_log alone, so those fields have to be set before it is
 * called.
 */
#include "quelvane_app/screens/audit_logs/traffic_logs_screen.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table_style.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/audit_logs/custom_date_range_dialog.h"
#include "quelvane_app/screens/audit_logs/log_cell_delegate.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/traffic_log_model.h"
#include "quelvane_app/screens/audit_logs/traffic_route_details_dialog.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

using namespace log_page_parts;

TrafficLogsScreen::TrafficLogsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trafficLogs"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    row->addWidget(new QVIcon(QString::fromLatin1(QVIcons::timeline), 20, QVPalette::darkBlue));
    m_selector = new QComboBox(bar);
    m_selector->setObjectName(QStringLiteral("trafficLogs.period"));
    m_selector->setFont(qvFont(13, QFont::DemiBold));
    m_selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillSelector();
    // The signal activated comes from the user's choice, not from setCurrentIndex(), and also when
    // the current entry is picked again, so choosing the custom entry a second time reopens its
    // dialog. The index maps straight into kTimePeriods because fillSelector() adds the entries in
    // that order.
    connect(m_selector, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(kTimePeriods)))
            choosePeriod(kTimePeriods[index]);
    });
    row->addWidget(m_selector);
    m_rangeChip = plainLabel(QString(), 12, QFont::DemiBold, QVPalette::secondAccent);
    m_rangeChip->setObjectName(QStringLiteral("trafficLogs.rangeChip"));
    row->addWidget(m_rangeChip);
    row->addStretch(1);
    m_totals = new QWidget(bar);
    auto *totals = new QHBoxLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(14);
    m_totalRoutes = plainLabel(QString(), 13, QFont::DemiBold);
    m_download = plainLabel(QString(), 13, QFont::DemiBold, blue);
    m_upload = plainLabel(QString(), 13, QFont::DemiBold, green);
    m_totalRoutes->setObjectName(QStringLiteral("trafficLogs.totalRoutes"));
    m_download->setObjectName(QStringLiteral("trafficLogs.download"));
    m_upload->setObjectName(QStringLiteral("trafficLogs.upload"));
    totals->addWidget(m_totalRoutes);
    totals->addWidget(m_download);
    totals->addWidget(m_upload);
    totals->addWidget(verticalSeparator());
    row->addWidget(m_totals);
    m_refresh = new QVIconButton(QString::fromLatin1(QVIcons::refresh), i18n::tr.audit_log.refresh(), 20);
    m_refresh->setObjectName(QStringLiteral("trafficLogs.refresh"));
    connect(m_refresh, &QVIconButton::clicked, this, &TrafficLogsScreen::reload);
    row->addWidget(m_refresh);
    page->addWidget(bar);
    page->addWidget(horizontalDivider(this));

    m_model = new TrafficLogModel(this);
    m_table = new QVTableView;
    m_table->setObjectName(QStringLiteral("trafficLogs.table"));
    m_table->setItemDelegate(new LogCellDelegate(m_table));
    m_table->setModel(m_model);
    // One width per column in the order of TrafficLogModel::Column. A column inserted into that
    // enum needs its width inserted at the same position.
    m_table->setColumnWidths({90, 130, 170, 90, 120, 120, 110, 190, 70});
    m_table->setActivationColumn(TrafficLogModel::details);
    // Rows are as tall as the tallest content the loaded connections need.
    const auto fitRows = [this] {
        // The padding counts twice, once above and once below the content.
        m_table->setRowHeight(m_model->rowContentHeight() + 2 * qRound(qv_table_style::kCellPadding));
    };
    // The height is fitted again after each reset, since a new load can add or remove the line for
    // further services. The direct call below covers the time before the first load has answered.
    connect(m_model, &QAbstractItemModel::modelReset, this, fitRows);
    fitRows();
    connect(m_table, &QVTableView::rowActivated, this, &TrafficLogsScreen::openDetails);
    m_body = new LogPageBody(QStringLiteral("trafficLogs"), m_table, this);
    connect(m_body, &LogPageBody::retryRequested, this, &TrafficLogsScreen::reload);
    page->addWidget(m_body, 1);

    // Runs only now because render() uses m_body and the header widgets, which must all exist.
    // reload() comes last as it renders again at once.
    render();
    reload();
}

void TrafficLogsScreen::fillSelector()
{
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    for (TimePeriod period : kTimePeriods)
        m_selector->addItem(timePeriodLabel(period));
    // The enum value doubles as the selector index, here and in renderHeader(), so kTimePeriods
    // must list the periods in the order of their values.
    m_selector->setCurrentIndex(static_cast<int>(m_period));
}

TimeRange TrafficLogsScreen::currentRange() const
{
    // The current time is read on each call, so refreshing a relative period moves its window
    // forward to now.
    return timeRangeOf(m_period, QDateTime::currentDateTime(), m_customStart, m_customEnd);
}

void TrafficLogsScreen::choosePeriod(TimePeriod period)
{
    if (period != TimePeriod::custom) {
        // Set before reload(), because load() works out its range from m_period before it first
        // suspends.
        m_period = period;
        renderHeader();
        reload();
        return;
    }
    // m_period stays untouched until the dialog's range is applied. open() returns at once, so the
    // results arrive through the two connections.
    auto *dialog = new CustomDateRangeDialog(m_customStart, m_customEnd, this);
    connect(dialog, &CustomDateRangeDialog::applied, this, &TrafficLogsScreen::applyCustomRange);
    // Cancelling keeps the period whose traffic the table shows, and its name in the selector.
    connect(dialog, &QDialog::rejected, this, [this] { renderHeader(); });
    dialog->open();
}

void TrafficLogsScreen::applyCustomRange(const QDateTime &start, const QDateTime &end)
{
    // A start equal to the end is accepted. A reversed range starts no load and leaves the period
    // and the stored dates as they were.
    if (start > end)
        return;
    m_period = TimePeriod::custom;
    m_customStart = start;
    m_customEnd = end;
    renderHeader();
    reload();
}

void TrafficLogsScreen::reload()
{
    startDetached(load(), "Loading the traffic log failed");
}

QCoro::Task<void> TrafficLogsScreen::load()
{
    // The screen can be destroyed while the request is pending. The coroutine's locals outlive it,
    // so this pointer tells whether members may still be touched after the wait.
    const QPointer<TrafficLogsScreen> self(this);
    // Identifies this load. If load 1 is waiting when another period starts load 2, the answer to
    // load 1 finds 1 != 2 and is dropped. It leaves m_loading true, because load 2 is still
    // running and will clear it.
    const int serial = ++m_loadSerial;
    m_loading = true;
    m_error.reset();
    render();
    const TimeRange range = currentRange();
    std::optional<TrafficLog> answer;
    QString failure;
    try {
        answer = co_await RPCClient::instance().getTrafficLogs(range.startMs, range.endMs);
    } catch (const std::exception &e) {
        // Kept in a local, as the screen may already be gone here. It moves to m_error only after
        // the check below.
        failure = QString::fromUtf8(e.what());
    }
    // A later load (another period, a refresh) owns the page now.
    if (!self || serial != m_loadSerial)
        co_return;
    if (answer) {
        // The log is stored first because the groups are built from it, and the header later needs
        // both: totals from m_log, the route count from the model.
        m_log = std::move(answer);
        m_model->setGroups(groupRouteEntries(*m_log));
    } else {
        logger().warning(QStringLiteral("Could not load the traffic log: ") + failure);
        m_error = failure;
        // Old rows are dropped on failure, so traffic of an earlier period never stands under the
        // newly chosen one.
        m_log.reset();
        m_model->setGroups({});
    }
    // Cleared before render(), which would otherwise keep showing the loading page. loadFinished
    // comes last, when the page is settled, and a superseded load does not emit it.
    m_loading = false;
    render();
    emit loadFinished();
}

const std::vector<GroupedRouteEntry> &TrafficLogsScreen::groups() const
{
    return m_model->groups();
}

void TrafficLogsScreen::openDetails(int row)
{
    if (row < 0 || row >= static_cast<int>(groups().size()))
        return;
    // The dialog reads the group only in its constructor, so a reload that replaces the rows does
    // not disturb one that is already open.
    auto *dialog = new TrafficRouteDetailsDialog(groups()[static_cast<std::size_t>(row)], this);
    dialog->open();
}

// The order of the checks sets the precedence: loading hides an earlier result, an error comes
// before the empty page, and the table shows only when there are route entries.
void TrafficLogsScreen::render()
{
    using i18n::tr;
    renderHeader();
    if (m_loading) {
        m_body->showLoading(tr.audit_log.loading_traffic_logs());
        return;
    }
    if (m_error) {
        m_body->showError(tr.audit_log.error_loading_traffic_logs(), *m_error, QString(), tr.audit_log.retry());
        return;
    }
    if (!m_log || m_log->routeEntries.empty()) {
        m_body->showEmpty(tr.audit_log.no_traffic_logs_found(), tr.audit_log.no_traffic_data());
        return;
    }
    m_body->showContent();
}

void TrafficLogsScreen::renderHeader()
{
    using i18n::tr;
    {
        const QSignalBlocker blocker(m_selector);
        m_selector->setCurrentIndex(static_cast<int>(m_period));
    }
    const bool showChip = m_period == TimePeriod::custom && m_customStart && m_customEnd;
    m_rangeChip->setVisible(showChip);
    if (showChip) {
        // The C locale keeps English month names whatever the interface language. Only the end
        // date carries the year.
        const QLocale c = QLocale::c();
        m_rangeChip->setText(c.toString(*m_customStart, QStringLiteral("MMM dd")) + QStringLiteral(" - ") +
                             c.toString(*m_customEnd, QStringLiteral("MMM dd, yyyy")));
    }
    // During a refresh m_log still holds the previous answer, so m_loading has to be tested as
    // well to keep outdated totals hidden.
    const bool showTotals = !m_loading && m_log.has_value();
    m_totals->setVisible(showTotals);
    if (showTotals) {
        const TrafficTotals totals = trafficTotals(*m_log);
        // Counts the grouped rows of the table, not the raw route entries of the log.
        m_totalRoutes->setText(tr.audit_log.total_routes() + QStringLiteral(": ") + QString::number(groups().size()));
        m_download->setText(tr.audit_log.download() + QStringLiteral(": ") + formatBytes(totals.download));
        m_upload->setText(tr.audit_log.upload() + QStringLiteral(": ") + formatBytes(totals.upload));
    }
}

void TrafficLogsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Refilling replaces the translated entries and selects m_period again. The remaining
        // texts are rewritten by render(), from stored state and without a new request.
        fillSelector();
        m_refresh->setAccessibleText(i18n::tr.audit_log.refresh());
        m_model->retranslate();
        render();
    }
    QWidget::changeEvent(event);
}

#include "moc_traffic_logs_screen.cpp"
