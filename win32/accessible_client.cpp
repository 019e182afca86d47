// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible_client.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>

#include "win32/com_ptr.h"
#include "win32/system_library.h"

namespace {

// Serves an IAccessible object that answers questions about a window's client area.
// TAccessibleClient::Answer creates the object at the first request, around the system's standard
// one, and passes it on through LresultFromObject; clients then call its methods. A child
// identifier becomes an item index, and the question goes to one of three places: the standard
// object for the window itself, a child window's own object, or the fields of a painted item.
// NoChild stands for an identifier that names no item. Disconnect takes away both the items and
// the standard object, so Connected is tested before either is used.
constexpr long NoChild = -1;

// Every method's answer: E_POINTER for a missing out pointer, and no exception into the caller,
// which is the system's code or another process: E_OUTOFMEMORY where memory ran out, E_FAIL for
// anything else.
template <typename TBody, typename... TOut>
HRESULT Guarded(TBody body, TOut*... out) noexcept {
    // The fold over no pointers is false, so methods without out parameters go straight to their
    // body. With pointers, one null is enough to refuse the call before the body writes through
    // it.
    if (((out == nullptr) || ...)) {
        return E_POINTER;
    }
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// Hands the caller a BSTR of its own, which the caller frees. An empty text gives S_FALSE and a
// null result, the way an accessible object says that it has no such property.
HRESULT Text(const std::wstring& text, BSTR* result) {
    *result = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    // The function is looked up at run time and may be null; that ends as E_OUTOFMEMORY, the same
    // as a failed allocation.
    const auto allocate = OleAut32().SysAllocString;
    *result = allocate != nullptr ? allocate(text.c_str()) : nullptr;
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Sets the type and the value together, so a VARIANT that was never initialised is valid
// afterwards. It frees nothing the VARIANT held before.
void SetLong(VARIANT* variant, long value) {
    variant->vt = VT_I4;
    variant->lVal = value;
}

}  // namespace

// The client object: its own questions go to the standard client object of the window, which
// knows the caption, the focus and the window's place; its children are the window's items.
class TClientObject final : public IAccessible {
public:
    TClientObject(const TAccessibleItems& items, TComPtr<IAccessible> standard)
        : items(&items), standard(std::move(standard)) {}
    TClientObject(const TClientObject&) = delete;
    TClientObject& operator=(const TClientObject&) = delete;
    // Clients may keep references long after the window has gone. Releasing the standard object
    // here, not in the destructor, frees it without waiting for the last of them.
    void Disconnect() {
        items = nullptr;
        standard.Reset();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (result == nullptr) {
            return E_POINTER;
        }
        // The three interfaces form one line of inheritance, so the same pointer serves for each
        // of them. The reference added here belongs to the caller.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *result = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the object, with its member, may be deleted before
        // the return.
        const ULONG left = --references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch: screen readers call the interface itself, never by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // Zero tells a caller that there is no type information to ask for, in keeping with
        // GetTypeInfo's E_NOTIMPL.
        return Guarded([&] {
            *count = 0;
            return S_OK;
        }, count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Guarded([&] { return Connected() ? standard->get_accParent(parent) : Gone(); },
                       parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return Guarded([&] {
            if (!Connected()) {
                return Gone();
            }
            *count = static_cast<long>(items->ItemCount());
            return S_OK;
        }, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** result) override {
        return Guarded([&] { return Child(child, result); }, result);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The two member pointers name the same property in its two sources: the method to call on
        // a standard or child window's object, and the field to read from a painted item. A null
        // field, as for the value below, means painted items have no such property and answer
        // S_FALSE.
        return Property(child, name, &IAccessible::get_accName, &TAccessibleItem::Name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Property(child, value, &IAccessible::get_accValue, nullptr);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Property(child, description, &IAccessible::get_accDescription,
                        &TAccessibleItem::Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Number(child, role, &IAccessible::get_accRole, &TAccessibleItem::Role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Number(child, state, &IAccessible::get_accState, &TAccessibleItem::State);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Property(child, help, &IAccessible::get_accHelp, nullptr);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Guarded([&] {
            *file = nullptr;
            *topic = 0;
            // An item, painted or a window, has no help topic here: the out values stay null and
            // zero. Only an identifier that names no item reaches the standard object.
            return ItemIndex(child) == NoChild && Connected()
                       ? standard->get_accHelpTopic(file, child, topic)
                       : S_FALSE;
        }, file, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return Property(child, keys, &IAccessible::get_accKeyboardShortcut, nullptr);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return Guarded([&] { return Connected() ? standard->get_accFocus(focus) : Gone(); },
                       focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return Guarded(
            [&] { return Connected() ? standard->get_accSelection(selection) : Gone(); },
            selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Property(child, action, &IAccessible::get_accDefaultAction, nullptr);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Guarded([&] {
            // Only the client area itself can be selected or focused through this object; for an
            // item's identifier nothing is done and S_FALSE says so.
            return Connected() && IsSelf(child) ? standard->accSelect(flags, child) : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return Guarded([&] { return Location(left, top, width, height, child); }, left, top,
                       width, height);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Guarded([&] { return Navigate(direction, start, end); }, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return Guarded([&] { return HitTest(x, y, child); }, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Guarded([&] {
            // An item's identifier gets the code that says an object has no default action. A
            // child window's action is reached through the object get_accChild returns for it.
            return Connected() && IsSelf(child) ? standard->accDoDefaultAction(child)
                                                : DISP_E_MEMBERNOTFOUND;
        });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so the object can live only on the heap and only Release can end it.
    ~TClientObject() = default;

    using TStandardText = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    using TStandardNumber = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
    // The constructor receives both and Disconnect clears both, so this is the one test for
    // whether a question can still be answered.
    bool Connected() const { return items != nullptr && standard; }
    static HRESULT Gone() { return RPC_E_DISCONNECTED; }
    static bool IsSelf(const VARIANT& child) {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }
    // The index of the item `child` names, or NoChild for the object itself or no such item.
    long ItemIndex(const VARIANT& child) const {
        // The connection is tested first because the count is read through items. Identifiers
        // count from 1, since 0 is CHILDID_SELF: with three items, 1 to 3 give the indexes 0 to 2,
        // while 0 and 4 give NoChild. The count is asked anew each time, so an identifier that has
        // gone out of range is refused. NoChild also covers a disconnected object, which callers
        // must tell apart themselves.
        if (!Connected() || child.vt != VT_I4 || child.lVal < 1 ||
            child.lVal > static_cast<long>(items->ItemCount())) {
            return NoChild;
        }
        return child.lVal - 1;
    }
    HRESULT Property(VARIANT child, BSTR* result, TStandardText standardText,
                     std::wstring TAccessibleItem::*field) const noexcept;
    HRESULT Number(VARIANT child, VARIANT* result, TStandardNumber standardNumber,
                   long TAccessibleItem::*field) const noexcept;
    HRESULT Child(VARIANT child, IDispatch** result) const;
    HRESULT Location(long* left, long* top, long* width, long* height, VARIANT child) const;
    HRESULT Navigate(long direction, VARIANT start, VARIANT* end) const;
    HRESULT HitTest(long x, long y, VARIANT* child) const;
    // The accessible object of a child window, or null.
    static TComPtr<IAccessible> WindowObject(HWND window);
    // A child window's own object, asked about itself.
    template <typename TResult>
    static HRESULT AskWindow(HWND window,
                             HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, TResult*),
                             TResult* result) {
        TComPtr<IAccessible> object = WindowObject(window);
        VARIANT self;
        // The identifier the client gave is a number among this object's children and would mean
        // something else to the child window's object, so that one is asked about itself.
        SetLong(&self, CHILDID_SELF);
        return object ? (object.Get()->*question)(self, result) : E_FAIL;
    }

    // Starts at one for the reference TAccessibleClient holds and gives back in its Disconnect.
    // Atomic, so that calls from different threads cannot lose a count.
    std::atomic<ULONG> references{1};
    // Not owned, and a pointer rather than a reference so that Disconnect can clear it. The items
    // must outlive the connection.
    const TAccessibleItems* items;
    TComPtr<IAccessible> standard;
};

TComPtr<IAccessible> TClientObject::WindowObject(HWND window) {
    TComPtr<IAccessible> object;
    // The result code is not looked at: without the function, or when it fails, the pointer stays
    // null, and callers turn that into E_FAIL.
    if (const auto fromWindow = OleAcc().AccessibleObjectFromWindow) {
        fromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IAccessible),
                   object.OutVoid());
    }
    return object;
}

HRESULT TClientObject::Child(VARIANT child, IDispatch** result) const {
    *result = nullptr;
    const long index = ItemIndex(child);
    if (index == NoChild) {
        // NoChild has several causes, so the connection is tested again to choose the error.
        // CHILDID_SELF ends here too, as E_INVALIDARG, because the object is not its own child.
        return Connected() ? E_INVALIDARG : Gone();
    }
    const TAccessibleItem item = items->Item(static_cast<std::size_t>(index));
    if (item.Window == nullptr) {
        return S_FALSE;  // a simple element: its parent answers for it
    }
    TComPtr<IAccessible> object = WindowObject(item.Window);
    // QueryInterface adds the reference the caller receives; the one held by the local pointer is
    // released on return.
    return object ? object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(result))
                  : E_FAIL;
}

HRESULT TClientObject::Property(VARIANT child, BSTR* result, TStandardText standardText,
                                std::wstring TAccessibleItem::*field) const noexcept {
    return Guarded([&] {
        *result = nullptr;
        if (!Connected()) {
            return Gone();
        }
        const long index = ItemIndex(child);
        if (index == NoChild) {
            // Only CHILDID_SELF is passed on to the standard object. Its own numbering of children
            // need not match the items, so an identifier outside them is refused here.
            return IsSelf(child) ? (standard.Get()->*standardText)(child, result) : E_INVALIDARG;
        }
        const TAccessibleItem item = items->Item(static_cast<std::size_t>(index));
        // A child window describes itself, so the item's text fields are read only for painted
        // elements.
        if (item.Window != nullptr) {
            return AskWindow(item.Window, standardText, result);
        }
        return field != nullptr ? Text(item.*field, result) : S_FALSE;
    }, result);
}

HRESULT TClientObject::Number(VARIANT child, VARIANT* result, TStandardNumber standardNumber,
                              long TAccessibleItem::*field) const noexcept {
    return Guarded([&] {
        // Set before anything can fail, so the caller never finds an undefined type in the VARIANT
        // after an error.
        result->vt = VT_EMPTY;
        const long index = ItemIndex(child);
        if (index == NoChild) {
            // The index is NoChild for a disconnected object as well, when the standard pointer is
            // null and must not be called.
            return Connected() ? (standard.Get()->*standardNumber)(child, result) : Gone();
        }
        const TAccessibleItem item = items->Item(static_cast<std::size_t>(index));
        if (item.Window != nullptr) {
            return AskWindow(item.Window, standardNumber, result);
        }
        SetLong(result, item.*field);
        return S_OK;
    }, result);
}

HRESULT TClientObject::Location(long* left, long* top, long* width, long* height,
                                VARIANT child) const {
    *left = *top = *width = *height = 0;
    const long index = ItemIndex(child);
    if (index == NoChild) {
        return Connected() ? standard->accLocation(left, top, width, height, child) : Gone();
    }
    const TAccessibleItem item = items->Item(static_cast<std::size_t>(index));
    RECT rect = item.Screen;
    // The item's rectangle is meant for painted elements only. A child window is measured at this
    // moment, in screen coordinates like the other; the size is then the difference of the edges,
    // so left 10 and right 110 give a width of 100.
    if (item.Window != nullptr) {
        GetWindowRect(item.Window, &rect);
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT TClientObject::Navigate(long direction, VARIANT start, VARIANT* end) const {
    end->vt = VT_EMPTY;
    if (!Connected()) {
        return Gone();
    }
    const long count = static_cast<long>(items->ItemCount());
    const long index = ItemIndex(start);
    // Stays NoChild, and so ends in S_FALSE, for a start that names nothing and for directions
    // such as up or left from an item: items are only walked forwards and backwards.
    long next = NoChild;
    if (IsSelf(start) && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD)) {
        next = count == 0 ? NoChild : direction == NAVDIR_FIRSTCHILD ? 0 : count - 1;
    } else if (IsSelf(start)) {
        return standard->accNavigate(direction, start, end);  // among the window's siblings
    } else if (index != NoChild && (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS)) {
        next = direction == NAVDIR_NEXT ? index + 1 : index - 1;
    }
    // One test catches both ends of the order. With three items, next from index 2 gives 3 and
    // previous from index 0 gives -1; an empty window's first child is stopped here too.
    if (next < 0 || next >= count) {
        return S_FALSE;
    }
    const TAccessibleItem item = items->Item(static_cast<std::size_t>(next));
    // A child window is returned as its own object, which the client can question directly, and a
    // painted item as an identifier to use with this object. The reference in the VARIANT is the
    // caller's to release.
    if (item.Window != nullptr) {
        TComPtr<IAccessible> object = WindowObject(item.Window);
        if (!object) {
            return E_FAIL;
        }
        end->vt = VT_DISPATCH;
        return object->QueryInterface(__uuidof(IDispatch),
                                      reinterpret_cast<void**>(&end->pdispVal));
    }
    SetLong(end, TAccessibleClient::ChildId(static_cast<std::size_t>(next)));
    return S_OK;
}

HRESULT TClientObject::HitTest(long x, long y, VARIANT* child) const {
    child->vt = VT_EMPTY;
    if (!Connected()) {
        return Gone();
    }
    // The items are asked first because the standard object knows only windows: over a painted
    // label it would report just the client area.
    if (const std::optional<std::size_t> index = items->ItemAt({x, y})) {
        SetLong(child, TAccessibleClient::ChildId(*index));
        return S_OK;
    }
    return standard->accHitTest(x, y, child);  // a child window, the client area or nothing
}

TAccessibleClient::TAccessibleClient(HWND window, const TAccessibleItems& items)
    : window(window), items(items) {}

TAccessibleClient::~TAccessibleClient() { Disconnect(); }

void TAccessibleClient::Disconnect() {
    if (object != nullptr) {
        // The order matters: Release gives up only this owner's reference, and clients may hold
        // others, so the object must first forget the items it can no longer rely on. Clearing the
        // pointer lets the destructor run this again without effect.
        object->Disconnect();
        object->Release();
        object = nullptr;
    }
}

bool TAccessibleClient::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Only the low 32 bits are compared. OBJID_CLIENT is -4, which can arrive in a 64-bit lParam
    // with or without its sign extended; cut to a DWORD, both are 0xFFFFFFFC.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || window == nullptr) {
        return false;
    }
    // Made at the first request, so a window no client asks about never pays for it, and kept for
    // later requests. When a step fails, false leaves the answer to the system and the next
    // request tries again.
    if (object == nullptr) {
        const auto createStandard = OleAcc().CreateStdAccessibleObject;
        TComPtr<IAccessible> standard;
        if (createStandard == nullptr ||
            FAILED(
                createStandard(window, OBJID_CLIENT, __uuidof(IAccessible), standard.OutVoid()))) {
            return false;
        }
        // Short of memory, the system answers for the client area instead.
        object = new (std::nothrow) TClientObject(items, std::move(standard));
        if (object == nullptr) {
            return false;
        }
    }
    // If this function is not there the object is still kept, and released by Disconnect.
    const auto fromObject = OleAcc().LresultFromObject;
    if (fromObject == nullptr) {
        return false;
    }
    // The function needs the message's wParam unchanged to prepare the object for the asking
    // process. Its result must be returned from the window procedure as the answer to
    // WM_GETOBJECT.
    result = fromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    return true;
}
