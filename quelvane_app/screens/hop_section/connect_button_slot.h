#pragma once

#include <QString>
#include <QVBoxLayout>

class QVButton;
class QVCountdownButton;
class RouteFeature;

// The connect button of a route panel: a full-width button of height 44 labelled by what
// pressing it does or what is under way, or, while the route is rebuilt, a countdown to the next
// try ("Retrying in Ns", then the label) whose press stops the route. Presses go to the feature.
class ConnectButtonSlot : public QVBoxLayout {
public:
    // The buttons are made in `content` and named "<prefix>.connectButton" and
    // "<prefix>.countdownButton"; alerts of a press show over `screen`.
    ConnectButtonSlot(const RouteFeature &feature, const QString &prefix, QWidget *screen, QWidget *content);

    void render();

    QVButton *button() const { return m_button; }
    // Only while the route is rebuilt.
    QVCountdownButton *countdown() const { return m_countdown; }

private:
    const RouteFeature &m_feature;
    QString m_prefix;
    QWidget *m_screen;
    QVButton *m_button;
    QVCountdownButton *m_countdown = nullptr;
};
