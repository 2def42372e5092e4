#pragma once
// Free helpers of the class library: plane and space geometry for cross-sections, reinforcement
// and tendons, date and time texts for file headers, line-end conversion for texts written to
// files, the short labels of load-case kinds in result listings, and the manuals.
// They keep no state. Lengths are in the caller's unit; angles in radians.
// OpenManualFile starts a viewer program with an argument vector, never through a shell.
#include <string>

// Bulge (2 * sagitta / chord) of the circular arc of `radius` through (x1, y1) and (x2, y2).
// A positive radius bulges one way, a negative radius the other. Returns 0 with `bulge` untouched
// when the points coincide or the radius is too small for the chord (tolerance 1e-5), else 1.
int CalcBulgeFromRadius(double x1, double y1, double x2, double y2, double radius, double* bulge);

// Signed distance of (px, py) from the axis through (ax, ay) at direction `angle`; a point to the
// left of the axis direction gives a negative value.
double SignedDistToAxis(double px, double py, double ax, double ay, double angle);

// Normalises `d` in place and builds two further unit vectors `v` and `w` (w = d x v, normalised)
// for drawing around it. Returns 0 and changes nothing when |d| < 1e-5, else 1.
int MakeUnitVectorBase(double d[3], double v[3], double w[3]);

// Current local date as "day/month-year" ("7/3-2014") and time as "hour:minute" ("9:05").
std::string GetDateString();
std::string GetTimeString();

// toLF non-zero: every CR LF pair becomes LF. toLF 0: every LF becomes CR LF (a CR already before
// it stays, giving CR CR LF). Everything else is kept in order.
void ConvertLineEnds(std::string& text, int toLF);

// Short label of a load-case kind for listing columns; "???" for an unknown kind or a mode other
// than 0 and 2.
void GetLoadcaseKindLabel(std::string& label, int kind, int mode);

// The manuals lie in the folder "Manuals" of the folder that holds the program's folder.
// Returns 1 when `fileName` is there (and puts its full path into `path` when given), else 0.
int FindManualFile(const std::string& fileName, std::string* path);

// Shows a manual: `folder` (or the folder that holds the program's folder) + "/Manuals/" +
// `fileName`, opened with `viewer`, else the profile's "ManualViewer" entry of section
// "Settings", else the desktop's opener "xdg-open". When the viewer cannot be started the
// desktop's opener is tried; when that fails too the box "Klarer ikke åpne filen" is shown.
void OpenManualFile(const std::string& fileName, const char* folder, const char* viewer);

// The folder that holds the running program's folder (no trailing separator); empty when the
// program's path is unknown.
std::string GetManualBaseFolder();
