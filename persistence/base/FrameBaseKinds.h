#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry the frame model: nodes,
// elements with their design sections, the external displacements and section forces of DISPL
// and FORCE (codes 11 and 12) and the design forces of SECTFORCE (code 16). Their functions are
// in persistence/base/FrameBaseRecords.cpp.
#include <string>
#include <vector>

class CMemResBase;
class CqStructure;
class CStructure;
class CVexaBase;
struct NodeDisplaceStruct;
struct SectForceStruct;

namespace frame_base {

bool NodeKeys(const CStructure& s, std::string& why);
bool WriteNodes(CVexaBase& base, CStructure& s);
bool ReadNodes(CVexaBase& base, CStructure& fresh);
void AdoptNodes(CStructure& from, CStructure& to);

bool ElementKeys(const CStructure& s, std::string& why);
bool WriteElements(CVexaBase& base, CStructure& s);
bool ReadElements(CVexaBase& base, CStructure& fresh);
void AdoptElements(CStructure& from, CStructure& to);

bool ExternalKeys(const CStructure& s, std::string& why);
bool WriteExternal(CVexaBase& base, CStructure& s);
bool ReadExternal(CVexaBase& base, CStructure& fresh);
void AdoptExternal(CStructure& from, CStructure& to);

// The external row without the parts a results pass took along (ResultBaseKinds.h).
bool ReadExternalParts(CVexaBase& base, CStructure& fresh, bool displacements, bool forces);

// One record of these rows, read by whoever scans its register (this row, or a results pass that
// takes the commands' records along), checked and put into the fresh project's store as the row
// puts it: false with the base's LastError set.
bool IsExternalCode(int code);
bool IsDesignForceCode(int code);
bool TakeExternalDispl(CVexaBase& base, CqStructure& q, CMemResBase& store, int structNo,
                       const NodeDisplaceStruct& rec);
bool TakeCommandForce(CVexaBase& base, CqStructure& q, CMemResBase& store, int structNo, const SectForceStruct& rec);
// After a scan of the kind's records: false, naming the kind, when the base's error word is set.
bool ScanEnded(CVexaBase& base, const char* kind, int structNo);

bool DesignForceKeys(const CStructure& s, std::string& why);
bool WriteDesignForces(CVexaBase& base, CStructure& s);
bool ReadDesignForces(CVexaBase& base, CStructure& fresh);
void AdoptDesignForces(CStructure& from, CStructure& to);

// Whether these rows carry the structure's list of that name ("Node", "Element").
bool CarriesList(const std::string& name);
// The parts of elements no row carries yet (masses, axial forces, wind areas), as "name (count)".
void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names);

}  // namespace frame_base
