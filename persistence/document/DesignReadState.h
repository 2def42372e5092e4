#pragma once
// What the geometry blocks need of the design blocks: the design objects a read is filling, and
// the writer of a key section's design lines. Kept apart from the design blocks so that the
// geometry blocks reach them without including the blocks themselves.

class CKeySection;
class CReinfGroup;
class CShearReinf;
class CSubArea;
class CTendon;
class CChart;
class CDesignSetup;
class CDesignDocText;
class CDesignDocPlot;
class CDesignDrawAtt;

namespace vx::doc {

class CDocTextWriter;

// The current design objects of one read (all none when it starts). They point into the model
// being read; a line that may delete what they point to (a reference line or key section that
// replaces another, a key section dropped for want of its line) clears them.
struct DesignReadState {
    CReinfGroup* reinfGroup = nullptr;  // set by #2054
    CShearReinf* shearReinf = nullptr;  // set by #2057
    CSubArea* subArea = nullptr;        // set by #2060
    CTendon* tendon = nullptr;          // set by #2111
    CChart* chart = nullptr;            // set by #4001
    CDesignSetup* setup = nullptr;      // set by #4011
    CDesignDocText* text = nullptr;     // set by #7011
    CDesignDocPlot* plot = nullptr;     // set by #7012
    CDesignDrawAtt* drawAtt = nullptr;  // set by #7013
    bool reportBlocksRead = false;      // the first #7011 replaces the report's blocks
    void ClearSectionItems() { reinfGroup = nullptr, shearReinf = nullptr, subArea = nullptr; }
};

namespace blocks {
// #2054 to #2063 of one key section, written right after its section points, then #2570 to #2573
// (what those lines leave out) for the objects that have any.
void WriteKeySectionDesign(const CKeySection& ks, CDocTextWriter& w);
}  // namespace blocks

}  // namespace vx::doc
