#pragma once
// The four correction-factor dialogs of the basic-wind-speed dialog (CWindDetails): direction
// (230), year season (229), height above sea level (217) and probability (225). Each finds its
// factor from a row of its own table (a region, a season, a height region, a return period) and,
// on OK, hands it to the basic-wind-speed dialog that opened it; Cancel changes nothing. They live
// on the stack of that dialog's "...details" button and own nothing.
#include "platform/ui/Dialog.h"

namespace vx {

class CWindDetails;

// Cdir from a region and one of eight wind directions; a typed factor counts on OK.
class CWindDirectionFactor : public CDialog {
public:
    static constexpr int kTemplateId = 230;
    static constexpr int kIdRegion = 1749, kIdDirection = 1921, kIdFactor = 2042;
    static constexpr int kRegions = 25, kDirections = 8;
    static const DlgTemplate& Template();
    // The factor of a region (0..24) and a direction (0 N, 1 NE, ... 7 NW); 1.0 outside the table.
    static double TableFactor(int region, int direction);

    explicit CWindDirectionFactor(CWindDetails* owner);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void TakeTableFactor();
    CWindDetails* m_owner;
    double m_factor = 1.0;
};

// Cyear from the season: 1.0 for "September - April", 0.6 for "May - August"; a typed factor
// counts on OK.
class CWindYearFactor : public CDialog {
public:
    static constexpr int kTemplateId = 229;
    static constexpr int kIdPeriod = 1749, kIdFactor = 2043;
    static const DlgTemplate& Template();

    explicit CWindYearFactor(CWindDetails* owner);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CWindDetails* m_owner;
    double m_factor = 1.0;
};

// Clevel from the height above sea level H in one of three regions, for the reference speed of
// the basic-wind-speed dialog; a typed factor counts on OK.
class CWindLevelFactor : public CDialog {
public:
    static constexpr int kTemplateId = 217;
    static constexpr int kIdRegion = 1749, kIdFactor = 2044, kIdHeight = 2045;
    static const DlgTemplate& Template();
    // The factor of a region (0..2) for vref [m/s] at H [m]: 1.0 when vref >= 30 or H <= H0,
    // else 1 + (30 / vref - 1) (min(H, Htop) - H0) / (Htop - H0).
    static double Factor(int region, double vref, double height);

    explicit CWindLevelFactor(CWindDetails* owner);
    // Reads the fields and shows the factor of the chosen region for them.
    void CalcLevelFactor();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CWindDetails* m_owner;
    double m_refSpeed = 0.0;
    double m_height = 10.0;
    double m_factor = 1.0;
};

// Cprob from the yearly probability p of the return period; OK takes the factor as last
// computed, never a typed one.
class CWindProbFactor : public CDialog {
public:
    static constexpr int kTemplateId = 225;
    static constexpr int kIdPeriod = 1749, kIdFactor = 2046, kIdProbability = 2047;
    static constexpr const char* kTooLarge = "A yearly probability above 0.5 is not allowed";
    static const DlgTemplate& Template();
    // ((1 - 0.2 ln(-ln(1 - p))) / (1 - 0.2 ln(-ln 0.98)))^0.5, for 0 < p < 1.
    static double Factor(double p);

    explicit CWindProbFactor(CWindDetails* owner);
    // Reads the fields; for 0.00001 <= p <= 0.5 computes and shows the factor, above 0.5 says
    // so and keeps it.
    void CalcProbFactor();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CWindDetails* m_owner;
    double m_probability = 0.02;
    double m_factor = 1.0;  // as last computed
    double m_typed = 1.0;   // what the factor field reads; never taken
};

}  // namespace vx
