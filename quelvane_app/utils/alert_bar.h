#pragma once

#include <QTimer>
#include <chrono>
#include <QWidget>

class QLabel;
class QVButton;

// The transient message bar at the bottom of a window, with one "OK" action that hides it.
// It stays a while (longer while the mouse rests on it) and then goes by itself. Use showAlert()
// rather than creating one: a window shows at most one.
class AlertBar : public QWidget {
    Q_OBJECT
public:
    AlertBar(QWidget *window, const QString &text);

    QString text() const;
    QVButton *okButton() const { return m_ok; }
    // Hides the bar and deletes it later.
    void dismiss();
    // A bar that stays until its "OK" is pressed (or another alert takes its place), for news
    // the user must not miss.
    void keepUntilDismissed();
    bool keptUntilDismissed() const { return m_kept; }
    // How long the bar stays from now (and again after the mouse leaves it).
    void setDuration(std::chrono::milliseconds duration);
    // A bar for good news (green) or a failure (red) instead of the usual dark one.
    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void place();

    QLabel *m_label;
    QVButton *m_ok;
    QTimer m_timeout;
    bool m_kept = false;
    std::chrono::milliseconds m_duration;
    QColor m_background;
};
