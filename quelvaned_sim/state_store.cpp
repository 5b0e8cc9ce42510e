/*
 * Keeps the service state as one JSON file in a given directory. Loading yields a usable state in
 * each case: the parsed file, or a fresh one from the scenario when the file is absent or fails to
 * open, parse or convert. Saving first makes sure of the directory, then writes through a
 * temporary file and narrows the permissions.
 */
#include "quelvaned_sim/state_store.h"

#include "quelvaned_sim/scenario.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr auto kFileName = "quelvaned-sim-state.json";
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Permissions are set on a directory that already existed too, so an older, wider mode is narrowed
// at the next save. The execute bit is what lets the owner enter the directory.
bool ensureOwnerOnlyDirectory(const QString &directory)
{
    QDir dir(directory);
    if (!dir.exists() && !QDir().mkpath(directory))
        return false;
    return QFile::setPermissions(directory,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Returns the new path, or an empty string when the rename fails. A second file set aside within
// the same second gets "-1" after the stamp, the next "-2", so earlier copies are kept.
QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFile::exists(target); ++n)
        target = path + QStringLiteral(".corrupt-") + stamp + QStringLiteral("-") + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace

StateStore::StateStore(QString directory) : m_directory(std::move(directory)) {}

QString StateStore::filePath() const
{
    return QDir(m_directory).filePath(QString::fromLatin1(kFileName));
}

StateStore::Loaded StateStore::load(const Scenario &scenario) const
{
    Loaded loaded;
    const QString path = filePath();
    QFile file(path);
    if (!file.exists()) {
        loaded.state = SimState::fresh(scenario);
        loaded.fresh = true;
        return loaded;
    }
    try {
        // Thrown so that a file that cannot be opened takes the same path as one that cannot be
        // parsed.
        if (!file.open(QIODevice::ReadOnly))
            throw JsonParseError("state", file.errorString().toStdString());
        const Json json = Json::parse(file.readAll().toStdString());
        loaded.state = SimState::fromJson(json);
        return loaded;
    } catch (const std::exception &e) {
        loaded.problem = QString::fromStdString(e.what());
    }
    // Closed before the rename, because Windows refuses to rename a file that is still open.
    file.close();
    loaded.setAsidePath = setAside(path);
    loaded.state = SimState::fresh(scenario);
    loaded.fresh = true;
    return loaded;
}

bool StateStore::save(const SimState &state, QString *error) const
{
    if (!ensureOwnerOnlyDirectory(m_directory)) {
        if (error)
            *error = QStringLiteral("cannot create ") + m_directory;
        return false;
    }
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const std::string text = state.toJson().dump(2);
    file.write(text.data(), static_cast<qint64>(text.size()));
    // The result of write is not looked at above: QSaveFile remembers a write error, and commit
    // then fails and leaves the old file in place.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The file holds the session token: only its owner may read it.
    QFile::setPermissions(filePath(), kOwnerOnly);
    return true;
}
