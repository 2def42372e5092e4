#pragma once
// CSectionCopyDlg (template 269, "Copy cross section"): copies a work section into the model as a
// new key section on a chosen reference line, at a new station or, on line 0, under a new section
// number, with a new name. Several copies may be made while it is open. "Close" keeps them;
// "Cancel" takes back exactly the key sections it added (with the companion element a new section
// of line 0 brought) and puts the model's change records back as they were when it opened, so
// that every other pointer into the reference lines stays valid. Model and source section are the
// caller's; the dialog only adds to the model and takes its own additions back.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjList.h"
#include "platform/ui/Dialog.h"

class CId;
class CRefLine;
class CStructure;
class CWorkSection;

namespace vx::design {

class CSectionCopyDlg : public CDialog {
public:
    static constexpr int kTemplateId = 269, kHelpTopic = 269;
    static constexpr int kIdRefLineLabel = 1829, kIdRefLine = 1798, kIdNumberLabel = 1981, kIdStation = 1007,
                         kIdSectionNo = 1799, kIdNameLabel = 1982, kIdName = 1010, kIdCopy = 1380, kIdHelp = 1986;
    static constexpr int kMaxName = 20;  // characters
    static const DlgTemplate& Template();

    explicit CSectionCopyDlg(CWnd* parent = nullptr);
    ~CSectionCopyDlg() override;

    // ---- Set by the caller before DoModal (both required)
    CStructure* m_pStructure = nullptr;
    CWorkSection* m_pSourceSection = nullptr;

    // ---- Fields (controls)
    std::string m_NewName;
    double m_NewStation = 1.0;  // m, on a line numbered other than 0
    int m_NewSectionNo = 1;     // on line 0

    // The line of the selected item; null when nothing is selected.
    CRefLine* GetSelectedRefLine() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, unsigned code) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    // What one copy added: its line and station, and the companion element it brought (0: none).
    struct Added {
        int refLineNo;
        double station;
        int elementNo;
    };
    void BackupModel();
    void FillRefLineBox();
    int CheckCopyData();
    void OnCopy();
    void OnSelChangeRefLine();
    void TakeCopiesBack();
    std::unique_ptr<ObjList<CId>> m_changesBackup;
    std::vector<Added> m_added;
};

}  // namespace vx::design
