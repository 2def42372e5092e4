#pragma once
// The beam wizard's seven pages. Pages 1 to 6 bind their controls to the sheet's one input
// record (BeamWizInput): reading a page writes the record, showing a page writes its controls.
// Every change the user makes marks the page modified; loading a wizard input file marks the
// pages it sets. A page never changes the project: the calculation page asks the sheet.
#include <string>

#include "platform/ui/PropertySheet.h"

namespace vx {

class CBeamWizSheet;
struct BeamWizInput;

class CBeamWizPage : public CPropertyPage {
public:
    CBeamWizPage(const DlgTemplate& tpl, CBeamWizSheet* sheet, unsigned buttons)
        : CPropertyPage(tpl), m_wiz(sheet), m_buttons(buttons) {}
    // Sets the wizard's buttons and shows the record's values.
    bool OnSetActive() override;
    // The page's block of the summary (empty for the introduction).
    void MakeIndataListing(std::string& text) const;

protected:
    BeamWizInput& In() const;
    // A change by the user: the page is modified.
    bool OnCommand(int id, unsigned code) override;
    CBeamWizSheet* m_wiz;
    unsigned m_buttons;
};

// Introduction, and the load of a wizard input file.
class CBeamWizPage0 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 1013;
    static const DlgTemplate& Template();
    explicit CBeamWizPage0(CBeamWizSheet* sheet);
    // 1 when the whole file was read; see CBeamWizSheet::LoadInputFile.
    int LoadFile(const std::string& path);

protected:
    bool OnCommand(int id, unsigned code) override;
};

// System: spans, cantilevers, clamped ends and the system picture.
class CBeamWizPage1 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 110;
    static const DlgTemplate& Template();
    explicit CBeamWizPage1(CBeamWizSheet* sheet);
    // The picture of the system the record describes (the table of bitmaps by span count,
    // cantilevers and clamps; a clamp counts only where its end has no cantilever).
    static int SystemPicture(const BeamWizInput& in);

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void ShowSystem();
};

class CBeamWizPage2 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 111;
    static const DlgTemplate& Template();
    explicit CBeamWizPage2(CBeamWizSheet* sheet);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CBeamWizPage3 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 112;
    static const DlgTemplate& Template();
    explicit CBeamWizPage3(CBeamWizSheet* sheet);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
};

class CBeamWizPage4 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 113;
    static const DlgTemplate& Template();
    explicit CBeamWizPage4(CBeamWizSheet* sheet);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CBeamWizPage5 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 114;
    static const DlgTemplate& Template();
    explicit CBeamWizPage5(CBeamWizSheet* sheet);

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Calculation options, "Calculate!", "View Results..." and the save of the wizard input file.
class CBeamWizPage6 : public CBeamWizPage {
public:
    static constexpr int kTemplateId = 115;
    static const DlgTemplate& Template();
    static constexpr int kIdCalculate = 1398, kIdViewResults = 1137, kIdSave = 1075;
    explicit CBeamWizPage6(CBeamWizSheet* sheet);
    void OnSave();
    void OnViewResults();
    void MakeResultListing(std::string& text) const;

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    bool OnWizardFinish() override;
};

}  // namespace vx
