#pragma once
// The beam wizard's command scripts: the text of each of its ten steps, made from the wizard's
// input alone (and, where a step needs them, two values of the concrete the section step made).
// Nothing here runs a line or touches a project; CBeamWizSheet::Calculate runs the texts.
#include <string>
#include <vector>

#include "dialogs/wizard/BeamWizInput.h"

namespace vx {

// The reinforcement step: its text and the two questions it may have to ask first.
struct BeamWizReinf {
    std::string text;
    bool widthTooSmall = false;     // bar, cover and stirrups leave no room for a second bar
    bool noRoomForMinimum = false;  // fewer bars fit than the minimum reinforcement needs
    double widthNeeded = 0.0;       // mm, what the width question compares the width with
};

// The system step's five texts, stored under their groups and run in the order of the fields.
struct BeamWizSystem {
    std::string nodes, supports, elements, springs, sections;
    std::string All() const { return nodes + supports + elements + springs + sections; }
};

// Load-case numbers the scripts give: dead weight 1, snow 2, live load 10 + field, point loads
// from 21 (one per placed load), line loads 31 to 34.
inline constexpr int kBeamWizFirstPointCase = 21;
inline constexpr int kBeamWizFirstLineCase = 31;
inline constexpr int kBeamWizSlsOffset = 100;  // SLS combination k is 100 + k

// A point load that lies on the beam: its index in the input (0 … 3), the element (from 1) and
// the position on it (m).
struct BeamWizPlacement {
    int index, element;
    double at;
};

class CBeamWizScript {
public:
    explicit CBeamWizScript(const BeamWizInput& in) : m_in(in) {}

    std::string Clear() const;
    std::string Section() const;
    // ftk: the tensile strength of concrete set 1 (kN/m2); used only with minimum reinforcement.
    BeamWizReinf Reinf(double ftk) const;
    BeamWizSystem System() const;
    // Empty when the standard loads are not included (the stored text becomes empty too).
    std::string StdLoads() const;
    std::string AddLoads() const;
    std::string Loadcombs() const;
    // epscu: the ultimate strain of concrete set 1 (a ratio).
    std::string DesignParams(double epscu) const;
    std::string DesignSetup() const;
    std::string Run() const;

    // The point loads that lie on the beam, in input order: the load cases 21, 22, … are theirs
    // in this order. None without the additional loads.
    std::vector<BeamWizPlacement> PlacedPointLoads() const;
    // Live-load cases of combination set k (2 … K) for F fields; empty past the column's last row.
    static std::vector<int> LiveLoadSet(int fields, int k);

private:
    const BeamWizInput& m_in;
};

}  // namespace vx
