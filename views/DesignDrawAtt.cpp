// The cross-section settings record: defaults, copy and scrolls. The extremes of the results
// drawn along a key section's line elements read the project and are computed apart
// (CalcMaxMinSectionRes, DesignDrawAttResults.cpp), so that the settings do not include the root.
#include "views/DesignDrawAtt.h"

#include <algorithm>

CDesignDrawAtt::CDesignDrawAtt() = default;

CDesignDrawAtt::CDesignDrawAtt(int /*kind*/) {
    m_ShowLegend = 0;
    m_ShowCog = 1;
    m_ShowRoadProf = 0;
    m_ShowSectPt = 0;
}

int CDesignDrawAtt::GetMapModeScaling(int mapMode) const {
    const int mode = mapMode <= 0 ? m_MapMode : mapMode;
    return mode == 3 ? 100000 : 10000;
}

void CDesignDrawAtt::SetHorScroll(double amount, int mode) {
    if (mode == -1)
        m_HorScroll = amount;
    else if (mode == 1)
        m_HorScroll = (m_DrawExt * amount + m_HorScroll) * m_HorSizeFac;
    else
        m_HorScroll = m_DrawExt * amount * m_HorSizeFac;
}

void CDesignDrawAtt::SetVertScroll(double amount, int mode) {
    if (mode == -1)
        m_VertScroll = amount;
    else if (mode == 1)
        m_VertScroll = (m_DrawExt * amount + m_VertScroll) * m_VertSizeFac;
    else
        m_VertScroll = m_DrawExt * amount * m_VertSizeFac;
}

void CDesignDrawAtt::SetStressType(const int values[12]) { std::copy(values, values + 12, m_StressType); }
void CDesignDrawAtt::GetStressType(int values[12]) const { std::copy(m_StressType, m_StressType + 12, values); }
void CDesignDrawAtt::SetStressURType(const int values[12]) { std::copy(values, values + 12, m_StressURType); }
void CDesignDrawAtt::GetStressURType(int values[12]) const { std::copy(m_StressURType, m_StressURType + 12, values); }
void CDesignDrawAtt::SetStressItem(const int values[6]) { std::copy(values, values + 6, m_StressItem); }
void CDesignDrawAtt::GetStressItem(int values[6]) const { std::copy(m_StressItem, m_StressItem + 6, values); }

void CDesignDrawAtt::AddLCResToPlotList(int number, int code) {
    auto d = std::make_unique<CDrawInfo>(number);
    d->SetCode(code);
    m_LCResToPlot.push_back(std::move(d));
}

void CDesignDrawAtt::AddResInfoObject(std::unique_ptr<CSecForInfo> info) {
    if (info) m_ResInfo.push_back(std::move(info));
}
