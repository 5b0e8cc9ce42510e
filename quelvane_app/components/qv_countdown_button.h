#pragma once

#include "quelvane_app/components/qv_button_type.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QVButton;

// A button that counts seconds down, for "Retrying in 5s" style labels. The seconds come from an
// asynchronous source that is asked when the button is first shown and again each time the
// count it gave has run out.
class QVCountdownButton : public QWidget {
    Q_OBJECT
public:
    // Answers the seconds to count from; nothing counts as 1.
    using SecondsSource = std::function<QCoro::Task<std::optional<int>>()>;

    explicit QVCountdownButton(QWidget *parent = nullptr);

    void setSecondsSource(SecondsSource source);
    void setDisabledTest(std::function<bool()> test);
    // The label while 2 or more seconds remain.
    void setCountdownLabel(std::function<QString(int seconds)> label);
    // The label once fewer than 2 seconds remain.
    void setPlainLabel(std::function<QString()> label);
    void setTypeSource(std::function<QVButtonType()> type);
    void setButtonHeight(int height);
    void setButtonWidth(std::optional<int> width);

    int remainingSeconds() const { return m_remaining; }
    QVButton *button() const { return m_button; }

    // Asks the label, type and disabled test again; screens call it when their state changes.
    void rebuild();

signals:
    void clicked();
    void remainingSecondsChanged(int seconds);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> synchronise();
    void tick();
    void onResync();

    QVButton *m_button;
    SecondsSource m_source;
    std::function<bool()> m_disabledTest;
    std::function<QString(int)> m_countdownLabel;
    std::function<QString()> m_plainLabel;
    std::function<QVButtonType()> m_typeSource;
    QTimer m_ticker;
    QTimer m_resync;
    int m_remaining = 0;
    bool m_started = false;
    bool m_synchronising = false;
    bool m_resyncWhenShown = false;
};
