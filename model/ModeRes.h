#pragma once
// CModeRes: the response of one eigen mode under a dynamic load case (1 wind buffeting, 2 earthquake):
// fifteen values whose meaning the dynamic analyses fix; value 6 (the seventh) is the displacement
// amplitude.
// CModelElemRes: per element, the section properties, axial force and buckling lengths an analysis of
// the model used.
//
// Value records handed by pointer to the result store, which keeps copies of mode results.
class CModeRes {
public:
    static constexpr int kValueCount = 15;

    CModeRes() = default;
    CModeRes(int eigenModeNo, int resType) : m_EigenModeNo(eigenModeNo), m_ResType(resType) {}
    CModeRes(const CModeRes& other) = default;
    CModeRes& operator=(const CModeRes& other) = default;
    virtual ~CModeRes() = default;

    // Copies both numbers and the fifteen values; null sets everything to 0.
    void Copy(const CModeRes* other) { *this = other ? *other : CModeRes(); }
    int GetEigenModeNo() const { return m_EigenModeNo; }
    void SetEigenModeNo(int no) { m_EigenModeNo = no; }
    int GetResType() const { return m_ResType; }
    void SetResType(int type) { m_ResType = type; }
    void SetModeRes(const double* values) {
        if (values)
            for (int i = 0; i < kValueCount; ++i) m_Values[i] = values[i];
    }
    void GetModeRes(double* values) const {
        if (values)
            for (int i = 0; i < kValueCount; ++i) values[i] = m_Values[i];
    }
    double GetDisplaceAmplitude() const { return m_Values[6]; }

private:
    int m_EigenModeNo = 0;
    int m_ResType = 0;
    double m_Values[kValueCount] = {};
};

class CModelElemRes {
public:
    CModelElemRes() = default;
    explicit CModelElemRes(int elementNo) : m_ElementNo(elementNo) {}
    CModelElemRes(const CModelElemRes& other) = default;
    CModelElemRes& operator=(const CModelElemRes& other) = default;
    virtual ~CModelElemRes() = default;

    int GetElementNo() const { return m_ElementNo; }
    void SetElementNo(int no) { m_ElementNo = no; }
    double GetAxialForce() const { return m_AxialForce; }
    void SetAxialForce(double v) { m_AxialForce = v; }
    double GetYoungsModulus() const { return m_YoungsModulus; }
    void SetYoungsModulus(double v) { m_YoungsModulus = v; }
    // Section area, moment of inertia about the local L, M and N axes.
    void SetElementProperties(double a, double il, double im, double in) {
        m_Props[0] = a;
        m_Props[1] = il;
        m_Props[2] = im;
        m_Props[3] = in;
    }
    void GetElementProperties(double* a, double* il, double* im, double* in) const {
        if (a) *a = m_Props[0];
        if (il) *il = m_Props[1];
        if (im) *im = m_Props[2];
        if (in) *in = m_Props[3];
    }
    // L direction first.
    void SetBucklingLengths(double l, double n) {
        m_Buckling[0] = l;
        m_Buckling[1] = n;
    }
    void GetBucklingLengths(double* l, double* n) const {
        if (l) *l = m_Buckling[0];
        if (n) *n = m_Buckling[1];
    }
    void SetLateralBucklingLengths(double l, double n) {
        m_LatBuckling[0] = l;
        m_LatBuckling[1] = n;
    }
    void GetLateralBucklingLengths(double* l, double* n) const {
        if (l) *l = m_LatBuckling[0];
        if (n) *n = m_LatBuckling[1];
    }

private:
    int m_ElementNo = 0;
    double m_AxialForce = 0.0;
    double m_Props[4] = {0.0, 0.0, 0.0, 0.0};
    double m_YoungsModulus = 0.0;
    double m_Buckling[2] = {0.0, 0.0};
    double m_LatBuckling[2] = {0.0, 0.0};
};
