#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// Notes when a widget has been drawn: the widget given, or any widget `matches` picks (watched
// through the application, for a widget that does not exist yet). Clear `painted` before the step
// to time, then wait.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) : m_matches([widget](const QObject *o) { return o == widget; })
    {
        widget->installEventFilter(this);
    }
    explicit PaintWatch(std::function<bool(const QObject *)> matches) : m_matches(std::move(matches))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool painted = false;

    // Turns the event loop without sleeping between turns (a sleep would add to the time
    // measured) until drawn, for at most `patienceMs`.
    bool wait(qint64 patienceMs)
    {
        QElapsedTimer patience;
        patience.start();
        while (!painted && patience.elapsed() < patienceMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_matches(watched))
            painted = true;
        return false;
    }

private:
    std::function<bool(const QObject *)> m_matches;
};
