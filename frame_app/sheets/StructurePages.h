#pragma once
// The geometry pages of the structure sheet that compose their lines from fields: elements
// (ELEMINS), boundary conditions (BOUNDINS, fixed or master-slave), element specifications
// (ELSPINS: key section and local axis) and design sections (DESGINS). Each page keeps its
// fields between Insert! presses; its Apply! runs the sheet's apply operation of its kind. The
// pages never change the model themselves: the text does, through the interpreter.
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

class CKeySection;

namespace vx {

class CElementPrp : public CInputPage {
public:
    static constexpr int kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1119, kIdLeftNode = 1111, kIdRightNode = 1112,
                         kIdNodeIncrement = 1110, kIdApplyButton = 1118;
    explicit CElementPrp(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1, m_leftNode = 1, m_rightNode = 2, m_nodeIncrement = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 7; }
    int ApplyButtonId() const override { return kIdApplyButton; }
    int ApplyTextId() const override { return 62258; }
};

class CBoundCondPrP : public CInputPage {
public:
    static constexpr int kIdFirst = 1093, kIdLast = 1049, kIdIncrement = 1129, kIdOrdinary = 1121,
                         kIdMasterSlave = 1122, kIdFixFirst = 1123, kIdMaster = 1051, kIdMasterIncrement = 1050,
                         kIdRowLabel = 1120, kIdMasterLabel = 1549, kIdTranslation = 1131, kIdRotation = 1132;
    explicit CBoundCondPrP(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1;
    int m_spec = 0;  // 0 ordinary, 1 master-slave
    int m_fix[6] = {0, 0, 0, 0, 0, 0};
    int m_master = 2, m_masterIncrement = 0;

    void SetOrdinary();
    void SetMasterSlave();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 8; }
    int ApplyTextId() const override { return 62414; }
};

class CElemSpecPrP : public CInputPage {
public:
    static constexpr int kIdSections = 1616, kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1195, kIdSection = 1193,
                         kIdSectionIncrement = 1196, kIdValue = 1194, kIdValueIncrement = 1055, kIdValueLabel = 1192,
                         kIdAxisFirst = 1236, kIdNDirFirst = 1142, kIdNDirGroup = 1244;
    // The local-axis choices; the code written is the choice + 1.
    enum Axis { Node3, Alpha, NDir, Default, Column };
    explicit CElemSpecPrP(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1, m_section = 1, m_sectionIncrement = 0;
    double m_value = 0.0, m_valueIncrement = 0.0;
    int m_axis = 0, m_nDir = 0;

    // The key-section list refilled from reference line 0, `given` selected when not null.
    void FillSectionList(const CKeySection* given);
    void SetAxis(int axis);

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int ApplyTextId() const override { return 62539; }
    void AfterApply() override { FillSectionList(nullptr); }

private:
    const std::vector<CKeySection*> KeySections() const;
    void TakeSelectedSection();
    int m_selected = -1;
};

class CDesSectPrP : public CInputPage {
public:
    static constexpr int kIdFirst = 1108, kIdLast = 1109, kIdIncrement = 1119, kIdFrom = 1252, kIdTo = 1114,
                         kIdStep = 1115, kIdApplyButton = 1118;
    explicit CDesSectPrP(const InputKind& kind);
    int m_first = 1, m_last = 1, m_increment = 1;
    double m_from = 0.0, m_to = 1.0, m_step = 0.5;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 7; }
    int ApplyButtonId() const override { return kIdApplyButton; }
    int ApplyTextId() const override { return 62581; }
    bool AsksOnApply() const override { return true; }
};

std::span<const ResourceString> StructurePageStrings();
std::vector<const DlgTemplate*> StructurePageTemplates();

}  // namespace vx
