#include "quelvane_runtime/main_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

void postToMainThread(std::function<void()> fn)
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;  // no event loop any more: the process is ending
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}
