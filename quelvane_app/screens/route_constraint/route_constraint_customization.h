#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node_constraint.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QVButton;
class QVBoxLayout;
struct SelectSearch;

// The per-hop editor of a five-hop route: each hop in route order with a short explanation and
// a button that shows its current choice and leads through two small choice dialogs (automatic,
// or by continent, country or node address). It keeps no route constraint of its own: each
// feature's variant reads the hop choices from its state holder and hands new ones back to it.
// The choice lists always come from the Invisible Access holder, the client's node cache.
class RouteConstraintCustomization : public QWidget {
    Q_OBJECT
public:
    explicit RouteConstraintCustomization(QWidget *parent = nullptr);

    // Texts, labels and enabled states from the holders, as they are now.
    void render();

    // The first dialog for a hop: automatic, by continent, by country or by node address.
    void selectConstraint(NodeRole role);
    void selectConstraintByContinent(NodeRole role);
    void selectConstraintByCountry(NodeRole role);
    void selectConstraintByIP(NodeRole role);

    // The title of a hop's dialogs, in the language now active.
    QString roleTitle(NodeRole role) const { return m_titles[static_cast<std::size_t>(role)]; }
    QVButton *hopButton(NodeRole role) const { return m_buttons[static_cast<std::size_t>(role)]; }
    QVButton *hideLink() const { return m_hideLink; }

    // --- the variant contract ---
    // Text of a hop's current choice, shown as its button label.
    virtual QString getNodeDisplayConstraint(NodeRole role) const = 0;

protected:
    // Lays the editor out; every variant calls it once at the end of its constructor.
    void build();

    // Hands a new hop choice to the owning holder.
    virtual void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) = 0;
    // Whether the owning feature's route runs.
    virtual bool isRouteRunning() const = 0;
    // The address the running route uses for the hop; none when it does not run.
    virtual std::optional<std::string> connectedAddress(NodeRole role) const = 0;
    // Hop buttons are locked while the route runs, unless a platform route was started (the
    // platform's editor has a rule of its own).
    virtual bool hopsLocked() const;
    // A route part without some hops (a tunnel has no holonode) hides them.
    virtual bool showsRole(NodeRole) const { return true; }

    void changeEvent(QEvent *event) override;

private:
    QLabel *explanation();
    void addHopButton(QVBoxLayout *column, NodeRole role);
    // The second dialog: a list to filter, each entry standing for one choice.
    void showChoiceList(NodeRole role, const QStringList &entries, SelectSearch search,
                        std::function<QuelvaneNodeConstraint(int index)> choiceAt);

    void translateTitles();

    std::array<QString, 5> m_titles;
    std::array<QVButton *, 5> m_buttons{};
    std::array<QLabel *, 4> m_explanations{};
    QVButton *m_hideLink = nullptr;
};
