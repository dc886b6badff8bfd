#include "export_dialogs_common.h"

#include "platform/forms/active_window.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

// The desktops' dialogs: the files and printers of the machine.
namespace graph {

void RunFileDialog(QFileDialog *dialog, const std::function<void(const QString &file)> &accepted)
{
    const std::unique_ptr<QFileDialog> owned(dialog);
    const bool chosen = platform::OverActiveWindow([dialog](QWidget *owner) {
        dialog->setParent(owner, dialog->windowFlags());
        return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    });
    if (chosen)
        accepted(dialog->selectedFiles().front());
}

void PlatformExportDialogs::chooseSaveTarget(std::function<void(const SaveTarget &target)> save)
{
    AskSaveTarget(std::move(save));
}

bool PlatformExportDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    //: Title of the dialog that asks for a printer.
    dialog.setWindowTitle(tr("พิมพ์กราฟ"));
    return dialog.exec() == QDialog::Accepted;
}

void PlatformExportDialogs::chooseLessonToSave(const QString &lastLesson, std::function<void(const QString &path)> save)
{
    AskLessonToSave(lastLesson, save);
}

void PlatformExportDialogs::chooseLessonToOpen(std::function<void(const QString &path)> open)
{
    //: Title of the dialog that asks for a lesson file to open.
    auto *dialog = new QFileDialog(nullptr, tr("เปิดบทเรียน"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(LessonFilter());
    RunFileDialog(dialog, open);
}

} // namespace graph
