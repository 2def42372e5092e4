// CSteelProfiles: the rows of the standard steel profile table, computed from dimensions.
//
// Building a row:
//  1. the dimensions: I sections from the table below (h, b, tw, tf, r); hollow sections and
//     tubes from their names (RHS h x t, RHS h x b x t, TUBE D x t), which carry every dimension;
//  2. the properties by the family's formulas (IRow, HollowRow, TubeRow);
//  3. the row text: keyword, family, name and the numbers in the family's column order, in the
//     C locale (std::to_chars), ended by CR LF.
// The rows are built once per process and never change afterwards (BuiltRows).
//
// Units of the columns: I sections mm, mm2, mm3, mm4, mm6; hollow sections and tubes mm and mm2,
// second moments and torsion constants in 1000 mm4, moduli in 1000 mm3.
#include "profiles/SteelProfiles.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The profile table keeps the value of pi the standards' formulas use.
constexpr double kPi = 3.14159265358979323846;

struct IRow {
    // Points to a string literal, so it stays valid for the whole run. EachName hands this same
    // pointer out.
    const char* name;
    double h, b, tw, tf, r;
};

// I sections: name, h, b, tw, tf, r (mm); families in delivery order, rows in row order.
const IRow kI102[] = {
    {"HEA100", 96, 100, 5, 8, 12},
    {"HEA120", 114, 120, 5, 8, 12},
    {"HEA140", 133, 140, 5.5, 8.5, 12},
    {"HEA160", 152, 160, 6, 9, 15},
    {"HEA180", 171, 180, 6, 9.5, 15},
    {"HEA200", 190, 200, 6.5, 10, 18},
    {"HEA220", 210, 220, 7, 11, 18},
    {"HEA240", 230, 240, 7.5, 12, 21},
    {"HEA260", 250, 260, 7.5, 12.5, 24},
    {"HEA280", 270, 280, 8, 13, 24},
    {"HEA300", 290, 300, 8.5, 14, 27},
    {"HEA320", 310, 300, 9, 15.5, 27},
    {"HEA340", 330, 300, 9.5, 16.5, 27},
    {"HEA360", 350, 300, 10, 17.5, 27},
    {"HEA400", 390, 300, 11, 19, 27},
    {"HEA450", 440, 300, 11.5, 21, 27},
    {"HEA500", 490, 300, 12, 23, 27},
    {"HEA550", 540, 300, 12.5, 24, 27},
    {"HEA600", 590, 300, 13, 25, 27},
    {"HEA650", 640, 300, 13.5, 26, 27},
    {"HEA700", 690, 300, 14.5, 27, 27},
    {"HEA800", 790, 300, 15, 28, 30},
    {"HEA900", 890, 300, 16, 30, 30},
    {"HEA1000", 990, 300, 16.5, 31, 30},
};
// Array order is output order: BuildRows emits rows as they stand here and EachName lists the
// names the same way. Inserting or moving a line shifts the row and its name together.
const IRow kI103[] = {
    {"HEB100", 100, 100, 6, 10, 12},
    {"HEB120", 120, 120, 6.5, 11, 12},
    {"HEB140", 140, 140, 7, 12, 12},
    {"HEB160", 160, 160, 8, 13, 15},
    {"HEB180", 180, 180, 8.5, 14, 15},
    {"HEB200", 200, 200, 9, 15, 18},
    {"HEB220", 220, 220, 9.5, 16, 18},
    {"HEB240", 240, 240, 10, 17, 21},
    {"HEB260", 260, 260, 10, 17.5, 24},
    {"HEB280", 280, 280, 10.5, 18, 24},
    {"HEB300", 300, 300, 11, 19, 27},
    {"HEB320", 320, 300, 11.5, 20.5, 27},
    {"HEB340", 340, 300, 12, 21.5, 27},
    {"HEB360", 360, 300, 12.5, 22.5, 27},
    {"HEB400", 400, 300, 13.5, 24, 27},
    {"HEB450", 450, 300, 14, 26, 27},
    {"HEB500", 500, 300, 14.5, 28, 27},
    {"HEB550", 550, 300, 15, 29, 27},
    {"HEB600", 600, 300, 15.5, 30, 27},
    {"HEB650", 650, 300, 16, 31, 27},
    {"HEB700", 700, 300, 17, 32, 27},
    {"HEB800", 800, 300, 17.5, 33, 30},
    {"HEB900", 900, 300, 18.5, 35, 30},
    {"HEB1000", 1000, 300, 19, 36, 30},
};
// Family 101 is emitted third, after 102 and 103, because the iFamily calls in BuildRows set the
// family order, not the family number.
const IRow kI101[] = {
    {"IPE80", 80, 46, 3.8, 5.2, 5},
    {"IPE100", 100, 55, 4.1, 5.7, 7},
    {"IPE120", 120, 64, 4.4, 6.3, 7},
    {"IPE140", 140, 73, 4.7, 6.9, 7},
    {"IPE160", 160, 82, 5, 7.4, 9},
    {"IPE180", 180, 91, 5.3, 8, 9},
    {"IPE200", 200, 100, 5.6, 8.5, 12},
    {"IPE220", 220, 110, 5.9, 9.2, 12},
    {"IPE240", 240, 120, 6.2, 9.8, 15},
    {"IPE270", 270, 135, 6.6, 10.2, 15},
    {"IPE300", 300, 150, 7.1, 10.7, 15},
    {"IPE330", 330, 160, 7.5, 11.5, 18},
    {"IPE360", 360, 170, 8, 12.7, 18},
    {"IPE400", 400, 180, 8.6, 13.5, 21},
    {"IPE450", 450, 190, 9.4, 14.6, 21},
    {"IPE500", 500, 200, 10.2, 16, 21},
    {"IPE550", 550, 210, 11.1, 17.2, 24},
    {"IPE600", 600, 220, 12, 19, 24},
};
const IRow kI105[] = {
    {"HEM100", 120, 106, 12, 20, 12},
    {"HEM120", 140, 126, 12.5, 21, 12},
    {"HEM140", 160, 146, 13, 22, 12},
    {"HEM160", 180, 166, 14, 23, 15},
    {"HEM180", 200, 186, 14.5, 24, 15},
    {"HEM200", 220, 206, 15, 25, 18},
    {"HEM220", 240, 226, 15.5, 26, 18},
    {"HEM240", 270, 248, 18, 32, 21},
    {"HEM260", 290, 268, 18, 32.5, 24},
    {"HEM280", 310, 288, 18.5, 33, 24},
    {"HEC300", 320, 305, 16, 29, 27},
    {"HEM300", 340, 310, 21, 39, 27},
    {"HEM320", 359, 309, 21, 40, 27},
    {"HEM340", 377, 309, 21, 40, 27},
    {"HEM360", 395, 308, 21, 40, 27},
    {"HEM400", 432, 307, 21, 40, 27},
    {"HEM450", 478, 307, 21, 40, 27},
    {"HEM500", 524, 306, 21, 40, 27},
    {"HEM550", 572, 306, 21, 40, 27},
    {"HEM600", 620, 305, 21, 40, 27},
    {"HEM650", 668, 305, 21, 40, 27},
    {"HEM700", 716, 304, 21, 40, 27},
    {"HEM800", 814, 303, 21, 40, 30},
    {"HEM900", 910, 302, 21, 40, 30},
    {"HEM1000", 1008, 302, 21, 40, 30},
};
// Square sections: two numbers, side and wall. The name is the only source of the dimensions, so a
// typing slip changes every computed column. The last few entries do not follow the size order;
// nothing in the row building relies on sorting.
const char* const kNames130[] = {
    "RHS20x2", "RHS20x2.5", "RHS25x2", "RHS25x2.5", "RHS25x3", "RHS30x2", "RHS30x2.5", "RHS30x3", "RHS40x2.5",
    "RHS40x3", "RHS40x4", "RHS40x5", "RHS50x2.5", "RHS50x3", "RHS50x4", "RHS50x5", "RHS50x6", "RHS50x6.3",
    "RHS60x2.5", "RHS60x3", "RHS60x4", "RHS60x5", "RHS60x6", "RHS60x6.3", "RHS60x8", "RHS70x3", "RHS70x4",
    "RHS70x5", "RHS70x6", "RHS70x6.3", "RHS70x8", "RHS80x3", "RHS80x4", "RHS80x5", "RHS80x6", "RHS80x6.3",
    "RHS80x8", "RHS90x4", "RHS90x5", "RHS90x6", "RHS90x6.3", "RHS90x8", "RHS100x4", "RHS100x5", "RHS100x6",
    "RHS100x6.3", "RHS100x8", "RHS100x10", "RHS120x5", "RHS120x6", "RHS120x6.3", "RHS120x8", "RHS120x10",
    "RHS120x12", "RHS120x12.5", "RHS140x5", "RHS140x6", "RHS140x6.3", "RHS140x8", "RHS140x10", "RHS140x12",
    "RHS140x12.5", "RHS150x5", "RHS150x6", "RHS150x6.3", "RHS150x8", "RHS150x10", "RHS150x12", "RHS150x12.5",
    "RHS150x14", "RHS150x16", "RHS160x6", "RHS160x6.3", "RHS160x8", "RHS160x10", "RHS160x12", "RHS160x12.5",
    "RHS160x16", "RHS180x5", "RHS180x6", "RHS180x6.3", "RHS180x8", "RHS180x10", "RHS180x12", "RHS180x12.5",
    "RHS180x14", "RHS180x16", "RHS200x5", "RHS200x6", "RHS200x6.3", "RHS200x8", "RHS200x10", "RHS200x12",
    "RHS200x12.5", "RHS200x16", "RHS220x6", "RHS220x6.3", "RHS220x8", "RHS220x10", "RHS220x12", "RHS220x12.5",
    "RHS220x16", "RHS250x6", "RHS250x6.3", "RHS250x8", "RHS250x10", "RHS250x12", "RHS250x12.5", "RHS250x16",
    "RHS260x6", "RHS260x6.3", "RHS260x8", "RHS260x10", "RHS260x12", "RHS260x12.5", "RHS260x16", "RHS300x6",
    "RHS300x6.3", "RHS300x8", "RHS300x10", "RHS300x12", "RHS300x12.5", "RHS300x16", "RHS350x8", "RHS350x10",
    "RHS350x12", "RHS350x12.5", "RHS350x16", "RHS400x10", "RHS400x12", "RHS400x12.5", "RHS400x16",
    "RHS400x20", "RHS50x3.2", "RHS60x3.2", "RHS70x3.6", "RHS80x3.6", "RHS90x3.6",
};
// Rectangular sections: three numbers in the order h, b, t. HollowRowText takes the first as the
// height, so RHS50x25x2.5 stands 50 high and 25 wide.
const char* const kNames131[] = {
    "RHS50x25x2.5", "RHS50x25x3", "RHS50x30x2.5", "RHS50x30x3", "RHS50x30x4", "RHS50x30x5", "RHS60x40x2.5",
    "RHS60x40x3", "RHS60x40x4", "RHS60x40x5", "RHS60x40x6", "RHS60x40x6.3", "RHS80x40x3", "RHS80x40x4",
    "RHS80x40x5", "RHS80x40x6", "RHS80x40x6.3", "RHS80x40x8", "RHS90x50x3", "RHS90x50x4", "RHS90x50x5",
    "RHS90x50x6", "RHS90x50x6.3", "RHS90x50x8", "RHS100x50x3", "RHS100x50x4", "RHS100x50x5", "RHS100x50x6",
    "RHS100x50x6.3", "RHS100x50x8", "RHS100x60x3", "RHS100x60x4", "RHS100x60x5", "RHS100x60x6",
    "RHS100x60x6.3", "RHS100x60x8", "RHS120x60x4", "RHS120x60x5", "RHS120x60x6", "RHS120x60x6.3",
    "RHS120x60x8", "RHS120x60x10", "RHS120x80x4", "RHS120x80x5", "RHS120x80x6", "RHS120x80x6.3",
    "RHS120x80x8", "RHS120x80x10", "RHS140x80x4", "RHS140x80x5", "RHS140x80x6", "RHS140x80x6.3",
    "RHS140x80x8", "RHS140x80x10", "RHS150x100x4", "RHS150x100x5", "RHS150x100x6", "RHS150x100x6.3",
    "RHS150x100x8", "RHS150x100x10", "RHS150x100x12", "RHS150x100x12.5", "RHS160x80x4", "RHS160x80x5",
    "RHS160x80x6", "RHS160x80x6.3", "RHS160x80x8", "RHS160x80x10", "RHS160x80x12", "RHS160x80x12.5",
    "RHS180x100x4", "RHS180x100x5", "RHS180x100x6", "RHS180x100x6.3", "RHS180x100x8", "RHS180x100x10",
    "RHS180x100x12", "RHS180x100x12.5", "RHS200x100x4", "RHS200x100x5", "RHS200x100x6", "RHS200x100x6.3",
    "RHS200x100x8", "RHS200x100x10", "RHS200x100x12", "RHS200x100x12.5", "RHS200x100x16", "RHS200x120x6",
    "RHS200x120x6.3", "RHS200x120x8", "RHS200x120x10", "RHS200x120x12", "RHS200x120x12.5", "RHS250x150x6",
    "RHS250x150x6.3", "RHS250x150x8", "RHS250x150x10", "RHS250x150x12", "RHS250x150x12.5", "RHS250x150x16",
    "RHS260x180x6", "RHS260x180x6.3", "RHS260x180x8", "RHS260x180x10", "RHS260x180x12", "RHS260x180x12.5",
    "RHS260x180x16", "RHS300x200x6", "RHS300x200x6.3", "RHS300x200x8", "RHS300x200x10", "RHS300x200x12",
    "RHS300x200x12.5", "RHS300x200x16", "RHS400x200x8", "RHS400x200x10", "RHS400x200x12", "RHS400x200x12.5",
    "RHS400x200x16", "RHS450x250x8", "RHS450x250x10", "RHS450x250x12", "RHS450x250x12.5", "RHS450x250x16",
    "RHS500x300x10", "RHS500x300x12", "RHS500x300x12.5", "RHS500x300x16", "RHS500x300x20", "RHS50x30x3.2",
    "RHS60x40x3.2", "RHS80x40x3.2", "RHS80x50x4", "RHS90x50x3.2", "RHS100x40x6", "RHS100x50x3.6",
    "RHS100x80x6", "RHS150x50x3", "RHS150x50x5", "RHS150x75x6", "RHS160x90x6", "RHS160x90x10",
    "RHS180x100x8.8", "RHS200x150x10", "RHS220x120x10", "RHS250x50x5", "RHS260x140x14.2", "RHS280x180x12",
    "RHS300x50x6", "RHS300x100x5", "RHS300x100x10", "RHS450x250x10", "RHS450x250x12.5",
};
// Square names like those of family 130, but the family number selects corner radii that depend on
// the wall thickness. CRHS100x6 and RHS100x6 therefore get different properties from the same two
// numbers.
const char* const kNames132[] = {
    "CRHS20x2", "CRHS25x2", "CRHS25x2.5", "CRHS25x3", "CRHS30x2", "CRHS30x2.5", "CRHS30x3", "CRHS40x2",
    "CRHS40x2.5", "CRHS40x3", "CRHS40x4", "CRHS50x2", "CRHS50x2.5", "CRHS50x3", "CRHS50x4", "CRHS50x5",
    "CRHS60x2", "CRHS60x2.5", "CRHS60x3", "CRHS60x4", "CRHS60x5", "CRHS60x6", "CRHS60x6.3", "CRHS70x2.5",
    "CRHS70x3", "CRHS70x4", "CRHS70x5", "CRHS70x6", "CRHS70x6.3", "CRHS80x3", "CRHS80x4", "CRHS80x5",
    "CRHS80x6", "CRHS80x6.3", "CRHS80x8", "CRHS90x3", "CRHS90x4", "CRHS90x5", "CRHS90x6", "CRHS90x6.3",
    "CRHS90x8", "CRHS100x3", "CRHS100x4", "CRHS100x5", "CRHS100x6", "CRHS100x6.3", "CRHS100x8", "CRHS100x10",
    "CRHS100x12", "CRHS100x12.5", "CRHS120x3", "CRHS120x4", "CRHS120x5", "CRHS120x6", "CRHS120x6.3",
    "CRHS120x8", "CRHS120x10", "CRHS120x12", "CRHS120x12.5", "CRHS140x4", "CRHS140x5", "CRHS140x6",
    "CRHS140x6.3", "CRHS140x8", "CRHS140x10", "CRHS140x12", "CRHS140x12.5", "CRHS150x4", "CRHS150x5",
    "CRHS150x6", "CRHS150x6.3", "CRHS150x8", "CRHS150x10", "CRHS150x12", "CRHS150x12.5", "CRHS150x16",
    "CRHS160x4", "CRHS160x5", "CRHS160x6", "CRHS160x6.3", "CRHS160x8", "CRHS160x10", "CRHS160x12",
    "CRHS160x12.5", "CRHS160x16", "CRHS180x4", "CRHS180x5", "CRHS180x6", "CRHS180x6.3", "CRHS180x8",
    "CRHS180x10", "CRHS180x12", "CRHS180x12.5", "CRHS180x16", "CRHS200x4", "CRHS200x5", "CRHS200x6",
    "CRHS200x6.3", "CRHS200x8", "CRHS200x10", "CRHS200x12", "CRHS200x12.5", "CRHS200x16", "CRHS220x5",
    "CRHS220x6", "CRHS220x6.3", "CRHS220x8", "CRHS220x10", "CRHS220x12", "CRHS220x12.5", "CRHS220x16",
    "CRHS250x5", "CRHS250x6", "CRHS250x6.3", "CRHS250x8", "CRHS250x10", "CRHS250x12", "CRHS250x12.5",
    "CRHS250x16", "CRHS260x6", "CRHS260x6.3", "CRHS260x8", "CRHS260x10", "CRHS260x12", "CRHS260x12.5",
    "CRHS260x16", "CRHS300x6", "CRHS300x6.3", "CRHS300x8", "CRHS300x10", "CRHS300x12", "CRHS300x12.5",
    "CRHS300x16", "CRHS350x8", "CRHS350x10", "CRHS350x12", "CRHS350x12.5", "CRHS350x16", "CRHS400x10",
    "CRHS400x12", "CRHS400x12.5", "CRHS400x16",
};
// Three numbers as in family 131, with the radii of family 132. The name prefix is skipped when
// the numbers are read; only the family number passed along makes these sections cold-formed.
const char* const kNames133[] = {
    "CRHS40x20x2", "CRHS40x20x2.5", "CRHS40x20x3", "CRHS50x30x2", "CRHS50x30x2.5", "CRHS50x30x3",
    "CRHS50x30x4", "CRHS60x40x2", "CRHS60x40x2.5", "CRHS60x40x3", "CRHS60x40x4", "CRHS60x40x5", "CRHS70x50x2",
    "CRHS70x50x2.5", "CRHS70x50x3", "CRHS70x50x4", "CRHS70x50x5", "CRHS80x40x2", "CRHS80x40x2.5",
    "CRHS80x40x3", "CRHS80x40x4", "CRHS80x40x5", "CRHS80x60x2", "CRHS80x60x2.5", "CRHS80x60x3", "CRHS80x60x4",
    "CRHS80x60x5", "CRHS90x50x2", "CRHS90x50x2.5", "CRHS90x50x3", "CRHS90x50x4", "CRHS90x50x5",
    "CRHS100x40x2.5", "CRHS100x40x3", "CRHS100x40x4", "CRHS100x50x2.5", "CRHS100x50x3", "CRHS100x50x4",
    "CRHS100x50x5", "CRHS100x50x6", "CRHS100x50x6.3", "CRHS100x60x2.5", "CRHS100x60x3", "CRHS100x60x4",
    "CRHS100x60x5", "CRHS100x60x6", "CRHS100x60x6.3", "CRHS100x80x2.5", "CRHS100x80x3", "CRHS100x80x4",
    "CRHS100x80x5", "CRHS100x80x6", "CRHS100x80x6.3", "CRHS120x60x2.5", "CRHS120x60x3", "CRHS120x60x4",
    "CRHS120x60x5", "CRHS120x60x6", "CRHS120x60x6.3", "CRHS120x60x8", "CRHS120x80x3", "CRHS120x80x4",
    "CRHS120x80x5", "CRHS120x80x6", "CRHS120x80x6.3", "CRHS120x80x8", "CRHS140x80x4", "CRHS140x80x5",
    "CRHS140x80x6", "CRHS140x80x6.3", "CRHS140x80x8", "CRHS150x100x4", "CRHS150x100x5", "CRHS150x100x6",
    "CRHS150x100x6.3", "CRHS150x100x8", "CRHS150x100x10", "CRHS150x100x12", "CRHS150x100x12.5",
    "CRHS160x80x4", "CRHS160x80x5", "CRHS160x80x6", "CRHS160x80x6.3", "CRHS160x80x8", "CRHS160x80x10",
    "CRHS160x80x12", "CRHS160x80x12.5", "CRHS180x100x4", "CRHS180x100x5", "CRHS180x100x6", "CRHS180x100x6.3",
    "CRHS180x100x8", "CRHS180x100x10", "CRHS180x100x12", "CRHS180x100x12.5", "CRHS200x100x4", "CRHS200x100x5",
    "CRHS200x100x6", "CRHS200x100x6.3", "CRHS200x100x8", "CRHS200x100x10", "CRHS200x100x12",
    "CRHS200x100x12.5", "CRHS200x100x4", "CRHS200x120x5", "CRHS200x120x6", "CRHS200x120x6.3", "CRHS200x120x8",
    "CRHS200x120x10", "CRHS200x120x12", "CRHS200x120x12.5", "CRHS250x150x5", "CRHS250x150x6",
    "CRHS250x150x6.3", "CRHS250x150x8", "CRHS250x150x10", "CRHS250x150x12", "CRHS250x150x12.5",
    "CRHS250x150x16", "CRHS260x180x5", "CRHS260x180x6.3", "CRHS260x180x8", "CRHS260x180x10", "CRHS260x180x12",
    "CRHS260x180x12.5", "CRHS260x180x16", "CRHS300x100x6", "CRHS300x100x6.3", "CRHS300x100x8",
    "CRHS300x100x10", "CRHS300x100x12", "CRHS300x100x12.5", "CRHS300x100x16", "CRHS300x150x6",
    "CRHS300x150x6.3", "CRHS300x150x8", "CRHS300x150x10", "CRHS300x150x12", "CRHS300x150x12.5",
    "CRHS300x150x16", "CRHS300x200x6", "CRHS300x200x6.3", "CRHS300x200x8", "CRHS300x200x10", "CRHS300x200x12",
    "CRHS300x200x12.5", "CRHS300x200x16", "CRHS350x250x6", "CRHS350x250x6.3", "CRHS350x250x8",
    "CRHS350x250x10", "CRHS350x250x12", "CRHS350x250x12.5", "CRHS350x250x16", "CRHS400x200x8",
    "CRHS400x200x12.5", "CRHS400x200x16", "CRHS400x300x8", "CRHS400x300x10", "CRHS400x300x12",
    "CRHS400x300x12.5", "CRHS400x300x16", "CRHS40x30x3", "CRHS50x25x3", "CRHS70x40x3", "CRHS70x40x4",
    "CRHS80x50x3", "CRHS80x50x4", "CRHS80x50x5", "CRHS140x70x4", "CRHS140x70x6.3", "CRHS150x50x3",
    "CRHS150x50x5", "CRHS150x75x5", "CRHS150x75x6", "CRHS160x90x6", "CRHS300x100x5", "CRHS400x200x6.3",
    "CRHS400x200x10",
};
// Outer diameter and wall. Diameters carry a decimal point whatever the locale, which is why
// NameDims reads them with std::from_chars.
const char* const kNames140[] = {
    "TUBE21.3x2", "TUBE21.3x2.3", "TUBE21.3x2.5", "TUBE21.3x2.6", "TUBE21.3x3", "TUBE21.3x3.2", "TUBE26.9x2",
    "TUBE26.9x2.3", "TUBE26.9x2.5", "TUBE26.9x2.6", "TUBE26.9x3", "TUBE26.9x3.2", "TUBE33.7x2",
    "TUBE33.7x2.5", "TUBE33.7x2.6", "TUBE33.7x3", "TUBE33.7x3.2", "TUBE33.7x4", "TUBE42.4x2", "TUBE42.4x2.5",
    "TUBE42.4x2.6", "TUBE42.4x3", "TUBE42.4x3.2", "TUBE42.4x4", "TUBE48.3x2", "TUBE48.3x2.5", "TUBE48.3x2.6",
    "TUBE48.3x3", "TUBE48.3x3.2", "TUBE48.3x4", "TUBE48.3x5", "TUBE60.3x2", "TUBE60.3x2.5", "TUBE60.3x2.6",
    "TUBE60.3x3", "TUBE60.3x3.2", "TUBE60.3x4", "TUBE60.3x5", "TUBE76.1x2", "TUBE76.1x2.5", "TUBE76.1x2.6",
    "TUBE76.1x3", "TUBE76.1x3.2", "TUBE76.1x3.6", "TUBE76.1x4", "TUBE76.1x5", "TUBE76.1x6", "TUBE76.1x6.3",
    "TUBE88.9x2", "TUBE88.9x2.5", "TUBE88.9x3", "TUBE88.9x3.2", "TUBE88.9x4", "TUBE88.9x5", "TUBE88.9x6",
    "TUBE88.9x6.3", "TUBE101.6x2", "TUBE101.6x2.5", "TUBE101.6x3", "TUBE101.6x3.2", "TUBE101.6x4",
    "TUBE101.6x5", "TUBE101.6x6", "TUBE101.6x6.3", "TUBE101.6x8", "TUBE101.6x10", "TUBE114.3x2.5",
    "TUBE114.3x3", "TUBE114.3x3.2", "TUBE114.3x3.6", "TUBE114.3x4", "TUBE114.3x5", "TUBE114.3x6",
    "TUBE114.3x6.3", "TUBE114.3x7.1", "TUBE114.3x8", "TUBE114.3x10", "TUBE139.7x3", "TUBE139.7x4",
    "TUBE139.7x5", "TUBE139.7x6", "TUBE139.7x6.3", "TUBE139.7x8", "TUBE139.7x10", "TUBE139.7x12",
    "TUBE139.7x12.5", "TUBE168.3x3", "TUBE168.3x4", "TUBE168.3x5", "TUBE168.3x6", "TUBE168.3x6.3",
    "TUBE168.3x8", "TUBE168.3x8.8", "TUBE168.3x10", "TUBE168.3x12", "TUBE168.3x12.5", "TUBE177.8x4",
    "TUBE177.8x5", "TUBE177.8x6", "TUBE177.8x6.3", "TUBE177.8x8", "TUBE177.8x10", "TUBE177.8x12",
    "TUBE177.8x12.5", "TUBE193.7x4", "TUBE193.7x5", "TUBE193.7x6", "TUBE193.7x6.3", "TUBE193.7x8",
    "TUBE193.7x10", "TUBE193.7x12", "TUBE193.7x12.5", "TUBE193.7x16", "TUBE219.1x4", "TUBE219.1x5",
    "TUBE213.1x6", "TUBE219.1x6.3", "TUBE219.1x8", "TUBE219.1x10", "TUBE219.1x12", "TUBE219.1x12.5",
    "TUBE219.1x16", "TUBE219.1x20", "TUBE244.5x5", "TUBE244.5x6", "TUBE244.5x6.3", "TUBE244.5x8",
    "TUBE244.5x10", "TUBE244.5x12", "TUBE244.5x12.5", "TUBE244.5x16", "TUBE244.5x20", "TUBE244.5x25",
    "TUBE273x5", "TUBE273x6", "TUBE273x6.3", "TUBE273x8", "TUBE273x10", "TUBE273x12", "TUBE273x12.5",
    "TUBE273x16", "TUBE273x20", "TUBE273x25", "TUBE323.9x5", "TUBE323.9x6", "TUBE323.9x6.3", "TUBE323.9x8",
    "TUBE323.9x10", "TUBE323.9x12", "TUBE323.9x12.5", "TUBE323.9x16", "TUBE323.9x20", "TUBE323.9x25",
    "TUBE355.6x5", "TUBE355.6x6", "TUBE355.6x6.3", "TUBE355.6x8", "TUBE355.6x10", "TUBE355.6x12",
    "TUBE355.6x12.5", "TUBE355.6x16", "TUBE355.6x20", "TUBE355.6x25", "TUBE406.4x6", "TUBE406.4x6.3",
    "TUBE406.4x8", "TUBE406.4x10", "TUBE406.4x12", "TUBE406.4x12.5", "TUBE406.4x16", "TUBE406.4x20",
    "TUBE406.4x25", "TUBE406.4x30", "TUBE406.4x40", "TUBE457x6", "TUBE457x6.3", "TUBE457x8", "TUBE457x10",
    "TUBE457x12", "TUBE457x12.5", "TUBE457x16", "TUBE457x20", "TUBE457x25", "TUBE457x30", "TUBE457x40",
    "TUBE508x6", "TUBE508x6.3", "TUBE508x8", "TUBE508x10", "TUBE508x12", "TUBE508x12.5", "TUBE508x16",
    "TUBE508x20", "TUBE508x25", "TUBE508x30", "TUBE508x40", "TUBE508x50", "TUBE610x6", "TUBE610x6.3",
    "TUBE610x8", "TUBE610x10", "TUBE610x12", "TUBE610x12.5", "TUBE610x16", "TUBE610x20", "TUBE610x25",
    "TUBE610x30", "TUBE610x40", "TUBE610x50", "TUBE711x6", "TUBE711x6.3", "TUBE711x8", "TUBE711x10",
    "TUBE711x12", "TUBE711x12.5", "TUBE711x16", "TUBE711x20", "TUBE711x25", "TUBE711x30", "TUBE711x40",
    "TUBE711x50", "TUBE711x60", "TUBE762x6", "TUBE762x6.3", "TUBE762x8", "TUBE762x10", "TUBE762x12",
    "TUBE762x12.5", "TUBE762x16", "TUBE762x20", "TUBE762x25", "TUBE762x30", "TUBE762x40", "TUBE762x50",
    "TUBE813x8", "TUBE813x10", "TUBE813x12", "TUBE813x12.5", "TUBE813x16", "TUBE813x20", "TUBE813x25",
    "TUBE813x30", "TUBE914x8", "TUBE914x10", "TUBE914x12", "TUBE914x12.5", "TUBE914x16", "TUBE914x20",
    "TUBE914x25", "TUBE914x30", "TUBE1016x8", "TUBE1016x10", "TUBE1016x12", "TUBE1016x12.5", "TUBE1016x16",
    "TUBE1016x20", "TUBE1016x25", "TUBE1016x30", "TUBE1067x10", "TUBE1067x12", "TUBE1067x12.5", "TUBE1067x16",
    "TUBE1067x20", "TUBE1067x25", "TUBE1067x30", "TUBE1168x10", "TUBE1168x12", "TUBE1168x12.5", "TUBE1168x16",
    "TUBE1168x20", "TUBE1168x25", "TUBE1219x10", "TUBE1219x12", "TUBE1219x12.5", "TUBE1219x16", "TUBE1219x20",
    "TUBE1219x25",
};

// A view of one name table: the arrays have different lengths, so pointer and count let one loop
// walk them all. It owns nothing.
struct FamilyNames {
    int family;
    const char* const* names;
    int count;
};

// Both BuildRows and EachName loop over this list, so a family added here appears in the rows and
// in the names at the same position. The counts come from std::size and follow the arrays by
// themselves.
const FamilyNames kHollowFamilies[] = {
    {130, kNames130, static_cast<int>(std::size(kNames130))},
    {131, kNames131, static_cast<int>(std::size(kNames131))},
    {132, kNames132, static_cast<int>(std::size(kNames132))},
    {133, kNames133, static_cast<int>(std::size(kNames133))},
    {140, kNames140, static_cast<int>(std::size(kNames140))},
};

void AppendNumber(std::string& text, double v)
{
    // Six significant digits with sign, point and exponent take well under 40 characters, so the
    // conversion cannot run out of room.
    char buf[40];
    // Six significant digits: the tables are published to three or four.
    const auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 6);
    // The blank goes before the number, so a row never ends with a blank ahead of its CR LF.
    text += ' ';
    // std::to_chars writes no terminating zero; res.ptr marks the end of the digits. The general
    // format drops trailing zeros and turns to an exponent for large values: 96 gives "96", and a
    // warping constant of 2581333333 gives "2.58133e+09".
    text.append(buf, res.ptr);
}

// Shared by all families. v must hold at least n values, already in column order and in the units
// of the columns; nothing is scaled or checked here. Callers pass 19, 11, 15 or 9 values depending
// on the family.
std::string RowText(int family, const std::string& name, const double* v, int n)
{
    // For HEA100 the row begins "LIBPROF 102 HEA100 96 100 5 8 12 56 2123.61".
    std::string text = "LIBPROF " + std::to_string(family) + ' ' + name;
    for (int i = 0; i < n; ++i)
        AppendNumber(text, v[i]);
    text += "\r\n";
    return text;
}

// Rolled I and H sections with root fillets.
std::string IRowText(int family, const IRow& p)
{
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r;
    // Web height between the inner flange faces, fillets included: 96 - 2 * 8 = 80 for HEA100.
    const double hw = h - 2 * tf;
    // Two flanges, the web and four fillets. A fillet is a square r x r less a quarter circle, so
    // four of them add (4 - pi) r^2. HEA100: 1600 + 400 + 123.61 = 2123.61 mm2.
    const double A = 2 * b * tf + hw * tw + (4 - kPi) * r * r;
    // The full rectangle b x h less the openings on both sides of the web, plus the fillets. 0.03
    // r^4 is the four fillets about their own axes; 0.2146 is 1 - pi/4, and a fillet's centroid
    // lies 0.2234 r from the flange face, doubled to 0.4468 r because the bracket holds twice the
    // lever arm. HEA100 gives about 3492000 mm4.
    const double Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * std::pow(r, 4) +
                      0.2146 * r * r * std::pow(hw - 0.4468 * r, 2);
    // The same build-up about the other axis. The fillets now sit outside the web face, so their
    // distance is added to tw, where the line for Iy subtracts it from hw.
    const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 0.03 * std::pow(r, 4) +
                      0.2146 * r * r * std::pow(tw + 0.4468 * r, 2);
    // Web over the full height, flange overhangs, then the fillets in two terms: the first places
    // their area at the flange face, the second is negative (3 pi is less than 10) and moves it to
    // the true centroid. HEA100: 11520 + 66880 + 4944 - 331 = 83013 mm3.
    const double Wply = tw * h * h / 4 + (b - tw) * (h - tf) * tf + (4 - kPi) / 2 * r * r * hw + (3 * kPi - 10) / 3 * r * r * r;
    // Diameter of the largest circle that fits in the joint of web and flange, touching both
    // fillets and the outer flange face. HEA100: (14.5^2 + 20^2 - 12^2) / 32 = 14.57 mm.
    const double a = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    // Flanges and web as thin strips, with 0.63 tf taking off the loss at the flange ends, plus
    // the thickened joints, which grow with the fourth power of the circle's diameter. For HEA100
    // the joints give about a third of the total of 52400 mm4, so they cannot be dropped.
    const double It = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw / 3 +
                      2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(a, 4);
    // Only the flanges count: their second moment tf b^3 / 6 about the weak axis times (h - tf)^2
    // / 4, the square of half the distance between their centre lines.
    const double Iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
    // The position in this array is the column, so the two constant zeros must stay: they keep Iw
    // in the 19th place. The sixth value is the straight part of the web, rounded down to whole
    // mm; 1e-9 keeps a whole number that came out a hair too small from losing 1. IPE80: 80 - 10.4
    // - 10 = 59.6 becomes 59. The 15th value, b^2 tf / 2, is the plastic modulus of the two
    // flanges alone.
    const double v[19] = {h, b, tw, tf, r, std::floor(h - 2 * tf - 2 * r + 1e-9), A, Iy, 2 * Iy / h, std::sqrt(Iy / A),
                          Wply, Iz, 2 * Iz / b, std::sqrt(Iz / A), b * b * tf / 2, It, 0, 0, Iw};
    return RowText(family, p.name, v, 19);
}

// The dimensions a hollow section or tube name carries after its prefix: "20x2", "50x25x2.5",
// "21.3x2". Returns how many it read.
int NameDims(const char* name, double d[3])
{
    // Entries of d beyond the returned count are left as the caller set them, which is why the
    // callers start with zeros.
    const char* s = name;
    // Skips the letters up to the first digit, so any prefix works as long as it holds no digit. A
    // name without digits ends here at its terminator and yields 0.
    while (*s && !(*s >= '0' && *s <= '9'))
        ++s;
    int n = 0;
    // The limit of 3 protects the caller's array; further numbers in a name would be ignored.
    while (*s && n < 3) {
        const char* end = s;
        while (*end && *end != 'x')
            ++end;
        // from_chars leaves v alone when it finds no number, so the start value 0 is what such a
        // part yields.
        double v = 0.0;
        std::from_chars(s, end, v);
        d[n++] = v;
        // Steps over the 'x', but stays on the terminator after the last number so that the loop
        // ends there. "TUBE21.3x2" yields 21.3, then 2, and returns 2.
        s = *end ? end + 1 : end;
    }
    return n;
}

// A rectangle b x h with corners rounded to radius R about its centre axes: area, second moment
// about the axis parallel to b, and first moment of the half above that axis.
struct Rounded {
    // All three are taken about the same centre axis, so a concentric hole can be subtracted
    // member by member with no shift of axes.
    double A, I, Q;
};

// Starts from the sharp rectangle and takes away what each rounded corner lacks: a square R x R
// less a quarter circle. R must not exceed half of b or h. With R = 0 the corner terms vanish and
// b h, b h^3 / 12 and b h^2 / 8 remain. Swapping b and h gives the values for the other axis.
Rounded RoundedRect(double b, double h, double R)
{
    const double Aq = kPi * R * R / 4;            // quarter circle
    const double d0 = 4 * R / (3 * kPi);          // its centroid from the circle's centre
    const double c = h / 2 - R;                   // the circle's centre from the axis
    // The corner square about the section's axis: its own R^4 / 12 plus its area times the squared
    // distance of its centre.
    const double Isq = R * R * R * R / 12 + R * R * (h / 2 - R / 2) * (h / 2 - R / 2);
    // pi R^4 / 16 is about the circle's centre, not the centroid. The parallel axis rule holds
    // only from the centroid, so the Aq d0^2 term is taken off before the shift to the section's
    // axis.
    const double Iq = kPi * R * R * R * R / 16 - Aq * d0 * d0 + Aq * (c + d0) * (c + d0);
    // First moment of the piece missing at one corner.
    const double Qcorner = R * R * (h / 2 - R / 2) - Aq * (c + d0);
    // Four corners are missing from the area and the second moment, but only two from Q, which
    // covers one half of the section.
    return {b * h - (4 - kPi) * R * R, b * h * h * h / 12 - 4 * (Isq - Iq), b * h * h / 8 - 2 * Qcorner};
}

// Hollow sections: the ring between the outer and inner rounded rectangles; hot-finished (130,
// 131) with corner radii 1.5t / t, cold-formed (132, 133) by wall thickness.
std::string HollowRowText(int family, const char* name)
{
    double d[3] = {};
    const int n = NameDims(name, d);
    // Two numbers mean a square: RHS20x2 gives h = b = 20 and t = 2. With three, RHS50x25x2.5
    // gives h = 50, b = 25 and t = 2.5.
    const double h = d[0], b = n == 3 ? d[1] : d[0], t = n == 3 ? d[2] : d[1];
    double ro = 1.5 * t, ri = t;
    // In each cold-formed case ro - ri equals t, so the wall keeps its thickness round the corner;
    // the hot-finished pair leaves the corner thicker. The limits belong to the lower step: t = 6
    // gives 12 and 6, t = 6.3 gives 15.75 and 9.45, t = 12 gives 36 and 24.
    if (family == 132 || family == 133) {
        if (t <= 6)
            ro = 2 * t, ri = t;
        else if (t <= 10)
            ro = 2.5 * t, ri = 1.5 * t;
        else
            ro = 3 * t, ri = 2 * t;
    }
    // Outer shape and hole share their centre, so the ring is a plain difference. The hole loses t
    // on both sides, hence 2 * t.
    const Rounded oy = RoundedRect(b, h, ro), iy = RoundedRect(b - 2 * t, h - 2 * t, ri);
    // The same shapes with width and height exchanged, which turns the z axis into the one
    // RoundedRect works about.
    const Rounded oz = RoundedRect(h, b, ro), iz = RoundedRect(h - 2 * t, b - 2 * t, ri);
    const double A = oy.A - iy.A, Iy = oy.I - iy.I, Iz = oz.I - iz.I;
    // Q covers one half of the section; the plastic modulus adds both halves, which are equal by
    // symmetry.
    const double Wply = 2 * (oy.Q - iy.Q), Wplz = 2 * (oz.Q - iz.Q);
    // Torsion works on the middle line of the wall, whose corners have the mean of the two radii.
    const double Rc = (ro + ri) / 2;
    // Length of the middle line: the sharp rectangle's perimeter, where each corner's two pieces
    // of Rc give way to a quarter arc. RHS20x2: 72 - 4.29 = 67.71 mm.
    const double hp = 2 * ((b - t) + (h - t)) - 2 * Rc * (4 - kPi);
    // Area enclosed by the middle line, not the area of steel: 324 - 5.37 = 318.64 mm2 for
    // RHS20x2.
    const double Ah = (b - t) * (h - t) - Rc * Rc * (4 - kPi);
    const double K = 2 * Ah * t / hp;
    // The first term is the wall as an open strip, the second the closed cell, which carries
    // nearly all of it: 181 + 11996 = 12177 mm4 for RHS20x2, written as about 12.18.
    const double It = t * t * t * hp / 3 + 2 * K * Ah;
    const double Ct = It / (t + K / t);
    if (family == 130 || family == 132) {
        const double v[11] = {h, b, t, t, A, Iy / 1000, std::sqrt(Iy / A), 2 * Iy / h / 1000, Wply / 1000, It / 1000,
                              Ct / 1000};
        return RowText(family, name, v, 11);
    }
    const double v[15] = {h, b, t, t, A, Iy / 1000, Iz / 1000, std::sqrt(Iy / A), std::sqrt(Iz / A), 2 * Iy / h / 1000,
                          2 * Iz / b / 1000, Wply / 1000, Wplz / 1000, It / 1000, Ct / 1000};
    return RowText(family, name, v, 15);
}

// Closed formulas of a circular ring, with no corner terms. The wall must be less than half the
// diameter, or the inner diameter turns zero or negative.
std::string TubeRowText(int family, const char* name)
{
    double d[3] = {};
    // The returned count is not needed: a tube name carries exactly two numbers, and d starts at
    // zero.
    NameDims(name, d);
    const double D = d[0], t = d[1], Di = D - 2 * t;
    // Mean circumference times wall, which for a ring equals pi (D^2 - Di^2) / 4 exactly.
    // TUBE21.3x2: pi * 19.3 * 2 = 121.3 mm2.
    const double A = kPi * (D - t) * t;
    const double I = kPi * (D * D * D * D - Di * Di * Di * Di) / 64;
    const double Wel = 2 * I / D;
    const double v[9] = {D, t, A, I / 1000, std::sqrt(I / A), Wel / 1000, (D * D * D - Di * Di * Di) / 6 / 1000,
                         2 * I / 1000, 2 * Wel / 1000};
    return RowText(family, name, v, 9);
}

// The finished row texts of one family, kept apart by number so that InitializeProfileList can
// pick a family without parsing the text.
struct Family {
    int family;
    std::vector<std::string> rows;
};

// The order of the families here is the order a caller receives when asking for all of them.
// EachName repeats this order by hand, so a change to one needs the same change in the other.
std::vector<Family> BuildRows()
{
    std::vector<Family> all;
    // The length is passed along because an array handed over as a pointer no longer knows its
    // size.
    auto iFamily = [&](int family, const IRow* rows, size_t n) {
        Family f{family, {}};
        for (size_t i = 0; i < n; ++i)
            f.rows.push_back(IRowText(family, rows[i]));
        all.push_back(std::move(f));
    };
    iFamily(102, kI102, std::size(kI102));
    iFamily(103, kI103, std::size(kI103));
    iFamily(101, kI101, std::size(kI101));
    iFamily(105, kI105, std::size(kI105));
    for (const FamilyNames& fn : kHollowFamilies) {
        Family f{fn.family, {}};
        // Family 140 alone has round sections; every other entry of kHollowFamilies is computed as
        // a rectangular ring. A new family of another shape needs its own case here.
        for (int i = 0; i < fn.count; ++i)
            f.rows.push_back(fn.family == 140 ? TubeRowText(fn.family, fn.names[i]) : HollowRowText(fn.family, fn.names[i]));
        all.push_back(std::move(f));
    }
    return all;
}

// The row names in the order of BuildRows.
void EachName(std::vector<const char*>& names)
{
    // std::pair turns each array into a pointer, which gives the four pairs one common type
    // although the arrays differ in length; the braced list needs that. Names are appended, and
    // what the vector already holds stays in front.
    for (const auto& [rows, n] : {std::pair{kI102, std::size(kI102)}, std::pair{kI103, std::size(kI103)},
                                  std::pair{kI101, std::size(kI101)}, std::pair{kI105, std::size(kI105)}})
        for (size_t i = 0; i < n; ++i)
            names.push_back(rows[i].name);
    for (const FamilyNames& fn : kHollowFamilies)
        names.insert(names.end(), fn.names, fn.names + fn.count);
}

// Computed on first use and constant afterwards, so every model loads the same text without
// recomputing it.
const std::vector<Family>& BuiltRows()
{
    // C++ initialises a local static once even when several threads arrive together, and the
    // others wait for it. The returned reference stays valid until the statics are destroyed at
    // exit.
    static const std::vector<Family> rows = BuildRows();
    return rows;
}

}  // namespace

// Appends copies of the rows to the caller's vector without clearing it, so a second call adds the
// rows again. The result is 1 even when no family matches and nothing was added.
int CSteelProfiles::InitializeProfileList(std::vector<std::string>& rows, int family) const
{
    for (const Family& f : BuiltRows())
        if (family == kAllFamilies || family == f.family)
            rows.insert(rows.end(), f.rows.begin(), f.rows.end());
    return 1;
}

// Delivers the names of all families, in the same order as the rows for kAllFamilies. The pointers
// lead to string literals and must not be freed.
void CSteelProfiles::ProfileNames(std::vector<const char*>& names) const
{
    EachName(names);
}

// Searches the object's own m_Rows, not the table built here, so it finds nothing while m_Rows is
// empty. On a result of 0, *row keeps its old content.
int CSteelProfiles::ReadProfile(int family, const std::string* name, std::string* row) const
{
    // Only family 102 is looked up; any other number, or a null name, ends with 0.
    if (!name || family == 0 || family != 102)
        return 0;
    // The name may stand anywhere in the row text and the first hit wins, so the order of m_Rows
    // decides: the text of HEA1000 also contains "HEA100", and in table order HEA100 comes first.
    for (const std::string& r : m_Rows)
        if (r.find(*name) != std::string::npos) {
            // row may be null when the caller only wants to know whether the profile exists.
            if (row)
                *row = r;
            return 1;
        }
    return 0;
}
