#pragma once

#include <QWidget>

class SpinAnimation;

enum class QVStatusIndicatorState { active, inactive, loading };

// A route's status at a glance: a cyan dot when active, a grey dot when inactive, a turning
// loading icon while it changes.
class QVStatusIndicator : public QWidget {
    Q_OBJECT
public:
    explicit QVStatusIndicator(QVStatusIndicatorState state = QVStatusIndicatorState::inactive, int size = 15,
                               QWidget *parent = nullptr);

    void setState(QVStatusIndicatorState state);
    QVStatusIndicatorState state() const { return m_state; }
    void setIndicatorSize(int size);
    int indicatorSize() const { return m_size; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVStatusIndicatorState m_state;
    int m_size;
    SpinAnimation *m_spin;
};
