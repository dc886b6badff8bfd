#include "page.h"

#include "platform/core/fonts.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include <QUrl>
#include <emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

// The browser's Qt scales its screen by the page's font resolution against 96
// dots to the inch, which it reads from its module.
EM_JS(void, SetQtFontDpi, (double dpi), { Module.qtFontDpi = dpi; });
#endif

namespace platform {

void TellPage([[maybe_unused]] const char *hook)
{
#ifdef Q_OS_WASM
    const emscripten::val function = emscripten::val::global(hook);
    if (function.typeOf().as<std::string>() == "function")
        function();
#endif
}

void UsePageFont()
{
#ifdef Q_OS_WASM
    QApplication::setFont(DesignFont());
#endif
}

#ifdef Q_OS_WASM
namespace {
QString Location(const char *part)
{
    return QString::fromStdString(emscripten::val::global("location")[part].as<std::string>());
}
} // namespace
#endif

QString PageAddress()
{
#ifdef Q_OS_WASM
    return Location("href").section(QLatin1Char('#'), 0, 0);
#else
    return {};
#endif
}

QString PageFragment()
{
#ifdef Q_OS_WASM
    // The hash with its "#"; its escapes as typed or pasted.
    return QUrl::fromPercentEncoding(Location("hash").mid(1).toUtf8());
#else
    return {};
#endif
}

bool PageIsFitted()
{
#ifdef Q_OS_WASM
    return emscripten::val::global("document")["documentElement"]["classList"].call<bool>("contains",
                                                                                          std::string("fitted"));
#else
    return false;
#endif
}

QSizeF PageViewport()
{
#ifdef Q_OS_WASM
    // The layout viewport: a pinch zooms into it, leaving the layout be.
    const emscripten::val root = emscripten::val::global("document")["documentElement"];
    return {root["clientWidth"].as<double>(), root["clientHeight"].as<double>()};
#else
    return {};
#endif
}

void SetPageScale([[maybe_unused]] double scale)
{
#ifdef Q_OS_WASM
    // Qt takes a screen's resolution to scale it up only, never down: the
    // program starts scaled down by a fixed factor, which the resolution
    // then takes back up to the scale wanted, at the start and later alike.
    constexpr double ScaledDownBy = 0.25;
    const bool started = QCoreApplication::instance() != nullptr;
    if (!started)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(ScaledDownBy));
    SetQtFontDpi(96.0 * std::max(scale, ScaledDownBy) / ScaledDownBy);
    if (started)
        emscripten::val::module_property("qtUpdateDpi")();
#endif
}

QMarginsF PageWindowFrame()
{
    // The browser's Qt draws a border of 4 pixels and a title bar of 18.
    return {4, 4 + 18, 4, 4};
}

} // namespace platform
