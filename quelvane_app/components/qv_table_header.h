#pragma once

#include <QHeaderView>
#include <QMap>
#include <QPointer>

// The header row of the kit's model table: a tinted band with rounded top corners and thin
// separators. A section shows the model's header text in the kit's header style, or a widget
// the caller placed over it (a sort control, say), which scrolls with the section.
class QVTableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit QVTableHeader(QWidget *parent = nullptr);

    // Places `widget` over the section of `column`; the header takes it as its child.
    void setSectionWidget(int column, QWidget *widget);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeWidgets();

    QMap<int, QPointer<QWidget>> m_widgets;
};
