#include "page_typing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWindow>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

namespace platform {

namespace {

using emscripten::val;

// Whether the keyboard's focus is in a box that takes text.
bool FocusTakesText()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

void PressKey(int key, const QString &text)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
}

// The text as the keys that type it, so that a box's own handling of typed
// keys applies to it too.
void TypeText(const QString &text)
{
    if (!FocusTakesText())
        return;
    for (const QChar letter : text) {
        const QChar key = letter.toUpper();
        PressKey(key.unicode() < 0x80 ? key.unicode() : Qt::Key_unknown, QString(letter));
    }
}

val Canvas()
{
    return val::global("document").call<val>("querySelector", std::string("canvas"));
}

// What a box's text comes through: a hidden text field beside the canvas,
// focused while a box has the focus. A phone shows its keyboard for a text
// field, and input methods commit into one (nothing edits inside a canvas).
val TextField()
{
    static const val field = [] {
        const val made = val::global("document").call<val>("createElement", std::string("input"));
        const std::pair<const char *, const char *> attributes[] = {
            {"type", "text"},
            {"autocomplete", "off"},
            {"autocapitalize", "off"},
            {"autocorrect", "off"},
            {"spellcheck", "false"},
            {"aria-hidden", "true"},
            {"style", "position: absolute; left: 0; top: 0; width: 1px; height: 1px; opacity: 0; "
                      "pointer-events: none; font-size: 16px"}};
        for (const auto &[name, value] : attributes)
            made.call<void>("setAttribute", std::string(name), std::string(value));
        made.call<void>("addEventListener", std::string("beforeinput"), val::module_property("curvistaBeforeInput"));
        made.call<void>("addEventListener", std::string("compositionend"),
                        val::module_property("curvistaCompositionEnd"));
        for (const char *type : {"keydown", "keyup"})
            made.call<void>("addEventListener", std::string(type), val::module_property("curvistaForwardKey"));
        return made;
    }();
    return field;
}

// The program hears keys on the canvas: those pressed in the field go there,
// and what the program takes does nothing more in the field.
void OnFieldKey(val event)
{
    const val copy = val::global("KeyboardEvent").new_(event["type"], event);
    if (!Canvas().call<bool>("dispatchEvent", copy))
        event.call<void>("preventDefault");
}

// Keys the program takes never come here: it prevents their default.
void OnBeforeInput(val event)
{
    const std::string type = event["inputType"].as<std::string>();
    if (type == "insertCompositionText")
        return; // typed once the composition ends
    event.call<void>("preventDefault");
    if (type == "insertText" || type == "insertReplacementText") {
        if (event["data"].isString())
            TypeText(QString::fromStdString(event["data"].as<std::string>()));
    } else if (type == "deleteContentBackward") {
        PressKey(Qt::Key_Backspace, {});
    } else if (type == "deleteContentForward") {
        PressKey(Qt::Key_Delete, {});
    } else if (type == "insertLineBreak" || type == "insertParagraph") {
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
    }
}

void OnCompositionEnd(val event)
{
    TextField().set("value", std::string());
    if (event["data"].isString())
        TypeText(QString::fromStdString(event["data"].as<std::string>()));
}

// The text field has the page's focus while a box has the program's, so that
// a phone offers its keyboard for a box and for nothing else.
void FollowFocus()
{
    const val canvas = Canvas();
    if (canvas.isNull())
        return;
    // The canvas is editable (for the clipboard's events): it must not offer
    // the keyboard itself.
    canvas.call<void>("setAttribute", std::string("inputmode"), std::string("none"));
    const val field = TextField();
    if (field["parentNode"].isNull())
        canvas["parentNode"].call<void>("insertBefore", field, canvas);
    val options = val::object();
    options.set("preventScroll", true);
    const bool typing = FocusTakesText();
    const bool fieldFocused = val::global("document")["activeElement"].strictlyEquals(field);
    if (typing && !fieldFocused)
        field.call<void>("focus", options);
    else if (!typing && fieldFocused)
        canvas.call<void>("focus", options);
}

void OnPointerUp(val)
{
    // A tap in the box that has the focus takes the page's focus to the
    // canvas: it comes back.
    FollowFocus();
}

} // namespace

EMSCRIPTEN_BINDINGS(curvista_page_typing)
{
    emscripten::function("curvistaBeforeInput", &OnBeforeInput);
    emscripten::function("curvistaCompositionEnd", &OnCompositionEnd);
    emscripten::function("curvistaPointerUp", &OnPointerUp);
    emscripten::function("curvistaForwardKey", &OnFieldKey);
}

void AcceptPageTyping()
{
    val::global("document")
        .call<void>("addEventListener", std::string("pointerup"), val::module_property("curvistaPointerUp"));
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, [] { FollowFocus(); });
}

} // namespace platform
