#include "export_dialogs_common.h"

#include "platform/forms/active_window.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>
#include <optional>

// The desktops' dialogs: the files and printers of the machine.
namespace graph {

void RunFileDialog(QFileDialog *dialog, const std::function<void(const QString &file)> &accepted)
{
    // The dialog goes before the activation goes back: a window manager may
    // pass the activation on as the dialog's window goes.
    const std::optional<QString> file = platform::OverActiveWindow([dialog](QWidget *owner) -> std::optional<QString> {
        const std::unique_ptr<QFileDialog> owned(dialog);
        dialog->setParent(owner, dialog->windowFlags());
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().front();
    });
    if (file)
        accepted(*file);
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

void PlatformExportDialogs::chooseSoundToSave(std::function<void(const QString &path)> save)
{
    AskSoundToSave(save);
}

} // namespace graph
