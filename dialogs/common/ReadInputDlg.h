#pragma once
// CReadInputDlg (template 1001, "Read input file"): picks a command file from the recent input
// files or a file browser, the interpreter's warning level, whether the project is cleared first
// and whether the file is in the quick format. The dialog only asks; ReadInputFile runs it.
// The recent input files are the calling program's profile section "Input files" (entries "1" to
// "12", newest first), read when the dialog is made and written on OK only.
#include <memory>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/RecentFiles.h"

class CStructure;

class CReadInputDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1001;
    static constexpr int kRecentCount = 12;
    static const vx::DlgTemplate& Template();

    explicit CReadInputDlg(vx::CWnd* parent = nullptr);
    ~CReadInputDlg() override;

    std::string GetPathName() const { return m_path; }
    int GetWarnLevel() const { return m_warnLevel; }
    void SetWarnLevel(int level) { m_warnLevel = level; }
    int GetClearBase() const { return m_clearBase; }
    int GetQuickFormat() const { return m_quickFormat; }
    int GetCheck(int) const { return 0; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;

private:
    void OnFileBrowse();
    std::unique_ptr<vx::CRecentFileList> m_recent;
    std::string m_path = "*.inp";
    int m_clearBase = 1;
    int m_quickFormat = 0;
    int m_warnLevel = 1;
};

// The read-input call of the dialog library: the dialog, then on OK with a model: the file is
// opened first; when it cannot be, "The input file %s cannot be opened; nothing was read." and
// the model is left as it was (0). Otherwise the model is cleared when asked ("CLEAR", stored),
// the warning level set (and the quick format), and the file read with its lines stored: 1.
// Clearing a model that holds data is asked first (kAskToClear): Yes clears, No reads the file
// into the model as it is, Cancel reads nothing (0). Cancel or no model: 0, nothing changed.
int ReadInputFile(CStructure* structure, vx::CWnd* owner);

inline constexpr const char* kInputFileUnreadable = "The input file %s cannot be opened; nothing was read.";
// What the model holds ("2 nodes, 1 element"), the file.
inline constexpr const char* kAskToClear =
    "The project holds %s.\r\n\"Clear database before executing file\" is ticked: the project is emptied "
    "before %s is read.\r\n\r\nYes: empty the project, then read the file.\r\nNo: read the file into the "
    "project as it is.\r\nCancel: read nothing.";
