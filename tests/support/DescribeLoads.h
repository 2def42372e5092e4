#pragma once
// DescribeLoads: the fields of a project's loading and analysis set-up that the document files keep
// and Describe's own lines leave out (load inputs, force sums, spectra, modes, analyses, setups,
// construction sequences, stored command texts), one text line per object, read from the model
// directly. Describe adds these lines when asked for the document's fields.
#include <string>
#include <vector>

#include "command/CommandString.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/ConstrSeq.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"

// A stored text with its line ends shown, so that a lost "\r" is seen in a line comparison.
inline std::string ShownText(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::vector<std::string> DescribeLoads(CStructure& s);
