#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry reference lines (with their
// axes, alignments, coordinate points and key sections), traffic loads and traffic lines. Their
// record transfers and list readers are members of CVexaBase (persistence/base/RefLineBaseRecords.cpp).
#include <string>
#include <vector>

class CStructure;
class CVexaBase;

bool WriteRefLineKind(CVexaBase& base, CStructure& s);
bool ReadRefLineKind(CVexaBase& base, CStructure& fresh);
void AdoptRefLineKind(CStructure& fresh, CStructure& to);
bool RefLineKindKeys(const CStructure& s, std::string& why);

bool WriteTrafLoadKind(CVexaBase& base, CStructure& s);
bool ReadTrafLoadKind(CVexaBase& base, CStructure& fresh);
void AdoptTrafLoadKind(CStructure& fresh, CStructure& to);
bool TrafLoadKindKeys(const CStructure& s, std::string& why);

bool WriteTrafLineKind(CVexaBase& base, CStructure& s);
bool ReadTrafLineKind(CVexaBase& base, CStructure& fresh);
void AdoptTrafLineKind(CStructure& fresh, CStructure& to);
bool TrafLineKindKeys(const CStructure& s, std::string& why);

// The names and texts of these kinds (and of the design objects of key sections) that a base keeps
// cut to their fields, each as a sentence naming the object and what the base keeps ("the name of
// reference line 1 cut to \"...\"").
std::vector<std::string> RefLineTextsCut(const CStructure& s);
