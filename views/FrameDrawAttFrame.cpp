// The frame view settings' operations that read a calculation frame. They live with the views,
// since the record's own floor (model/) never includes the frame.
#include <memory>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "model/SecForInfo.h"
#include "views/ExtremeRecords.h"

int CFrameDrawAtt::SetMaxMinSecForForAllLC(CFrame* frame) {
    if (!frame) return 0;
    const vx::view::RunningExtremes ext =
        vx::view::SummaryOf(m_SecForInfo, [frame](int elem, int index, int no, double* f) {
            return frame->GetSectForces(elem, index, no, f);
        });
    if (!ext.any) return 0;
    AddSecForInfoListObject(ext.Record(true, true));
    return 1;
}
