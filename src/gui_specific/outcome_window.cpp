#include "gui_specific/outcome_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui_specific/window_title.h"

OutcomeWindow::OutcomeWindow(const QString& text, bool failed) {
    setObjectName(QStringLiteral("outcome_window"));
    setWindowTitle(QString::fromUtf8(WINDOW_TITLE));
    auto* layout = new QVBoxLayout(this);

    auto* heading =
        new QLabel(failed ? tr("The top-up did not succeed.") : tr("Top-up done."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    // A long outcome scrolls rather than growing past a small screen.
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("outcome_text"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumSize(560, 240);
    layout->addWidget(scroll, 1);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("outcome_close_button"));
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    close->setFocus();
    // Taps and trackpad clicks on the text reach the window too.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString OutcomeWindow::text() const {
    return m_text->text();
}

void OutcomeWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}
