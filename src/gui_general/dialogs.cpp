#include "gui_general/dialogs.h"

#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <deque>
#include <stdexcept>

namespace {

struct TestSeam {
    bool test_mode = false;
    std::deque<bool> box_answers;
    std::deque<QString> path_answers;
    QList<Dialogs::Shown> shown;
    int unanswered = 0;
};

TestSeam& seam() {
    static TestSeam instance;
    return instance;
}

void record(const QString& kind, const QString& title, const QString& text) {
    seam().shown.append(Dialogs::Shown{kind, title, text});
}

[[noreturn]] void fail_unanswered(const QString& kind, const QString& title) {
    ++seam().unanswered;
    throw std::logic_error(
        QStringLiteral("a %1 dialog (\"%2\") opened in a test with no answer queued")
            .arg(kind, title)
            .toStdString());
}

std::optional<bool> take_box_answer(const QString& kind, const QString& title) {
    if (!seam().box_answers.empty()) {
        const bool answer = seam().box_answers.front();
        seam().box_answers.pop_front();
        return answer;
    }
    if (seam().test_mode) {
        fail_unanswered(kind, title);
    }
    return std::nullopt;
}

std::optional<QString> take_path_answer(const QString& kind, const QString& title) {
    if (!seam().path_answers.empty()) {
        QString answer = seam().path_answers.front();
        seam().path_answers.pop_front();
        return answer;
    }
    if (seam().test_mode) {
        fail_unanswered(kind, title);
    }
    return std::nullopt;
}

} // namespace

void Dialogs::information(QWidget* parent, const QString& title, const QString& text) {
    record(QStringLiteral("information"), title, text);
    if (take_box_answer(QStringLiteral("information"), title)) {
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool Dialogs::warning_ok_cancel(QWidget* parent, const QString& title, const QString& text) {
    record(QStringLiteral("warning"), title, text);
    if (const auto answer = take_box_answer(QStringLiteral("warning"), title)) {
        return *answer;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    // The window's close button and Escape both answer Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

QString Dialogs::choose_directory(QWidget* parent, const QString& title) {
    record(QStringLiteral("directory"), title, QString());
    if (const auto answer = take_path_answer(QStringLiteral("directory"), title)) {
        return *answer;
    }
    return QFileDialog::getExistingDirectory(parent, title);
}

QString Dialogs::choose_file_to_open(QWidget* parent, const QStringList& filters) {
    const QString joined = filters.join(QStringLiteral(";;"));
    record(QStringLiteral("file"), QString(), joined);
    if (const auto answer = take_path_answer(QStringLiteral("file"), QString())) {
        return *answer;
    }
    QString selected = filters.isEmpty() ? QString() : filters.first();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), joined, &selected);
}

void Dialogs::queue_box_answer(bool ok) {
    seam().test_mode = true;
    seam().box_answers.push_back(ok);
}

void Dialogs::queue_path_answer(QString path) {
    seam().test_mode = true;
    seam().path_answers.push_back(std::move(path));
}

bool Dialogs::has_queued_answers() {
    return !seam().box_answers.empty() || !seam().path_answers.empty();
}

QList<Dialogs::Shown> Dialogs::take_shown() {
    QList<Shown> shown;
    shown.swap(seam().shown);
    return shown;
}

int Dialogs::unanswered_calls() {
    return seam().unanswered;
}

void Dialogs::reset_test_seam() {
    seam() = TestSeam{};
    seam().test_mode = true;
}

void Dialogs::open_real_dialogs() {
    seam().test_mode = false;
}
