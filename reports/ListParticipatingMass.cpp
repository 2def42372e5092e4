// Listing 722, the participating-mass ratios of the eigenmodes of every calculation model, and
// the earthquake-spectrum choice of a dialog.
//
// Participating masses, per model and mode k: each element's masses are lumped onto its end
// nodes (its fixed-end masses, translations and rotations, as the eigenvalue analysis lumps them),
// a degree of freedom held at a node taking none there. With M_d the lumped mass of translation d
// at the free nodes, L_d the mass times the mode's translation d, and S the mode's generalised
// mass, every lumped mass times the square of the mode's displacement in its degree of freedom
// (rotational masses times the rotations squared included), the ratio of d is L_d^2 / (M_d S)
// (0 where M_d S is not above 0): the share of the free mass M_d that the mode moves in d. The
// modes are orthogonal in that mass, so the ratios of one direction sum to at most 1 over the
// modes. The mode shapes come from the project's result store; a node without one contributes 0.
#include <memory>

#include "model/Displace.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"
#include "reports/ListServer.h"
#include "reports/design_listings/ListingCell.h"

using vx::Format;

namespace {

std::string Ratio(double v) { return DesignListingCell("%9.3f", v); }

}  // namespace

int CListServer::MakePartisipateMassListing(std::string& text, CVexaBase*, int) {
    if (!m_Structure || !m_Structure->GetModelList()) return 1;
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    const int structNo = m_Structure->GetNo();
    for (CModel* model : *m_Structure->GetModelList()) {
        if (!model) continue;
        CElementList elements;
        CNodeList nodes;
        model->ExpandModel(m_Structure, &elements, &nodes);
        text += Format("Model no.: %4i, %s\r\n", model->GetModelNo(), model->GetModelName().c_str());
        text += Format("%6s %9s %9s %9s %9s\r\n\r\n\r\n", "Mode:", "Freq", "RMX", "RMY", "RMZ");
        text += Format("%6s %9s %9s %9s %9s\r\n\r\n\r\n", "", "[Hz]", "", "", "");
        double sums[3] = {};
        const int modes = static_cast<int>(model->GetEigenModeList()->size());
        for (int k = 1; k <= modes; ++k) {
            const CEigenMode* mode = model->GetEigenModePtr(k);
            if (!mode) continue;
            double M[3] = {}, L[3] = {}, s = 0.0;
            for (const auto& e : elements) {
                if (!e || e->GetNo() <= 0) continue;
                const int ends[2] = {e->GetNodeNo1(), e->GetNodeNo2()};
                const CNode* node[2] = {CModel::GetNodePtr(ends[0], &nodes), CModel::GetNodePtr(ends[1], &nodes)};
                double lumped[12] = {};
                e->MakeTransMatrix(m_Structure);
                if (e->GetType() > 0)
                    for (const auto& mass : *e->GetMassList()) {
                        if (!mass) continue;
                        double m[12] = {};
                        e->FixedEndMass(m_Structure, mass.get(), m, 2, 0);
                        for (int end = 0; end < 2; ++end)
                            for (int d = 0; d < 6; ++d)
                                if (!node[end] || node[end]->GetFix(d) != 1) lumped[6 * end + d] += m[6 * end + d];
                    }
                double phi[2][6] = {};
                for (int end = 0; end < 2; ++end) {
                    CDisplace disp;
                    if (store &&
                        store->EigenModeDisplInBase(0, BASE_GET, structNo, model->GetModelNo(), k, ends[end], &disp))
                        for (int d = 0; d < 6; ++d) phi[end][d] = disp.GetDisp(d);
                }
                for (int end = 0; end < 2; ++end)
                    for (int d = 0; d < 6; ++d) {
                        const double m = lumped[6 * end + d];
                        if (d < 3) {
                            M[d] += m;
                            L[d] += m * phi[end][d];
                        }
                        s += m * phi[end][d] * phi[end][d];
                    }
            }
            double r[3];
            for (int d = 0; d < 3; ++d) {
                r[d] = M[d] * s > 0.0 ? L[d] * L[d] / (M[d] * s) : 0.0;
                sums[d] += r[d];
            }
            text += Format("%6i ", k) + DesignListingCell("%9.3f", mode->GetEigenFreq()) + " " + Ratio(r[0]) + " " +
                    Ratio(r[1]) + " " + Ratio(r[2]) + "\r\n";
        }
        text += Format("%6s %9s ", "SUM: ", "") + Ratio(sums[0]) + " " + Ratio(sums[1]) + " " + Ratio(sums[2]) +
                "\r\n\r\n\r\n";
    }
    return 1;
}

int CListServer::MakeModalMassListing(std::string&, CVexaBase*, int) { return 1; }

int CListServer::FillEQSpectraListing(ObjList<CEarthquakeSpectra>* spectra, vx::CComboBox* box,
                                      const CEarthquakeSpectra* selected) {
    if (!spectra && m_Structure) spectra = m_Structure->GetEarthquakeSpectraList();
    if (!spectra || !box) return 0;
    box->ResetContent();
    int chosen = -1;
    for (CEarthquakeSpectra* spectrum : *spectra) {
        if (!spectrum) continue;
        const int index = box->AddString(Format("%5i%3s%-20s", spectrum->GetNo(), "", spectrum->GetName().c_str()));
        box->SetItemData(index, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(spectrum)));
        if (selected && spectrum->GetNo() == selected->GetNo()) chosen = index;
    }
    box->SetCurSel(0);
    if (chosen >= 0 && box->SetCurSel(chosen) == vx::CListBox::kError) box->SetCurSel(box->GetCount() - 1);
    return 1;
}
