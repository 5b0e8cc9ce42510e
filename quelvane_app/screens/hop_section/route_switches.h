#pragma once

#include <QString>
#include <QVBoxLayout>
#include <functional>
#include <optional>

class ClickableText;
class QVCheckbox;
class RouteFeature;

// The three switches of a route panel: auto retry, the kill switch and start on boot, each a box
// with its label beside it. A change is refused while the route runs or when the plan does not
// allow it (the first failing test's text shows in an alert); otherwise it goes to the feature.
class RouteSwitches : public QVBoxLayout {
public:
    // The boxes are made in `content` and named "<prefix>.autoRetry", "<prefix>.killSwitch" and
    // "<prefix>.startOnBoot"; alerts show over `screen`.
    RouteSwitches(const RouteFeature &feature, const QString &prefix, QWidget *screen, QWidget *content);

    // Labels (also the boxes' accessible names) and values from the feature.
    void render();

    QVCheckbox *autoRetry() const { return m_autoRetry.box; }
    QVCheckbox *killSwitch() const { return m_killSwitch.box; }
    QVCheckbox *startOnBoot() const { return m_startOnBoot.box; }

private:
    struct Switch {
        QVCheckbox *box = nullptr;
        ClickableText *label = nullptr;
    };
    Switch addSwitch(const QString &name, std::function<std::optional<QString>()> refusal,
                     std::function<void(bool)> apply);

    const RouteFeature &m_feature;
    QWidget *m_screen;
    QWidget *m_content;
    Switch m_autoRetry;
    Switch m_killSwitch;
    Switch m_startOnBoot;
};
