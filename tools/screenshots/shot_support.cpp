/*
 * Gives the picture functions their timing, key input and image saving, all on the one GUI thread.
 * Waiting turns a nested event loop, so the client's timers, network replies and coroutines go on
 * while the caller stands still. Shots reports each problem on stderr and counts it, so that a run
 * can continue and still end as failed.
 */
#include "shot_support.h"

#include "quelvane_i18n/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

void pressKey(QWidget *window, int key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // The focus is asked for again because the press may have moved it, as Tab does; the release
    // goes to the control that has it now.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &release);
}

// The condition is tested before the clock, so one that already holds returns without turning the
// event loop, and one that becomes true in the last round still counts.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QEventLoop loop;
        // Wakes the loop after 20 ms even if no event arrives, so that the condition is tested
        // regularly without a busy loop.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Shots::take(const QString &name)
{
    takeWith(name, nullptr);
}

void Shots::takeWith(const QString &name, QWidget *overlay)
{
    settle();
    const QString file = QDir(m_dir).filePath(name + QStringLiteral(".png"));
    QPixmap picture = m_window->grab();
    if (overlay) {
        QPainter painter(&picture);
        // A dialog is a window of its own and is missing from the grab, so it is painted in at its
        // offset. With the dialog at (500, 300) and the window at (100, 50) on the screen, it
        // lands at (400, 250).
        painter.drawPixmap(overlay->mapToGlobal(QPoint()) - m_window->mapToGlobal(QPoint()), overlay->grab());
    }
    if (picture.save(file)) {
        std::printf("wrote %s\n", qPrintable(file));
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        ++failures;
    }
}

void Shots::fail(const char *what)
{
    std::fprintf(stderr, "screen not reached: %s\n", what);
    ++failures;
}

bool finish(QCoro::Task<void> task)
{
    auto done = std::make_shared<bool>(false);
    auto ok = std::make_shared<bool>(true);
    // The task is moved into the coroutine's frame and so stays alive if the wait times out. An
    // exception clears `ok` but still sets `done`, so a failure ends the wait at once.
    [](QCoro::Task<void> t, std::shared_ptr<bool> done, std::shared_ptr<bool> ok) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
            *ok = false;
        }
        *done = true;
    }(std::move(task), done, ok);
    return waitUntil([done] { return *done; }) && *ok;
}

// The window must be in English on entry, because the first picture is taken without setting the
// locale.
void bothLanguages(Shots &shots, const QString &name, QWidget *overlay)
{
    overlay ? shots.takeWith(name, overlay) : shots.take(name);
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    overlay ? shots.takeWith(name + QStringLiteral("_de"), overlay)
            : shots.take(name + QStringLiteral("_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
}
