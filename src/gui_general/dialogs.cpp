#include "gui_general/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "gui_general/touch_scrolling.h"

namespace {

struct TestSeam {
    bool test_mode = false;
    std::deque<bool> box_answers;
    std::deque<QString> path_answers;
    std::deque<int> choice_answers;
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

std::optional<int> take_choice_answer(const QString& kind, const QString& title) {
    if (!seam().choice_answers.empty()) {
        const int answer = seam().choice_answers.front();
        seam().choice_answers.pop_front();
        return answer;
    }
    if (seam().test_mode) {
        fail_unanswered(kind, title);
    }
    return std::nullopt;
}

// The list of the list chooser that is open now, if any.
QPointer<QListWidget>& open_list() {
    static QPointer<QListWidget> list;
    return list;
}

void set_choosable(QListWidgetItem* item, bool choosable) {
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    item->setFlags(choosable ? item->flags() | flags : item->flags() & ~flags);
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

bool Dialogs::question_yes_no(QWidget* parent, const QString& title, const QString& text) {
    record(QStringLiteral("question"), title, text);
    if (const auto answer = take_box_answer(QStringLiteral("question"), title)) {
        return *answer;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

Dialogs::UnwrittenChanges
Dialogs::ask_about_unwritten_changes(QWidget* parent, const QString& title, const QString& text) {
    record(QStringLiteral("unwritten"), title, text);
    if (const auto answer = take_choice_answer(QStringLiteral("unwritten"), title)) {
        return static_cast<UnwrittenChanges>(*answer);
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton* write = box.addButton(QCoreApplication::translate("Dialogs", "Write changes"),
                                       QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("Dialogs", "Discard changes"),
                                         QMessageBox::DestructiveRole);
    QPushButton* stay =
        box.addButton(QCoreApplication::translate("Dialogs", "Stay"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == write) {
        return UnwrittenChanges::Write;
    }
    if (box.clickedButton() == discard) {
        return UnwrittenChanges::Discard;
    }
    return UnwrittenChanges::Stay;
}

int Dialogs::choose_from_list(QWidget* parent, const QString& title, const QString& text,
                              const QStringList& items, const QList<bool>& choosable,
                              const QString& accept_text) {
    QString shown = text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool can_choose = i < choosable.size() && choosable[i];
        shown +=
            QStringLiteral("\n") + (can_choose ? QString() : QStringLiteral("(x) ")) + items[i];
    }
    record(QStringLiteral("list"), title, shown);
    if (const auto answer = take_choice_answer(QStringLiteral("list"), title)) {
        return *answer;
    }

    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text, &dialog));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("dialog_list"));
    // One line each: a row whose text changes then costs no layout of the whole list.
    list->setUniformItemSizes(true);
    for (qsizetype i = 0; i < items.size(); ++i) {
        set_choosable(new QListWidgetItem(items[i], list), i < choosable.size() && choosable[i]);
    }
    list->setMinimumWidth(list->sizeHintForColumn(0) + 40);
    scroll_by_touch(list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* accept = buttons->addButton(accept_text, QDialogButtonBox::AcceptRole);
    accept->setEnabled(false);
    layout->addWidget(buttons);
    QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog,
                     [list, accept] { accept->setEnabled(!list->selectedItems().isEmpty()); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The first choosable item starts selected, so Enter takes it.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->flags() & Qt::ItemIsSelectable) {
            list->setCurrentRow(i);
            break;
        }
    }
    const QPointer<QListWidget> outer_list = open_list();
    open_list() = list;
    const int result = dialog.exec();
    open_list() = outer_list;
    if (result != QDialog::Accepted || list->selectedItems().isEmpty()) {
        return -1;
    }
    return list->row(list->selectedItems().first());
}

void Dialogs::update_open_list_item(int row, const QString& text, bool choosable) {
    QListWidget* list = open_list();
    if (list == nullptr || row < 0 || row >= list->count()) {
        return;
    }
    QListWidgetItem* item = list->item(row);
    item->setText(text);
    set_choosable(item, choosable);
    // Values are longer than the text that waited for them.
    list->setMinimumWidth(
        std::max(list->minimumWidth(), list->fontMetrics().horizontalAdvance(text) + 40));
    if (choosable && list->selectedItems().isEmpty()) {
        list->setCurrentRow(row);
    }
}

QString Dialogs::choose_directory(QWidget* parent, const QString& title) {
    record(QStringLiteral("directory"), title, QString());
    if (const auto answer = take_path_answer(QStringLiteral("directory"), title)) {
        return *answer;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own chooser hides the folders whose names begin with a dot, where programs
    // keep their data (~/.local/share, ~/.var/app), and may open anywhere: Qt's own chooser
    // shows them, from the home folder.
    QFileDialog chooser(parent, title, QDir::homePath());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    chooser.setFilter(chooser.filter() | QDir::Hidden);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return {};
    }
    return chooser.selectedFiles().constFirst();
#else
    return QFileDialog::getExistingDirectory(parent, title);
#endif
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

void Dialogs::queue_choice_answer(int choice) {
    seam().test_mode = true;
    seam().choice_answers.push_back(choice);
}

bool Dialogs::has_queued_answers() {
    return !seam().box_answers.empty() || !seam().path_answers.empty() ||
           !seam().choice_answers.empty();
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
