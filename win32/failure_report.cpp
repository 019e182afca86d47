// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/failure_report.h"

#include <cwchar>
#include <new>
#include <system_error>

#include "program_version.h"

namespace {

// Turns an exception into one of three fixed messages and shows it in a message box. The text is
// built in arrays on the stack, with Widen converting the UTF-8 parts.
constexpr wchar_t OutOfMemory[] = L"Не хватает памяти. Программа будет закрыта.";
constexpr wchar_t Refused[] = L"Windows не дала создать окно программы";
constexpr wchar_t Unexpected[] = L"Непредвиденная ошибка. Программа будет закрыта.";

// Into a fixed buffer: converting into a string could fail for want of memory itself.
template <std::size_t Size>
void Widen(const char* utf8, wchar_t (&wide)[Size]) {
    // Size - 1 keeps a place for the zero written below; a text that does not fit makes the call
    // return 0 and so comes out empty.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, static_cast<int>(Size) - 1);
    wide[length > 0 ? length : 0] = L'\0';
}

}  // namespace

void ReportFailure(HWND owner, std::exception_ptr failure) noexcept {
    // Fits the longest report: 38 characters of Refused, at most 254 of what and about 46 for the
    // rest.
    wchar_t text[512];
    std::swprintf(text, std::size(text), L"%ls", Unexpected);
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const std::bad_alloc&) {
        std::swprintf(text, std::size(text), L"%ls", OutOfMemory);
    } catch (const std::system_error& error) {
        wchar_t what[256];
        Widen(error.what(), what);
        std::swprintf(text, std::size(text), L"%ls (%ls, код %d). Программа будет закрыта.",
                      Refused, what, error.code().value());
    } catch (...) {
    }
    wchar_t caption[64];
    Widen(form::FormCaption.data(), caption);  // a literal, so ended by a zero
    MessageBoxW(owner, text, caption, MB_ICONERROR | MB_OK);
}
