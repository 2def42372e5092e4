#pragma once
// Buckling lengths of one element, folded from up to three sources: the section design parameter
// set chosen for the design, the element's own buckling data, and the results of a linear buckling
// analysis stored per model and element. The fold keeps the largest lengths and the smallest
// lateral moment factor that any chosen source gives.
//
// CStructure::CalculateBucklingLenghts (analysis/BucklingLength.cpp) reads the sources from the model
// through an IBucklingSources over it and runs CalcBucklingLengths; the fold itself never touches
// the model, so it can be checked on its own.
//
// Output rows: out[0] = (LeY, LvY, LatMomY), out[1] = (LeX, LvX, LatMomX). Lengths are in the unit
// of the element length; factors have no unit. Source code digits: 100 section design parameters,
// 10 element buckling data, 1 analysis results (111 all three).
#include <vector>

// What the fold needs to know of the model.
class IBucklingSources {
public:
    virtual ~IBucklingSources() = default;
    virtual bool HasResultStore() const = 0;
    // LeY, LeX, LvY, LvX, LatMomY, LatMomX of a section design parameter set; false when none.
    virtual bool GetSectDesPar(int no, double values[6]) const = 0;
    // Length and buckling data of an element (row 0 Y set, row 1 X set; length factor, lateral
    // length factor, lateral moment factor; negative = not given); false when there is none.
    virtual bool GetElement(int no, double& length, double data[2][3]) const = 0;
    virtual bool ModelExists(int no) const = 0;
    // Model numbers in list order.
    virtual std::vector<int> GetModelNumbers() const = 0;
    // Stored buckling lengths (Y, X) and lateral buckling lengths (Y, X) of an element in a model;
    // false when none is stored.
    virtual bool GetModelElemRes(int modelNo, int elementNo, double le[2], double lv[2]) const = 0;
};

// Fills `out` and returns 1 when a chosen source gave values, 0 otherwise; without a result store
// it returns 0 and leaves `out` untouched. `modelNo` -1 takes the analysis results of every model.
int CalcBucklingLengths(const IBucklingSources& sources, int source, int elementNo, int sectDesParNo,
                        double out[2][3], int modelNo);
