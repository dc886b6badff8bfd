// Waits for a message box on the desktop, prints its text in UTF-8 (lines
// ending in \n), then presses its OK button. Ends with 1 when none has shown
// within the seconds given (default 120). The installer tests read what an
// installer tells its user through it.
//   message_box [SECONDS]
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A message box's text is the dialog's static control with this id.
constexpr int message_text_id = 0xFFFF;

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found)
{
    wchar_t class_name[16]{};
    GetClassNameW(window, class_name, 16);
    if (IsWindowVisible(window) == FALSE || std::wstring(class_name) != L"#32770" ||
        GetDlgItem(window, message_text_id) == nullptr || GetDlgItem(window, IDOK) == nullptr)
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

std::string Utf8(const std::wstring &text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace

int main(int argc, char **argv)
{
    const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 120;
    const ULONGLONG deadline = GetTickCount64() + seconds * 1000ULL;
    HWND box = nullptr;
    while (box == nullptr) {
        EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&box));
        if (box != nullptr)
            break;
        if (GetTickCount64() > deadline) {
            std::fprintf(stderr, "no message box within %lu s\n", static_cast<unsigned long>(seconds));
            return 1;
        }
        Sleep(100);
    }
    HWND text_control = GetDlgItem(box, message_text_id);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(text_control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(text_control, text.data(), static_cast<int>(text.size()))));
    std::wstring lines;
    for (wchar_t letter : text) {
        if (letter != L'\r')
            lines += letter;
    }
    // As is: no \r before each \n.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fputs(Utf8(lines + L"\n").c_str(), stdout);
    std::fflush(stdout);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    return 0;
}
