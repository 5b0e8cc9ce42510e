#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

// One cell of a QVDataTable: a component, or any value shown as its text.
class QVTableCell {
public:
    QVTableCell() = default;
    QVTableCell(QWidget *widget); // NOLINT: cells are written as plain values in row lists
    QVTableCell(const QString &text);
    QVTableCell(const char *text);
    QVTableCell(const QVariant &value);

    bool isWidget() const { return m_isWidget; }
    QWidget *widget() const { return m_widget; }
    // The shown text of a value cell; empty for a component.
    QString text() const { return m_text; }
    // What the table sorts by: the value's text, or the text found inside the component.
    QString sortText() const;

private:
    bool m_isWidget = false;
    QPointer<QWidget> m_widget;
    QString m_text;
};
