#pragma once
// The automatic-check option right of the board: a bare check box with its caption beside it.

#include <QObject>

class HotLabel;
class QCheckBox;
class QWidget;

class AutoCheck : public QObject {
    Q_OBJECT
public:
    explicit AutoCheck(QWidget* form);

    QCheckBox* optionBox() const { return m_box; } // chkAutoCheck

    // Runs after every change of a square's text.
    void AutoCheckSolution();

private:
    void Label4_Click();

    QCheckBox* m_box = nullptr;
};
