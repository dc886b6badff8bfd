#include "page.h"

#include "platform/core/fonts.h"

#include <QApplication>
#include <QUrl>
#include <emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

// The browser's Qt scales its screen by the page's font resolution against 96
// dots to the inch, which it reads from its module.
EM_JS(void, SetQtFontDpi, (double dpi), { Module.qtFontDpi = dpi; });

// clang-format off
EM_JS(void, ReplaceHash, (const char *hash), {
    const bare = location.href.split("#")[0];
    const text = UTF8ToString(hash);
    history.replaceState(history.state, "", text ? bare + "#" + text : bare);
});
// Storage a browser refuses (a private window, a policy) throws: the tab
// then keeps nothing, and the program goes on.
EM_JS(int, TabItemSize, (const char *key), {
    try {
        const value = sessionStorage.getItem(UTF8ToString(key));
        return value === null ? 0 : lengthBytesUTF8(value);
    } catch (refused) {
        return 0;
    }
});
EM_JS(void, CopyTabItem, (const char *key, char *to, int size), {
    try {
        stringToUTF8(sessionStorage.getItem(UTF8ToString(key)) || "", to, size);
    } catch (refused) {
        stringToUTF8("", to, size);
    }
});
EM_JS(void, SetTabItem, (const char *key, const char *value), {
    try {
        const text = UTF8ToString(value);
        if (text)
            sessionStorage.setItem(UTF8ToString(key), text);
        else
            sessionStorage.removeItem(UTF8ToString(key));
    } catch (refused) {
    }
});
// clang-format on

namespace platform {

std::optional<double> PageAgeMilliseconds()
{
    // The page's clock starts at its navigation's start.
    return emscripten::val::global("performance").call<double>("now");
}

void TellPage(const char *hook)
{
    const emscripten::val function = emscripten::val::global(hook);
    if (function.typeOf().as<std::string>() == "function")
        function();
}

void UsePageFont()
{
    QApplication::setFont(DesignFont());
}

namespace {
QString Location(const char *part)
{
    return QString::fromStdString(emscripten::val::global("location")[part].as<std::string>());
}
} // namespace

QString PageAddress()
{
    return Location("href").section(QLatin1Char('#'), 0, 0);
}

QString PageFragment()
{
    // The hash with its "#"; its escapes as typed or pasted.
    return QUrl::fromPercentEncoding(Location("hash").mid(1).toUtf8());
}

void ReplacePageFragment(const QString &fragment)
{
    ReplaceHash(fragment.toUtf8().constData());
}

QString TabStorageItem(const char *key)
{
    const int size = TabItemSize(key);
    if (size <= 0)
        return {};
    QByteArray value(size + 1, '\0');
    CopyTabItem(key, value.data(), static_cast<int>(value.size()));
    return QString::fromUtf8(value.constData());
}

void SetTabStorageItem(const char *key, const QString &value)
{
    SetTabItem(key, value.toUtf8().constData());
}

bool PageIsHidden()
{
    return emscripten::val::global("document")["hidden"].as<bool>();
}

bool PageIsFitted()
{
    return emscripten::val::global("document")["documentElement"]["classList"].call<bool>("contains",
                                                                                          std::string("fitted"));
}

QSizeF PageViewport()
{
    // The layout viewport: a pinch zooms into it, leaving the layout be.
    const emscripten::val root = emscripten::val::global("document")["documentElement"];
    return {root["clientWidth"].as<double>(), root["clientHeight"].as<double>()};
}

namespace {

double Scale = 1;

} // namespace

void SetPageScale(double scale)
{
    Scale = scale;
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
}

double PageScale()
{
    return Scale;
}

} // namespace platform
