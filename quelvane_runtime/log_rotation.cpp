#include "quelvane_runtime/log_rotation.h"

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_repeat_filter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>
#include <mutex>

QString LogRotation::getLogDriectoryLocation()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) {
        logger().error("Error fetching log directory: no application data location");
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return dir;
}

QStringList LogRotation::logFilesOfDay(const QString &directory, const QDate &day)
{
    QStringList result;
    const QString stamp = dayStamp(day);
    const auto entries = QDir(directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.filePath().contains(stamp))
            result << entry.filePath();
    }
    return result;
}

QStringList LogRotation::fetchTodaysLogFilePath()
{
    return logFilesOfDay(getLogDriectoryLocation(), QDate::currentDate());
}

namespace {

struct FileState {
    std::mutex mutex;
    QString directory;
    int keepDays = 7;
    qint64 sizeCap = DailyLogFile::kDefaultSizeCap;
    QDate day;
    std::unique_ptr<QFile> file;
    qint64 size = 0;
    bool capped = false; // the day's file is full
    LogRepeatFilter repeats;
    int sinkId = 0;
};

FileState &state()
{
    static auto *s = new FileState;
    return *s;
}

// The files hold e-mail addresses and route addresses: only their owner may read them.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Room kept below the cap for the line that says the cap was reached.
constexpr qint64 kCapNoticeRoom = 256;

std::string capNotice(qint64 sizeCap)
{
    return "The log file of the day has reached its size limit of " + std::to_string(sizeCap) +
           " bytes; later lines of the day go to standard output only";
}

// Whether an earlier run of the day filled the file: its last line says so.
bool endsWithCapNotice(const QString &path, qint64 sizeCap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::string notice = capNotice(sizeCap) + "\n";
    const qint64 length = static_cast<qint64>(notice.size());
    if (file.size() < length || !file.seek(file.size() - length))
        return false;
    return file.read(length).toStdString() == notice;
}

// A bug report needs the time of every line, also when standard output goes without it.
std::vector<std::string> fileLines(const LogEvent &event)
{
    static const LogFormatter fileFormat = makeLineFormatter(true, false);
    return fileFormat(event);
}

void writeLines(FileState &s, const std::vector<std::string> &lines)
{
    for (const auto &line : lines) {
        s.file->write(line.data(), static_cast<qint64>(line.size()));
        s.file->write("\n", 1);
        s.size += static_cast<qint64>(line.size()) + 1;
    }
}

// Writes `event` unless the day's file is full; the event that would pass the cap is
// replaced by the notice that the cap was reached.
void writeCapped(FileState &s, const LogEvent &event)
{
    if (s.capped)
        return;
    const auto lines = fileLines(event);
    qint64 bytes = 0;
    for (const auto &line : lines)
        bytes += static_cast<qint64>(line.size()) + 1;
    if (s.size + bytes + kCapNoticeRoom > s.sizeCap) {
        s.capped = true;
        writeLines(s, fileLines({LogLevel::warning, capNotice(s.sizeCap), event.localTime}));
        return;
    }
    writeLines(s, lines);
}

// Counts of repeated lines still held back belong to the file they were held back from.
void flushRepeats(FileState &s, const std::string &localTime)
{
    if (!s.file)
        return;
    for (const auto &held : s.repeats.flush(localTime))
        writeCapped(s, held);
    s.file->flush();
}

bool openTodaysFile(FileState &s, const QDate &today)
{
    s.day = today;
    QDir().mkpath(s.directory);
    s.file = std::make_unique<QFile>(s.directory + "/client_" + LogRotation::dayStamp(today) + ".log");
    if (!s.file->open(QIODevice::Append | QIODevice::Text, kOwnerOnly)) {
        s.file.reset();
        return false;
    }
    // A file made by an earlier version may still be readable by others.
    s.file->setPermissions(kOwnerOnly);
    // A client started again the same day goes on counting from what is there.
    s.size = s.file->size();
    s.capped = s.size + kCapNoticeRoom > s.sizeCap || endsWithCapNotice(s.file->fileName(), s.sizeCap);
    DailyLogFile::pruneOlderThan(s.directory, today, s.keepDays);
    return true;
}

void writeEvent(const LogEvent &event)
{
    auto &s = state();
    std::lock_guard lock(s.mutex);
    const QDate today = QDate::currentDate();
    if (!s.file || s.day != today) {
        flushRepeats(s, event.localTime);
        if (!openTodaysFile(s, today))
            return;
    }
    for (const auto &passed : s.repeats.pass(event, LogRepeatFilter::Clock::now()))
        writeCapped(s, passed);
    s.file->flush();
}

} // namespace

void DailyLogFile::install(const QString &directory, int keepDays, qint64 sizeCap)
{
    uninstall();
    auto &s = state();
    {
        std::lock_guard lock(s.mutex);
        s.directory = directory;
        s.keepDays = keepDays;
        s.sizeCap = sizeCap;
        s.file.reset();
        s.repeats = LogRepeatFilter();
    }
    s.sinkId = logger().addEventSink(writeEvent);
}

void DailyLogFile::uninstall()
{
    auto &s = state();
    if (s.sinkId)
        logger().removeEventSink(s.sinkId);
    s.sinkId = 0;
    std::lock_guard lock(s.mutex);
    flushRepeats(s, currentLogTime());
    s.file.reset();
}

void DailyLogFile::pruneOlderThan(const QString &directory, const QDate &today, int keepDays)
{
    static const QRegularExpression pattern(QStringLiteral("^client_(\\d{2}_\\d{2}_\\d{4})\\.log$"));
    const auto entries = QDir(directory).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        const auto match = pattern.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(1), QStringLiteral("dd_MM_yyyy"));
        if (day.isValid() && day.daysTo(today) >= keepDays)
            QFile::remove(entry.filePath());
    }
}
