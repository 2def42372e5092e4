#pragma once
// The result codes of the result store (CMemResBase): the class of a numbered result set, the
// first key under every result kind. Analyses, combinations, listings and the result file all
// file and look up results by these numbers, so they are named once, here. The actions of the
// store's InBase operations are the record-access actions of model/Id.h (BASE_GET reads,
// BASE_WRITE and BASE_UPDATE write).
//
// The numbers are stored in result files: never renumber them.
enum : int {
    // Load cases computed by an analysis; a traffic load files its twelve extremes here too, under
    // the traffic-load number + 0 … + 11.
    RES_CODE_LOADCASE = 1,
    // Load combinations calculated by CALCCOMB.
    RES_CODE_LOADCOMB = 2,
    // Cleared together with the calculated combinations; no writer of this program files under it.
    RES_CODE_LOADCOMB_OTHER = 3,
    // Externally given results: the code of the calculated kind plus this offset.
    RES_CODE_EXTERNAL_OFFSET = 10,
    RES_CODE_EXTERNAL_LOADCASE = 11,
    RES_CODE_EXTERNAL_LOADCOMB = 12,
    // Externally given section forces at key sections, under an element key taken from the key
    // section (negative under the second code).
    RES_CODE_EXTERNAL_KEY_SECTION = 15,
    RES_CODE_EXTERNAL_KEY_SECTION_NEG = 16,
    // The twelve extremes of a sorted combination (21 … 32) and of a sorted-combination line
    // (41 … 52): rows 0 … 5 maxima, 6 … 11 minima of PL, PM, PN, ML, MM, MN.
    RES_CODE_SORT_COMB_FIRST = 21,
    RES_CODE_SORT_LINE_FIRST = 41,
    RES_CODE_EXTREME_ROWS = 12,
};
