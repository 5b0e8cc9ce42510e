#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class LayoutCentered;
class QStackedLayout;
class QVCard;
class QVErrorText;
class QVLoadingIcon;

// What the window shows while the client connects to the service: a spinner, or, once the boot
// has a status message, a card with that message as an error.
class LoadingScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoadingScreen(QWidget *parent = nullptr);

    void render(const std::optional<QString> &statusMessage);
    const std::optional<QString> &statusMessage() const { return m_message; }

    QVLoadingIcon *spinner() const { return m_spinner; }
    QVCard *card() const { return m_card; }
    QVErrorText *errorText() const { return m_error; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::optional<QString> m_message;
    QWidget *m_body;
    QStackedLayout *m_stack;
    QVLoadingIcon *m_spinner;
    QVCard *m_card;
    QVErrorText *m_error;
};
