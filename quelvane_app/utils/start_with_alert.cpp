/*
 * Runs a task detached from its caller and turns an exception from it into text for showAlert.
 */
#include "quelvane_app/utils/start_with_alert.h"

#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QPointer>
#include <QWidget>
#include <string>

void startWithFailureAlert(QWidget *screen, QCoro::Task<void> task, const char *what)
{
    // The values are parameters, not captures: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda at the first suspension. The QPointer
    // turns null if the widget is destroyed meanwhile, and showAlert then only logs the text.
    [](QPointer<QWidget> screen, QCoro::Task<void> t, std::string label) -> QCoro::Task<void> {
        std::optional<QString> alert;
        try {
            co_await std::move(t);
        } catch (const QuelvaneSDKException &e) {
            alert = i18n::tr.error.error_message(QString::fromStdString(e.message));
        } catch (const std::exception &e) {
            logger().error(label + ": " + e.what());
            alert = i18n::tr.error.unknown_error_please_try_again();
        } catch (...) {
            logger().error(label + ": unknown failure");
            alert = i18n::tr.error.unknown_error_please_try_again();
        }
        if (alert)
            showAlert(screen, *alert);
    }(QPointer<QWidget>(screen), std::move(task), what);
}
