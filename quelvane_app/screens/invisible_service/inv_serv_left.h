#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class ServiceCard;

// The panel of the Invisible Services screen: the title and one card per service of the account,
// or a note that there is none. The first load shows only a loading indicator; an error text
// replaces everything.
class InvServLeft : public QWidget {
    Q_OBJECT
public:
    explicit InvServLeft(QWidget *parent = nullptr);

    void setErrorText(const std::optional<QString> &text);
    void render();

    ServiceCard *card(const std::string &serviceId) const;
    int cardCount() const { return static_cast<int>(m_cards.size()); }
    QWidget *loadingIndicator() const { return m_loading; }
    QLabel *emptyNote() const { return m_empty; }
    QLabel *title() const { return m_title; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildColumn();
    void rebuildCards();

    std::optional<QString> m_errorText;
    QWidget *m_errorView = nullptr;
    QWidget *m_loading = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_empty = nullptr;
    QVBoxLayout *m_cardColumn = nullptr;
    QList<ServiceCard *> m_cards;
};
