#pragma once
// The model file's design blocks: what a key section carries for its design (reinforcement,
// prestress and shear-reinforcement groups, sub-areas, shear and torsion areas), the tendons, the
// capacity charts and design setups, the design report's settings, and the rows of the extension-block table that carry what those blocks leave out. ModelFile.cpp and
// ModelBlocks.cpp are the only users of this header.
//
// The child lines of these blocks (a group's type numbers, a stirrup's path points, a sub-area's
// points, a tendon's rows) belong to the object of their kind read last; DesignReadState holds
// those objects while one file is read. A child line with no such object before it refuses the
// file, since the writer never writes one. Nothing here keeps state between reads.
#include <string>

#include "persistence/document/DesignReadState.h"

class CStructure;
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

class CDocFields;
class CDocTextWriter;
struct ReadState;


namespace blocks {

using Fields = CDocFields;

// ---- writers ----
// #2111 to #2116 per tendon, #2574 after them; nothing at all without tendons.
void WriteTendons(const CStructure& s, CDocTextWriter& w);
// #4001 to #4003 per chart, #4011 to #4015 per design setup; nothing for an empty list.
void WriteCharts(const CStructure& s, CDocTextWriter& w);
void WriteDesignSetups(const CStructure& s, CDocTextWriter& w);
// #7001 to #7009, then #7011 per text block with #7012 to #7015 per plot.
void WriteDesignReport(const CStructure& s, CDocTextWriter& w);

// ---- readers: false refuses the line, with the fields' problem or `problem` set ----
bool ReadReinfGroup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReinfGroupType(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadPrestGroup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadShearReinf(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadShearReinfType(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadPathPoint(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSubArea(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSubAreaPoint(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadShearArea(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTorsionArea(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReinfGroupMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadPrestGroupMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadShearReinfMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSubAreaMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);

bool ReadTendon(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonGroup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonGeomL(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonGeomN(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonLoss(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonStress(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadTendonMore(CStructure& s, Fields& f, ReadState& r, std::string& problem);

bool ReadChart(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadChartAxes(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadChartLine(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadDesignSetup(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSetupSection(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSetupULS(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSetupPLS(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadSetupSLS(CStructure& s, Fields& f, ReadState& r, std::string& problem);

bool ReadReportChapter(CStructure& s, Fields& f, ReadState& r, std::string& problem, int chapter);
template <int Chapter>
bool ReadReportChapterOf(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    return ReadReportChapter(s, f, r, problem, Chapter);
}
bool ReadReportText(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReportPlot(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReportDrawView(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReportDrawItems(CStructure& s, Fields& f, ReadState& r, std::string& problem);
bool ReadReportDrawSteel(CStructure& s, Fields& f, ReadState& r, std::string& problem);

}  // namespace blocks
}  // namespace vx::doc
