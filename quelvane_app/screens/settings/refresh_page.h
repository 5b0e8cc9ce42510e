#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// The refresh period row of the settings dialog: how often the feature screens re-fetch their
// node and service lists. The choice goes to the refresh holder and to the service.
class RefreshMenu : public QWidget {
    Q_OBJECT
public:
    explicit RefreshMenu(QWidget *parent = nullptr);

    QComboBox *menu() const { return m_menu; }
    // Shows the holder's current period.
    void render();

protected:
    void changeEvent(QEvent *event) override;

private:
    void choose(int index);

    QLabel *m_label;
    QComboBox *m_menu;
};
