// Listing 241, buckling lengths: per element the lengths every source gives (section design
// parameters, the element's own buckling data, the buckling results of each calculation model)
// and the governing ones, each on its own line, in the element list's order.
//
// Columns: Euler-L and Euler-N are the buckling lengths in the element's L and N directions,
// Lat-L and Lat-N the lateral buckling lengths, Mvio-L and Mvio-N the lateral moment factors.
#include <memory>

#include "model/Element.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

namespace {

// The source codes of the buckling-length fold.
enum BucklingSource { kBySectDes = 100, kByElement = 10, kByModel = 1, kWorst = 111 };

// The section design parameter set of the element's key section; an element without one whose
// first node lies on a reference line takes the set of a key section made there; else -1.
int SectDesParNo(CStructure* structure, const CElement* e) {
    if (const CKeySection* ks = e->GetSectionPtr()) return ks->GetSectDesParNo();
    const CNode* n1 = e->GetNodeNo1Ptr();
    if (n1 && n1->GetRefLineNo() > 0)
        if (CRefLine* line = structure->GetRefLinePtr(n1->GetRefLineNo()))
            if (std::unique_ptr<CKeySection> ks = line->CreateKeySection(n1->GetStationNo(), 3))
                return ks->GetSectDesParNo();
    return -1;
}

}  // namespace

int CListServer::MakeBucklingLengthListing(std::string& text) {
    MakeModelHeader(text);
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    text += "NOTE:\r\nBucling lengts are calculated in element L and N direction!\r\n";
    text += "Buckling in element L-direction = ley buckling about cross section y-axis.\r\n";
    text += "Buckling in element N-direction = lex buckling about cross section x-axis.\r\n";
    text += "\r\n";
    text += vx::Format("%6s %9s  %9s %9s %9s  %9s %9s %9s\r\n", "Elem", "Length", "Euler-L", "Euler-N", "Lat-L",
                       "Lat-N", "Mvio-L", "Mvio-N");
    text += vx::Format("%s\r\n", "------------------------------------------------------------------------------");
    if (!m_Structure) return 1;
    std::vector<int> models;
    if (const ObjList<CModel>* list = m_Structure->GetModelList())
        for (const CModel* m : *list) models.push_back(m->GetModelNo());
    if (models.empty()) models.push_back(0);
    for (CElement* e : elements) {
        if (!e) continue;
        const int sectDesPar = SectDesParNo(m_Structure, e);
        const int no = e->GetNo();
        if (no <= 0 || !CheckInterval(no)) continue;
        // One line per source that gives lengths, with its label.
        auto line = [&](int source, int modelNo, const std::string& label) {
            double v[2][3] = {};
            if (m_Structure->CalculateBucklingLenghts(source, no, sectDesPar, v, modelNo) != 1) return;
            text += vx::Format("%6d %9.3f  %9.3f %9.3f %9.3f  %9.3f %9.3f %9.3f  ", no, e->GetLength(), v[0][0],
                               v[1][0], v[0][1], v[1][1], v[0][2], v[1][2]) +
                    label + "\r\n";
        };
        line(kBySectDes, 0, "By SectDes");
        line(kByElement, 0, "By Element");
        for (int m : models) line(kByModel, m, vx::Format("By Model no %i", m));
        line(kWorst, -1, "Worst");
        text += "\r\n";
    }
    return 1;
}
