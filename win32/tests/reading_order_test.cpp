// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader walking the window's client area, from this thread as from its own process:
// by the child count and by accNavigate, both ways. Each child found is told apart by where
// the designed form puts it, and must come in the fixed reading order.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/form_layout.h"
#include "win32/com_ptr.h"
#include "win32/tests/form_driver.h"
#include "win32/tests/screen_reader_fixture.h"

namespace {

TComPtr<IAccessible> ClientObject(const TRunningForm& running) {
    TComPtr<IAccessible> client;
    AccessibleObjectFromWindow(running.Handle(), static_cast<DWORD>(OBJID_CLIENT),
                               __uuidof(IAccessible), client.OutVoid());
    return client;
}

VARIANT Child(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The control of the designed form whose top-left corner is where the client object says its
// painted child is, or "(nowhere)".
std::string NameAt(const TRunningForm& running, IAccessible* client, long child) {
    long left = 0, top = 0, width = 0, height = 0;
    if (client->accLocation(&left, &top, &width, &height, Child(child)) != S_OK) {
        return "(nowhere)";
    }
    POINT corner = {left, top};
    ScreenToClient(running.Handle(), &corner);
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!entry.Decorative && entry.Rect.Left == corner.x && entry.Rect.Top == corner.y) {
            return std::string(entry.Name);
        }
    }
    return "(nowhere)";
}

// The control whose child window a child window's own object is, or "(no window)".
std::string WindowName(const TRunningForm& running, IDispatch* object) {
    TComPtr<IAccessible> own;
    HWND window{};
    if (object == nullptr ||
        FAILED(object->QueryInterface(__uuidof(IAccessible), own.OutVoid())) ||
        FAILED(WindowFromAccessibleObject(own.Get(), &window))) {
        return "(no window)";
    }
    for (const form::TControlEntry& entry : form::FormControls) {
        if (window != nullptr && Control(running, entry.Name) == window) {
            return std::string(entry.Name);
        }
    }
    return "(no window)";
}

// What accNavigate's answer names: a simple element of the client object, or a child window.
std::string NameOf(const TRunningForm& running, IAccessible* client, VARIANT& found) {
    std::string name = "(nothing)";
    if (found.vt == VT_I4) {
        name = NameAt(running, client, found.lVal);
    } else if (found.vt == VT_DISPATCH) {
        name = WindowName(running, found.pdispVal);
    }
    VariantClear(&found);
    return name;
}

std::vector<std::string> Expected() { return {ReadingOrder.begin(), ReadingOrder.end()}; }

}  // namespace

TEST(ReadingOrder, ChildCountAndPlaces) {
    TRunningForm running;
    TComPtr<IAccessible> client = ClientObject(running);
    ASSERT_TRUE(client);
    long count = 0;
    ASSERT_EQ(client->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, static_cast<long>(ReadingOrder.size()));
    std::vector<std::string> found;
    for (long id = 1; id <= count; ++id) {
        TComPtr<IDispatch> own;
        const bool window = client->get_accChild(Child(id), own.Out()) == S_OK && own;
        found.push_back(window ? WindowName(running, own.Get()) : NameAt(running, client.Get(), id));
    }
    EXPECT_EQ(found, Expected());
}

TEST(ReadingOrder, NavigateBothWays) {
    TRunningForm running;
    TComPtr<IAccessible> client = ClientObject(running);
    ASSERT_TRUE(client);
    const auto walk = [&](long first, long next) {
        std::vector<std::string> names;
        VARIANT found{};
        HRESULT result = client->accNavigate(first, Child(CHILDID_SELF), &found);
        while (result == S_OK && names.size() <= ReadingOrder.size()) {
            VARIANT start = found.vt == VT_I4 ? found : VARIANT{};
            if (found.vt == VT_DISPATCH) {
                // A child window's place in the walk: its identifier among the children.
                const std::string name = WindowName(running, found.pdispVal);
                start = Child(CHILDID_SELF);
                for (long id = 1; id <= static_cast<long>(ReadingOrder.size()); ++id) {
                    TComPtr<IDispatch> candidate;
                    if (client->get_accChild(Child(id), candidate.Out()) == S_OK && candidate &&
                        WindowName(running, candidate.Get()) == name) {
                        start = Child(id);
                        break;
                    }
                }
            }
            names.push_back(NameOf(running, client.Get(), found));
            found = VARIANT{};
            result = client->accNavigate(next, start, &found);
        }
        VariantClear(&found);
        return names;
    };
    EXPECT_EQ(walk(NAVDIR_FIRSTCHILD, NAVDIR_NEXT), Expected()) << "forwards";
    std::vector<std::string> backwards = Expected();
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(walk(NAVDIR_LASTCHILD, NAVDIR_PREVIOUS), backwards) << "backwards";
}
