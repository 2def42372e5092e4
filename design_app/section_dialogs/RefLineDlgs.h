#pragma once
// Two dialogs on one reference line, made by their callers (no menu opens them):
// - CRefLineDlg (template 216, "Reference line"): the line's number, name and station type. Its
//   axis controls (list, Insert, Modify, Delete and the axis fields) are hidden and disabled in the
//   template; their handlers work on the line's own axis list at once, whatever button ends the
//   dialog. Number, name and type change only on OK. The line and model are the caller's.
// - CStationStepDlg (template 218, "Section geometry by station"): steps a work section along the
//   line between its first and last key sections; each spin step makes a new section at the new
//   station and has the cross-section window (its parent) draw it. It owns exactly one work
//   section at any time and leaves the last one for the caller, who owns it again afterwards.
#include <string>

#include "platform/ui/Dialog.h"

class CRefLine;
class CStructure;
class CWorkSection;
class CAxis;

namespace vx {
class CSectionDesignDlg;
class CVexaDesignDoc;
}  // namespace vx

namespace vx::design {

class CRefLineDlg : public CDialog {
public:
    static constexpr int kTemplateId = 216, kHelpTopic = 216;
    static constexpr int kIdIdentGroup = 1752, kIdNoLabel = 1720, kIdNo = 1719, kIdNameLabel = 1721, kIdName = 1393,
                         kIdTypeGroup = 1985, kIdHorizontal = 1364, kIdVertical = 1365, kIdSpatial = 1366;
    static constexpr int kIdAxisGroup = 1717, kIdAxisList = 1718, kIdInsert = 1033, kIdModify = 1071,
                         kIdDelete = 1035, kIdAxisDataGroup = 1725, kIdAxisNo = 1724, kIdAxisName = 1716,
                         kIdAxisStation = 1714, kIdHelp = 3;
    static constexpr int kMaxName = 20;  // characters, both names
    static const DlgTemplate& Template();

    explicit CRefLineDlg(CWnd* parent = nullptr);

    // ---- Set by the caller before DoModal (all required)
    CRefLine* m_pRefLine = nullptr;
    CStructure* m_pStructure = nullptr;
    int m_ExistingLine = 0;  // the line is one of the model's: its own number is no conflict

    // ---- Fields (controls)
    std::string m_AxisName;
    std::string m_RefLineName;
    double m_AxisStation = 0.0;  // m
    int m_RefLineNo = 0;
    int m_AxisNo = 0;
    int m_StationType = 0;  // the line's type minus 1
    // 1 after any edit made in the dialog.
    int m_Modified = 0;

    // The axis of the selected row and the row through `index` (-1 and null without one).
    CAxis* GetSelectedAxis(int* index) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    void FillAxisList();
    int CheckRefLineData();
    int CheckAxisData(int insert);
    int IsAxisNoUsed(int no, int insert) const;
    void OnInsertAxis();
    void OnModifyAxis();
    void OnDeleteAxis();
    void OnSelChangeAxisList();
};

class CStationStepDlg : public CDialog {
public:
    static constexpr int kTemplateId = 218;
    static constexpr int kIdStation = 1714, kIdStep = 1393, kIdStart = 1764, kIdSpin = 1763, kIdEnd = 1765,
                         kIdRead = 1766;
    static const DlgTemplate& Template();

    explicit CStationStepDlg(CWnd* parent = nullptr);
    ~CStationStepDlg() override;

    // ---- Set by the caller before DoModal
    CRefLine* m_pRefLine = nullptr;
    // The dialog owns it from DoModal on; the caller takes it back with TakeWorkSection.
    void SetWorkSection(CWorkSection* section);
    CWorkSection* GetWorkSection() const { return m_pWorkSection; }
    CWorkSection* TakeWorkSection();

    // ---- Fields
    std::string m_StepText;     // at most 8 characters
    std::string m_StationText;  // "%.3lf"
    double m_Station = 0.0, m_Range = 0.0, m_Step = 1.0;  // m

    double GetFirstStation() const;
    double GetLastStation() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void OnStart();
    void OnEnd();
    // The spin's proposed change: 0 lets the spin move, 1 keeps it (no section was made).
    int OnDeltaPosSpin(int delta);
    int LoadSectionAtStation();
    void ShowStation();
    CWorkSection* m_pWorkSection = nullptr;  // owned
    CSectionDesignDlg* m_pParentWnd = nullptr;
    CVexaDesignDoc* m_pDoc = nullptr;
};

}  // namespace vx::design
