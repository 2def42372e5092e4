#pragma once
// The six data pages of the tendon sheet: tendons (TENDON), group data (TENGROUP), geometry type
// (TENGEO), geometry (TENGEON and TENGEOL in one text), loss parameters (TENLOSS) and stressing
// (TENSTRESS). Each composes one line from its fields; every page but the first names its tendon
// through the tendon selector (combo 1708), which lists the model's tendons and is filled again
// whenever the user goes to it. A page never applies what it composes: its sheet does.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

class CTendon;

namespace vx {

// What the tendon pages share: the selector, and the edit question before an apply.
class CTendonPage : public CInputPage {
public:
    static constexpr int kIdTendon = 1708;
    CTendonPage(const DlgTemplate& tpl, const InputKind& kind, bool hasSelector);
    // Fills the selector with the model's tendons, keeping the tendon of the number selected
    // before (else the first).
    void FillTendonList();
    // The selected tendon (null when none) and its number (0 when none).
    CTendon* SelectedTendon() const;
    int SelectedTendonNo() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    bool AsksOnApply() const override { return true; }
    // The selector was filled again, or a tendon chosen in it.
    virtual void OnTendonChanged() {}

private:
    bool m_hasSelector;
};

class CTendonPrP : public CTendonPage {
public:
    static constexpr int kIdNumber = 1007, kIdName = 1178, kIdPost = 1736, kIdMaterial = 1749, kIdDesign = 1750,
                         kIdSize = 1008, kIdStrandMode = 1983, kIdStrands = 1009, kIdStrand = 1751, kIdDuct = 1994,
                         kIdGrout = 1997;
    explicit CTendonPrP(const InputKind& kind);
    int m_number = 1, m_type = 0, m_strandMode = 0, m_strands = 1;
    std::string m_name;
    double m_size = 98.3, m_duct = 0.0, m_grout = 0.0;

    // Strand mode on: the size is the strands' area; off: the size stays as typed.
    void OnStrandMode();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;

private:
    void FillSetList(int listId, bool material);
};

class CTendonGroupPrP : public CTendonPage {
public:
    static constexpr int kIdCount = 1984, kIdSpaceL = 1951, kIdSpaceN = 1950, kIdRelated = 1952, kIdOffsetL = 1953,
                         kIdOffsetN = 1954;
    explicit CTendonGroupPrP(const InputKind& kind);
    int m_count = 0, m_related = 0;
    double m_spaceL = 0.0, m_spaceN = 0.0, m_offsetL = 0.0, m_offsetN = 0.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CTendonLossPrP : public CTendonPage {
public:
    static constexpr int kIdFriction = 2012, kIdWobble = 2013, kIdWedge = 2014, kIdCreep = 1958, kIdShrinkage = 1959,
                         kIdS1 = 2015, kIdS2 = 2016, kIdT2 = 2017;
    explicit CTendonLossPrP(const InputKind& kind);
    double m_friction = 0.2, m_wobble = 0.001, m_wedge = 5.0, m_creep = 0.0, m_shrinkage = 0.0, m_s1 = 0.0, m_s2 = 0.0,
           m_t2 = 0.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CTendonStressPrP : public CTendonPage {
public:
    static constexpr int kIdStress1 = 1960, kIdStress2 = 1962, kIdMille1 = 1963, kIdMille2 = 1964, kIdEnd1First = 1751,
                         kIdEnd2First = 1752;
    explicit CTendonStressPrP(const InputKind& kind);
    double m_stress1 = 0.0, m_stress2 = 0.0, m_mille1 = 0.0, m_mille2 = 0.0;
    int m_order = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
};

class CTendonGeomTypePrP : public CTendonPage {
public:
    static constexpr int kIdByElements = 2006, kIdByRefLine = 1613, kIdByAxes = 1728, kIdRefLines = 1615,
                         kIdRelCog = 1365, kIdUpper = 2005, kIdLower = 2004, kIdRelRefLine = 2007, kIdRelPoint = 2008,
                         kIdPointNo = 1978;
    explicit CTendonGeomTypePrP(const InputKind& kind);
    int m_kind = 0, m_relative = 0, m_pointNo = 0;

    void OnByElements();
    void OnByRefLine();
    void OnRelCog();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;

private:
    void FillRefLineList();
    void EnableRelatives(bool on);
};

class CTendonGeomPrP : public CTendonPage {
public:
    static constexpr int kIdLDir = 1965, kIdNDir = 1966, kIdFrom = 1093, kIdTo = 1049, kIdStep = 1050,
                         kIdStepLabel = 1090, kIdRange = 1973, kIdCurve = 1749, kIdOffsetA = 1972, kIdOffsetB = 1051,
                         kIdValueC = 1052, kIdValueLabel = 1098, kIdValueUnit = 1110, kIdPicture = 1974;
    // The curve pictures in curve-type order.
    static constexpr int kPictures[9] = {204, 221, 220, 219, 218, 244, 245, 246, 247};
    explicit CTendonGeomPrP(const InputKind& kind);
    int m_direction = 1, m_step = 1;
    double m_from = 0.0, m_to = 0.0, m_offsetA = 0.0, m_offsetB = 0.0, m_valueC = 0.0;
    // The selected tendon's geometry type (0 elements, 1 stations, 2 axes) as last read.
    int GeomType() const { return m_geomType; }

    void OnCurveType();

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    void OnTendonChanged() override { ReadGeomType(); }

private:
    // The selected tendon's type read again; the range caption and Step follow it.
    void ReadGeomType();
    int m_geomType = 0;
};

// The page of a tendon kind (null for another kind).
std::unique_ptr<CInputPage> MakeTendonPage(const InputKind& kind);

std::span<const ResourceString> TendonPageStrings();
std::vector<const DlgTemplate*> TendonPageTemplates();
std::span<const BitmapResource> TendonPageBitmaps();

}  // namespace vx
