#pragma once

#include "quelvane_app/application/boot_step.h"

#include <QString>
#include <QWidget>
#include <optional>

class LayoutCentered;
class QLabel;
class QStackedLayout;
class QVCard;
class QVErrorText;
class QVLoadingIcon;

// What the window shows while the client connects to the service: a spinner, or, once the boot
// has a status message, a card with that message as an error. Under the spinner a quiet line
// names what the boot waits for.
class LoadingScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoadingScreen(QWidget *parent = nullptr);

    void render(const std::optional<QString> &statusMessage, BootStep step = BootStep::none);
    const std::optional<QString> &statusMessage() const { return m_message; }

    QVLoadingIcon *spinner() const { return m_spinner; }
    QLabel *stepText() const { return m_step; }
    QVCard *card() const { return m_card; }
    QVErrorText *errorText() const { return m_error; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::optional<QString> m_message;
    BootStep m_bootStep = BootStep::none;
    QWidget *m_body;
    QStackedLayout *m_stack;
    QVLoadingIcon *m_spinner;
    QLabel *m_step;
    QVCard *m_card;
    QVErrorText *m_error;
};
