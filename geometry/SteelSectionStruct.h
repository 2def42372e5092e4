// SteelSectionStruct: the thin-walled steel section data of one key section.
// Written by the steel section generators and the section analysis, read by the
// steel member checks. A plain record owned by its CKeySection; it never points
// anywhere. All members start at zero so an unwritten field reads as 0, not garbage.
#pragma once

struct SteelSectionStruct {
    double Area = 0.0;     // m2
    double InertL = 0.0;   // m4, about the section's horizontal axis
    double InertM = 0.0;   // m4, torsion constant
    double InertN = 0.0;   // m4, about the section's vertical axis
    double Warping = 0.0;  // m6
    int SectionCode = 0;   // 1000..1005, or 10101 / 10131 / 10140 for library profiles
    double Width = 0.0;
    double Height = 0.0;
    double MaxThickness = 0.0;
    double FlangeThickness = 0.0;
    double WebThickness = 0.0;
    int ProdType = 0;      // 0 rolled, 1 welded
    double XMin = 0.0, XMax = 0.0;
    double YMin = 0.0, YMax = 0.0;
    int Spare1 = 0, Spare2 = 0, Spare3 = 0;
};
