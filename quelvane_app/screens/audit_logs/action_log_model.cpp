/*
 * Serves the action log to Qt views from packed entries and a separate display order. m_entries
 * keeps the lines as they were handed over, m_order lists their indexes as sorted, and data() goes
 * from a view row through m_order to its line. New entries replace both and a new sort only the
 * order, each inside a model reset, so no view sees entries and order that do not match. A cell is
 * offered as plain text and, in columns with a richer layout, also as a LogCell under
 * kLogCellRole.
 */
#include "quelvane_app/screens/audit_logs/action_log_model.h"

#include "quelvane_app/components/plain_tool_tip.h"
#include "quelvane_app/rpc_client/answer_decoder.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_cell.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"
#include "quelvane_i18n/translations.h"

#include <QFontMetricsF>
#include <utility>

namespace {
constexpr qreal kRouteWidth = 200;
constexpr qreal kTwoLineWidth = 150;

QString dashWhenEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString changesCount(const ActionLogLine &line)
{
    return action_log_texts::changesCount(static_cast<qsizetype>(line.changeCount));
}

// Name in bold over "ID: <id>" in small grey.
LogCell routeCell(const ActionLogLine &line)
{
    LogCell cell;
    cell.width = kRouteWidth;
    cell.lines << LogCellLine{line.routeName, 13, QFont::Bold};
    cell.lines << LogCellLine{QStringLiteral("ID: ") + line.routeId, 11, QFont::Normal, log_page_parts::grey};
    return cell;
}

LogCell twoLineCell(const QString &text)
{
    LogCell cell;
    cell.width = kTwoLineWidth;
    LogCellLine line{text, 12};
    line.maxLines = 2;
    cell.lines << line;
    return cell;
}

// The number of changes in bold blue over the features they touched, on up to two lines.
LogCell changesCell(const ActionLogLine &entry)
{
    LogCell cell;
    cell.width = kTwoLineWidth;
    cell.lines << LogCellLine{changesCount(entry), 12, QFont::Bold, log_page_parts::blue};
    // Without feature names the cell has just the count line, not an empty second one.
    if (!entry.impactedFeatures.isEmpty()) {
        LogCellLine line{entry.impactedFeatures, 12};
        line.maxLines = 2;
        cell.lines << line;
    }
    return cell;
}

// Flattens a cell to a single line of text: a route "Home" with id "7" reads "Home ID: 7". The
// details column has no text of its own and ends in the default case.
QString displayText(const ActionLogLine &entry, int column)
{
    switch (column) {
    case ActionLogModel::timestamp:
        return formatLogTimestamp(entry);
    case ActionLogModel::action:
        return action_log_texts::actionLabel(entry.action);
    case ActionLogModel::route:
        return entry.routeName + QStringLiteral(" ID: ") + entry.routeId;
    case ActionLogModel::mode:
        return action_log_texts::modeLabel(entry.connectionMode);
    case ActionLogModel::user:
        return displayedUser(entry.user);
    case ActionLogModel::dataSource:
        return dashWhenEmpty(entry.dataSource);
    case ActionLogModel::filter:
        return dashWhenEmpty(entry.dataSourceFilter);
    case ActionLogModel::changes:
        // The count alone decides: at zero the dash is shown whatever impactedFeatures holds.
        if (entry.changeCount == 0)
            return QStringLiteral("-");
        return entry.impactedFeatures.isEmpty() ? changesCount(entry)
                                                : changesCount(entry) + QLatin1Char(' ') + entry.impactedFeatures;
    default:
        return {};
    }
}

// An invalid QVariant means that the column has no special layout for this entry. An empty filter
// and a change count of zero end here, the same cases in which displayText gives a dash.
QVariant cellOf(const ActionLogLine &entry, int column)
{
    switch (column) {
    case ActionLogModel::action:
        return QVariant::fromValue(LogCell::chip(entry.action));
    case ActionLogModel::route:
        return QVariant::fromValue(routeCell(entry));
    case ActionLogModel::filter:
        return entry.dataSourceFilter.isEmpty() ? QVariant()
                                                : QVariant::fromValue(twoLineCell(entry.dataSourceFilter));
    case ActionLogModel::changes:
        return entry.changeCount > 0 ? QVariant::fromValue(changesCell(entry)) : QVariant();
    case ActionLogModel::details:
        return QVariant::fromValue(LogCell::details());
    default:
        return {};
    }
}
} // namespace

ActionLogModel::ActionLogModel(QObject *parent) : QAbstractTableModel(parent) {}

ActionLogModel::~ActionLogModel()
{
    // Tens of thousands of entries are freed away from the window.
    answer_decoder::dispose(std::move(m_entries));
}

void ActionLogModel::setEntries(PackedActionLogs entries, const ActionLogSort &sort)
{
    beginResetModel();
    // Puts the new entries in place and passes the old ones to the same disposal as the destructor
    // does.
    answer_decoder::dispose(std::exchange(m_entries, std::move(entries)));
    // Must follow the exchange, since the order holds indexes into the new lines; an order from a
    // longer list could point past their end.
    m_order = actionLogOrder(m_entries.lines(), sort);
    endResetModel();
}

void ActionLogModel::setSort(const ActionLogSort &sort)
{
    // A full reset makes attached views drop their selection and current index, so a caller that
    // wants to keep them has to restore them.
    beginResetModel();
    m_order = actionLogOrder(m_entries.lines(), sort);
    endResetModel();
}

// Measures two sample cells with the line shapes of changesCell and routeCell, so the height is
// known before there are entries. Font sizes and line limits changed there must be changed here
// too. The taller cell counts, rounded up so that a fraction of a pixel is not cut off.
int ActionLogModel::rowContentHeight()
{
    LogCell changes;
    changes.lines << LogCellLine{QString(), 12, QFont::Bold} << LogCellLine{QString(), 12};
    changes.lines.last().maxLines = 2;
    LogCell route;
    route.lines << LogCellLine{QString(), 13, QFont::Bold} << LogCellLine{QString(), 11};
    return qCeil(qMax(changes.fullHeight(), route.fullHeight()));
}

// Texts are fetched from the translations on each request, so telling the views to ask again is
// enough; unlike a reset, this keeps selection and order.
void ActionLogModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnTotal - 1);
    // With no rows, rowCount() - 1 would be -1 and give an invalid index.
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnTotal - 1));
}

int ActionLogModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent must give zero rows; columnCount keeps
    // the same rule.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int ActionLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal;
}

QVariant ActionLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ActionLogLine &entry = m_entries.line(static_cast<std::size_t>(m_order[static_cast<std::size_t>(index.row())]));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The details column is blank as display text, so assistive tools get a label here
        // instead.
        if (index.column() == details && role == Qt::AccessibleTextRole)
            return i18n::tr.audit_log.view_full_details();
        return displayText(entry, index.column());
    case kLogCellRole:
        return cellOf(entry, index.column());
    case Qt::ToolTipRole:
        // The route cell has a fixed width, so the tooltip offers the name on its own, without the
        // id.
        if (index.column() == route)
            return plainToolTip(entry.routeName);
        if (index.column() == details)
            return plainToolTip(i18n::tr.audit_log.view_full_details());
        return {};
    default:
        return {};
    }
}

QVariant ActionLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles get nothing; the accessible text of a column header equals its
    // visible text.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    using i18n::tr;
    switch (section) {
    case timestamp:
        return tr.audit_log.timestamp();
    case action:
        return tr.audit_log.action();
    case route:
        return tr.audit_log.route__service_name();
    case mode:
        return tr.audit_log.mode();
    case user:
        return tr.audit_log.user();
    case dataSource:
        return tr.audit_log.data_source();
    case filter:
        return tr.audit_log.filter();
    case changes:
        return tr.audit_log.changes();
    case details:
        return tr.audit_log.details();
    default:
        return {};
    }
}

#include "moc_action_log_model.cpp"
