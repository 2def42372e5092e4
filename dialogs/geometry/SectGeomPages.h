#pragma once
// The group pages of the cross-section geometry window (dialogs/geometry/SectGeomSheet.h): one
// per input group of the section sub-language. Each holds its group's command text (lines ended
// by "\r\n") in the text box 1013, composes one line per "Insert" from its fields and the chosen
// reference line and section, and runs its group routine on "Apply" (1096). A page never stores
// its text in the model: "Apply All" of the sheet does. The pages live in the sheet, which owns
// them; a page's window is made when its tab is first shown.
#include <string>
#include <vector>

#include "platform/ui/PropertySheet.h"

class CStructure;
class CSectGeomSheet;

// What the group pages share: the text box and the question before the user types into it, the
// reference-line and section lists, the frame of "Insert" and "Apply".
class CSectGroupPage : public vx::CPropertyPage {
public:
    static constexpr int kIdText = 1013, kIdInsert = 1006, kIdApply = 1096, kIdRefLine = 1015, kIdSection = 1017;

    CSectGroupPage(const vx::DlgTemplate& tpl, int group);
    int GetGroup() const { return m_group; }
    std::string& Text() { return m_text; }
    // Copies the text box (and, but on the face page, the fields) into the members.
    virtual void Collect();
    // Shows the members in the controls.
    void Refresh() { UpdateData(false); }

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

    CSectGeomSheet* Sheet() const;
    CStructure* Structure() const;
    // ---- Hooks of the pages
    // The page's line for the chosen line and station; false adds nothing.
    virtual bool ComposeLine(int refLine, double station, std::string& line) = 0;
    // After the section list was filled and when another section is chosen.
    virtual void OnSectionChosen() {}
    // Whether the page has a section list (the section page has none).
    virtual bool HasSectionList() const { return true; }
    // How many lines of the text box stay in sight after "Insert".
    virtual int ShownLines() const { return 9; }

    // ---- The lists
    void FillRefLines();
    void FillSections();
    // The chosen reference line's number, -1 when none; the chosen section's station.
    int SelectedRefLine() const;
    bool SelectedStation(double& station) const;
    // The key section chosen in the lists; null when none.
    class CKeySection* SelectedSection() const;

    virtual void OnInsert();
    void OnApplyText();
    void OnTextUpdate();
    // Appends the line, shows the members and keeps the last lines in sight.
    void AppendLine(const std::string& line);

    std::string m_text;
    std::vector<double> m_stations;
    int m_refLineId = kIdRefLine, m_sectionId = kIdSection;
    // The page asks the edit question (all but the face page).
    bool m_asksEdit = true;

private:
    int m_group;
    // The next text update is the page's own undo.
    bool m_ownUndo = false;
};

// Tab 2: the section list, one XSECT line per key section.
class CSectMainPrP : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 1020;
    static const vx::DlgTemplate& Template();
    CSectMainPrP();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;
    bool HasSectionList() const override { return false; }

private:
    void OnCategory();
    void FillSubTypes(int category);
    void FillProfiles();
    void FillParameterSets();
    int SelectedData(int id) const;
    double m_number = 1.0;
    std::string m_name = "New section";
    int m_material = 0;
    double m_modulus = 30000.0, m_poisson = 0.2;
};

// Tab 3: the dimensions of sections given by a few numbers, one DIM line per section.
class CSectPredefPrp : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 205;
    static const vx::DlgTemplate& Template();
    CSectPredefPrp();

protected:
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;
    void OnSectionChosen() override;

private:
    double m_d[8] = {};
};

// Tab 4: the outline points, one PT line per point or radius.
class CSectPointPrP : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 1196;
    static const vx::DlgTemplate& Template();
    CSectPointPrP();

protected:
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;
    void OnSectionChosen() override;

private:
    void Relabel();
    int m_kind = 0;
    double m_number = 1.0, m_x = 0.0, m_y = 0.0;
};

// Tab 5: the panels of panel sections, one PANEL line per panel.
class CSectPanelPrP : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 1197;
    static const vx::DlgTemplate& Template();
    CSectPanelPrP();

protected:
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;

private:
    double m_number = 1.0, m_point1 = 1.0, m_point2 = 2.0, m_thickness = 12.0;
};

// Tab 6: how a section hangs on its line, one CONN line per section.
class CSectConnPrP : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 1198;
    static const vx::DlgTemplate& Template();
    CSectConnPrP();

protected:
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;
    void OnSectionChosen() override;

private:
    void EnablePoint();
    int m_kind = 0;
    double m_point = 1.0, m_dx = 0.0, m_dy = 0.0;
};

// Tab 7: the faces of runs of section points, one SECTFACE line per run. It asks no edit
// question and writes 0 for a missing line or section.
class CSectFacePrP : public CSectGroupPage {
public:
    static constexpr int kTemplateId = 1024;
    static constexpr int kIdRefLine = 1615, kIdSection = 1618;
    static const vx::DlgTemplate& Template();
    CSectFacePrP();
    void Collect() override;

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override { return true; }
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool ComposeLine(int refLine, double station, std::string& line) override;
    int ShownLines() const override { return 7; }
    void OnInsert() override;

private:
    int m_first = 1, m_last = 1, m_step = 1, m_face = 0;
};
