#pragma once

#include "quelvane_models/route_constraint_type.h"

#include <QWidget>
#include <array>
#include <string>

class QLabel;
class QPropertyAnimation;
class QVButton;
class ServiceHopCustomization;

// The two-panel route editor of a service route: the tunnel part and the privacy part, each
// opened by tapping its header, at most one open at a time.
class AnonymisationServiceAdvanced : public QWidget {
    Q_OBJECT
public:
    explicit AnonymisationServiceAdvanced(std::string serviceKey, QWidget *parent = nullptr);

    // Opens the panel of `type` (closing the other one), or closes it when it is open.
    void togglePanel(RouteConstraintType type);
    bool isPanelOpen(RouteConstraintType type) const { return m_open[index(type)]; }
    QVButton *panelHeader(RouteConstraintType type) const { return m_headers[index(type)]; }
    ServiceHopCustomization *hopEditor(RouteConstraintType type) const { return m_hops[index(type)]; }

protected:
    void changeEvent(QEvent *event) override;

private:
    static std::size_t index(RouteConstraintType type) { return type == RouteConstraintType::tunnel ? 0 : 1; }
    void addPanel(RouteConstraintType type);
    void setPanelOpen(RouteConstraintType type, bool open);
    void renderHeaders();

    std::string m_serviceKey;
    std::array<QVButton *, 2> m_headers{};
    std::array<QWidget *, 2> m_bodies{};
    std::array<ServiceHopCustomization *, 2> m_hops{};
    std::array<QPropertyAnimation *, 2> m_animations{};
    std::array<bool, 2> m_open{};
};
