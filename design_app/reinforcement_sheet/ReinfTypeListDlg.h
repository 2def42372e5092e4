#pragma once
// CReinfTypeListDlg: the reinforcement pages' "Modify list...": a plain list of the project's
// reinforcement types (bundles, bars at a spacing and areas; no areas on a circular section) in
// which the user picks the types of a group. OK hands back the picked numbers in the project's
// order, at most as many as a REAS line takes. The dialog owns nothing; the project is the page's.
#include <vector>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CReinfTypeListDlg : public CDialog {
public:
    static constexpr int kTemplateId = 9154;
    enum : int { kIdList = 1001 };
    // The room a REAS line has for the list of candidate types.
    static constexpr int kMaxTypes = 47;
    static const DlgTemplate& Template();
    explicit CReinfTypeListDlg(CWnd* parent = nullptr) : CDialog(Template(), parent) {}

    CStructure* m_pStructure = nullptr;
    // 3: a circular section, which takes no type of kind 3.
    int m_nSectionShape = 0;
    // In: the page's types, picked when the dialog opens. Out (OK): the picked types.
    std::vector<int> m_Numbers;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

}  // namespace vx
