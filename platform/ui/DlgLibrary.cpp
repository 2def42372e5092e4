#include "platform/ui/DlgLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx {

std::string ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

bool CDlgLibrary::Load(const std::string& folder) {
    Free();
    const std::string dir = folder.empty() ? ExecutableFolder() : folder;
    const std::string path = (dir.empty() ? std::string(".") : dir) + "/" + kFileName;
    m_module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module && !m_toldLibrary) {
        m_toldLibrary = true;
        MessageBox(Format("Finner ikke programfilen %s!", kFileName), "", MB_OK);
    }
    return m_module != nullptr;
}

void CDlgLibrary::Free() {
    if (m_module) dlclose(m_module);
    m_module = nullptr;
}

bool CDlgLibrary::Bind(GetVexaDlgInterfaceFn& get, DeleteVexaDlgInterfaceFn& del) {
    if (!m_module) return false;
    get = reinterpret_cast<GetVexaDlgInterfaceFn>(dlsym(m_module, kGetName));
    del = reinterpret_cast<DeleteVexaDlgInterfaceFn>(dlsym(m_module, kDeleteName));
    if (get && del) return true;
    if (!m_toldFunction) {
        m_toldFunction = true;
        MessageBox(Format("Finner ikke funksjonen %s i programfilen %s!", get ? kDeleteName : kGetName, kFileName), "",
                   MB_OK);
    }
    return false;
}

int CDlgLibrary::DoModalDialog(int type, CStructure* structure, HWND parent, void* arg) {
    GetVexaDlgInterfaceFn get = nullptr;
    DeleteVexaDlgInterfaceFn del = nullptr;
    if (!Bind(get, del)) return 0;
    I_VexaDlg* dlg = get();
    if (!dlg) return 0;
    const int result = dlg->DoModalDialog(type, structure, parent, arg);
    del(dlg);
    return result;
}

CWnd* CDlgLibrary::CreateModelessWindow(int type, CStructure* structure, CWnd* parent, std::intptr_t arg) {
    GetVexaDlgInterfaceFn get = nullptr;
    DeleteVexaDlgInterfaceFn del = nullptr;
    if (!Bind(get, del)) return nullptr;
    I_VexaDlg* dlg = get();
    if (!dlg) return nullptr;
    CWnd* wnd = dlg->CreateModelessWindow(type, structure, parent, arg);
    del(dlg);
    return wnd;
}

}  // namespace vx
