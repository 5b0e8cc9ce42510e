#pragma once

class QAbstractButton;

// Lets Enter and Return press `button` as Space does: Qt's plain buttons answer only Space,
// while a user who reaches a control with Tab expects either key to work. Call once per button.
void pressOnEnter(QAbstractButton *button);
