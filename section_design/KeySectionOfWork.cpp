// A key section made from a work section: the outline as one polyline, the parameters and every
// design object of the work section as the design left them, so that a designed section can be
// stored or drawn as a key section.
#include <memory>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"

CKeySection::CKeySection(CWorkSection* work) {
    if (!work) return;
    m_RefLineNo = work->GetRefLineNo();
    m_StationNo = work->GetStationNo();
    m_AxisNo = work->GetAxisNo();
    m_RelAxisDist = work->GetRelAxisDist();
    m_Name = work->GetName();
    m_Type = work->GetType();
    m_MatType = 1;
    m_MatParNo = work->GetMatParNo();
    m_DesParNo = work->GetDesParNo();
    m_YoungsModulus = work->GetYoungsModulus();
    m_Poisson = work->GetPoisson();
    work->GetParamArray(m_Param);
    m_SectDesParNo = work->GetSectDesParNo();
    m_DeltaX = work->GetDeltaX();
    m_DeltaY = work->GetDeltaY();
    m_ConnectType = work->GetConnectType();
    m_ConnectSectPointNo = work->GetConnectSectPointNo();
    m_ReinfArea = work->GetReinfArea();
    m_PrestArea = work->GetPrestArea();
    m_Structure = work->GetStructure();

    // The flat list and the polyline each own their own copies of the outline.
    auto line = std::make_unique<CPolyLine>(1, 1, 0);
    for (const auto& p : *work->GetSectPointList()) {
        m_SectPointList.push_back(std::make_unique<CSectPoint>(*p));
        auto onLine = std::make_unique<CSectPoint>(*p);
        onLine->SetPLine(1);
        line->AddTail(std::move(onLine));
    }
    m_PolyLineList.push_back(std::move(line));
    CopyList(*work->GetReinfGroupList(), m_ReinfGroupList, this);
    CopyList(*work->GetPrestGroupList(), m_PrestGroupList, this);
    CopyList(*work->GetShearReinfList(), m_ShearReinfList, this);
    CopyList(*work->GetSubAreaList(), m_SubAreaList, this);
    CopyList(*work->GetShearAreaList(), m_ShearAreaList, this);
    CopyList(*work->GetTorsionAreaList(), m_TorsionAreaList, this);
    UpdateKeySection(0);
}
