#pragma once
// CTendonElemRes and CTendonDesSecRes: a tendon's force along one element, as the loss calculation
// leaves it. One CTendonElemRes per element the tendon passes; it owns one CTendonDesSecRes per
// computed point (x/L 0, 0.1, ... 1.0 where the tendon has geometry), in increasing x/L.
//
// The tendon owns its element results and rebuilds them at every loss calculation
// (CTendon::CalcTendonLossesByVector); nothing else changes them. Readers: the element loads of a
// tendon (CTendon::GetTenElementData), the tendon drawing and the force at any x/L
// (CalcTendonForce).
//
// Units: force kN (one tendon of the group), offsets m, curvatures 1/m, coordinates m.
#include <memory>
#include <vector>

class CTendonDesSecRes {
public:
    CTendonDesSecRes() = default;
    CTendonDesSecRes(double xOverL, double p, double lOffset, double nOffset, double lSlope, double nSlope,
                     double lCurvature, double nCurvature)
        : m_V{xOverL, p, lOffset, nOffset, lSlope, nSlope, lCurvature, nCurvature} {}
    virtual ~CTendonDesSecRes() = default;

    // XoverL, P, LOffset, NOffset, LSlope, NSlope, LCurvature, NCurvature.
    void GetValues(double v[8]) const {
        for (int i = 0; i < 8; ++i) v[i] = m_V[i];
    }
    double GetXoverL() const { return m_V[0]; }
    double GetP() const { return m_V[1]; }
    // Offset, slope, curvature in L and in N.
    void GetLValues(double v[3]) const {
        v[0] = m_V[2];
        v[1] = m_V[4];
        v[2] = m_V[6];
    }
    void GetNValues(double v[3]) const {
        v[0] = m_V[3];
        v[1] = m_V[5];
        v[2] = m_V[7];
    }
    // The global point (X, Y, Z), then the L offset and the N offset as global vectors.
    void SetCoord(const double c[9]) {
        for (int i = 0; i < 9; ++i) m_Coord[i] = c[i];
    }
    void GetCoord(double c[9]) const {
        for (int i = 0; i < 9; ++i) c[i] = m_Coord[i];
    }

private:
    double m_V[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double m_Coord[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

class CTendonElemRes {
public:
    CTendonElemRes() = default;
    explicit CTendonElemRes(int elementNo) : m_ElementNo(elementNo) {}
    CTendonElemRes(const CTendonElemRes& o) : m_ElementNo(o.m_ElementNo) {
        for (const auto& r : o.m_SecRes) m_SecRes.push_back(std::make_unique<CTendonDesSecRes>(*r));
    }
    CTendonElemRes& operator=(const CTendonElemRes&) = delete;
    virtual ~CTendonElemRes() = default;

    int GetElementNo() const { return m_ElementNo; }
    void SetElementNo(int no) { m_ElementNo = no; }
    const std::vector<std::unique_ptr<CTendonDesSecRes>>* GetSecResList() const { return &m_SecRes; }
    void AddSecRes(std::unique_ptr<CTendonDesSecRes> r) {
        if (r) m_SecRes.push_back(std::move(r));
    }

    // The force at x/L: a point within 1e-5 gives its own force, between two points the force is
    // interpolated linearly; up to 0.001 before the first point or after the last gives that
    // point's force, further out 0 (the tendon does not reach there). 0 without points.
    double CalcTendonForce(double x) const;

private:
    int m_ElementNo = 0;
    std::vector<std::unique_ptr<CTendonDesSecRes>> m_SecRes;
};
