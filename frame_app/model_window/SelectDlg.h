#pragma once
// CSelectDlg (template 185, "Visible elements"): the model window's modeless dialog that decides
// which nodes and elements the frame drawing shows. The engineer composes a selection text of
// SELEINS (make visible) and SELEDEL (make invisible) lines, applies it through the interpreter,
// keeps it in and reads it from selection files "*.sel" (the text as it stands, CR LF line ends,
// no header), shows everything again, or arms the model window's area marking, whose rectangle
// then makes the nodes or elements inside it the visible set.
//
// Owned by the model window, which keeps the object (fields and text survive between openings)
// and destroys only its window when the dialog posts WM_USER + 11. Applying takes no lock and
// records no change: visibility is a view setting.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CFrameInput;

class CSelectDlg : public CDialog {
public:
    static constexpr int kTemplateId = 185;
    static constexpr int kIdFirst = 1548, kIdLast = 1095, kIdIncrement = 1096, kIdNodes = 1530, kIdElements = 1531,
                         kIdReplace = 1537, kIdAdd = 1538, kIdScreenNodes = 1540, kIdScreenElements = 1541,
                         kIdText = 1081;
    static constexpr int kIdInsert = 1082, kIdDelete = 1092, kIdImport = 1419, kIdExport = 1420, kIdApply = 1118,
                         kIdMarkArea = 1065, kIdSelectAll = 1422, kIdHelp = 1003;
    static constexpr unsigned kClosed = WM_USER + 11;
    // The text field shows this many lines of the end after a line is added.
    static constexpr int kLinesInView = 7;
    static constexpr const char* kFilter = " Selection files (*.sel)|*.sel| All files (*.*)|*.*||";
    static constexpr const char* kLineFormat = "%i  %li  %li  %li \r\n";
    static constexpr const char* kPromptIncrement = "Please enter a positive increment.";
    // The message when a selection file cannot be written or read.
    static constexpr int kCannotOpen = 41990;
    static constexpr const char* kCannotOpenText =
        "File could not be opened. You have probably loaded this file into an other program.";
    static const DlgTemplate& Template();

    explicit CSelectDlg(CFrameInput* modelWindow);

    // The selection line of a keyword ("SELEINS  " or "SELEDEL  ") for the fields as they stand.
    std::string ComposeLine(const char* keyword) const;
    void ReadTextControl();
    void WriteTextControl();
    // 0 nodes, 1 elements: what a marked area makes visible.
    int GetScreenKind() const { return m_ScreenKind; }

    int m_First = 1, m_Last = 1, m_Increment = 1;
    int m_NumberType = 0;  // 0 nodes, 1 elements
    int m_ImportMode = 0;  // 0 replace, 1 add
    int m_ScreenKind = 0;  // 0 nodes, 1 elements
    std::string m_Text, m_FileName;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override {}
    void OnCancel() override;
    void OnMove(int x, int y) override;

private:
    // The fields read; false (the prompt shown) when one does not read or the increment is
    // negative.
    bool ReadFields();
    void AddLine(const char* keyword);
    void Apply();
    void Export();
    void Import();

    CFrameInput* m_modelWindow;
};

}  // namespace vx
