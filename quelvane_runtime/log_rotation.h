#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Finds the day's log files in the application's support directory, for the bug report.
class LogRotation {
public:
    // Plain files directly in the support directory whose path holds today's date as
    // dd_MM_yyyy, in listing order.
    static QStringList fetchTodaysLogFilePath();
    static QStringList logFilesOfDay(const QString &directory, const QDate &day);
    static QString getLogDriectoryLocation();
    static QString dayStamp(const QDate &day) { return day.toString(QStringLiteral("dd_MM_yyyy")); }
};

// Tees the application log into client_dd_MM_yyyy.log in the support directory, switching
// file at midnight and removing the client's files older than `keepDays` days.
class DailyLogFile {
public:
    static void install(const QString &directory = LogRotation::getLogDriectoryLocation(), int keepDays = 7);
    static void uninstall();
    static void pruneOlderThan(const QString &directory, const QDate &today, int keepDays);
};
