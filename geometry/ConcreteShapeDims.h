// The dimensions a concrete shape of a key section may take, as one table, and the covers of the
// bars laid into it: the DIM and RE lines are held to them, and so are a document's key-section
// parameter and reinforcement-group lines, so that a value the command refuses cannot come in
// through a file either.
//
// Per shape: how many of its dimensions are outer ones (lengths above 0), how many it takes in
// all (the others, walls, haunches and a circle's hole, are 0 or more), how the key section
// stores them (m or mm), and whether DIM alone sets them. Every dimension is at most kMaxShapeDimensionMm. Types not in the table
// are no concrete shape and take their values as their own lines check them.
#pragma once

namespace vx {

// The longest dimension of a concrete shape (mm), a kilometre.
inline constexpr double kMaxShapeDimensionMm = 1e6;
// The most dimensions a shape of the table takes.
inline constexpr int kMaxShapeDims = 6;

struct ConcreteShapeDims {
    int type;      // key-section type
    int outer;     // d1 .. d(outer): above 0
    int given;     // d1 .. d(given): the dimensions DIM sets
    double perMm;  // stored value per mm
    // Only DIM sets the dimensions (XSECT shapes); the frame-section types take them from SECTINS
    // too, which checks them by its own rules, so a document's line cannot be held to DIM's.
    bool dimOnly;
};

// Keep in type order.
inline constexpr ConcreteShapeDims kConcreteShapeDims[] = {
    {2, 1, 2, 0.001, false}, {3, 2, 2, 0.001, false}, {4, 2, 4, 0.001, false},
    {5, 2, 4, 0.001, false}, {11, 2, 6, 1.0, true},   {12, 1, 2, 1.0, true},
};

// The row of a key-section type; null for a type that is no concrete shape.
inline const ConcreteShapeDims* FindConcreteShapeDims(int type) {
    for (const ConcreteShapeDims& row : kConcreteShapeDims)
        if (row.type == type) return &row;
    return nullptr;
}

// Dimension `i` (0-based) of a shape in mm: a length within the rule of its row.
inline bool IsShapeDimension(const ConcreteShapeDims& row, int i, double mm) {
    return (i < row.outer ? mm > 0.0 : mm >= 0.0) && mm <= kMaxShapeDimensionMm;
}

// The first dimension (0-based) of `dimsMm` (row.given values, mm) that breaks the rule; -1 when
// none does.
inline int ShapeDimensionFault(const ConcreteShapeDims& row, const double* dimsMm) {
    for (int i = 0; i < row.given; ++i)
        if (!IsShapeDimension(row, i, dimsMm[i])) return i;
    return -1;
}

// A cover of reinforcement bars (mm), measured into the concrete from its face: a negative one
// lays the bars outside the shape, where a design would count them as if they were inside.
inline bool IsBarCover(double mm) { return mm >= 0.0 && mm <= kMaxShapeDimensionMm; }

}  // namespace vx
