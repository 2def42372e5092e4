#pragma once
// CPlotData: a typed record that carries the mass, wind-factor or section-geometry settings of a
// frame report plot to the model base, next to the plot's frame settings. It lives only while
// the plot is stored or read.
//
// A plain record without pointers; copying is member by member. A typed setter or getter works
// only on a record of its type and returns 0, changing nothing, on any other; a getter also
// refuses a null output.

class CPlotData {
public:
    // Record types and their payload, in argument order:
    //   kMass      first ints 0..3 (ShowMass, ZoomMass, MassValue, MassScale), doubles 0, 1
    //              (MassTextFac, MassValueFac)
    //   kWindFact  first ints 0..3 (ShowWindFact, ZoomWindFact, WindFactValue, WindFactScale),
    //              second int 0 (WindFactType), doubles 0, 1 (WindFactTextFac, WindFactValueFac)
    //   kSectGeom  first ints 0, 1 (ShowSectPoly, ShowSurfaces)
    enum Type { kMass = 1, kWindFact = 2, kSectGeom = 3 };

    // Type 0, every value 0.
    CPlotData() = default;
    explicit CPlotData(int type) : m_Type(type) {}
    CPlotData(const CPlotData&) = default;
    CPlotData& operator=(const CPlotData&) = default;
    virtual ~CPlotData() = default;

    void SetPlotDataType(int type) { m_Type = type; }
    int GetPlotDataType() const { return m_Type; }

    // The whole payload in or out, whatever the type: ten first ints, ten second ints, ten
    // doubles. A null argument leaves its part alone.
    void SetAllValues(const int* first, const int* second, const double* doubles);
    void GetAllValues(int* first, int* second, double* doubles) const;

    // --- Typed access (payload as the Type table says)
    int SetMassPlotData(int show, int zoom, int value, int scale, double textFac, double valueFac);
    int GetMassPlotData(int* show, int* zoom, int* value, int* scale, double* textFac, double* valueFac) const;
    int SetWindFactPlotData(int show, int zoom, int value, int scale, int type, double textFac, double valueFac);
    int GetWindFactPlotData(int* show, int* zoom, int* value, int* scale, int* type, double* textFac,
                            double* valueFac) const;
    int SetSectGeomPlotData(int showSectPoly, int showSurfaces);
    int GetSectGeomPlotData(int* showSectPoly, int* showSurfaces) const;

private:
    int m_Type = 0;
    int m_First[10] = {};
    int m_Second[10] = {};
    double m_Double[10] = {};
};
