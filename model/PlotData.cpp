/*
 * Moves plot settings between callers and three arrays of ten slots, either wholesale or through
 * typed setters and getters that give slots a meaning according to m_Type. The typed calls return
 * 1 on success and 0, with nothing written, when the object is of another type. The slots overlap
 * between types, so each setter and its getter must agree on the indices.
 */
#include "model/PlotData.h"

#include <algorithm>

// Each non-null pointer must refer to at least ten elements; a null one leaves its array
// unchanged. m_Type is not consulted, so the caller must match the slot layout.
void CPlotData::SetAllValues(const int* first, const int* second, const double* doubles) {
    if (first) std::copy(first, first + 10, m_First);
    if (second) std::copy(second, second + 10, m_Second);
    if (doubles) std::copy(doubles, doubles + 10, m_Double);
}

void CPlotData::GetAllValues(int* first, int* second, double* doubles) const {
    if (first) std::copy(m_First, m_First + 10, first);
    if (second) std::copy(m_Second, m_Second + 10, second);
    if (doubles) std::copy(m_Double, m_Double + 10, doubles);
}

int CPlotData::SetMassPlotData(int show, int zoom, int value, int scale, double textFac, double valueFac) {
    if (m_Type != kMass) return 0;
    m_First[0] = show;
    m_First[1] = zoom;
    m_First[2] = value;
    m_First[3] = scale;
    m_Double[0] = textFac;
    m_Double[1] = valueFac;
    return 1;
}

int CPlotData::GetMassPlotData(int* show, int* zoom, int* value, int* scale, double* textFac, double* valueFac) const {
    // All pointers are checked before the first write, so a single null one leaves every output
    // untouched.
    if (m_Type != kMass || !show || !zoom || !value || !scale || !textFac || !valueFac) return 0;
    *show = m_First[0];
    *zoom = m_First[1];
    *value = m_First[2];
    *scale = m_First[3];
    *textFac = m_Double[0];
    *valueFac = m_Double[1];
    return 1;
}

int CPlotData::SetWindFactPlotData(int show, int zoom, int value, int scale, int type, double textFac,
                                   double valueFac) {
    if (m_Type != kWindFact) return 0;
    m_First[0] = show;
    m_First[1] = zoom;
    m_First[2] = value;
    m_First[3] = scale;
    // This type argument is a stored setting, separate from the m_Type tested above.
    m_Second[0] = type;
    m_Double[0] = textFac;
    m_Double[1] = valueFac;
    return 1;
}

int CPlotData::GetWindFactPlotData(int* show, int* zoom, int* value, int* scale, int* type, double* textFac,
                                   double* valueFac) const {
    if (m_Type != kWindFact || !show || !zoom || !value || !scale || !type || !textFac || !valueFac) return 0;
    *show = m_First[0];
    *zoom = m_First[1];
    *value = m_First[2];
    *scale = m_First[3];
    *type = m_Second[0];
    *textFac = m_Double[0];
    *valueFac = m_Double[1];
    return 1;
}

int CPlotData::SetSectGeomPlotData(int showSectPoly, int showSurfaces) {
    if (m_Type != kSectGeom) return 0;
    // Slots 0 and 1 hold show and zoom in the mass and wind layouts.
    m_First[0] = showSectPoly;
    m_First[1] = showSurfaces;
    return 1;
}

int CPlotData::GetSectGeomPlotData(int* showSectPoly, int* showSurfaces) const {
    if (m_Type != kSectGeom || !showSectPoly || !showSurfaces) return 0;
    *showSectPoly = m_First[0];
    *showSurfaces = m_First[1];
    return 1;
}
