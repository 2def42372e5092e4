// Wind speed of a static wind load along an element, and the mid-span displacement of an
// eigenmode the dynamic wind analysis reads.
#include <cmath>

#include "model/Element.h"
#include "model/Load.h"
#include "model/Model.h"
#include "model/Node.h"

namespace {

// Terrain categories 0 to 5 of the wind load types 60 and 61: kT, z0 (m), zmin (m).
struct Terrain {
    double kT, z0, zmin;
};
const Terrain kTerrain[6] = {
    {0.16, 0.003, 2.0}, {0.17, 0.01, 2.0}, {0.19, 0.05, 4.0}, {0.22, 0.3, 8.0}, {0.24, 1.0, 16.0}, {0.17, 0.017, 1.0},
};

}  // namespace

double CElement::CalcWindSpeed(double xOverL, const CLoad* load) const
{
    if (!load || !m_Node[0] || !m_Node[1]) return 0.0;
    const double z = m_Node[0]->GetZ() + (m_Node[1]->GetZ() - m_Node[0]->GetZ()) * xOverL;
    double v1, v2, v3, v4;
    load->GetLoadValues(&v1, &v2, &v3, &v4);
    switch (load->GetType()) {
    case 10: {
        // v1 wind speed at 10 m, v3 ground level, v4 exponent.
        double h = (z - v3) / 10.0;
        if (h < 0.1) h = 0.0;
        const double alpha = v4 > 0.0001 ? v4 : 0.213;
        return std::pow(h, alpha) * v1;
    }
    case 60:
    case 61: {
        // v1 basic wind speed, v3 terrain category, v4 ground level.
        const double cat = std::trunc(v3);
        if (!(cat >= 0.0 && cat <= 5.0)) return 0.0;
        const int c = static_cast<int>(cat);
        const Terrain& t = kTerrain[c];
        const double h = z - v4;
        double cr = 0.0, iv = 0.0;
        if (h < 0.0) {
            cr = 0.0;
            iv = 0.0;
        } else if (h <= t.zmin) {
            cr = t.kT * std::log(t.zmin / t.z0);
            iv = t.kT / cr;
        } else {
            cr = t.kT * std::log(h / t.z0);
            iv = t.kT / cr;
            if (c == 5) iv *= 1.19;
        }
        if (load->GetType() == 60) return cr * v1;
        return cr * v1 * std::sqrt(7.0 * iv + 1.0);
    }
    default:
        return 0.0;
    }
}

int CElement::CalcModeDisplAverage(CModel* model, int modeNo, CDisplace* out) const
{
    if (!model) return 0;
    return model->CalcModeMidValue(modeNo, m_NodeNo[0], m_NodeNo[1], out) ? 1 : 0;
}
