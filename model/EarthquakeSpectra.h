#pragma once
// CEarthquakeSpectra: one response spectrum: the NS-EN 1998-1 design spectrum from code data
// (type 0), or spectrum points per frequency giving accelerations (1, m/s2), pseudo-velocities
// (2, m/s) or displacements (3, m). Point array 1 is horizontal, 2 vertical, 3 only stored. A point
// list ends at the first pair with a negative frequency; its frequencies ascend.
//
// The project root owns the spectra and finds them by number.
#include <memory>
#include <string>
#include <vector>

class CEarthquakeSpectra;
using CEarthquakeSpectraList = std::vector<std::unique_ptr<CEarthquakeSpectra>>;

class CEarthquakeSpectra {
public:
    static constexpr int kPointCount = 20;
    // The types a spectrum may have (see above): the spectrum line, the document and the model base
    // hold these and refuse any other.
    static constexpr bool IsKnownType(int type) { return type >= 0 && type <= 3; }

    // Normalization 1.0; everything else as the (number, type, name) constructor gives it.
    CEarthquakeSpectra();
    CEarthquakeSpectra(int no, int type, const std::string& name);
    CEarthquakeSpectra(const CEarthquakeSpectra& other) = default;
    CEarthquakeSpectra& operator=(const CEarthquakeSpectra&) = delete;
    virtual ~CEarthquakeSpectra() = default;

    void SetNo(int no) { m_No = no; }
    int GetNo() const { return m_No; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    // The ground acceleration for which the spectrum values hold.
    void SetNormalization(double v) { m_Normalization = v; }
    double GetNormalization() const { return m_Normalization; }
    // 0 none, 1 ELOCS 1984, 2 Eurocode 8.
    void SetDampCorrMethod(int method) { m_DampCorrMethod = method; }
    int GetDampCorrMethod() const { return m_DampCorrMethod; }
    // Percent; listed only.
    void SetDampening(double v) { m_Dampening = v; }
    double GetDampening() const { return m_Dampening; }
    // Code data 0..3: [0] code (1 = NS-EN 1998-1:2004+NA:2008), [1] ground type 1..5, [2] behaviour
    // factor q. Another index reads 0 and writes nothing.
    double GetCodeData(int i) const { return (i >= 0 && i < 4) ? m_CodeData[i] : 0.0; }
    void SetCodeData(int i, double v) {
        if (i >= 0 && i < 4) m_CodeData[i] = v;
    }

    // All three arrays of 20 pairs (frequency, value), array 1 first.
    void SetPointArray(const double a1[kPointCount][2], const double a2[kPointCount][2],
                       const double a3[kPointCount][2]);
    void GetPointArray(double a1[kPointCount][2], double a2[kPointCount][2], double a3[kPointCount][2]) const;
    void SetPointArray1(const double a[kPointCount][2]);
    void SetPointArray2(const double a[kPointCount][2]);
    void SetPointArray3(const double a[kPointCount][2]);
    // Array 1 or 2, index 0..19: stores the point and returns 1; anything else stores nothing and
    // returns 0.
    int SetPoint(int array, int index, double frequency, double value);
    // Array 1 or 2; an index outside 0..19 gives (-1, -1); another array leaves the outputs unchanged.
    void GetPoint(int array, int index, double* frequency, double* value) const;

    // Fills the spectrum with one of the predefined spectra (kinds 0..6 and 20); any other kind
    // changes nothing and returns 0. Kinds 0..6 are pseudo-velocity points (type 2), kind 20
    // acceleration points (type 1).
    int MakeSpectra(int kind);
    // The predefined spectrum of kind 0.
    void SetDefaultSpectra() { MakeSpectra(0); }

    // What the evaluation makes of point array 1 or 2 (another array: an empty list): it uses the
    // points from index 0 up to the first pair with a negative frequency; a point given after that
    // pair is left out.
    struct PointListUse {
        int used = 0;                                      // points the evaluation reads, indices 0 .. used - 1
        int firstLeftOut = -1;                             // the first index after them that holds a point, or -1
        int firstNotRising = -1;                           // the first used index whose frequency does not rise, or -1
        double firstFrequency = 0.0, lastFrequency = 0.0;  // Hz, of the used points
    };
    PointListUse DescribePoints(int array) const;

    // --- evaluation and listing ---
    // The horizontal and vertical pseudo-velocities [m/s] at frequency f [Hz] for the damping xi
    // [per cent of critical] that the damping correction reads. 1 on success; -1 with both values 0
    // for a code spectrum of another code, a frequency that is not positive, or a damping
    // correction that is not finite (method 1 at a damping of 0 or less).
    int CalcPseudoVelocity(double f, double xi, double* horizontal, double* vertical) const;
    // The damping correction factor of the spectrum's method at xi per cent.
    double DampingFactor(double xi) const;
    // Appends the listing (title line with `title`, the 39-row tables with `table`); returns 1.
    int ListSpectra(std::string* text, int title, int table) const;

private:
    int m_No = 0;
    int m_Type = 0;
    std::string m_Name;
    double m_Normalization = 1.0;
    int m_DampCorrMethod = 0;
    double m_Dampening = 5.0;
    double m_CodeData[4] = {-1.0, -1.0, -1.0, -1.0};
    double m_Points[3][kPointCount][2];
};
