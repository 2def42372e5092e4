#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry the creep combinations with
// their factors, the tendons with their loss record and geometry rows and the wind and earthquake
// spectra (persistence/base/LaterBaseRecords.cpp), and the owned records the element, load-case and
// model transfers write and read with their owners: masses, axial forces and wind areas of an
// element, the dynamic load of a load case, the eigen and buckling modes of a model.
//
// An owner written again first loses its stored children, so that a base never gives back a child
// the owner no longer has.
#include <string>
#include <vector>

class CElement;
class CLoadcase;
class CModel;
class CStructure;
class CVexaBase;
class CqStructure;

namespace later_base {

// The owned records of one owner, the base open: the stored ones removed, then the current ones
// written. False when a record could not be written (the base's LastError set).
bool WriteElementParts(CVexaBase& base, int structureNo, CElement& element);
bool WriteLoadcaseParts(CVexaBase& base, int structureNo, CLoadcase& loadcase);
bool WriteModelParts(CVexaBase& base, int structureNo, CModel& model);
// The owned records of one owner read into it; false with the base's LastError naming the record.
bool ReadElementParts(CVexaBase& base, int structureNo, CElement& element);
// The kinds of element parts the structure holds any record of, asked once before its elements
// are read: an element's parts of a kind the structure holds none of are not looked for.
struct ElementPartsHeld {
    bool masses = true, axials = true, windAreas = true;
};
ElementPartsHeld HeldElementParts(CVexaBase& base, int structureNo);
bool ReadElementParts(CVexaBase& base, int structureNo, CElement& element, const ElementPartsHeld& held);
bool ReadLoadcaseParts(CVexaBase& base, int structureNo, CLoadcase& loadcase);
bool ReadModelParts(CVexaBase& base, int structureNo, CModel& model);

// The owned records a base could not give back (a value that is not finite, a dynamic load of
// another type, a mode number below 1), refused before anything is written.
bool OwnedPartKeys(const CStructure& s, std::string& why);

bool CreepCombKeys(const CStructure& s, std::string& why);
bool WriteCreepCombs(CVexaBase& base, CStructure& s);
bool ReadCreepCombs(CVexaBase& base, CStructure& fresh);
void AdoptCreepCombs(CStructure& from, CStructure& to);

bool TendonKeys(const CStructure& s, std::string& why);
bool WriteTendons(CVexaBase& base, CStructure& s);
bool ReadTendons(CVexaBase& base, CStructure& fresh);
void AdoptTendons(CStructure& from, CStructure& to);

bool WindSpectraKeys(const CStructure& s, std::string& why);
bool WriteWindSpectras(CVexaBase& base, CStructure& s);
bool ReadWindSpectras(CVexaBase& base, CStructure& fresh);
void AdoptWindSpectras(CStructure& from, CStructure& to);

bool EarthquakeSpectraKeys(const CStructure& s, std::string& why);
bool WriteEarthquakeSpectras(CVexaBase& base, CStructure& s);
bool ReadEarthquakeSpectras(CVexaBase& base, CStructure& fresh);
void AdoptEarthquakeSpectras(CStructure& from, CStructure& to);

// The command-text record of aliases, library profiles, members and selections
// (persistence/base/CommandTextBaseRecord.cpp): written by the first row, replayed by two.
bool WriteCommandText(CVexaBase& base, CStructure& s);
bool ReadAliasText(CVexaBase& base, CStructure& fresh);
void AdoptAliasText(CStructure& from, CStructure& to);
bool ReadMemberText(CVexaBase& base, CStructure& fresh);
void AdoptMemberText(CStructure& from, CStructure& to);
bool CommandTextKeys(const CStructure& s, std::string& why);
// The construction sequences as the model file's blocks in a command-text record (code 9002).
bool WriteConstrSeqText(CVexaBase& base, CStructure& s);
bool ReadConstrSeqText(CVexaBase& base, CStructure& fresh);
void AdoptConstrSeqs(CStructure& from, CStructure& to);
// The sections of the reference lines' profile lists as the model file's blocks in a command-text
// record (code 9003), read into the lines the reference-line row read; they come over with their
// lines, and the take-over binds them to the project.
bool WriteProfileSectionText(CVexaBase& base, CStructure& s);
bool ReadProfileSectionText(CVexaBase& base, CStructure& fresh);
void AdoptProfileSections(CStructure& from, CStructure& to);
// The sections of that text the command-text writer cannot write ("MEMBER").
std::vector<std::string> CommandTextLeftOut(const CStructure& s);

// Whether these rows carry the structure's list of that name ("Tendon", "CreepComb").
bool CarriesList(const std::string& name);
// The names of spectra, tendons and creep combinations that a base keeps cut to their fields, each
// as a sentence naming the object and what the base keeps.
std::vector<std::string> NamesCut(const CStructure& s);

}  // namespace later_base
