#pragma once
// The frame program's project dialogs:
// - CProjectDataDlg (template 130): the project's number, title, frame Young's modulus and
//   Poisson's ratio, the report's responsible and compress-on-close, opened by the report view's
//   Options/Project data with the view as parent. The material buttons fill in the moduli of
//   concrete or steel; which material was chosen is not kept.
// - frame::CAutoUpdateDlg (template 322): after a slow report rebuild, whether to switch automatic
//   update off, with the box that stops the question.
// - CProjectDlg (246), CSaveDataDlg (144) and CAutoBackupDlg (270): small dialogs no command of
//   the program opens; each edits the structure it is handed, or only asks.
// - CStartDlg (282): the number and title of a new project and one of three ways to start it; no
//   command of the program opens it (a new project starts with the dialog library's own).
// All are modal and live for one DoModal on their opener's stack; they store only on OK.
#include <string>

#include "frame_app/shell/ReportDialogResources.h"
#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CVexaFrameDoc;
class CVexaFrameView;

class CProjectDataDlg : public CDialog {
public:
    static constexpr int kTemplateId = 130, kHelpContext = 130;
    static constexpr int kIdYoung = 1002, kIdTitle = 1001, kIdNumber = 1000, kIdPoisson = 1009, kIdResponsible = 1048,
                         kIdConcrete = 1470, kIdSteel = 1471, kIdCompress = 1464, kIdHelp = 1639;
    // The moduli each material button fills in (MPa, and the ratio).
    static constexpr double kConcreteE = 30000.0, kConcreteNu = 0.2, kSteelE = 210000.0, kSteelNu = 0.3;
    static const DlgTemplate& Template();

    // The parent must be the report view.
    explicit CProjectDataDlg(CVexaFrameView* parent);

    double m_YoungsModulus = 0.0;  // MPa
    std::string m_Title;
    int m_ProjectNo = 0;
    double m_Poisson = 0.0;
    std::string m_Responsible;
    int m_Material = 0;  // 0 concrete, 1 steel
    int m_Compress = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CVexaFrameDoc* Document() const;
    CVexaFrameView* m_view;
};

namespace frame {

// In its own namespace: the design program has a dialog of the same name.
class CAutoUpdateDlg : public CDialog {
public:
    static constexpr int kTemplateId = 322, kIdDontAsk = 2016, kButtonPictureId = kAutoUpdateButtonPicture;
    static const DlgTemplate& Template();
    explicit CAutoUpdateDlg(CWnd* parent = nullptr);

    int m_DontAsk = 0;  // "Do not display this message again": 0 or 1

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // A click on the box flips the field at once, so that it counts after No as well.
    bool OnCommand(int id, unsigned code) override;
};

}  // namespace frame

class CProjectDlg : public CDialog {
public:
    static constexpr int kTemplateId = 246, kIdNumber = 1007, kIdName = 1178;
    static constexpr int kDefaultNumber = 1000;
    static const DlgTemplate& Template();
    // The structure the dialog writes to on OK (not owned; may be null: nothing is written).
    CProjectDlg(CStructure* structure, CWnd* parent = nullptr);

    int m_ProjectNo = 0;
    std::string m_Name;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CStructure* m_structure;
};

class CSaveDataDlg : public CDialog {
public:
    static constexpr int kTemplateId = 144, kIdText = 1106, kIconId = 215;
    static const DlgTemplate& Template();
    explicit CSaveDataDlg(CWnd* parent = nullptr);

    std::string m_Text;  // the question

protected:
    bool OnInitDialog() override;
};

class CAutoBackupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 270, kHelpContext = 270;
    static constexpr int kIdEnable = 1464, kIdInterval = 1373, kIdIntervalLabel = 1989, kIdMinutes = 1737,
                         kIdHelp = 1380;
    static constexpr int kMsPerMinute = 60000;
    static const DlgTemplate& Template();
    // The structure the dialog edits (not owned); without one the dialog cancels at once.
    CAutoBackupDlg(CStructure* structure, CWnd* parent = nullptr);

    int m_Enable = 0;
    int m_Minutes = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    void EnableInterval();
    CStructure* m_structure;
};

class CStartDlg : public CDialog {
public:
    static constexpr int kTemplateId = 282;
    static constexpr int kIdTitle = 1003, kIdNumber = 1011, kIdBlank = 1012, kIdMiddle = 1013, kIdFrame = 1014;
    static constexpr int kBlankPicture = kStartBlankPicture, kFramePicture = kStartFramePicture;
    static constexpr int kMaxTitle = 30;
    static const DlgTemplate& Template();
    // The structure the chosen start writes number and title to (not owned; may be null: the
    // dialog then ends as cancelled).
    CStartDlg(CStructure* structure, CWnd* parent = nullptr);
    std::string m_Title = "New project";
    int m_ProjectNo = 1;
    // The start chosen: 1, 2 or 3 by the button; 0 until one is pressed.
    int GetChoice() const { return m_choice; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void Choose(int choice);
    CStructure* m_structure;
    int m_choice = 0;
};

}  // namespace vx
