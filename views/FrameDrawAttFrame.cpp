// The frame view settings' operations that read a calculation frame. They live with the views,
// since the record's own floor (model/) never includes the frame.
#include <memory>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "model/SecForInfo.h"

int CFrameDrawAtt::SetMaxMinSecForForAllLC(CFrame* frame) {
    if (!frame) return 0;
    int maxPos[6][3] = {}, minPos[6][3] = {};
    double maxVal[6] = {}, minVal[6] = {};
    bool any = false;
    for (const auto& info : m_SecForInfo) {
        if (!info) continue;
        int hiPos[6][3], loPos[6][3];
        info->GetMax(hiPos);
        info->GetMin(loPos);
        // Component c of the forces at the record's maximum and minimum positions of c; a record
        // counts only when all twelve positions are held by the frame.
        double hi[6] = {}, lo[6] = {}, f[6] = {};
        bool found = true;
        for (int c = 0; c < 6 && found; ++c) {
            found = frame->GetSectForces(hiPos[c][0], hiPos[c][1], hiPos[c][2], f) != 0;
            hi[c] = f[c];
            found = found && frame->GetSectForces(loPos[c][0], loPos[c][1], loPos[c][2], f) != 0;
            lo[c] = f[c];
        }
        if (!found) continue;
        // <= and >=: the later of equal values wins.
        for (int c = 0; c < 6; ++c) {
            if (!any || maxVal[c] <= hi[c]) {
                maxVal[c] = hi[c];
                for (int k = 0; k < 3; ++k) maxPos[c][k] = hiPos[c][k];
            }
            if (!any || minVal[c] >= lo[c]) {
                minVal[c] = lo[c];
                for (int k = 0; k < 3; ++k) minPos[c][k] = loPos[c][k];
            }
        }
        any = true;
    }
    if (!any) return 0;
    auto summary = std::make_unique<CSecForInfo>();
    summary->SetMax(maxPos);
    summary->SetMin(minPos);
    summary->SetMaxValue(maxVal);
    summary->SetMinValue(minVal);
    AddSecForInfoListObject(std::move(summary));
    return 1;
}
