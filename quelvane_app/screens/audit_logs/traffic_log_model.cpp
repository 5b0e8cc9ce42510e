/*
 * Presents grouped connections as a flat table. setGroups() swaps in a whole new set of rows, and
 * data() then builds each answer from the stored group on demand, caching nothing. Plain text
 * comes from displayText() for the display and accessible roles, while cellOf() builds a
 * multi-line LogCell for kLogCellRole. The cell builders and rowContentHeight() describe the same
 * line layouts separately, so font sizes, line counts and line limits must be changed in both
 * places. The header is translated at the moment it is asked for, which is why retranslate() only
 * has to announce a change.
 */
#include "quelvane_app/screens/audit_logs/traffic_log_model.h"

#include "quelvane_app/components/plain_tool_tip.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_cell.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_i18n/translations.h"

#include <algorithm>

using namespace log_page_parts;

namespace {
// Set 20 below the 190 that TrafficLogsScreen gives the services column, so the two numbers should
// move together.
constexpr qreal kServicesWidth = 170;

// Keeps the order of visitedServices and stops at kShownServices or at the end of the list,
// whichever comes first. No services gives an empty string.
QString shownServices(const GroupedRouteEntry &group)
{
    QStringList names;
    const auto &services = group.visitedServices;
    for (std::size_t i = 0; i < services.size() && i < TrafficLogModel::kShownServices; ++i)
        names << QString::fromStdString(services[i].first);
    return names.join(QStringLiteral(", "));
}

QString moreServices(const GroupedRouteEntry &group)
{
    const std::size_t count = group.visitedServices.size();
    // The comparison guards the unsigned subtraction, which would wrap for short lists. Five
    // services give 5 - 3 = 2 more, while three or fewer give an empty string that callers test to
    // leave the part out.
    return count > TrafficLogModel::kShownServices
               ? action_log_texts::moreServices(static_cast<qsizetype>(count - TrafficLogModel::kShownServices))
               : QString();
}

LogCell oneLine(const LogCellLine &line)
{
    LogCell cell;
    cell.lines << line;
    return cell;
}

// Three lines of size 11: start, arrow, end. rowContentHeight() measures the same three lines, so
// a line added here has to be added there too.
LogCell timesCell(const GroupedRouteEntry &group)
{
    LogCell cell;
    cell.lines << LogCellLine{formatLogTime(group.start), 11} << LogCellLine{QStringLiteral("\u2193"), 11, QFont::Normal, grey}
               << LogCellLine{formatLogTime(group.end), 11};
    return cell;
}

LogCell bytesCell(const char *icon, double bytes, const QColor &colour)
{
    LogCellLine line{formatBytes(bytes), 13, QFont::DemiBold, colour};
    line.icon = icon;
    return oneLine(line);
}

// The number of services in bold over the first names in grey, then how many more there were.
LogCell servicesCell(const GroupedRouteEntry &group)
{
    LogCell cell;
    cell.width = kServicesWidth;
    cell.lines << LogCellLine{action_log_texts::servicesCount(static_cast<qsizetype>(group.visitedServices.size())), 12,
                              QFont::Bold};
    LogCellLine names{shownServices(group), 12, QFont::Normal, grey};
    // Long names may wrap onto a second line but no further, and rowContentHeight() reserves room
    // for both.
    names.maxLines = 2;
    cell.lines << names;
    if (const QString more = moreServices(group); !more.isEmpty())
        cell.lines << LogCellLine{more, 11, QFont::Normal, grey};
    return cell;
}

// Gives the one-line form of a column. The details column falls to the default and has no text
// here, so data() supplies its accessible label separately.
QString displayText(const GroupedRouteEntry &group, int column)
{
    switch (column) {
    case TrafficLogModel::routeId:
        return QString::number(group.routeId);
    case TrafficLogModel::publicIp:
        return QString::fromStdString(group.holonode);
    case TrafficLogModel::timeRange:
        return formatLogTime(group.start) + QStringLiteral(" \u2193 ") + formatLogTime(group.end);
    case TrafficLogModel::duration:
        return formatDuration(group.end - group.start);
    case TrafficLogModel::download:
        return formatBytes(group.download);
    case TrafficLogModel::upload:
        return formatBytes(group.upload);
    case TrafficLogModel::total:
        return formatBytes(group.download + group.upload);
    case TrafficLogModel::services: {
        // A dash marks a connection without services. cellOf() returns an invalid value for the
        // same case, so the dash is the only content that cell has.
        if (group.visitedServices.empty())
            return QStringLiteral("-");
        QString text = action_log_texts::servicesCount(static_cast<qsizetype>(group.visitedServices.size())) +
                       QLatin1Char(' ') + shownServices(group);
        if (const QString more = moreServices(group); !more.isEmpty())
            text += QLatin1Char(' ') + more;
        return text;
    }
    default:
        return {};
    }
}

// Duration and total have no case here and yield an invalid QVariant, so displayText() is the sole
// source of their content.
QVariant cellOf(const GroupedRouteEntry &group, int column)
{
    switch (column) {
    case TrafficLogModel::routeId:
        return QVariant::fromValue(oneLine(LogCellLine{QString::number(group.routeId), 13, QFont::Bold}));
    case TrafficLogModel::publicIp: {
        LogCellLine line{QString::fromStdString(group.holonode), 12};
        line.mono = true;
        return QVariant::fromValue(oneLine(line));
    }
    case TrafficLogModel::timeRange:
        return QVariant::fromValue(timesCell(group));
    case TrafficLogModel::download:
        return QVariant::fromValue(bytesCell(QVIcons::arrowDown, group.download, blue));
    case TrafficLogModel::upload:
        return QVariant::fromValue(bytesCell(QVIcons::arrowUp, group.upload, green));
    case TrafficLogModel::services:
        return group.visitedServices.empty() ? QVariant() : QVariant::fromValue(servicesCell(group));
    case TrafficLogModel::details:
        return QVariant::fromValue(LogCell::details());
    default:
        return {};
    }
}
} // namespace

TrafficLogModel::TrafficLogModel(QObject *parent) : QAbstractTableModel(parent) {}

void TrafficLogModel::setGroups(std::vector<GroupedRouteEntry> groups)
{
    beginResetModel();
    m_groups = std::move(groups);
    // Must be computed before endResetModel(): the screen answers modelReset by calling
    // rowContentHeight(), which reads m_anyMore. With the order reversed, rows would be sized for
    // the previous load.
    m_anyMore = std::any_of(m_groups.begin(), m_groups.end(), [](const GroupedRouteEntry &group) {
        return group.visitedServices.size() > kShownServices;
    });
    endResetModel();
}

// Measures cells whose lines carry empty text, so the result depends on the line settings and
// m_anyMore, not on what any single row holds. The services cell has a bold line, a names line of
// up to two rows and, if some group has more than three services, a further line. The taller of
// that and the times cell wins, rounded up so that no fraction of a pixel is lost.
int TrafficLogModel::rowContentHeight() const
{
    LogCell services;
    services.lines << LogCellLine{QString(), 12, QFont::Bold} << LogCellLine{QString(), 12};
    services.lines.last().maxLines = 2;
    if (m_anyMore)
        services.lines << LogCellLine{QString(), 11};
    LogCell times;
    times.lines << LogCellLine{QString(), 11} << LogCellLine{QString(), 11} << LogCellLine{QString(), 11};
    return qCeil(qMax(services.fullHeight(), times.fullHeight()));
}

void TrafficLogModel::retranslate()
{
    // The last section is inclusive, so nine columns are announced as 0 to 8.
    emit headerDataChanged(Qt::Horizontal, 0, columnTotal - 1);
}

int TrafficLogModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a request for children of a cell, and a table model has none.
    return parent.isValid() ? 0 : static_cast<int>(m_groups.size());
}

int TrafficLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal;
}

QVariant TrafficLogModel::data(const QModelIndex &index, int role) const
{
    // Only the row needs checking before m_groups is indexed. An unknown column ends in the
    // default branches of displayText() and cellOf().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const GroupedRouteEntry &group = m_groups[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(group, index.column());
    case Qt::AccessibleTextRole:
        return index.column() == details ? i18n::tr.audit_log.view_details() : displayText(group, index.column());
    case kLogCellRole:
        return cellOf(group, index.column());
    case Qt::ToolTipRole:
        return index.column() == details ? plainToolTip(i18n::tr.audit_log.view_details()) : QVariant();
    default:
        return {};
    }
}

QVariant TrafficLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    using i18n::tr;
    switch (section) {
    case routeId:
        return tr.audit_log.route_id();
    case publicIp:
        return tr.audit_log.public_ip();
    case timeRange:
        return tr.audit_log.time_range();
    case duration:
        return tr.audit_log.duration();
    case download:
        return tr.audit_log.download();
    case upload:
        return tr.audit_log.upload();
    case total:
        return tr.audit_log.total_traffic();
    case services:
        return tr.audit_log.services_visited();
    case details:
        return tr.audit_log.details();
    default:
        return {};
    }
}

#include "moc_traffic_log_model.cpp"
