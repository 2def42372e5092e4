// Road profiles in the section view and in the frame view: the road points as their polyline,
// drawn only when the view shows road profiles.
#include "geometry/RoadProfile.h"
#include "views/DesignDrawAtt.h"
#include "model/FrameDrawAtt.h"

void CRoadProfile::DrawMe(vx::CDC* dc, CDesignDrawAtt* att) {
    if (dc && att && att->GetShowRoadProf()) m_profilePoly.DrawMe(dc, att);
}

void CRoadProfile::DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att) {
    if (dc && att && att->GetShowRoadProf()) m_profilePoly.DrawMe3d(dc, att);
}
