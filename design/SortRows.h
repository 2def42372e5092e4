#pragma once
// The twelve rows of the results of a sorted combination (result codes 21 to 32) and of a sort
// line (41 to 52): row r < 6 is the maximum, row r >= 6 the minimum, of the section force the
// frame files at r % 6 (PL, PM, PN, ML, MM, MN), which the section design names Vx, N, Vy, Mx, T
// and My. Read by the design's messages and its listings' row labels.
namespace vx::sortrow {

inline constexpr int kRows = 12;
inline constexpr const char* kDesignComponents[6] = {"Vx", "N", "Vy", "Mx", "T", "My"};

// The design's name of the force of row `row` (0 to 11); "" for another row.
inline const char* DesignComponent(int row) { return row >= 0 && row < kRows ? kDesignComponents[row % 6] : ""; }
inline bool IsMaximum(int row) { return row >= 0 && row < 6; }

}  // namespace vx::sortrow
