#pragma once

#include "quelvane_models/action_log.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

// Texts that repeat across many entries (route names, users, interfaces), kept once: each
// handed-out copy shares the stored text.
class SharedTexts {
public:
    QString share(const std::string &text);

private:
    QSet<QString> m_texts;
};

// What a table row shows of one action-log entry, and what it sorts and counts by; a few
// hundred bytes where the whole entry takes kilobytes.
struct ActionLogLine {
    // How the timestamp was written: with a zone or offset, as local time, or unreadably.
    enum class Written : quint8 { zoned, local, unreadable };
    // The timestamp's instant in milliseconds, the lowest value when it cannot be read; the text
    // itself is kept only then (one allocation less for each of tens of thousands of lines).
    qint64 instant = 0;
    Written written = Written::unreadable;
    QString unreadableTimestamp;
    ActionLogLevel level = ActionLogLevel::info;
    LogAction action = LogAction::routeCreated;
    ConnectionMode connectionMode = ConnectionMode::access;
    QString routeName;
    QString routeId;
    QString user;
    QString dataSource;
    QString dataSourceFilter;
    int changeCount = 0;
    QString impactedFeatures; // joined by ", "

    // `texts`, when given, shares the repeating texts with earlier lines.
    static ActionLogLine of(const ActionLog &entry, SharedTexts *texts = nullptr);
};
