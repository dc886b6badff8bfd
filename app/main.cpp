#include "app/command_line.h"
#include "app/frmmain.h"
#include "app/graph_kept_in_page.h"
#include "app/graph_mdl.h"
#include "app/page_fitter.h"
#include "app/program.h"
#include "app/translations.h"
#include "app/version.h"
#include "graph/engine/lesson_link.h"
#include "platform/core/bundled_fonts.h"
#include "platform/forms/command_line_answer.h"
#include "platform/forms/error_message.h"
#include "platform/forms/form.h"
#include "platform/forms/page.h"
#include "platform/forms/page_typing.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Translations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    // Answered before QApplication, which needs a display.
    if (const auto outcome = HandleCommandLine(arguments, translations)) {
        platform::ShowCommandLineAnswer(outcome->out, outcome->err, argc, argv);
        return outcome->exitCode;
    }
    if (const auto platform = PreferredPlatform(
            arguments, {Environment("QT_QPA_PLATFORM"), Environment("WAYLAND_DISPLAY"), Environment("DISPLAY")}))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));

    // A page smaller than the designs' screen shows the program scaled for it.
    PageFitter::ScaleThePage();
    QApplication application(argc, argv);
    platform::RegisterBundledFonts();
    platform::UsePageFont();
    platform::AcceptPageTyping();
    translations.install();
    QApplication::setOrganizationName(QString::fromLatin1(version::CompanyName));
    QApplication::setApplicationName(QString::fromLatin1(version::ApplicationName));
    QApplication::setApplicationVersion(QString::fromLatin1(version::ProductVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(version::DesktopId));
    // The program ends only by its own End.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::SetErrorSink(platform::ShowErrorMessage);

    Program program;
    graph_mdl::Main(program.document());
    // The page shows the splash's picture until the program's own splash is
    // on the screen, which the event loop's first turn paints.
    QTimer::singleShot(0, [] { platform::TellPage("curvistaSplashShown"); });
    // The page keeps the site for offline use only once the program is up, so
    // that the first visit does not download the program twice as it starts.
    QObject::connect(&platform::Instance<frmMain>(), &platform::Form::unloaded,
                     [] { platform::TellPage("curvistaStarted"); });
    if (const auto lesson = LessonToOpen(arguments)) {
        // On the first graph: the splash's tick shows it, then unloads the splash.
        QObject::connect(&platform::Instance<frmMain>(), &platform::Form::unloaded,
                         [&document = program.document(), path = *lesson] {
                             platform::RunHandler(
                                 [&] { graph_mdl::OpenLesson(document, QString::fromLocal8Bit(path)); });
                         });
    }
    // A page keeps its graph through a reload; one opened from a graph's link
    // shows that graph, as a lesson.
    std::optional<GraphKeptInPage> keptInPage;
    if (!platform::PageAddress().isEmpty())
        keptInPage.emplace(program.document());
    if (const QString fragment = GraphKeptInPage::KeptLesson(); graph::IsLessonLinkFragment(fragment)) {
        QObject::connect(&platform::Instance<frmMain>(), &platform::Form::unloaded,
                         [&document = program.document(), fragment] {
                             platform::RunHandler([&] { document.openLessonLink(fragment); });
                         });
    }
    return QApplication::exec();
}
