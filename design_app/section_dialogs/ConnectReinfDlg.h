#pragma once
// CConnectReinfDlg (template 214): edits a caller's list of connections to the reinforcement
// groups (kind 1) or the shear reinforcement (kind 2) of a work section. "<- Add" connects the
// item selected on the right, "Cut" removes the connection of the row selected on the left. The
// list and its records are the caller's and change at once, whatever button ends the dialog;
// the work section is the caller's and is only read. Every record has its own row, in list
// order, so that a row always names its record (a number the section lacks shows as "?").
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Dialog.h"

class CWorkSection;

namespace vx::design {

// One connection: the number of the group or shear reinforcement, and a second number written as
// 0 and not read here.
struct ReinfConnection {
    std::int32_t no = 0;
    std::int32_t second = 0;
};
using ReinfConnectionList = std::vector<std::unique_ptr<ReinfConnection>>;

class CConnectReinfDlg : public CDialog {
public:
    static constexpr int kTemplateId = 214;
    static constexpr int kIdConnectedGroup = 1127, kIdConnected = 1689, kIdAdd = 1106, kIdCut = 1099,
                         kIdPaste = 1098, kIdAvailableGroup = 1691, kIdAvailable = 1690, kIdHelp = 1693;
    enum Kind { kReinfGroups = 1, kShearReinf = 2 };
    static const DlgTemplate& Template();

    explicit CConnectReinfDlg(CWnd* parent = nullptr);

    // ---- Set by the caller before DoModal
    int m_Kind = kReinfGroups;
    ReinfConnectionList* m_pConnections = nullptr;
    CWorkSection* m_pWorkSection = nullptr;
    // 1 after "<- Add", "Cut" or "Paste"; the caller clears it before.
    int m_Modified = 0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillAvailableList();
    void FillConnectedList();
    // The name of item `no` of the kind; false when the section has none of that number.
    bool FindItem(int no, std::string* name) const;
    void OnAdd();
    void OnCut();
};

}  // namespace vx::design
