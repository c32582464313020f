#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The outcome of a top-up from the command line, for a screen without a terminal (the Steam
// Deck's Game Mode): the text the command printed, and one button. Enter, Escape, the button, or a
// tap or click anywhere in it closes it.
class OutcomeWindow : public QDialog {
    Q_OBJECT
public:
    OutcomeWindow(const QString& text, bool failed);

    // The shown text, for tests.
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_text = nullptr;
};
