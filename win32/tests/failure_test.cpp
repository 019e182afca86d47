// SPDX-License-Identifier: GPL-3.0-or-later
// No exception leaves the program's code for the system's: a handler that runs out of memory
// ends in a message box and a clean exit, and the accessible object answers a failure, or a
// missing out pointer, with an error code.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "form/control_roles.h"
#include "program_version.h"
#include "win32/accessible_client.h"
#include "win32/com_ptr.h"
#include "win32/tests/form_driver.h"
#include "win32/text.h"

// The seam: the next allocation on the thread named here fails, as it would with memory
// exhausted.
namespace {
// Zero means that no failure is pending, as no thread has the identifier 0. It is atomic because
// the test's thread sets it while the window's thread reads it in operator new.
std::atomic<DWORD> failingThread{0};
}  // namespace

// Replaces the allocation function for the whole test program, so what any of its threads
// allocates with new comes through this check first.
void* operator new(std::size_t size) {
    DWORD expected = GetCurrentThreadId();
    // The plain load keeps other threads away from the costlier exchange. The exchange puts 0 back
    // before the throw, so one allocation fails and the next succeeds: with 4120 stored, thread
    // 4120 swaps it for 0 and throws, and its next request goes to malloc. Without that reset, the
    // code that reports the failure could not allocate either.
    if (failingThread.load(std::memory_order_relaxed) == expected &&
        failingThread.compare_exchange_strong(expected, 0)) {
        throw std::bad_alloc();
    }
    // malloc may answer a request for 0 bytes with null, which would look like exhausted memory
    // here, so such a request asks for 1 byte.
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The memory comes from malloc, so both forms must hand it back to free; the size passed to the
// second is not needed.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// The message box a thread shows, once it is there.
HWND MessageBoxOf(DWORD thread) {
    // Stays null when the thread shows no such window, so a caller can ask again until the box
    // appears.
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) {
            // A longer class name is cut to 15 characters, which still cannot equal the six
            // compared below.
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            // #32770 is the system's class for dialogs, message boxes among them. The visibility
            // check passes over a box that exists but is not on the screen yet.
            if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(data) = window;
                // FALSE ends the enumeration, so the first match is the one returned.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The failure is aimed at the window's thread alone: the test's own thread goes on allocating
// while it waits for the box.
TEST(WindowProcedure, OutOfMemoryInAHandlerTellsTheUserAndEndsTheProgram) {
    TRunningForm running;
    HWND form = running.Handle();
    // The text is sent and answered before the failure is set up; in the other order, an
    // allocation made while the edit takes its text could use the failure up.
    SetText(running, "Kol01", "12");
    failingThread = running.ThreadId();
    // Posted, not sent: the message box runs its own loop inside the click's handler, so a sent
    // click would not be answered until the box had closed.
    PostMessageW(Control(running, form::CalculateButton), BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = MessageBoxOf(running.ThreadId())) != nullptr; }))
        << "a message box tells the user";
    // This is already 0 if the failure was used; otherwise it is withdrawn here, so that it cannot
    // strike while the box is being read.
    failingThread = 0;
    // 0xFFFF is the identifier of the static control that holds a message box's words.
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), "Не хватает памяти. Программа будет закрыта.");
    EXPECT_EQ(WindowText(box), std::string(form::FormCaption));
    EXPECT_EQ(GetWindow(box, GW_OWNER), form);
    // The same command that the OK button gives. The box closes on the window's thread, and the
    // wait below covers the time this takes.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // An empty result would mean that the thread is still running, so this comparison checks both
    // that it ended and its code.
    EXPECT_EQ(running.WaitForExit(AnswerMilliseconds), std::optional<int>(1))
        << "the event loop ends with exit code 1";
    EXPECT_FALSE(IsWindow(form));
}

// A window of the test's own, with items that fail as asked.
class TFailingItems final : public TAccessibleItems {
public:
    // Looked at afresh on each call to Item or ItemAt, so a test can switch it while the client
    // exists. ItemCount does not look at it and answers 2 in every state.
    enum TFailure { Nothing, Memory, Other } failure = Nothing;
    std::size_t ItemCount() const override { return 2; }
    TAccessibleItem Item(std::size_t index) const override {
        Fail();
        // Item 0 spans x from 0 to 10 and item 1 from 20 to 30, so the two do not overlap.
        const long left = static_cast<long>(index) * 20;
        return {nullptr,     ROLE_SYSTEM_STATICTEXT,  STATE_SYSTEM_READONLY, L"Метка",
                L"Описание", {left, 0, left + 10, 10}};
    }
    std::optional<std::size_t> ItemAt(POINT) const override {
        Fail();
        // Every point finds the first item, so the answer to a hit test does not depend on the
        // coordinates.
        return 0;
    }

private:
    // Two unrelated exception types, so the accessible object has to tell lack of memory from any
    // other failure.
    void Fail() const {
        if (failure == Memory) {
            throw std::bad_alloc();
        }
        if (failure == Other) {
            throw std::runtime_error("failed");
        }
    }
};

// Sets up the chain from items to client to accessible object anew for each test, without a form
// or a second thread: the questions are asked on the thread that owns the window.
class AccessibleObject : public testing::Test {
protected:
    void SetUp() override {
        // main has already initialised COM on this thread, so this call returns S_FALSE. SUCCEEDED
        // accepts that, and TearDown balances the call.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // A popup without a border at the screen's origin: its client coordinates are also screen
        // coordinates. It is not made visible.
        window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        client.emplace(window, items);
        LRESULT answer = 0;
        // Asks as a WM_GETOBJECT message would. The answer is a coded LRESULT, which
        // ObjectFromLresult turns into an interface pointer that the fixture has to release.
        ASSERT_TRUE(client->Answer(0, static_cast<LPARAM>(OBJID_CLIENT), answer));
        ASSERT_EQ(ObjectFromLresult(answer, __uuidof(IAccessible), 0, object.OutVoid()), S_OK);
    }
    void TearDown() override {
        // The reverse of SetUp: the interface pointer goes before the client and the window behind
        // it, and COM is closed last because releasing an object still needs it.
        object.Reset();
        client.reset();
        DestroyWindow(window);
        CoUninitialize();
    }
    // Identifiers count from 1, as 0 is CHILDID_SELF, the window itself: Child(1) is the item with
    // index 0.
    static VARIANT Child(long id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    }

    using TQuestion = std::function<HRESULT(IAccessible*)>;
    // Each method that asks the window's items, asked about the first painted item.
    static std::vector<std::pair<const char*, TQuestion>> ItemQuestions() {
        return {
            {"get_accName",
             [](IAccessible* o) {
                 BSTR s{};
                 const HRESULT r = o->get_accName(Child(1), &s);
                 // SysFreeString accepts null, so this also holds when the call failed and gave no
                 // string.
                 SysFreeString(s);
                 return r;
             }},
            {"get_accDescription",
             [](IAccessible* o) {
                 BSTR s{};
                 const HRESULT r = o->get_accDescription(Child(1), &s);
                 SysFreeString(s);
                 return r;
             }},
            {"get_accRole",
             [](IAccessible* o) {
                 VARIANT v{};
                 return o->get_accRole(Child(1), &v);
             }},
            {"get_accState",
             [](IAccessible* o) {
                 VARIANT v{};
                 return o->get_accState(Child(1), &v);
             }},
            {"get_accChild",
             [](IAccessible* o) {
                 IDispatch* d{};
                 return o->get_accChild(Child(1), &d);
             }},
            {"accLocation",
             [](IAccessible* o) {
                 long l, t, w, h;
                 return o->accLocation(&l, &t, &w, &h, Child(1));
             }},
            {"accNavigate",
             [](IAccessible* o) {
                 VARIANT v{};
                 return o->accNavigate(NAVDIR_NEXT, Child(1), &v);
             }},
            {"accHitTest",
             [](IAccessible* o) {
                 VARIANT v{};
                 // The point (5, 5) lies inside item 0, which covers 0 to 10 both ways.
                 return o->accHitTest(5, 5, &v);
             }},
        };
    }

    HWND window{};
    TFailingItems items;
    std::optional<TAccessibleClient> client;
    TComPtr<IAccessible> object;
};

// Asks 8 questions under 2 kinds of failure, each once while the items fail and once after they
// recover, so an error that left the object unusable would show in the second answer.
TEST_F(AccessibleObject, AnswersAFailureOfTheWindowWithAnErrorCode) {
    const struct {
        TFailingItems::TFailure failure;
        HRESULT expected;
    } cases[] = {{TFailingItems::Memory, E_OUTOFMEMORY}, {TFailingItems::Other, E_FAIL}};
    for (const auto& [failure, expected] : cases) {
        for (const auto& [method, question] : ItemQuestions()) {
            items.failure = failure;
            EXPECT_EQ(question(object.Get()), expected) << method;
            items.failure = TFailingItems::Nothing;
            // Success here includes S_FALSE, with which accessible methods say that there is
            // nothing to give.
            EXPECT_TRUE(SUCCEEDED(question(object.Get()))) << method << " once the window works";
        }
    }
}

TEST_F(AccessibleObject, AnswersAMissingOutPointerWithEPointer) {
    IAccessible* o = object.Get();
    const VARIANT self = Child(CHILDID_SELF);
    const VARIANT first = Child(1);
    // Valid places for the other arguments, so that in the calls with several out pointers the
    // missing one alone can cause E_POINTER.
    BSTR text{};
    long number = 0;
    VARIANT variant{};
    // The lambdas hold the locals above by reference and run in the loop below, while those still
    // exist.
    const std::pair<const char*, std::function<HRESULT()>> calls[] = {
        {"QueryInterface", [&] { return o->QueryInterface(__uuidof(IAccessible), nullptr); }},
        {"GetTypeInfoCount", [&] { return o->GetTypeInfoCount(nullptr); }},
        {"get_accParent", [&] { return o->get_accParent(nullptr); }},
        {"get_accChildCount", [&] { return o->get_accChildCount(nullptr); }},
        {"get_accChild", [&] { return o->get_accChild(first, nullptr); }},
        {"get_accName of itself", [&] { return o->get_accName(self, nullptr); }},
        {"get_accName of an item", [&] { return o->get_accName(first, nullptr); }},
        {"get_accValue", [&] { return o->get_accValue(first, nullptr); }},
        {"get_accDescription", [&] { return o->get_accDescription(first, nullptr); }},
        {"get_accRole", [&] { return o->get_accRole(first, nullptr); }},
        {"get_accState", [&] { return o->get_accState(self, nullptr); }},
        {"get_accHelp", [&] { return o->get_accHelp(first, nullptr); }},
        {"get_accHelpTopic without a file",
         [&] { return o->get_accHelpTopic(nullptr, self, &number); }},
        {"get_accHelpTopic without a topic",
         [&] { return o->get_accHelpTopic(&text, self, nullptr); }},
        {"get_accKeyboardShortcut", [&] { return o->get_accKeyboardShortcut(first, nullptr); }},
        {"get_accFocus", [&] { return o->get_accFocus(nullptr); }},
        {"get_accSelection", [&] { return o->get_accSelection(nullptr); }},
        {"get_accDefaultAction", [&] { return o->get_accDefaultAction(first, nullptr); }},
        {"accLocation", [&] { return o->accLocation(nullptr, &number, &number, &number, first); }},
        {"accNavigate", [&] { return o->accNavigate(NAVDIR_NEXT, first, nullptr); }},
        {"accHitTest", [&] { return o->accHitTest(5, 5, nullptr); }},
    };
    for (const auto& [method, call] : calls) {
        EXPECT_EQ(call(), E_POINTER) << method;
    }
    EXPECT_EQ(o->get_accRole(first, &variant), S_OK) << "the object still answers";
}

}  // namespace
