#pragma once
// The report's page frame and the project's identification, two modal dialogs of the report
// view's Options menu. CPageDlg (template 116, "Page setup") edits the page header and footer,
// the numbering and the margins of the design report; CProjDataDlg (template 288, "Project
// data") the project's number and name and the responsible person. Both write into the model's
// report (through the document's accessors) and the model, and only on OK; the view then
// recomputes the page layout and rebuilds the report. They own nothing but their texts.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx {

class CVexaDesignDoc;

class CPageDlg : public CDialog {
public:
    static constexpr int kTemplateId = 116;
    enum : int {
        kIdHeaderOn = 1020,
        kIdFooterOn = 1021,
        kIdHeaderText = 1024,
        kIdTop = 1025,
        kIdFooterText = 1029,
        kIdBottom = 1030,
        kIdLeft = 1033,
        kIdRight = 1034,
        kIdPageNo = 1040,
        kIdStartPage = 1041,
        kIdPrefix = 1044,
        kIdProjectNo = 1294,
        kIdDate = 1295,
        kIdResponsible = 1466,
        kIdHelp = 1636,
    };
    // Band heights, 0.1 mm.
    static constexpr int kLabelLine = 37, kDateLabels = 74, kMinHeader = 110, kBandMargin = 40, kFooterLine = 40;
    static constexpr int kMaxBand = 500;
    static constexpr const char* kHeaderTooLarge = "Header text too large!";
    static constexpr const char* kFooterTooLarge = "Footer text too large!";
    static const DlgTemplate& Template();

    // `view` (the report view) is the parent; `doc` its document: without a model OK stores nothing.
    CPageDlg(CWnd* view, CVexaDesignDoc* doc);

    // ---- Members, in the order of the exchange
    int m_Bottom = 0, m_Top = 0, m_Left = 0;  // mm
    std::string m_FooterText;
    int m_InclFooter = 0, m_InclPageNo = 0, m_InclHeader = 0;
    int m_StartPage = 0;
    std::string m_Prefix, m_HeaderText;
    int m_Right = 0;  // mm
    int m_InclDate = 0, m_InclProjectNo = 0, m_InclResponsible = 0;
    int m_HeaderHeight = 0, m_FooterHeight = 0;  // 0.1 mm, computed on OK

    // The band heights of the switches and texts now in the members (0.1 mm).
    int CalcHeaderHeight() const;
    int CalcFooterHeight() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CVexaDesignDoc* Document() const;
    CVexaDesignDoc* m_pDoc;
};

class CProjDataDlg : public CDialog {
public:
    static constexpr int kTemplateId = 288;
    enum : int { kIdProjectNo = 1000, kIdName = 1001, kIdResponsible = 1048 };
    static constexpr int kMaxResponsible = 8, kMaxName = 30;
    static const DlgTemplate& Template();
    CProjDataDlg();

    // Set by the caller before the dialog is shown.
    CVexaDesignDoc* m_pDoc = nullptr;
    CStructure* m_pStructure = nullptr;
    std::string m_Responsible;
    int m_ProjectNo = 0;
    std::string m_Name;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    std::string m_OldResponsible;
    int m_OldProjectNo = 0;
    std::string m_OldName;
};

// The change record of a report's settings (902, written) for the model's report.
void ReportDesignDocChange(CStructure& model, int docNo);

}  // namespace vx
