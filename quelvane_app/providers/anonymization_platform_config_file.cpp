// Configuration documents: platform routes imported from a chosen file and exported into one.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/file_picker.h"
#include "quelvane_app/utils/platform_config_document.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace {
constexpr auto kExportFileName = "quelvane_platform_routes.json";
} // namespace

QCoro::Task<void> AnonymizationPlatformProvider::selectConfigFile(Screen caller)
{
    // The screen can be destroyed while the dialog keeps this coroutine suspended; the QPointer
    // then reads null instead of dangling.
    const QPointer<QWidget> screen(caller);
    const auto path = co_await pickJsonFile(screen, FilePick::open, i18n::tr.anonymisation_platform.import());
    if (!path)
        co_return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(QStringLiteral("Cannot read ") + *path + QStringLiteral(": ") + file.errorString());
        showAlert(screen, i18n::tr.error.invalid_json_format());
        co_return;
    }
    const QByteArray text = file.readAll();
    co_await importConfigText(text, screen);
}

// Any std::exception, from reading the document or from storing a route, ends in the same alert,
// and its own text goes to the log only.
QCoro::Task<void> AnonymizationPlatformProvider::importConfigText(const QByteArray &text, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        Json document = readPlatformConfigDocument(text);
        co_await parseConfigFile(std::move(document));
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Importing the configuration document failed: " + *failure);
        showAlert(screen, i18n::tr.error.invalid_json_format());
    }
}

// Stores the routes one by one and stops at the first failure, without taking back those already
// stored. If the second of three fails, the first stays, the exception names route 2 and the third
// is not tried.
QCoro::Task<void> AnonymizationPlatformProvider::parseConfigFile(Json document)
{
    if (!document.is_array())
        throw std::invalid_argument("a configuration document is an array of routes");
    // Keys come after the service's as well as ours, so that no stored route is replaced.
    const auto stored = co_await RPCClient::instance().getPlatformRoute();
    for (std::size_t index = 0; index < document.size(); ++index) {
        QuelvanePlatformRouteConstraint record = QuelvanePlatformRouteConstraint::fromJson(document[index]);
        // The service's keys are read once before the loop, so the key rises from one record to
        // the next through the rows added to m_routes.
        const RouteKey key = nextRouteKey(stored);
        // Replaces whatever id the document gave, so an imported route cannot claim the key of an
        // existing one.
        record.id = key;
        std::optional<std::string> failure;
        try {
            co_await updateRouteConstraintTable(record, key);
        } catch (const std::exception &e) {
            failure = e.what();
        }
        if (failure) {
            m_routes.erase(key); // not stored: the row goes again
            notifyListeners();
            throw std::runtime_error("route " + std::to_string(index + 1) + " was not stored: " + *failure);
        }
        notifyListeners();
    }
}

QCoro::Task<QByteArray> AnonymizationPlatformProvider::exportConfigText()
{
    // Exports what the service holds now, not m_routes, which may be older.
    const auto stored = co_await RPCClient::instance().getPlatformRoute();
    co_return writePlatformConfigDocument(stored);
}

QCoro::Task<void> AnonymizationPlatformProvider::exportConfigFile(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    const auto path = co_await pickJsonFile(screen, FilePick::save, i18n::tr.anonymisation_platform.export_(),
                                            QString::fromLatin1(kExportFileName));
    if (!path)
        co_return;
    std::optional<QString> failure;
    try {
        const QByteArray text = co_await exportConfigText();
        // QSaveFile writes to a temporary file and puts it in place of the chosen one only at
        // commit, so a failed export leaves an existing file as it was. The checks run in order,
        // and a short write stops before the commit.
        QSaveFile file(*path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            failure = *path + QStringLiteral(": ") + file.errorString();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure) {
        logger().error(QStringLiteral("Error exporting config: ") + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
        co_return;
    }
    // Reached only after the commit succeeded, so the message never announces a file that was not
    // written.
    showAlert(screen, exportSuccessMessage(*path));
}

// For a file written as /tmp/out/routes.json the message names /tmp/out, with the platform's own
// separators.
QString AnonymizationPlatformProvider::exportSuccessMessage(const QString &writtenFile)
{
    // The user may have chosen any folder in the dialog: the message names the one written in.
    const QString folder = QDir::toNativeSeparators(QFileInfo(writtenFile).absolutePath());
    return i18n::tr.ornet.files.saved_config_in_folder(folder);
}
