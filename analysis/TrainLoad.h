#pragma once
// Train load models of a traffic evaluation: a train of the UIC 71 type (track type 2), of the SW/0
// or SW/2 type (3) and the subway train "Subway T-2000" (4), moved along a traffic line in steps.
// A model turns one train location into position codes (by centric unit-load-case number):
//   0 not loaded, -1 loaded by the distributed load Q whatever its sign, 1 loaded by Q only where
//   that is favourable for the extreme sought, k >= 2 carries k - 1 axles of load P1.
// The sweep keeps, per section-force component, the first location (in step order) that gives the
// largest and the smallest sum, and adds those arrangements to the evaluation's work data.
//
// Pure functions of the track, the positions and the unit-load rows; nothing here owns anything.
// Stations in m, Q in kN/m, P1 in kN.
#include "analysis/TrafWork.h"

class CTrafTrack;

// The location of the train of the track's type at step i (-1, 1, 3, ...); skip for a type that is
// not a train.
CTrainLocation LocateTrain(const CTrafTrack& track, const CTrafPositions& pos, int step);
// Reference station s0 of the train at step i.
double TrainRefStation(const CTrafTrack& track, const CTrafPositions& pos, int step);

// The three models: codes by unit-load-case number (an array of N + 1 ints) for step i, and the skip
// flag (1 when the train has left the line; the codes are then not written). Always 1.
int CalcTrainLoad71(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip);
int CalcTrainLoadSW(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip);
int CalcTrainLoadT2000(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip);
// The model of the track's type (2, 3 or 4); 0 for another type.
int CalcTrainModel(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip);

// Sums of one arrangement for component c: the maximum and minimum sums of the model's codes, as
// the evaluation defines them (code 1 counts only where favourable).
void TrainArrangementSums(const CTrafTrack& track, const CTrafPositions& pos, const CTrafWork& work,
                          const int* codes, int c, double* maxSum, double* minSum);

// The sweep for track index t at the current section: keeps the governing arrangement of each
// extreme, sets its position flags (EccMin slots) and contributed flag, and adds its section forces
// and, with a displacement node, its displacements to the sums. Always 1.
int CalcTrainTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl);
