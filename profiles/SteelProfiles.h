// CSteelProfiles: the table of standard steel profiles every new model starts its profile library
// with: European I and H beams (IPE, HEA, HEB, HEM, HEC300), hot-finished and cold-formed hollow
// sections (RHS, CRHS) and circular tubes (TUBE), 980 rows in nine families.
//
// The table hands its rows out as LIBPROF command lines ("LIBPROF family name numbers...", each
// ended by CR LF), so a library file and the built-in table read the same way. The row numbers are
// computed from each profile's dimensions by the published formulas of the standards for these
// series; the order of families and rows is fixed, because a profile's position in the library is
// its section type (10000 + position) and its alias value. The table owns no model object and
// keeps no state between calls.
#pragma once

#include <string>
#include <vector>

class CSteelProfiles {
public:
    static constexpr int kAllFamilies = -1;
    static constexpr int kRowCount = 980;

    CSteelProfiles() = default;
    virtual ~CSteelProfiles() = default;

    // Appends the rows of `family` (or of all nine families for -1) to `rows`, families in delivery
    // order (102, 103, 101, 105, 130, 131, 132, 133, 140) and rows in table order. Any other family
    // code, 104 and 0 included, appends nothing. Returns 1.
    int InitializeProfileList(std::vector<std::string>& rows, int family) const;
    // Appends the name of every row InitializeProfileList(rows, -1) appends, in the same order,
    // without computing any row: a project that only names profiles never pays for the numbers.
    void ProfileNames(std::vector<const char*>& names) const;
    // The first of the object's own rows that holds `name`, into `row`: 1 when found. Only family
    // 102 is searched; a null name or family 0 finds nothing. The object's own rows are none of
    // the table's (InitializeProfileList hands those to its caller), so a fresh object finds none.
    int ReadProfile(int family, const std::string* name, std::string* row) const;

private:
    std::vector<std::string> m_Rows;
};
