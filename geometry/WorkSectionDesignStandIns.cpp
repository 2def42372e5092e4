// Stand-ins for the slenderness and crack-width steps of a design; the real ones replace this file.
#include "geometry/WorkSection.h"

int CWorkSection::CalcReinfDepSlenderness(int, int) { return 1; }
int CWorkSection::CalcLoadDepProperties(int, int) { return 1; }
void CWorkSection::CalcAddSlenderMoments(int) {}
int CWorkSection::CalcCrackWidths(const double[3]) { return 3; }
