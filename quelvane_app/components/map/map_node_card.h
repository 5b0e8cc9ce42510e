#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointF>

class QGridLayout;
class QLabel;

// A small card beside a map marker that tells what the node is: a title (its address) and a
// few named values. Texts come from the service and are shown as plain text, selectable.
class MapNodeCard : public QFrame {
    Q_OBJECT
public:
    using Rows = QList<QPair<QString, QString>>; // name, value

    explicit MapNodeCard(QWidget *parent = nullptr);

    void setContent(const QString &title, const Rows &rows);
    QString title() const;
    // The values as shown, "name: value" per line, for readers that want the whole card.
    QString text() const;

    // Places the card beside `anchor` (the marker's centre, in the parent's coordinates), below
    // and to the right where there is room (the marker's label lies above it), and always
    // inside the parent.
    void placeBeside(const QPointF &anchor);

protected:
    // Presses on the card stay on it, never reaching the map below as taps.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_title;
    QGridLayout *m_rows;
    Rows m_content;
};
