#pragma once
// The dialog library's interface and its binding. Both programs load the dialog library by file
// name from their own folder once at start and free it at exit (CDlgLibrary, owned by the
// program's application object). Every use looks up the two exported functions by name, makes one
// interface object, makes one call on it and deletes it at once; nothing of the object is kept.
// Without the library, or without one of its functions, every use does nothing.
#include <cstdint>
#include <string>

#include "platform/ui/Window.h"

class CStructure;

// The interface object of the dialog library: two operations, no data. Made by
// GetVexaDlgInterface and freed only by DeleteVexaDlgInterface, never by delete.
class I_VexaDlg {
public:
    // Shows the modal dialog or sheet of a type number and returns its result; 0 for a type the
    // library does not hold.
    virtual int DoModalDialog(int type, CStructure* structure, vx::HWND parent, void* arg) = 0;
    // Makes the modeless window of a type number, which the caller owns from then on; null for a
    // type the library does not hold. arg carries the caller's document for the windows that
    // send it hints: wide enough for a pointer.
    virtual vx::CWnd* CreateModelessWindow(int type, CStructure* structure, vx::CWnd* parent, std::intptr_t arg) = 0;

protected:
    ~I_VexaDlg() = default;
};

extern "C" {
using GetVexaDlgInterfaceFn = I_VexaDlg* (*)();
using DeleteVexaDlgInterfaceFn = void (*)(I_VexaDlg*);
}

namespace vx {

// The folder of the running program, without a trailing slash; empty when it cannot be read.
std::string ExecutableFolder();

class CDlgLibrary {
public:
    static constexpr const char* kFileName = "libIVexaDlg44.so";
    static constexpr const char* kGetName = "GetVexaDlgInterface";
    static constexpr const char* kDeleteName = "DeleteVexaDlgInterface";

    CDlgLibrary() = default;
    ~CDlgLibrary() { Free(); }
    CDlgLibrary(const CDlgLibrary&) = delete;
    CDlgLibrary& operator=(const CDlgLibrary&) = delete;

    // Loads kFileName from folder (empty: the program's folder). When it cannot be loaded, says
    // "Finner ikke programfilen libIVexaDlg44.so!" through the message sink (once per object)
    // and returns false.
    bool Load(const std::string& folder = "");
    bool IsLoaded() const { return m_module != nullptr; }
    void Free();

    // One interface object, one call, the object deleted. Without the library or one of its two
    // functions nothing happens and the result is 0 or null; a missing function is named once.
    int DoModalDialog(int type, CStructure* structure, HWND parent, void* arg);
    CWnd* CreateModelessWindow(int type, CStructure* structure, CWnd* parent, std::intptr_t arg);

private:
    bool Bind(GetVexaDlgInterfaceFn& get, DeleteVexaDlgInterfaceFn& del);
    void* m_module = nullptr;
    bool m_toldLibrary = false, m_toldFunction = false;
};

}  // namespace vx
