#pragma once

#include <QWidget>
#include <optional>

class QVBoxLayout;

// A white card with a faint dark-blue border and rounded corners, without shadow.
class QVCard : public QWidget {
    Q_OBJECT
public:
    explicit QVCard(QWidget *parent = nullptr);

    // The card takes ownership of `content`, which replaces any earlier one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Room between the border and the content on every side.
    void setPadding(int padding);
    void setCardWidth(std::optional<int> width);
    void setCardHeight(std::optional<int> height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
};
