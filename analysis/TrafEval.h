#pragma once
// Traffic load evaluation by influence lines: at one design section, with the section forces (and
// the displacement node's displacements) of every unit load case in the work rows, each track is
// placed so that every section-force component becomes as large and as small as possible, and the
// twelve governing arrangements are summed with their companion forces.
//
// Road and pedestrian tracks (types 1 and 6): a lane load q on every favourable position with the
// better of the two eccentricities, and up to three concentrated loads each at its single worst
// position under the distance rules of the track. Trains (types 2, 3, 4): analysis/TrainLoad.h.
//
// These routines only read the positions and write the work data; CFrame::CalcTrafSectForces
// (analysis/TrafEval.cpp) walks the design sections, fetches the unit-load rows from the frame's
// traffic store and writes the results T .. T + 11 to the structure's store.
#include <string>

#include "analysis/TrafWork.h"

class CStructure;
class CTrafLoad;
class CTrafTrack;

// Track types.
enum : int {
    TRAF_ROAD = 1,
    TRAF_TRAIN_UIC71 = 2,
    TRAF_TRAIN_SW = 3,
    TRAF_TRAIN_T2000 = 4,
    TRAF_ROAD_VAR = 6,  // road load whose distance P1-P2 may vary between A and B
};

// found[j][c][m]: the centric number at which concentrated load j was placed for component c and
// extreme m (0 maximum, 1 minimum); 0 while not placed.
using CTrafFound = int[3][6][2];

// The influences of a road track's loads at every position (CTrafWork::Influence and, with
// withDispl, DisplInfluence) from the unit-load rows: what the three routines below read.
void FillInfluences(const CTrafTrack& track, const CTrafPositions& pos, CTrafWork& work, bool withDispl);
// The lane load of track t (after FillInfluences). Always 1.
int CalcDistrTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl);
// The three concentrated loads of track t (after FillInfluences). Always 1.
int CalcConsTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl);
// The best position of concentrated load j (0..2, value P) for component c: best[m] = (centric
// number, eccentricity index 0 EccMin / 1 EccMax), (0, 0) when nothing exceeds 0.001; values
// within a relative 1e-9 of each other tie, and the first along the line keeps a tie. Always 1.
int FindConsTrafLoad(const CTrafPositions& pos, const CTrafWork& work, int c, int j, double a, double b, double p,
                     int best[2][2], CTrafFound& found, int type);
// 1 when concentrated load j may stand at the position of centric number n for component c and
// extreme m, given the loads already placed.
int CheckDistConsTraf(const CTrafPositions& pos, int j, int c, int m, int n, double a, double b,
                      const CTrafFound& found, int type);
// The governing-position names of track t (type and Q of the track).
void WriteTrafPosData(CTrafWork& work, int t, double q, int type);
// One track at the current section by its type; 0 for a type that is not a traffic load model.
int EvaluateTrafTrack(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl);

// The traffic line of a traffic load, or null with the reason appended to `errors` (the run
// skips such a load).
CTrafLine* TrafLineOfLoad(CStructure* structure, const CTrafLoad* load, std::string* errors);
