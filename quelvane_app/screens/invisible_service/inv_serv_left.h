#pragma once

#include "quelvane_app/screens/main_page/feature_panel.h"

#include <QList>
#include <string>

class QLabel;
class QVBoxLayout;
class ServiceCard;

// The panel of the Invisible Services screen: the title and one card per service of the account,
// or a note that there is none. The first load shows only a loading indicator; an error text
// replaces everything.
class InvServLeft : public FeaturePanel {
    Q_OBJECT
public:
    explicit InvServLeft(QWidget *parent = nullptr);

    void render() override;

    ServiceCard *card(const std::string &serviceId) const;
    int cardCount() const { return static_cast<int>(m_cards.size()); }
    QWidget *loadingIndicator() const { return m_loading; }
    QLabel *emptyNote() const { return m_empty; }
    QLabel *title() const { return m_title; }

private:
    void buildColumn();
    void rebuildCards();

    QWidget *m_loading = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_empty = nullptr;
    QVBoxLayout *m_cardColumn = nullptr;
    QList<ServiceCard *> m_cards;
};
