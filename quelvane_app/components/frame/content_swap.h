#pragma once

class QWidget;

// Retires the content a layout shows before it shows another. The old content is hidden at once
// and deleted later: it may be what asked for the change (a button inside it) and must be able
// to return first.
void retireContent(QWidget *old, QWidget *next);
