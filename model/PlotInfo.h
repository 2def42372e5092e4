#pragma once
// CPlotInfo: one entry of a frame view's plot lists, a typed record whose payload (ten ints, ten
// doubles and two 6 x 3 position tables) means what its type says (see Type). The model base keeps
// each entry of a report plot's lists as one such record, through SetAllValues and GetAllValues.
//
// A plain record without pointers: the list it is put in owns it, and copying is member by member.
// A typed setter or getter works only on a record of its type and returns 0, changing nothing,
// on any other; a getter also refuses a null output, except the eigenvalue of a mode.

class CPlotInfo {
public:
    // Record types and their payload:
    //   kDisplace     ints 0, 1 and double 0
    //   kSectForce    the maximum and minimum position tables
    //   kRefLine      int 0: reference line; doubles 0, 1: lowest and highest plot station
    //   kTrafPos      ints 0, 1, 2: traffic load, track and element number; double 0: x/L;
    //                 int 3: component
    //   kEigenMode    ints 0, 1: model and mode number; double 0: eigenfrequency (Hz)
    //   kTendon       int 0: tendon number
    //   kBucklingMode ints 0, 1: model and mode number; double 0: eigenvalue
    //   kDesRes       ints 0, 1, 2; the frame view stores (0, number, 0)
    enum Type {
        kDisplace = 1,
        kSectForce = 2,
        kRefLine = 5,
        kTrafPos = 6,
        kEigenMode = 7,
        kTendon = 9,
        kBucklingMode = 10,
        kDesRes = 11
    };

    CPlotInfo() : CPlotInfo(0) {}
    // Every value and position 0.
    explicit CPlotInfo(int type) : m_Type(type) {}
    CPlotInfo(const CPlotInfo&) = default;
    CPlotInfo& operator=(const CPlotInfo&) = default;
    virtual ~CPlotInfo() = default;

    void SetPlotInfoType(int type) { m_Type = type; }
    int GetPlotInfoType() const { return m_Type; }

    // The whole payload in or out, whatever the type: ten ints, ten doubles, the maximum and the
    // minimum position tables. A null argument leaves its part alone.
    void SetAllValues(const int* ints, const double* doubles, const int (*maxPos)[3], const int (*minPos)[3]);
    void GetAllValues(int* ints, double* doubles, int (*maxPos)[3], int (*minPos)[3]) const;

    // --- Typed access (payload as the Type table says)
    int SetDisplaceInfo(int a, int b, double value);
    int GetDisplaceInfo(int* a, int* b, double* value) const;
    int SetSectForceInfo(const int maxPos[6][3], const int minPos[6][3]);
    int GetSectForceInfo(int maxPos[6][3], int minPos[6][3]) const;
    int SetRefLineInfo(int refLineNo, double minStation, double maxStation);
    int GetRefLineInfo(int* refLineNo, double* minStation, double* maxStation) const;
    int SetTrafPosInfo(int trafLoad, int track, int elemNo, double xOverL, int component);
    int GetTrafPosInfo(int* trafLoad, int* track, int* elemNo, double* xOverL, int* component) const;
    int SetEigenModeInfo(int modelNo, int modeNo, double frequency);
    // A null frequency fills the two numbers only.
    int GetEigenModeInfo(int* modelNo, int* modeNo, double* frequency) const;
    int SetTendonInfo(int tendonNo);
    int GetTendonInfo(int* tendonNo) const;
    int SetBucklingModeInfo(int modelNo, int modeNo, double eigenvalue);
    // A null eigenvalue fills the two numbers only.
    int GetBucklingModeInfo(int* modelNo, int* modeNo, double* eigenvalue) const;
    int SetDesResInfo(int a, int b, int c);
    int GetDesResInfo(int* a, int* b, int* c) const;

    // 1 when the record names this element (int 2) at this x/L (double 0, within 0.0001, strictly);
    // the type is not examined.
    int IsMatchingtTrafPos(int elemNo, double xOverL) const;

private:
    // Eigen and buckling modes share their payload.
    int SetMode(int type, int modelNo, int modeNo, double value);
    int GetMode(int type, int* modelNo, int* modeNo, double* value) const;

    int m_Type = 0;
    int m_Int[10] = {};
    double m_Double[10] = {};
    int m_MaxPos[6][3] = {};
    int m_MinPos[6][3] = {};
};
