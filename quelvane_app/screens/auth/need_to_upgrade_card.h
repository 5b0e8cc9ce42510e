#pragma once

#include "quelvane_app/components/qv_card.h"

class QLabel;
class QVButton;

// Tells the user that a newer client exists, with the way to download it and, when this
// version may still be used, a way past the card.
class NeedToUpgradeCard : public QVCard {
    Q_OBJECT
public:
    explicit NeedToUpgradeCard(QWidget *parent = nullptr);

    void render();

    QVButton *downloadButton() const { return m_download; }
    QVButton *skipButton() const { return m_skip; }
    QLabel *message() const { return m_message; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void skip();

    QLabel *m_heading;
    QLabel *m_message;
    QVButton *m_download;
    QVButton *m_skip;
};
