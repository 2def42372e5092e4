/*
 * Serves the rest of the library with free functions that share nothing but a few constants: arc,
 * axis and vector geometry, clock texts, line-end conversion, load-case labels and the lookup of
 * manuals. The geometry functions check for degenerate input first and leave their outputs alone
 * when they return 0. The manual functions build on GetManualBaseFolder, which works out a folder
 * from the location of the running program; FindManualFile tests for a file below it, while
 * OpenManualFile hands the path to a viewer without that test.
 */
#include "model/Utility.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Profile.h"

// The sagitta follows from Pythagoras on doubled lengths. Chord 8 and radius 5 give r = sqrt(100 -
// 64) = 6, s = (10 - 6) / 2 = 2 and bulge 2 * 2 / 8 = 0.5; radius -5 gives s = -2 and bulge -0.5.
// The arc is the shorter one, up to a half circle.
int CalcBulgeFromRadius(double x1, double y1, double x2, double y2, double radius, double* bulge) {
    const double c = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (c < 1e-5) return 0;
    const double twoR = std::fabs(2.0 * radius);
    // The radius is too small for the chord, beyond the tolerance.
    if (twoR < c && c - twoR > 1e-5) return 0;
    // A diameter shorter than the chord but within the tolerance makes the difference slightly
    // negative; fabs keeps the root real, so a half circle survives rounding.
    const double r = std::sqrt(std::fabs(4.0 * radius * radius - c * c));
    const double s = radius >= 0.0 ? (2.0 * radius - r) / 2.0 : (2.0 * radius + r) / 2.0;
    const double value = c > 1e-5 ? 2.0 * s / c : 100000.0;
    if (bulge) *bulge = value;
    return 1;
}

double SignedDistToAxis(double px, double py, double ax, double ay, double angle) {
    if (angle < 0.0) angle += vx::kTwoPi;
    const double dx = px - ax, dy = py - ay;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (std::fabs(d) < 1e-6) return 0.0;
    // Distance times the sine of the angle between axis and point gives the perpendicular part.
    // With angle 0, axis point (0, 0) and the point (0, 2), this is sin(-pi/2) * 2 = -2.
    return std::sin(angle - std::atan2(dy, dx)) * d;
}

int MakeUnitVectorBase(double d[3], double v[3], double w[3]) {
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Written as a negated test so that a NaN length is refused too, before anything is written to
    // d.
    if (!(len >= 1e-5)) return 0;
    d[0] /= len;
    d[1] /= len;
    d[2] /= len;
    const double x = d[0], y = d[1], z = d[2];
    const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    double vx = 0.0, vy = 0.0, vz = 0.0;
    // Three tests in turn; on ties the later one wins.
    if (ax >= ay && ax >= az) {
        vx = 0.0;
        // After normalising, a component that is not the largest has a square of at most 1/2, so 1
        // - z * z cannot vanish here; the other divisor, y, is guarded by the 1e-5 test. The two
        // blocks below rely on the same bounds.
        if (ay > 1e-5 && az > 1e-5) {
            vy = z * z / (y * y * (1.0 - z * z));
            vz = z / (y * (1.0 - z * z));
        } else if (ay <= 1e-5) {
            vy = 1.0, vz = 0.0;
        } else {
            vy = 0.0, vz = 1.0;
        }
    }
    if (ay >= ax && ay >= az) {
        vy = 0.0;
        if (ax > 1e-5 && az > 1e-5) {
            vx = z * z / (x * x * (1.0 - z * z));
            vz = z / (x * (1.0 - z * z));
        } else if (az <= 1e-5) {
            vx = 1.0, vz = 0.0;
        } else {
            vx = 0.0, vz = 1.0;
        }
    }
    if (az >= ax && az >= ay) {
        vz = 0.0;
        if (ay > 1e-5 && ax > 1e-5) {
            vx = x * x / (y * y * (1.0 - x * x));
            vy = x / (y * (1.0 - x * x));
        } else if (ay <= 1e-5) {
            vx = 0.0, vy = 1.0;
        } else {
            vx = 1.0, vy = 0.0;
        }
    }
    const double vl = std::sqrt(vx * vx + vy * vy + vz * vz);
    v[0] = vx / vl;
    v[1] = vy / vl;
    v[2] = vz / vl;
    // The cross product makes w perpendicular to both d and v. For d = (0, 0, 5), d becomes (0, 0,
    // 1), v is (0, 1, 0) and w is (-1, 0, 0).
    const double wx = y * vz - z * vy, wy = z * vx - x * vz, wz = x * vy - y * vx;
    const double wl = std::sqrt(wx * wx + wy * wy + wz * wz);
    w[0] = wx / wl;
    w[1] = wy / wl;
    w[2] = wz / wl;
    return 1;
}

std::string GetDateString() {
    const vx::LocalTime t = vx::GetLocalTime();
    return vx::Format("%d/%d-%d", t.day, t.month, t.year);
}

// Reads the clock separately from GetDateString, so a pair of texts fetched across midnight can
// combine the old date with the new time.
std::string GetTimeString() {
    const vx::LocalTime t = vx::GetLocalTime();
    return vx::Format("%d:%02d", t.hour, t.minute);
}

void ConvertLineEnds(std::string& text, int toLF) {
    std::string out;
    out.reserve(text.size() + (toLF ? 0 : text.size() / 16));
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (toLF) {
            // Just the CR directly before an LF is dropped: CR CR LF becomes CR LF, and a lone CR
            // stays.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF follows
            out += c;
        } else {
            if (c == '\n') out += '\r';
            out += c;
        }
    }
    text.swap(out);
}

namespace {

struct KindLabel {
    int kind;
    const char* label;
};

// Labels are five or six characters wide for the listing columns.
const KindLabel kKindLabels[] = {
    {1, "   LC"},     {2, "   OC"},     {11, "Ex.LC"},    {12, "Ex.OC"},    {15, "VDxLc"},
    {16, "Lc"},       {21, "Max-PL"},   {22, "Max-PM"},   {23, "Max-PN"},   {24, "Max-ML"},
    {25, "Max-MM"},   {26, "Max-MN"},   {27, "Min-PL"},   {28, "Min-PM"},   {29, "Min-PN"},
    {30, "Min-ML"},   {31, "Min-MM"},   {32, "Min-MN"},   {41, "Max-PL"},   {42, "Max-PM"},
    {43, "Max-PN"},   {44, "Max-ML"},   {45, "Max-MM"},   {46, "Max-MN"},   {47, "Min-PL"},
    {48, "Min-PM"},   {49, "Min-PN"},   {50, "Min-ML"},   {51, "Min-MM"},   {52, "Min-MN"},
};

const char* const kManualsFolder = "/Manuals/";
const char* const kDesktopOpener = "xdg-open";

}  // namespace

void GetLoadcaseKindLabel(std::string& label, int kind, int mode) {
    // Set first, so that both a refused mode and a kind without a table entry end with this text.
    label = "???";
    if (mode != 0 && mode != 2) return;
    for (const KindLabel& k : kKindLabels) {
        if (k.kind == kind) {
            label = k.label;
            return;
        }
    }
}

// For /opt/app/bin/prog the result is /opt/app. A program in a folder directly below the root
// gives an empty text as well, since the second cut removes everything.
std::string GetManualBaseFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::string p = exe.string();
    // Drop the program's file name, then the folder that holds it.
    for (int i = 0; i < 2; ++i) {
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos) return {};
        p.erase(slash);
    }
    return p;
}

int FindManualFile(const std::string& fileName, std::string* path) {
    const std::string full = GetManualBaseFolder() + kManualsFolder + fileName;
    std::error_code ec;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    if (fileName.empty() || !std::filesystem::is_regular_file(full, ec)) return 0;
    if (path) *path = full;
    return 1;
}

void OpenManualFile(const std::string& fileName, const char* folder, const char* viewer) {
    const std::string base = folder ? std::string(folder) : GetManualBaseFolder();
    const std::string full = base + kManualsFolder + fileName;
    std::string program;
    // A viewer that is given but empty still takes precedence over the profile entry; it then
    // starts nothing and falls through to the desktop opener.
    if (viewer) program = viewer;
    else program = vx::GetProfileString("Settings", "ManualViewer", kDesktopOpener);
    // The path is one argument whatever characters it holds.
    bool started = !program.empty() && vx::StartProcess({program, full});
    // Compares the text, not the pointer, so an opener that has just failed is not tried twice.
    if (!started && program != kDesktopOpener) started = vx::StartProcess({kDesktopOpener, full});
    if (!started) vx::MessageBox("Klarer ikke åpne filen", "", vx::MB_OK);
}
