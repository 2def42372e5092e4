#pragma once
// CWindSpectra: a wind spectrum for the buffeting analysis: the mean wind profile, the turbulence
// intensities and integral length scales of the three turbulence components (u along the wind, v
// across it, w vertical), the coherence decay factors and two switches. Type 1 "NS3491-4 (Default)",
// 2 "von Karman", 3 and 4 surface-drag spectra, 101 "StoneCutter".
//
// The project root owns the spectra and finds them by number. The computed values are valid only
// after Update; they are never copied.
#include <memory>
#include <string>
#include <vector>

class CWindSpectra;
using CWindSpectraList = std::vector<std::unique_ptr<CWindSpectra>>;

class CWindSpectra {
public:
    // The types a spectrum may have (1 to 4 and 101, see above; 0 has no law and makes no wind): the
    // spectrum line, the document and the model base hold these and refuse any other.
    static constexpr bool IsKnownType(int type) { return (type >= 0 && type <= 4) || type == 101; }

    // Every caller sets the values with SetDefaultSpectra; until then the spectrum is all zero.
    CWindSpectra() = default;
    CWindSpectra(int no, int type, const std::string& name) : m_No(no), m_Type(type), m_Name(name) {}
    // Copies the given values; the computed values are not copied and the copy is not updated.
    CWindSpectra(const CWindSpectra& other);
    CWindSpectra& operator=(const CWindSpectra&) = delete;
    virtual ~CWindSpectra() = default;

    // Number 0, type 1, "NS3491-4 (Default)", all values 0, Cu 9.0, Cw 6.0, both switches on.
    void SetDefaultSpectra();

    void SetNo(int no) { m_No = no; }
    int GetNo() const { return m_No; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    // m; at most 0.001 means the top of the structure.
    void SetRefHeight(double h) { m_RefHeight = h; }
    double GetRefHeight() const { return m_RefHeight; }
    void SetHorCoherence(double c) { m_HorCoherence = c; }
    double GetHorCoherence() const { return m_HorCoherence; }
    void SetVerCoherence(double c) { m_VerCoherence = c; }
    double GetVerCoherence() const { return m_VerCoherence; }
    void SetAeroInclude(int flag) { m_AeroInclude = flag; }
    int GetAeroInclude() const { return m_AeroInclude; }
    void SetIntermedRes(int flag) { m_IntermedRes = flag; }
    int GetIntermedRes() const { return m_IntermedRes; }

    // Given values; one above 1e-5 replaces the computed one.
    void SetTurbIntensity(double iu, double iv, double iw);
    void GetTurbIntensity(double* iu, double* iv, double* iw) const;
    void SetLengthScales(double xlu, double xlv, double xlw);
    void GetLengthScales(double* xlu, double* xlv, double* xlw) const;
    void SetValues(double iu, double iv, double iw, double xlu, double xlv, double xlw);
    void GetValues(double* iu, double* iv, double* iw, double* xlu, double* xlv, double* xlw) const;

    int GetUpdated() const { return m_Updated; }

    // --- profile, turbulence and spectra ---
    // `roughness` means, by type: the terrain category 0..4 (truncated) for type 1, the roughness
    // length z0 [m] for the profile of types 2..4 and the turbulence of type 2, the factor r of the
    // turbulence intensity of types 3 and 4.
    // Mean wind speed [m/s] at height z [m] for the basic speed vb [m/s]; 0 for z <= 0, another
    // type or a type-1 category outside 0..4; never negative.
    double CalcWindSpeed(double vb, double roughness, double z) const;
    // Turbulence intensities and length scales [m] at height z; all 0 for z <= 0. A given value
    // above 1e-5 replaces the computed one. Any output may be null.
    void CalcWindParam(double vb, double roughness, double z, double* iu, double* iv, double* iw, double* xlu,
                       double* xlv, double* xlw) const;
    // Stores zref, the parameters at zref, vb and the roughness, and marks the spectrum updated; 1.
    int Update(double vb, double roughness, double zref);
    // Frequency-weighted spectra n*S(n) [(m/s)2] of u, v and w at n [Hz] for the mean speed V. V,
    // roughness or z of magnitude at most 1e-5 is replaced by the value Update stored. -1 (outputs
    // untouched) when not updated, 0 for an unknown type, else 1.
    int CalcSpectra(double n, double V, double roughness, double z, double* su, double* sv, double* sw) const;
    // The name the listing gives the type: empty for types 3, 4 and any unknown type.
    static const char* TypeListingName(int type);
    // Appends the listing to `text` (heading line with `heading`; with `details` the frequency
    // table when `spectrumTable` and the height profile when `profileTable`) and updates the
    // spectrum at zref. With vb <= 1e-5 the given values and the spectrum's own reference height
    // are listed, the mean speed reads 0 and the frequency table is left out (nothing to
    // normalise by). A normalised value whose intensity is 0 reads "-". Returns 1.
    int ListSpectra(std::string* text, int heading, int details, double zref, double roughness, double vb,
                    int spectrumTable, int profileTable);

private:
    int m_No = 0;
    int m_Type = 0;
    std::string m_Name;
    double m_RefHeight = 0.0;
    double m_I[3] = {0.0, 0.0, 0.0};   // Iu, Iv, Iw given
    double m_XL[3] = {0.0, 0.0, 0.0};  // xLu, xLv, xLw given, m
    double m_HorCoherence = 0.0;        // Cu
    double m_VerCoherence = 0.0;        // Cw
    int m_AeroInclude = 1;
    int m_IntermedRes = 1;
    // Computed by Update.
    double m_CalcRefHeight = 0.0;
    double m_CalcI[3] = {0.0, 0.0, 0.0};
    double m_CalcXL[3] = {0.0, 0.0, 0.0};
    double m_CalcVb = 0.0;
    double m_CalcRoughness = 0.0;
    int m_Updated = 0;
};
