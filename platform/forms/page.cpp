#include "page.h"

#include "platform/core/fonts.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include <QUrl>
#include <emscripten/val.h>

#include <string>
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

} // namespace platform
