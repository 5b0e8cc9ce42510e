/*
 * Builds the light table row for an action-log entry, parsing its timestamp once into a sortable
 * instant. Repeating texts pass through a SharedTexts set, so equal strings in many rows use one
 * buffer. The set is needed only while rows are built, since each QString keeps its own hold on
 * the buffer.
 */
#include "quelvane_models/action_log_line.h"

#include <QDateTime>
#include <QStringList>
#include <limits>

QString SharedTexts::share(const std::string &text)
{
    if (text.empty())
        return {};
    const QString converted = QString::fromStdString(text);
    const auto found = m_texts.constFind(converted);
    // The stored string goes out and `converted` is dropped; QString's implicit sharing makes the
    // copy cheap.
    if (found != m_texts.cend())
        return *found;
    m_texts.insert(converted);
    return converted;
}

ActionLogLine ActionLogLine::of(const ActionLog &entry, SharedTexts *texts)
{
    SharedTexts own;
    SharedTexts &shared = texts ? *texts : own;
    ActionLogLine line;
    const QString timestamp = QString::fromStdString(entry.timestamp);
    const QDateTime parsed = QDateTime::fromString(timestamp, Qt::ISODateWithMs);
    if (parsed.isValid()) {
        line.instant = parsed.toMSecsSinceEpoch();
        // ISO text without a zone parses as local time; a "Z" or an offset such as "+02:00" gives
        // another time spec.
        line.written = parsed.timeSpec() == Qt::LocalTime ? Written::local : Written::zoned;
    } else {
        // `written` is left at its default, unreadable.
        line.instant = std::numeric_limits<qint64>::min();
        line.unreadableTimestamp = timestamp;
    }
    line.level = entry.level;
    line.action = entry.action;
    line.connectionMode = entry.connectionMode;
    line.routeName = shared.share(entry.route.name);
    line.routeId = shared.share(entry.route.id);
    line.user = shared.share(entry.user);
    line.dataSource = shared.share(entry.route.dataSource);
    line.dataSourceFilter = shared.share(entry.route.dataSourceFilter);
    line.changeCount = entry.changes ? static_cast<int>(entry.changes->size()) : 0;
    if (entry.impactedFeatures) {
        QStringList features;
        for (const std::string &feature : *entry.impactedFeatures)
            features << QString::fromStdString(feature);
        line.impactedFeatures = shared.share(features.join(QStringLiteral(", ")).toStdString());
    }
    return line;
}
