#pragma once
// CDynLoad: the dynamic part of a load case: a wind buffeting load (type 1) or a response-spectrum
// earthquake load (type 2), the spectrum it uses, the eigen modes that take part and its wind or
// earthquake parameters.
//
// Owned by its load case. Units: wind speed m/s, direction degrees, roughness and ground level m,
// ground acceleration m/s2. The damping is stored as entered: per cent of critical damping for an
// earthquake load (EARTHQUA), a fraction for a wind load (DYNWIND). Analyses read it only through
// GetDampingRatio, so that one load case never means two dampings.
class CDynLoad {
public:
    CDynLoad() = default;
    // Wind (type 1); ground level 0.
    CDynLoad(int firstMode, int lastMode, double windSpeed, double windDirection, double roughness, double damping)
        : m_Type(1), m_FirstMode(firstMode), m_LastMode(lastMode), m_WindSpeed(windSpeed),
          m_WindDirection(windDirection), m_Roughness(roughness), m_Damping(damping) {}
    // Earthquake (type 2).
    CDynLoad(int firstMode, int lastMode, double groundAcc, double scaleX, double scaleY, double scaleZ,
             double damping)
        : m_Type(2), m_FirstMode(firstMode), m_LastMode(lastMode), m_GroundAcc(groundAcc), m_ScaleX(scaleX),
          m_ScaleY(scaleY), m_ScaleZ(scaleZ), m_Damping(damping) {}
    CDynLoad(const CDynLoad& other) = default;
    CDynLoad& operator=(const CDynLoad& other) = default;
    virtual ~CDynLoad() = default;

    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetWindSpectraNo() const { return m_WindSpectraNo; }
    void SetWindSpectraNo(int no) { m_WindSpectraNo = no; }
    int GetEarthquakeSpectraNo() const { return m_EarthquakeSpectraNo; }
    void SetEarthquakeSpectraNo(int no) { m_EarthquakeSpectraNo = no; }
    int GetFirstMode() const { return m_FirstMode; }
    int GetLastMode() const { return m_LastMode; }
    double GetWindSpeed() const { return m_WindSpeed; }
    double GetWindDirection() const { return m_WindDirection; }
    double GetRoughness() const { return m_Roughness; }
    double GetGroundLevel() const { return m_GroundLevel; }
    double GetGroundAcc() const { return m_GroundAcc; }
    double GetScaleX() const { return m_ScaleX; }
    double GetScaleY() const { return m_ScaleY; }
    double GetScaleZ() const { return m_ScaleZ; }
    // The damping as entered (per cent for type 2, a fraction for type 1).
    double GetDamping() const { return m_Damping; }
    // The damping as a fraction of critical damping: type 2 value/100, type 1 (and any other) value.
    double GetDampingRatio() const { return m_Type == 2 ? m_Damping / 100.0 : m_Damping; }

    // First mode, last mode, wind speed, direction, roughness, damping, ground level.
    void GetWindData(int* firstMode, int* lastMode, double* speed, double* direction, double* roughness,
                     double* damping, double* groundLevel) const;
    void SetWindData(int firstMode, int lastMode, double speed, double direction, double roughness, double damping,
                     double groundLevel);
    // First mode, last mode, ground acceleration, scale X, Y, Z, damping.
    void GetEarthQuakeData(int* firstMode, int* lastMode, double* groundAcc, double* scaleX, double* scaleY,
                           double* scaleZ, double* damping) const;
    void SetEarthQuakeData(int firstMode, int lastMode, double groundAcc, double scaleX, double scaleY,
                           double scaleZ, double damping);

private:
    int m_Type = 0;
    int m_WindSpectraNo = 0;
    int m_EarthquakeSpectraNo = 0;
    int m_FirstMode = 0;
    int m_LastMode = 0;
    double m_WindSpeed = 0.0;
    double m_WindDirection = 0.0;
    double m_Roughness = 0.0;
    double m_GroundLevel = 0.0;
    double m_GroundAcc = 0.0;
    double m_ScaleX = 0.0;
    double m_ScaleY = 0.0;
    double m_ScaleZ = 0.0;
    double m_Damping = 0.0;
};
