#include "export_dialogs.h"

#include "export_dialogs_common.h"
#include "graph/engine/lesson.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace graph {

namespace {

struct FileKind
{
    const char *filter; // translated where shown
    ImageFormat format;
    int scale;
};

// clang-format off
constexpr std::array FileKinds{
    //: A kind of file in the save dialog; keep the pattern in brackets.
    FileKind{QT_TRANSLATE_NOOP("ExportDialogs", "ภาพ PNG ขนาดเท่าหน้าต่าง (*.png)"), ImageFormat::Png, 1},
    //: A kind of file in the save dialog: twice the window's size.
    FileKind{QT_TRANSLATE_NOOP("ExportDialogs", "ภาพ PNG ขนาด 2 เท่า (*.png)"),    ImageFormat::Png, 2},
    //: A kind of file in the save dialog: four times the window's size.
    FileKind{QT_TRANSLATE_NOOP("ExportDialogs", "ภาพ PNG ขนาด 4 เท่า (*.png)"),    ImageFormat::Png, 4},
    //: A kind of file in the save dialog.
    FileKind{QT_TRANSLATE_NOOP("ExportDialogs", "ภาพเวกเตอร์ SVG (*.svg)"),       ImageFormat::Svg, 1},
    //: The save kind that writes the printed page, graph and equations, as a PDF file.
    FileKind{QT_TRANSLATE_NOOP("ExportDialogs", "เอกสาร PDF หน้ากระดาษ A4 (*.pdf)"), ImageFormat::Pdf, 1},
};
// clang-format on

// Resolves the typed name before the dialog accepts it, so that the dialog
// asks before replacing the file actually written, not the one typed.
class SaveDialog : public QFileDialog
{
public:
    explicit SaveDialog(const QString &caption) : QFileDialog(nullptr, caption)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        for (const FileKind &kind : FileKinds)
            m_filters << QCoreApplication::translate("ExportDialogs", kind.filter);
        setNameFilters(m_filters);
        //: The file name the save dialog proposes.
        selectFile(QCoreApplication::translate("ExportDialogs", "กราฟ.png"));
        setDefaultSuffix(SuffixOf(FileKinds.front().format));
        // A native dialog, which accepts without asking accept(), appends
        // the chosen kind's suffix to a name typed without one.
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString &filter) { setDefaultSuffix(SuffixOf(kindOf(filter).format)); });
    }

    [[nodiscard]] SaveTarget chosen() const
    {
        const FileKind &kind = kindOf(selectedNameFilter());
        return ResolveSaveTarget(selectedFiles().value(0), {{}, kind.format, kind.scale});
    }

protected:
    void accept() override
    {
        // The kind may have been chosen without filterSelected being sent.
        setDefaultSuffix(SuffixOf(kindOf(selectedNameFilter()).format));
        const QString typed = selectedFiles().value(0);
        if (!typed.isEmpty() && !QFileInfo(typed).isDir()) {
            const QString path = chosen().path;
            if (path != typed)
                selectFile(path);
        }
        QFileDialog::accept();
    }

private:
    [[nodiscard]] const FileKind &kindOf(const QString &filter) const
    {
        return FileKinds.at(static_cast<std::size_t>(std::max<qsizetype>(0, m_filters.indexOf(filter))));
    }

    QStringList m_filters;
};

} // namespace

void AskSaveTarget(std::function<void(const SaveTarget &target)> save)
{
    //: Title of the dialog that asks for a file to save the graph in.
    auto *dialog = new SaveDialog(QCoreApplication::translate("ExportDialogs", "บันทึกภาพกราฟ"));
    // Read as the dialog accepts: it may be gone when the file is handed on.
    auto target = std::make_shared<SaveTarget>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] { *target = dialog->chosen(); });
    RunFileDialog(dialog, [target, save = std::move(save)](const QString & /*file*/) { save(*target); });
}

void AskLessonToSave(const QString &lastLesson, const std::function<void(const QString &path)> &save)
{
    //: Title of the dialog that asks for a file to save the lesson in.
    auto *dialog = new QFileDialog(nullptr, QCoreApplication::translate("ExportDialogs", "บันทึกบทเรียน"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(LessonFilter());
    dialog->setDefaultSuffix(QLatin1String(LessonSuffix));
    //: The file name the dialog that saves a lesson proposes.
    const QString proposed = QCoreApplication::translate("ExportDialogs", "บทเรียน.curvista");
    dialog->selectFile(lastLesson.isEmpty() ? proposed : QFileInfo(lastLesson).fileName());
    RunFileDialog(dialog, save);
}

void AskSoundToSave(const std::function<void(const QString &path)> &save)
{
    //: Title of the dialog that asks for a file to save the curve's sound in.
    auto *dialog = new QFileDialog(nullptr, QCoreApplication::translate("ExportDialogs", "บันทึกเสียงของเส้นกราฟ"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    //: The kind of file the curve's sound is saved as; keep the pattern in brackets.
    dialog->setNameFilter(QCoreApplication::translate("ExportDialogs", "เสียง WAVE (*.wav)"));
    dialog->setDefaultSuffix(QStringLiteral("wav"));
    //: The file name the dialog that saves the curve's sound proposes.
    dialog->selectFile(QCoreApplication::translate("ExportDialogs", "เส้นกราฟ.wav"));
    RunFileDialog(dialog, save);
}

QString GraphFileBaseName()
{
    return QFileInfo(QCoreApplication::translate("ExportDialogs", "กราฟ.png")).completeBaseName();
}

QString LessonFilter()
{
    //: The kind of file lessons are, in the lesson dialogs; keep the pattern in brackets.
    return QCoreApplication::translate("ExportDialogs", "บทเรียน Curvista (*.curvista)");
}

std::unique_ptr<ExportDialogs> CreateExportDialogs()
{
    return platform::CurrentFactory<ExportDialogs, PlatformExportDialogs>()();
}

ExportDialogsFactory SetExportDialogsFactory(ExportDialogsFactory factory)
{
    return platform::ReplaceFactory<ExportDialogs, PlatformExportDialogs>(std::move(factory));
}

} // namespace graph
