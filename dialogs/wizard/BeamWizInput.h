#pragma once
// BeamWizInput: what the beam wizard's pages hold, in one record. The pages bind their controls
// to its fields; the command scripts are made from it alone (with two values read from the
// project); it is written to and read from the wizard input file as thirteen lines of numbers,
// one per page vector. The record owns nothing and never touches a project.
#include <array>
#include <string>
#include <vector>

namespace vx {

struct BeamWizPointLoad {
    double x = 0.0, load = 0.0, ulsFactor = 1.6, slsFactor = 1.0;  // m, kN
};

struct BeamWizLineLoad {
    double x1 = 0.0, q1 = 0.0, x2 = 0.0, q2 = 0.0, ulsFactor = 1.6, slsFactor = 1.0;  // m, kN/m
};

struct BeamWizInput {
    // ---- System: lengths in m; the spans past `spans` keep their values but are not used.
    double leftCant = 0.0, rightCant = 0.0;
    int spans = 3;
    std::array<double, 5> span = {5.0, 5.0, 5.0, 5.0, 5.0};
    bool leftClamped = false, rightClamped = false;
    // ---- Cross section: type 1 rectangular; grade as in "C45"; width and height in m.
    int sectionType = 1, grade = 45;
    double width = 0.4, height = 0.6;
    // ---- Reinforcement, in mm (steel: the grade as in "K500"); stirrup 0 = none.
    double cover = 45.0, steel = 500.0, bar = 20.0, stirrup = 10.0;
    // ---- Standard loads: load width in m, loads in kN/m2.
    double loadWidth = 0.6, deadWeight = 0.5, snow = 0.0, live = 1.5;
    // ---- Additional loads.
    std::array<BeamWizPointLoad, 4> point{};
    std::array<BeamWizLineLoad, 4> line{};
    // ---- Calculations: material factor 0 Standard, 1 Reduced; environmental class 0 LA, 1 NA,
    // 2 MA.
    int materialFactor = 0, envClass = 2;
    bool uls = true, sls = true, minReinf = true, stdLoads = true, addLoads = true;

    // Beam fields: the spans and the cantilevers; each field is four elements.
    int Fields() const { return spans + (leftCant > 0.0 ? 1 : 0) + (rightCant > 0.0 ? 1 : 0); }
};

// ---- The pages' lists, in the order the combos show them.
inline constexpr double kBeamWizGrades[] = {15, 25, 35, 45, 55, 65, 75, 85};
inline constexpr double kBeamWizCovers[] = {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100};
inline constexpr double kBeamWizSteels[] = {400, 500};
inline constexpr double kBeamWizBars[] = {6, 8, 10, 12, 14, 16, 20, 25, 32, 40};
inline constexpr double kBeamWizStirrups[] = {0, 6, 8, 10, 12, 14, 16};  // 0: "<None>"
inline constexpr double kBeamWizLiveLoads[] = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0};

// ---- The page vectors, which are also the lines of the wizard input file (0 … 12): page 1;
// pages 2, 3 and 4; page 5 rows 1 to 8 (points, then lines); page 6.
inline constexpr int kBeamWizLines = 13;
// How many numbers line `index` holds.
int BeamWizLineCount(int index);
std::vector<double> GetBeamWizLine(const BeamWizInput& in, int index);
// Sets line `index` from `values` when every value lies in its page's range or list; else
// leaves `in` as it was and gives what is wrong, naming the value ("number of spans 9 is not
// 1 to 5").
std::string SetBeamWizLine(BeamWizInput& in, int index, const std::vector<double>& values);

// ---- The wizard input file: each line its numbers as "%lf", one blank apart, CR LF.
std::string BeamWizFileText(const BeamWizInput& in);
// Reads the file's lines into `in` one by one, each as soon as it is read (`onLine` is told its
// index). 1 after all thirteen; 0 when the text ends early (silently: `why` stays empty) or a
// line is refused (`badLine` is its number from 1, `why` names the value; the lines before it
// stay read).
int ReadBeamWizText(const std::string& text, BeamWizInput& in, int& badLine, std::string& why,
                    void (*onLine)(void*, int) = nullptr, void* context = nullptr);

}  // namespace vx
