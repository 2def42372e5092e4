// vexa-batch: runs command files through the class library without a display.
//
//   vexa-batch [OPTION]... FILE...
//
// Makes one new project as the frame program does (program id 2, model number 1, the design codes
// of --codes with their default contents), takes the document path (--doc, default: the first
// FILE's name with the extension ".vmd", in the current folder) so that the files beside
// the document (error file, owner flag) land there, and reads every FILE into that project, one after
// the other, with the model's command-file reader (lines filed as stored texts, the model
// recalculated after each file, no message boxes).
//
// Run rules:
// 1. Nothing runs unless the arguments are sound, every FILE can be read and the error file and
//    the owner-flag file can be written (CheckFiles, CheckWritable); else exit 4.
// 2. Every message of the interpreter goes to stdout as it is given, the lines of INPUT files
//    included, with "\n" line ends and "FILE:LINE: " before its header line; the error file keeps
//    its own text and "\r\n" (RunTally). Every note, warning and error the library writes to the
//    error file (an analysis run, a design run) goes there too and is counted alike.
// 3. The exit code is the worst outcome of every line read (ExitCode): 0 notes only, 1 warnings,
//    2 at least one line refused (an error message), 3 the run ended early (STOP, an INPUT file that
//    cannot be read, the owner flag held by the other program), 4 nothing ran. A run that ends
//    early reads no further FILE.
//    --convert OLD converts a file of the older command syntax at its place among the FILEs
//    (ConvertOld): its messages go to stdout led by "OLD:LINE: ", an error counting as a refused
//    line and a warning (a box of the converter among them) as a warning. A question is answered
//    so that no data is lost (No to deleting a reference line, Yes to keeping its data under a
//    new type), the answer printed after it.
// 4. A run that read its files closes with a summary on stderr: the counts of errors and warnings,
//    the error file and the listings OUTPUT wrote (PrintSummary).
// 5. A computation that runs longer than a few seconds (a traffic analysis) tells its progress on
//    stderr: one line rewritten in place on a terminal, a line every ten seconds into a file
//    (ShowProgressLines).
#include "command/StructureCmd.h"
#include "design_app/report/DesignReportBuilder.h"
#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "model/Version.h"
#include "persistence/base/AnalysisBaseKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/RefLineBaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/ActiveDocument.h"
#include "platform/BoundedRead.h"
#include "platform/Clock.h"
#include "platform/DrawFont.h"
#include "platform/FileDialog.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/Trim.h"
#include "platform/Utf8.h"
#include "reports/DesignDoc.h"
#include "reports/DesignReport.h"
#include "reports/FrameDoc.h"
#include "reports/ListingReport.h"
#include "views/DrawingFile.h"
#include "views/PlottedResults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

// The leak checker of sanitized builds: fontconfig, which printing a report brings in, keeps its
// caches for the life of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

namespace fs = std::filesystem;

// Exit codes, ordered: a worse outcome has a larger code.
enum ExitCode : int {
    kExitNotes = 0,
    kExitWarnings = 1,
    kExitRefused = 2,
    kExitEndedEarly = 3,
    kExitNotRun = 4,
    kExitNotWritten = 5,
};

struct Options {
    std::string docPath;  // "" until given: then ./NAME.vmd, NAME the first FILE's stem
    int language = 2;     // 1 Norwegian, 2 English
    int concrCode = 101;  // the design codes of the new project (the PROJECT command's defaults)
    int steelCode = 201;
    std::vector<std::string> files;
    std::vector<bool> converts;  // per FILE: true for an OLD of --convert
    bool help = false;
    bool version = false;
    bool fixedTime = false;  // --time: every reading of the clock gives `time`
    std::string writePath;   // --write: the model as command text, after every FILE ran
    std::string openPath;    // --open: the document read before the first FILE
    std::string savePath;    // --save: the document written after the last FILE
    std::string baseOpenPath;  // --base-open: the model base read before the first FILE
    std::string baseSavePath;  // --base-save: the model base written after the last FILE
    std::string dialogFile;  // --dialog-file: the answer of every open-file dialog
    std::string printPath;   // --print: the listings of the run as one paged report
    std::string designReportPath;  // --design-report: the project's design report
    bool rebuildReport = false;    // --rebuild-report: the design report rebuilt from the model
    vx::LocalTime time;
    // --draw-section, --draw-chart, --list-chart: files made after every FILE ran, in the order given.
    struct Picture {
        enum Kind { kSection, kChart, kChartListing } kind = kSection;
        int number = 0;        // the reference line, or the chart
        double station = 0.0;  // of the section, in m along the reference line
        std::string path;
    };
    std::vector<Picture> pictures;
    bool workSection = false;  // --work: a section is drawn as the design's work section
    std::string picturePath;   // --picture: the frame of the whole structure, after every FILE ran
    std::string viewPath;      // --view: the view settings of --picture
    std::string nffPath;       // --nff: the outer surface of every reference line, after every FILE ran
    double nffStep = 1.0;      // m between outlines
    int nffColour = 1;         // 0 white to 3 dark grey
};

// "YYYY-MM-DDTHH:MM:SS" with a real calendar day and a time of day.
bool ParseTime(const std::string& text, vx::LocalTime& t) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return false;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (text[i] < '0' || text[i] > '9') return false;
    t.year = std::stoi(text.substr(0, 4));
    t.month = std::stoi(text.substr(5, 2));
    t.day = std::stoi(text.substr(8, 2));
    t.hour = std::stoi(text.substr(11, 2));
    t.minute = std::stoi(text.substr(14, 2));
    t.second = std::stoi(text.substr(17, 2));
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1]) return false;
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    if (t.month == 2 && t.day == 29 && !leap) return false;
    return t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

// A whole number of at most 6 digits, or a finite number in the C locale's form.
bool ParseWhole(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoi(text);
    return true;
}
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = vx::StrToD(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// "C,S": two whole numbers, the concrete and the steel design code.
bool ParseCodes(const std::string& text, int& concrete, int& steel) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    if (!ParseWhole(text.substr(0, comma), concrete) || !ParseWhole(text.substr(comma + 1), steel)) return false;
    // Only the codes whose default contents the system has.
    const bool concreteKnown = concrete >= 101 && concrete <= 106;
    const bool steelKnown = steel == 201 || steel == 202;
    return concreteKnown && steelKnown;
}

// The values of an option that takes more than one: its words, which the parser joins with '\0'
// (no argument can hold one).
std::vector<std::string> Values(const std::string& joined) {
    std::vector<std::string> out(1);
    for (char c : joined) {
        if (c == '\0')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The drawing and listing options: a place or a number, then the file.
bool AddPicture(Options& o, Options::Picture::Kind kind, const std::string& v, const char* option,
                std::string& problem) {
    const std::vector<std::string> words = Values(v);
    Options::Picture p;
    p.kind = kind;
    p.path = words.size() == 2 ? words[1] : std::string();
    bool placeOk = false;
    if (kind == Options::Picture::kSection) {
        const size_t comma = words[0].find(',');
        placeOk = comma != std::string::npos && ParseWhole(words[0].substr(0, comma), p.number) &&
                  ParseNumber(words[0].substr(comma + 1), p.station);
        if (!placeOk) problem = std::string(option) + " needs a reference line and a station, as 0,30";
    } else {
        placeOk = ParseWhole(words[0], p.number) && p.number > 0;
        if (!placeOk) problem = std::string(option) + " needs the number of a chart, as 1";
    }
    if (!placeOk) return false;
    if (p.path.empty()) {
        problem = std::string(option) + " needs a file name";
        return false;
    }
    if (kind != Options::Picture::kChartListing && !vx::IsDrawingFileName(p.path)) {
        problem = std::string(option) + " writes a .png, .svg or .pdf file, not \"" + p.path + "\"";
        return false;
    }
    o.pictures.push_back(p);
    return true;
}

// The design report's builder on the run's project: the document path as the database file, the
// page layout of a new design document (the report's own margins, figures of 330 points).
class CBatchReport final : public vx::CDesignReportBuilder {
public:
    CBatchReport(CStructure& s, std::string path) : m_s(s), m_path(std::move(path)) {}
    CStructure* GetStructure() const override { return &m_s; }
    std::string GetDatabasePath() const override { return m_path; }
    vx::CRect GetPrintRect2() const override {
        return m_s.GetDesignDocPtr() ? DesignReportDrawRect(*m_s.GetDesignDocPtr()) : vx::CRect();
    }
    int GetPlotHeightPt() const override { return kPlotHeightPt; }

private:
    static constexpr int kPlotHeightPt = 330;
    CStructure& m_s;
    std::string m_path;
};

// --rebuild-report: every chapter with its contents, no question.
void RebuildReport(CStructure& s, const std::string& docPath) {
    CBatchReport builder(s, docPath);
    builder.SetAutoUpdate(1);
    builder.UpdateDocument(1, 1, 8, 1, 0);
}

// True when the project's design report holds anything to print: a line of a chapter's text other
// than the placeholder a report that was never built carries, or a figure.
bool DesignReportHoldsContent(const CStructure& s) {
    const CDesignDoc* report = s.GetDesignDocPtr();
    if (!report) return false;
    const std::string none = vx::TrimWhite(std::string(CDesignDoc::kNoDataText));
    for (const auto& block : *report->GetContentList()) {
        if (!block || !block->GetInclude() || block->GetChapter() < 1) continue;
        if (block->PlotCount() > 0) return true;
        for (const std::string& line : block->GetTextArray()) {
            const std::string text = vx::TrimWhite(line);
            if (!text.empty() && text != none) return true;
        }
    }
    return false;
}

// A base is named by its data file: four characters of extension, ".gdd" in any letter case.
bool IsBaseName(const std::string& v) {
    if (v.size() <= 4) return false;
    std::string ext = v.substr(v.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".gdd";
}

// One row per option; parsing and --help both walk this table (keep the order of --help).
struct OptionRow {
    const char* name;
    const char* argument;  // null for an option without a value; one word per value
    const char* help;
    // Takes the option's value (several values joined with '\0'); false with `problem` set when the
    // value is not acceptable.
    bool (*apply)(Options& o, const std::string& value, std::string& problem);
};

const OptionRow kOptions[] = {
    {"--doc", "PATH",
     "the project document; the error file (PATH cut at the first dot of its name, plus \".err\";\n"
     "        a name without a dot gets \".err\" appended) and the owner-flag file (\".adm\") are\n"
     "        written beside it. Default: NAME.vmd in the current folder, NAME the first FILE's name\n"
     "        without its extension",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--doc needs a path";
         o.docPath = v;
         return !v.empty();
     }},
    {"--lang", "1|2", "the language of the messages: 1 Norwegian, 2 English (the default)",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v != "1" && v != "2") {
             problem = "--lang must be 1 (Norwegian) or 2 (English)";
             return false;
         }
         o.language = v == "1" ? 1 : 2;
         return true;
     }},
    {"--codes", "C,S",
     "the concrete and steel design codes of the new project, whose default contents it gets\n"
     "        (concrete 101 to 106, steel 201 or 202; default: 101,201)",
     [](Options& o, const std::string& v, std::string& problem) {
         if (ParseCodes(v, o.concrCode, o.steelCode)) return true;
         problem = "--codes needs a concrete design code (101, 102, 103, 104, 105 or 106) and a steel\n"
                   "design code (201 or 202), as 105,202";
         return false;
     }},
    {"--time", "YYYY-MM-DDTHH:MM:SS",
     "fixes the clock of the run at this local time, so that the durations and times written to the\n"
     "        error file repeat from run to run",
     [](Options& o, const std::string& v, std::string& problem) {
         if (ParseTime(v, o.time)) return o.fixedTime = true;
         problem = "--time needs a local time as YYYY-MM-DDTHH:MM:SS, as 2026-12-14T09:05:03";
         return false;
     }},
    {"--write", "FILE",
     "after every FILE ran, writes the whole model as command text to FILE (it reads back into a\n"
     "        new project as the same model)",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--write needs a file name";
         o.writePath = v;
         return !v.empty();
     }},
    {"--open", "DOC.vmd",
     "opens the document DOC.vmd with its result file DOC.vrd before the first FILE runs; DOC.vmd\n"
     "        becomes the document path unless --doc is given",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--open needs a document";
         o.openPath = v;
         return !v.empty();
     }},
    {"--save", "DOC.vmd",
     "after every FILE ran (and after --write), saves the project as the document DOC.vmd with\n"
     "        DOC.vrd and the backup DOC.bak, replacing them only when all three are whole",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--save needs a document";
         o.savePath = v;
         return !v.empty();
     }},
    {"--base-open", "BASE.gdd",
     "reads structure 1 of the model base BASE.gdd into the new project before the first FILE runs;\n"
     "        the project stays bound to the base, and FILE may then be left out. A base that does not\n"
     "        read whole runs nothing (exit 4) and says which kind, keys and reason",
     [](Options& o, const std::string& v, std::string& problem) {
         if (!IsBaseName(v)) problem = "--base-open needs a base name ending in .gdd";
         o.baseOpenPath = v;
         return problem.empty();
     }},
    {"--base-save", "BASE.gdd",
     "after every FILE ran (and after --write and --save), writes the project as structure 1 into\n"
     "        a new model base BASE.gdd and stamps it, replacing the old files only when all four are\n"
     "        whole; kinds the base cannot hold yet are named (exit 5)",
     [](Options& o, const std::string& v, std::string& problem) {
         if (!IsBaseName(v)) problem = "--base-save needs a base name ending in .gdd";
         o.baseSavePath = v;
         return problem.empty();
     }},
    {"--print", "FILE.pdf|FILE.png|FILE.svg",
     "after every FILE ran, prints the listings OUTPUT wrote as one report on A4 sheets with the\n"
     "        title block of the project's report: a PDF of all sheets, or one image or SVG file per\n"
     "        sheet (FILE-1.png, FILE-2.png, ...)",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--print needs a file name";
         o.printPath = v;
         return !v.empty();
     }},
    {"--rebuild-report", nullptr,
     "after every FILE ran (before --write, --save and --design-report), rebuilds the project's\n"
     "        design report from the model as the design program does with automatic update on: the\n"
     "        project data, the material and design parameter sets (with the prestressing steel's\n"
     "        when the project has tendons), reference lines, cross-sections and reinforcement types,\n"
     "        the capacity-chart figures, the result listings of the report's orders, the include\n"
     "        flags, outline numbers, page breaks and table of contents. Chapters are numbered as\n"
     "        printed, a chapter left out taking no number: a new project's report leaves out the\n"
     "        reference lines and reinforcement types, so its charts are chapter 5.0, Fig.5.1 ...",
     [](Options& o, const std::string&, std::string&) { return o.rebuildReport = true; }},
    {"--design-report", "FILE.pdf|FILE.png|FILE.svg",
     "after every FILE ran, prints the project's design report as it stands on A4 sheets: the\n"
     "        chapters and parts it includes, with their figures; a PDF of all sheets, or one image\n"
     "        or SVG file per sheet (FILE-1.png, FILE-2.png, ...). A report that was never built holds\n"
     "        nothing to print: it is not printed (exit 5) and --rebuild-report builds it",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--design-report needs a file name";
         o.designReportPath = v;
         return !v.empty();
     }},
    {"--draw-section", "LINE,STATION FILE",
     "after every FILE ran, draws the key section at STATION (m) of reference line LINE (on line\n"
     "        0 the section number) into FILE, a .png, .svg or .pdf page of A4 landscape",
     [](Options& o, const std::string& v, std::string& problem) {
         return AddPicture(o, Options::Picture::kSection, v, "--draw-section", problem);
     }},
    {"--work", nullptr,
     "every --draw-section draws the work section instead: the section as the design sees it,\n"
     "        with its bars, tendons and stirrups (concrete sections)",
     [](Options& o, const std::string&, std::string&) { return o.workSection = true; }},
    {"--draw-chart", "N FILE",
     "after every FILE ran, computes the capacity chart N on its section and draws its page into\n"
     "        FILE, a .png, .svg or .pdf page of A4 landscape",
     [](Options& o, const std::string& v, std::string& problem) {
         return AddPicture(o, Options::Picture::kChart, v, "--draw-chart", problem);
     }},
    {"--list-chart", "N FILE",
     "after every FILE ran, computes the capacity chart N on its section and writes its capacity\n"
     "        table to FILE",
     [](Options& o, const std::string& v, std::string& problem) {
         return AddPicture(o, Options::Picture::kChartListing, v, "--list-chart", problem);
     }},
    {"--picture", "FILE.png|FILE.svg|FILE.pdf",
     "after every FILE ran, draws the frame of the whole structure as the frame view shows it\n"
     "        into FILE, a page of A4 landscape (a PNG at 150 dots per inch), with the view settings\n"
     "        of --view or the defaults",
     [](Options& o, const std::string& v, std::string& problem) {
         if (!vx::IsDrawingFileName(v)) {
             problem = "--picture writes a .png, .svg or .pdf file, not \"" + v + "\"";
             return false;
         }
         o.picturePath = v;
         return true;
     }},
    {"--view", "SETTINGS",
     "the view settings of --picture: a text of \"Name = value\" lines as the frame view writes\n"
     "        them (\"!\" starts a comment); a line that is refused stops the run before it starts.\n"
     "        Every setting with its values and default: docs/commands.md, \"View settings\"",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--view needs a file name";
         o.viewPath = v;
         return !v.empty();
     }},
    {"--nff", "FILE[,STEP[,COLOUR]]",
     "after every FILE ran, writes the outer surface of every reference line with two key sections\n"
     "        or more to FILE as an NFF 2.0 polygon model: an outline every STEP m (default 1.0) and\n"
     "        at every key section, in COLOUR 0 (white) to 3 (dark grey; default 1)",
     [](Options& o, const std::string& v, std::string& problem) {
         const size_t first = v.find(',');
         o.nffPath = v.substr(0, first);
         bool ok = !o.nffPath.empty();
         if (ok && first != std::string::npos) {
             const size_t second = v.find(',', first + 1);
             ok = ParseNumber(v.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1),
                              o.nffStep);
             if (ok && second != std::string::npos) ok = ParseWhole(v.substr(second + 1), o.nffColour);
         }
         if (!ok) problem = "--nff needs a file name, then optionally a step in m and a colour, as surface.nff,0.5,2";
         return ok;
     }},
    {"--dialog-file", "FILE",
     "answers every open-file dialog of the run with FILE (as OUTPUT, MODEL, 410 asks for its\n"
     "        longitudinal-profile file); without it such a dialog is cancelled",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--dialog-file needs a file name";
         o.dialogFile = v;
         return !v.empty();
     }},
    {"--convert", "OLD",
     "converts OLD, a file in the older command syntax (a keyword and blank-separated values), at\n"
     "        its place among the FILEs; may be given several times. Its messages are led by\n"
     "        \"OLD:LINE: \"; a command that is refused says why. Every keyword it reads, with its\n"
     "        values in order, their units and what a value left out takes: docs/old-syntax.md",
     [](Options& o, const std::string& v, std::string& problem) {
         if (v.empty()) problem = "--convert needs a file name";
         o.files.push_back(v);
         o.converts.push_back(true);
         return !v.empty();
     }},
    {"--help", nullptr, "show this text and exit",
     [](Options& o, const std::string&, std::string&) { return o.help = true; }},
    {"--version", nullptr, "show the version and exit",
     [](Options& o, const std::string&, std::string&) { return o.version = true; }},
};

const char* const kUsageLine =
    "usage: vexa-batch [--doc PATH] [--lang 1|2] [--codes C,S] [--time YYYY-MM-DDTHH:MM:SS] "
    "[--write FILE] [--open DOC.vmd] [--save DOC.vmd] [--base-open BASE.gdd] [--base-save BASE.gdd] "
    "[--print FILE.pdf] "
    "[--rebuild-report] [--design-report FILE.pdf] "
    "[--draw-section LINE,STATION FILE] [--work] [--draw-chart N FILE] [--list-chart N FILE] "
    "[--picture FILE.png [--view SETTINGS]] [--nff FILE[,STEP[,COLOUR]]] [--dialog-file FILE] "
    "[--convert OLD]... FILE...\n";

const char* const kExitCodeHelp =
    "Exit codes (the worst outcome of every line read, lines of INPUT files included):\n"
    "  0  nothing but notes\n"
    "  1  warnings\n"
    "  2  at least one line refused\n"
    "  3  the run ended early: STOP, an INPUT file that cannot be read, or the owner flag held by\n"
    "     the other program (no further FILE is read)\n"
    "  4  nothing ran: a FILE that cannot be read, an error or owner-flag file that cannot be\n"
    "     written, a document --open cannot open, a base --base-open cannot read, view settings\n"
    "     --view cannot read or refuses a line of, or a usage error\n"
    "  5  --write could not write its file, or wrote it without objects that cannot be written\n"
    "     yet; --save could not save the document; --base-save could not write the base, or wrote\n"
    "     it without kinds it cannot hold yet; --print or --design-report could not write its\n"
    "     file, or the design report was never built; or a drawing or chart listing could not be\n"
    "     made: its section or chart is missing, or its file cannot be written (the reason on\n"
    "     stderr); or the --picture or --nff file cannot be written (for --nff also a step not\n"
    "     above 0 or an outline that cannot be made); or a listing of OUTPUT, a document of SAVE,\n"
    "     the error file or a file a calculation leaves beside the project cannot be written\n"
    "     (each named on stderr). A file that is not written whole leaves the old one as it was\n";

void PrintHelp() {
    std::fputs(kUsageLine, stdout);
    std::fputs("\nReads every FILE, in order, into one new project of the frame program and prints the\n"
               "messages of every line on stdout. The commands, their fields, units and defaults:\n"
               "docs/commands.md.\n\nOptions:\n",
               stdout);
    for (const OptionRow& row : kOptions) {
        const std::string head = row.argument ? std::string(row.name) + " " + row.argument : row.name;
        std::printf("  %s\n        %s\n", head.c_str(), row.help);
    }
    std::fputc('\n', stdout);
    std::fputs(kExitCodeHelp, stdout);
}

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "vexa-batch: %s\n", problem.c_str());
    std::fputs(kUsageLine, stderr);
    std::fputs("Try 'vexa-batch --help' for more.\n", stderr);
    return kExitNotRun;
}

// false with `problem` set on a usage error.
bool ParseArguments(int argc, char** argv, Options& o, std::string& problem) {
    bool onlyFiles = false;  // after "--" every argument is a FILE
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            o.files.push_back(arg);
            o.converts.push_back(false);
            continue;
        }
        if (arg == "--") {
            onlyFiles = true;
            continue;
        }
        const std::string name = arg == "-h" ? "--help" : arg;
        const OptionRow* row = nullptr;
        for (const OptionRow& r : kOptions)
            if (name == r.name) row = &r;
        if (!row) {
            problem = "unknown option " + arg;
            return false;
        }
        std::string value;
        if (row->argument) {
            const int words =
                1 + static_cast<int>(std::count(row->argument, row->argument + std::strlen(row->argument), ' '));
            if (i + words >= argc) {
                problem = std::string(row->name) + " needs " + row->argument;
                return false;
            }
            value = argv[++i];
            for (int w = 1; w < words; ++w) value += std::string(1, '\0') + argv[++i];
        }
        if (!row->apply(o, value, problem)) return false;
    }
    if (!o.viewPath.empty() && o.picturePath.empty()) {
        problem = "--view gives the settings of --picture, which is not given";
        return false;
    }
    if (!o.help && !o.version && o.files.empty() && o.openPath.empty() && o.baseOpenPath.empty()) {
        problem = "no command file given";
        return false;
    }
    return true;
}

// The program's own texts in both languages (index 0 Norwegian, 1 English).
enum TextId {
    kCannotRead,
    kNoSuchFile,
    kIsFolder,
    kNoPermission,
    kCannotWriteErr,
    kCannotWriteAdm,
    kNotOrdinary,
    kTooLarge
};
const char* const kTexts[][2] = {
    {"kan ikke lese kommandofilen \"%s\": %s", "cannot read command file \"%s\": %s"},
    {"filen finnes ikke", "no such file"},
    {"det er en mappe", "it is a folder"},
    {"mangler tillatelse", "no permission"},
    {"kan ikke skrive feilfilen \"%s\": %s", "cannot write the error file \"%s\": %s"},
    {"kan ikke skrive eierflaggfilen \"%s\": %s", "cannot write the owner-flag file \"%s\": %s"},
    {"det er ikke en vanlig fil", "it is not an ordinary file"},
    {"den er større enn ", "it is larger than "},
};

const char* Text(TextId id, int language) { return kTexts[id][language == 1 ? 0 : 1]; }

// Why a file is not read (platform/BoundedRead.h), in the run's language.
std::string RefusalText(vx::FileRefusal refusal, std::uint64_t limit, int language) {
    switch (refusal) {
    case vx::FileRefusal::kNoSuchFile: return Text(kNoSuchFile, language);
    case vx::FileRefusal::kFolder: return Text(kIsFolder, language);
    case vx::FileRefusal::kNoPermission: return Text(kNoPermission, language);
    case vx::FileRefusal::kNotOrdinary: return Text(kNotOrdinary, language);
    case vx::FileRefusal::kTooLarge: return Text(kTooLarge, language) + vx::BytesText(limit);
    default: return vx::FileRefusalText(refusal, limit);
    }
}

// Why a file could not be opened, from the errno of the attempt.
std::string Reason(int error, int language) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return Text(kNoSuchFile, language);
    case EISDIR: return Text(kIsFolder, language);
    case EACCES:
    case EPERM: return Text(kNoPermission, language);
    default: return std::strerror(error);
    }
}

void Complain(TextId id, const std::string& path, const std::string& reason, int language) {
    std::fputs("vexa-batch: ", stderr);
    std::fprintf(stderr, Text(id, language), path.c_str(), reason.c_str());
    std::fputc('\n', stderr);
}

// The resolution of the --picture PNG.
constexpr double kPictureDpi = 150.0;

// Rule 1: every FILE can be opened for reading (a folder cannot). Opened without waiting, so that
// a pipe without a writer is refused rather than waited for: the interpreter reads only ordinary
// files, and a device or a pipe has no end.
bool CheckFiles(const Options& o) {
    for (size_t i = 0; i < o.files.size(); ++i) {
        const std::string& file = o.files[i];
        std::error_code ec;
        if (fs::is_directory(file, ec)) {
            Complain(kCannotRead, file, Reason(EISDIR, o.language), o.language);
            return false;
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            Complain(kCannotRead, file, Reason(errno, o.language), o.language);
            return false;
        }
        const std::uint64_t limit =
            i < o.converts.size() && o.converts[i] ? vx::kMaxOldCommandFileBytes : vx::kMaxCommandFileBytes;
        const vx::FileRefusal refusal = vx::CheckFileToRead(fd, limit);
        ::close(fd);
        if (refusal != vx::FileRefusal::kNone) {
            Complain(kCannotRead, file, RefusalText(refusal, limit, o.language), o.language);
            return false;
        }
    }
    return true;
}

// Rule 1: a file beside the document can be written. Opened for appending, so nothing in it
// changes, and without waiting (a pipe without a reader would wait for one); a file this check had
// to make is removed again. Only an ordinary file is written: the run replaces or appends to it.
bool CheckWritable(const std::string& path, TextId id, int language) {
    if (path.empty()) return true;
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    int error = 0;
    if (fs::is_directory(path, ec)) {
        error = EISDIR;
    } else if (const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                                     0666);
               fd >= 0) {
        struct stat st {};
        const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        ::close(fd);
        if (!existed) fs::remove(path, ec);
        if (!ordinary) {
            Complain(id, path, Text(kNotOrdinary, language), language);
            return false;
        }
    } else {
        error = errno == ENXIO ? EINVAL : errno;  // ENXIO: a pipe that nothing reads
        if (error == EINVAL) {
            Complain(id, path, Text(kNotOrdinary, language), language);
            return false;
        }
    }
    if (error == 0) return true;
    Complain(id, path, Reason(error, language), language);
    return false;
}

// Rule 2 and 3: the interpreter's texts to stdout, each header line ("*** Error ***") led by the
// file and line that caused it, as a compiler says where; the worst outcome so far and the counts.
class RunTally {
public:
    // `file` empty when no file is being read (the message then has no position).
    void Heard(int code, const std::string& text, const std::string& file, int line) {
        if (code > 0 && code < 4000) {
            const int seen = code < 2000 ? kExitNotes : (code < 3000 ? kExitWarnings : kExitRefused);
            Worsen(seen);
            if (seen == kExitWarnings) ++m_warnings;
            if (seen == kExitRefused) ++m_errors;
        }
        const std::string where = file.empty() ? std::string() : file + ":" + std::to_string(line) + ": ";
        if (code == kNotACommand) NoteUnknownKeyword(text, where);
        std::string out;
        out.reserve(text.size() + where.size());
        bool lineStart = true;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            if (lineStart && text.compare(i, 4, "*** ") == 0) out += where;
            out += text[i];
            lineStart = text[i] == '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    // A message of the converter: every line of `text` led by `where`, "\r\n" ends as "\n".
    void Converted(bool error, const std::string& text, const std::string& where) {
        Worsen(error ? kExitRefused : kExitWarnings);
        ++(error ? m_errors : m_warnings);
        std::string out;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end + 1;
            std::string line = text.substr(start, end - start);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            // A message that ends its line with "\r\n " leaves a blank behind: no line of its own.
            if (end == text.size() && line.find_first_not_of(' ') == std::string::npos && start > 0) break;
            out += where + line + "\n";
            start = end;
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    void Worsen(int code) {
        if (code > m_worst) m_worst = code;
    }
    int Worst() const { return m_worst; }
    int Warnings() const { return m_warnings; }
    int Errors() const { return m_errors; }
    int UnknownKeywords() const { return m_unknown; }
    // The first keyword that was not a command, quoted, and where it stood ("FILE:LINE", or empty).
    const std::string& FirstUnknown() const { return m_firstUnknown; }
    const std::string& FirstUnknownAt() const { return m_firstUnknownAt; }

private:
    // The interpreter's warning for a keyword it does not know (its text "'KEY' is not a valid
    // command!"). Only a warning, so it scrolls past among the others: the summary counts these
    // and names the first, as a mistyped keyword changes the model by leaving its line out.
    static constexpr int kNotACommand = 2001;
    void NoteUnknownKeyword(const std::string& text, const std::string& where) {
        if (m_unknown++ > 0) return;
        const size_t open = text.find('\'');
        const size_t close = open == std::string::npos ? open : text.find('\'', open + 1);
        m_firstUnknown = close == std::string::npos ? std::string("?") : text.substr(open, close - open + 1);
        m_firstUnknownAt = where.empty() ? std::string() : where.substr(0, where.size() - 2);
    }

    int m_worst = kExitNotes;
    int m_unknown = 0;
    std::string m_firstUnknown;
    std::string m_firstUnknownAt;  // "FILE:LINE", empty when no file was being read
    int m_warnings = 0;
    int m_errors = 0;
};

// Rule 4: the closing summary, on stderr so that stdout stays the messages alone.
void PrintSummary(const RunTally& tally, const std::string& errFile, const std::vector<std::string>& listings,
                  int language) {
    const bool no = language == 1;
    const int e = tally.Errors(), w = tally.Warnings(), u = tally.UnknownKeywords();
    std::string unknown;
    if (u > 0) {
        const std::string& at = tally.FirstUnknownAt();
        unknown = no ? vx::Format(" (%d ukjent%s n\xC3\xB8kkelord, det f\xC3\xB8rste %s%s%s)", u, u == 1 ? "" : "e",
                                  tally.FirstUnknown().c_str(), at.empty() ? "" : " i ", at.c_str())
                     : vx::Format(" (%d unknown keyword%s, the first %s%s%s)", u, u == 1 ? "" : "s",
                                  tally.FirstUnknown().c_str(), at.empty() ? "" : " at ", at.c_str());
    }
    if (no)
        std::fprintf(stderr, "vexa-batch: %d feil, %d advarsl%s%s; feilfilen \"%s\"\n", e, w, w == 1 ? "el" : "er",
                     unknown.c_str(), errFile.c_str());
    else
        std::fprintf(stderr, "vexa-batch: %d error%s, %d warning%s%s; the error file \"%s\"\n", e, e == 1 ? "" : "s", w,
                     w == 1 ? "" : "s", unknown.c_str(), errFile.c_str());
    if (listings.empty()) return;
    std::string names;
    for (const std::string& l : listings) names += (names.empty() ? "\"" : ", \"") + l + "\"";
    std::fprintf(stderr, no ? "vexa-batch: skrevne lister: %s\n" : "vexa-batch: listings written: %s\n", names.c_str());
}

// The listings, saves and designs of the run that used results no longer matching the model,
// each on a line of its own after the summary: a run that did so ends with warnings at least.
void TellStaleUses(const CStructure& structure, RunTally& tally, int language) {
    const CStaleResults& stale = structure.GetStaleResults();
    for (const CStaleResults::Use& use : stale.Uses())
        std::fprintf(stderr, "vexa-batch: %s\n", stale.UseText(use, language == 1).c_str());
    if (!stale.Uses().empty()) tally.Worsen(kExitWarnings);
}

// After --save or --base-save of a project that holds results no longer matching its model: the
// file marks them (its consistency status), and a reopened project takes them as such.
void TellStaleSave(const CStructure& structure, const std::string& path, RunTally& tally, int language) {
    const CStaleResults& stale = structure.GetStaleResults();
    const unsigned held = structure.StoredResultKinds(stale.Stale());
    if (!held) return;
    const bool no = language == 1;
    const std::string where = stale.WhereOf(held);
    std::fprintf(stderr,
                 no ? "vexa-batch: \"%s\" holder resultater som ikke lenger svarer til modellen: %s (endret ved %s); "
                      "prosjektet tar dem slik når det åpnes igjen\n"
                    : "vexa-batch: \"%s\" holds results that no longer match the model: %s (changed at %s); the "
                      "project takes them as such when opened again\n",
                 path.c_str(), CStaleResults::Names(held, no).c_str(), where.c_str());
    tally.Worsen(kExitWarnings);
}

// The owner flag beside the document names the design program (1): it holds unsaved changes of
// this project, and every change of the run would be refused. Says so and how to clear it.
bool HeldByTheOtherProgram(const CStructure& structure, const std::string& docPath) {
    if (structure.GetFileAdminFlag(docPath) != 1) return false;
    const std::string adm = CStructure::AdminFileName(docPath);
    std::fprintf(stderr,
                 "vexa-batch: the owner-flag file \"%s\" says VexaDesign holds unsaved changes of this\n"
                 "project, so no change can be made. Save or close the project in VexaDesign; if no\n"
                 "program has it open, write 0 into the file or delete it, then run again.\n",
                 adm.c_str());
    return true;
}

// --print: the listings OUTPUT wrote, each once in the order first written with its final text,
// printed as one report.
void PrintListings(CStructure& structure, const std::vector<std::string>& written, const std::string& path,
                   RunTally& tally) {
    std::vector<std::pair<std::string, std::string>> listings;
    for (const std::string& file : written) {  // each file once, in the order first written
        std::string text;
        const vx::FileRefusal refusal = vx::ReadBoundedFile(file, vx::kMaxCommandFileBytes, text);
        if (refusal != vx::FileRefusal::kNone) {
            std::fprintf(stderr, "vexa-batch: the listing \"%s\" cannot be read for --print: %s\n", file.c_str(),
                         vx::FileRefusalText(refusal, vx::kMaxCommandFileBytes).c_str());
            tally.Worsen(kExitNotWritten);  // the report would lack it
            continue;
        }
        listings.emplace_back(fs::path(file).filename().string(), std::move(text));
    }
    if (written.empty()) {
        std::fprintf(stderr, "vexa-batch: the run wrote no listing: \"%s\" is not written\n", path.c_str());
        return;
    }
    if (listings.empty()) return;  // each one said why
    CFrameDoc report = MakeListingReport(structure, listings);
    std::string why;
    if (PrintReport(structure, report, path, why) < 0) {
        std::fprintf(stderr, "vexa-batch: cannot print the report: %s\n", why.c_str());
        tally.Worsen(kExitNotWritten);
    }
}

// --convert: the older command file `file` converted into the project, its messages and the
// converter's boxes (as warnings) on stdout, each led by "OLD:LINE: ".
void ConvertOld(CStructure& structure, const std::string& file, RunTally& tally) {
    std::string bytes;
    const vx::FileRefusal refusal = vx::ReadBoundedFile(file, vx::kMaxOldCommandFileBytes, bytes);
    if (refusal != vx::FileRefusal::kNone) {
        std::fprintf(stderr, "vexa-batch: cannot read the file to convert \"%s\": %s\n", file.c_str(),
                     vx::FileRefusalText(refusal, vx::kMaxOldCommandFileBytes).c_str());
        tally.Worsen(kExitNotRun);
        return;
    }
    CFrameConvert converter;
    const auto where = [&](int line) { return file + ":" + std::to_string(line) + ": "; };
    // A question (the reference-line merge's) gets the answer that loses no data, said with it.
    vx::MessageBoxHandler shown =
        vx::SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned style) -> int {
            const unsigned kind = style & 0xF;
            if (kind != vx::MB_YESNO && kind != vx::MB_YESNOCANCEL) {
                tally.Converted(false, text, where(converter.CommandLine()));
                return vx::IDOK;
            }
            const int answer = vx::convert::KeepingAnswer(text);
            tally.Converted(false, text + "\r\nAnswer: " + (answer == vx::IDYES ? "Yes" : "No"),
                            where(converter.CommandLine()));
            return answer;
        });
    std::string text;
    vx::convert::ConvertOldCommands(structure, bytes, converter, text);
    vx::SetMessageBoxHandler(std::move(shown));
    for (const ConvertNote& note : converter.GetNotes()) tally.Converted(note.error, note.text, where(note.line));
}

// --view: the settings of --picture, read before anything runs. false, having said why (FILE:LINE
// for a refused line), when the file cannot be read or a line is refused.
bool ReadViewSettings(const Options& o, CFrameDrawAtt& settings) {
    if (o.viewPath.empty()) return true;
    std::string text;
    const vx::FileRefusal refusal = vx::ReadBoundedFile(o.viewPath, vx::kMaxSettingsFileBytes, text);
    if (refusal != vx::FileRefusal::kNone) {
        std::fprintf(stderr, "vexa-batch: cannot read the view settings \"%s\": %s\n", o.viewPath.c_str(),
                     RefusalText(refusal, vx::kMaxSettingsFileBytes, o.language).c_str());
        return false;
    }
    std::string why;
    if (settings.Read(text, &why)) {
        // The numbers of LCombResToPlot are load cases, combinations, sorted combinations or
        // sorted lines as OrderedPlotType says; without one of those the picture draws no result
        // at all, so such settings are refused rather than drawn empty.
        const int type = settings.GetOrderedPlotType();
        // A governing traffic position is drawn as its loads, as the traffic-position plot draws
        // it: settings that name no loads to plot get those of its traffic loads.
        settings.ShowLoadsOfTrafficPositions();
        if (settings.GetLCombResToPlotList()->empty() || (type >= 1 && type <= 4)) return true;
        std::fprintf(stderr,
                     "vexa-batch: %s: LCombResToPlot chooses results, but OrderedPlotType = %d draws none of them: "
                     "add \"OrderedPlotType = 2\" for the section forces (ShowSecFor) or displacements (ShowDispl) "
                     "of load combinations (1 load cases, 3 traffic loads, 4 sort lines)\n",
                     o.viewPath.c_str(), type);
        return false;
    }
    // "Line N: reason" becomes "SETTINGS:N: reason", as the messages of a FILE say where.
    unsigned line = 0;
    int used = 0;
    if (std::sscanf(why.c_str(), "Line %u: %n", &line, &used) == 1 && used > 0)
        std::fprintf(stderr, "vexa-batch: %s:%u: %s\n", o.viewPath.c_str(), line, why.c_str() + used);
    else
        std::fprintf(stderr, "vexa-batch: %s: %s\n", o.viewPath.c_str(), why.c_str());
    return false;
}

// In the current folder, so that running a file of examples/ writes nothing beside it.
std::string DefaultDocPath(const std::string& file) {
    fs::path p = fs::path(file).filename();
    p.replace_extension(".vmd");
    return p.string();
}

// The drawings and chart listings, after the document was saved so that they cannot change it:
// false when one could not be made (each says why on stderr; the others are still made).
bool MakePictures(CStructure& structure, const Options& o) {
    bool all = true;
    for (const Options::Picture& p : o.pictures) {
        std::string why;
        bool made = false;
        switch (p.kind) {
        case Options::Picture::kSection:
            made =
                vx::WriteDrawingFile(p.path, vx::SectionDrawing(structure, p.number, p.station, o.workSection), &why);
            break;
        case Options::Picture::kChart:
            made = vx::WriteDrawingFile(p.path, vx::ChartDrawing(structure, p.number), &why);
            break;
        case Options::Picture::kChartListing:
            made = vx::WriteChartListingFile(structure, p.number, p.path, &why);
            break;
        }
        if (!made) {
            std::fprintf(stderr, "vexa-batch: \"%s\" not written: %s\n", p.path.c_str(), why.c_str());
            all = false;
        }
    }
    return all;
}

// --base-open: structure 1 of the base read into the new project, which is bound to it. False,
// having said why (the base, the kind, its keys and the reason), when it does not read whole.
// What the base put right before an open or a save (a save that was stopped, its temporaries):
// each line on stderr, and the run ends with warnings at least.
void TellBaseNotes(CVexaBase& base, RunTally& tally) {
    const std::vector<std::string> notes = base.TakeNotes();
    for (const std::string& note : notes) std::fprintf(stderr, "vexa-batch: %s\n", note.c_str());
    if (!notes.empty()) tally.Worsen(kExitWarnings);
}

template <class Quietly>
bool OpenModelBase(CStructure& structure, CVexaBase& base, const std::string& path, Quietly quietly, RunTally& tally) {
    base.SetBaseNo(1);
    base.SetStructureNo(1);
    base.SetBaseName(path);
    structure.SetDatabasePtr(&base);
    // The default contents the new project was given are no unsaved changes of a user.
    ObjList<CId>& changes = *structure.GetChangesList();
    while (!changes.IsEmpty()) changes.Remove(changes.GetHeadPosition());
    const int read = quietly([&] { return structure.RetrieveFromDbb(1, 20); });
    base.CloseBase();
    TellBaseNotes(base, tally);
    // Said, and no warning of the run: such a base is as its save left it, unchecked.
    if (!base.Unchecked().empty()) std::fprintf(stderr, "vexa-batch: %s\n", base.Unchecked().c_str());
    if (read) return true;
    structure.SetDatabasePtr(nullptr);
    std::fprintf(stderr, "vexa-batch: cannot read the base \"%s\": %s\n", path.c_str(),
                 base.LastError().empty() ? "it cannot be opened" : base.LastError().c_str());
    return false;
}

// --base-save: the project written as structure 1 into a new base at `path`; the kinds no row
// carries yet and the names cut to their fields are named, and worsen the run to exit 5.
void SaveModelBase(CStructure& structure, const std::string& path, RunTally& tally, int language) {
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetStructureNo(structure.GetNo());
    const bool written = WriteProjectToNewBase(base, structure, path.substr(0, path.size() - 4));
    TellBaseNotes(base, tally);
    if (!written) {
        std::fprintf(stderr, "vexa-batch: cannot write the base \"%s\": %s\n", path.c_str(), base.LastError().c_str());
        tally.Worsen(kExitNotWritten);
        return;
    }
    TellStaleSave(structure, path, tally, language);
    constexpr size_t kNameBytes = 63;
    const std::string name = structure.GetName();
    if (name.size() > kNameBytes)
        std::fprintf(stderr, "vexa-batch: the base \"%s\" holds the project's name cut to \"%s\"\n", path.c_str(),
                     vx::FirstBytes(name, kNameBytes).c_str());
    for (const std::string& cut : RefLineTextsCut(structure))
        std::fprintf(stderr, "vexa-batch: the base \"%s\" holds %s\n", path.c_str(), cut.c_str());
    for (const std::string& cut : analysis_base::TextsCut(structure))
        std::fprintf(stderr, "vexa-batch: the base \"%s\" holds %s\n", path.c_str(), cut.c_str());
    for (const std::string& cut : later_base::NamesCut(structure))
        std::fprintf(stderr, "vexa-batch: the base \"%s\" holds %s\n", path.c_str(), cut.c_str());
    const std::vector<std::string> left = KindsNoRowCarries(structure);
    if (left.empty()) return;
    std::string names;
    for (const std::string& n : left) names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "vexa-batch: the base \"%s\" cannot hold these kinds yet: %s\n", path.c_str(), names.c_str());
    tally.Worsen(kExitNotWritten);
}

// Rule 5.
void ShowProgressLines() {
    const bool terminal = isatty(fileno(stderr)) != 0;
    std::int64_t shown = INT64_MIN;
    vx::SetProgressLineHandler([terminal, shown](const std::string& line, bool last) mutable {
        if (terminal) {
            std::fprintf(stderr, "\r\033[Kvexa-batch: %s%s", line.c_str(), last ? "\n" : "");
        } else {
            constexpr std::int64_t kEveryMs = 10000;
            const std::int64_t now = vx::GetTickCount();
            if (!last && shown != INT64_MIN && now - shown < kEveryMs) return;
            shown = last ? INT64_MIN : now;
            std::fprintf(stderr, "vexa-batch: %s\n", line.c_str());
        }
        std::fflush(stderr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string problem;
    if (!ParseArguments(argc, argv, options, problem)) return UsageError(problem);
    if (options.help) {
        PrintHelp();
        return kExitNotes;
    }
    if (options.version) {
        std::printf("vexa-batch (%s)\n", vx::kFrameAppVersion);
        return kExitNotes;
    }

    if (options.fixedTime) {
        const vx::LocalTime fixed = options.time;
        vx::SetClock([fixed] { return fixed; });
    }
    if (!CheckFiles(options)) return kExitNotRun;
    ShowProgressLines();
    CFrameDrawAtt viewSettings;
    if (!ReadViewSettings(options, viewSettings)) return kExitNotRun;
    // The dialog's answer is read like a FILE: one that cannot be read stops the run before it starts.
    if (!options.dialogFile.empty()) {
        Options answer;
        answer.language = options.language;
        answer.files.push_back(options.dialogFile);
        if (!CheckFiles(answer)) return kExitNotRun;
        const std::string chosen = options.dialogFile;
        vx::SetOpenFileHandler([chosen](const vx::OpenFileRequest&, std::string& path) {
            path = chosen;
            return true;
        });
    }
    if (options.docPath.empty())
        options.docPath = !options.openPath.empty() ? options.openPath
                          : options.files.empty()   ? DefaultDocPath(options.baseOpenPath)
                                                    : DefaultDocPath(options.files.front());
    std::error_code ec;
    fs::path absolute = fs::absolute(options.docPath, ec);
    // A document opened from a folder the run may not write into (a colleague's, a read-only
    // copy) is read where it is; the files the run writes beside its document, the error file and
    // the owner flag, go into the run's folder instead, and a --save into that folder is refused
    // as any save that cannot be written.
    if (!options.openPath.empty() && options.docPath == options.openPath && !ec &&
        ::access(absolute.parent_path().c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const fs::path here = fs::absolute(fs::path(options.openPath).filename(), ec);
        if (!ec && ::access(here.parent_path().c_str(), W_OK) == 0) {
            std::fprintf(stderr,
                         options.language == 1
                             ? "vexa-batch: mappen til \"%s\" kan ikke skrives: feilfilen og eierflagget skrives i "
                               "kj\xC3\xB8ringens mappe, \"%s\"\n"
                             : "vexa-batch: the folder of \"%s\" cannot be written: the error file and the owner flag "
                               "are written in the run's folder, \"%s\"\n",
                         options.openPath.c_str(), CStructure::ErrFileName(here.string()).c_str());
            absolute = here;
        }
    }
    const std::string docPath = ec ? options.docPath : absolute.string();
    if (!CheckWritable(CStructure::ErrFileName(docPath), kCannotWriteErr, options.language) ||
        !CheckWritable(CStructure::AdminFileName(docPath), kCannotWriteAdm, options.language))
        return kExitNotRun;

    vx::CPlainDocument document(docPath);
    RunTally tally;
    // The model base of --base-open: the project stays bound to it, and it outlives the project.
    CVexaBase modelBase(2);
    {
        CStructure structure(2);
        structure.SetNo(1);
        // A flag left by a run that was killed is cleared when it is first read, and said so in
        // the run's language.
        if (CStructureCmd* early = structure.GetStructureCmd()) early->SetLanguage(options.language);
        if (HeldByTheOtherProgram(structure, docPath)) return kExitEndedEarly;
        const std::string flagFound = structure.GetFileAdminText(docPath);
        structure.SetAppVersion(vx::kFrameAppVersion);
        structure.SetConcrCode(options.concrCode);
        structure.SetSteelCode(options.steelCode);
        // A new document starts with the default contents of its codes. They are made before the
        // project is bound to its path: their change record must not write our id into an owner
        // flag that the other program may hold.
        structure.CreateDefaultContents(2, 0);
        vx::SetActiveDocument(&document);
        CStructureCmd* cmd = structure.GetStructureCmd();
        if (!cmd) {
            vx::SetActiveDocument(nullptr);
            std::fputs("vexa-batch: the project has no command interpreter\n", stderr);
            return kExitNotRun;
        }
        cmd->SetLanguage(options.language);
        // The document's own message boxes would repeat on stderr what is said below.
        auto quietly = [](auto step) {
            vx::MessageBoxHandler shown = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) {
                return vx::IDOK;
            });
            const int result = step();
            vx::SetMessageBoxHandler(std::move(shown));
            return result;
        };
        // Test runs may lower the replayed-line budget of a DO (never raise it) to stay quick.
        if (const char* budget = std::getenv("VEXA_DO_LINE_BUDGET"); budget && std::atoll(budget) > 0)
            cmd->SetDoLineBudget(std::atoll(budget));
        // Heard from the start: the stored text a base replays while it is read says what it
        // does not run.
        cmd->SetMessageWatcher([&tally, cmd](int code, const std::string& text) {
            std::string file;
            int line = 0;
            if (!cmd->CurrentPosition(file, line)) file.clear();
            tally.Heard(code, text, file, line);
        });
        // What the library itself writes to the error file (an analysis, a design run, a model
        // update) is counted and shown as well, at the line whose command caused it.
        structure.SetMessageListener([&tally, cmd](int kind, const std::string& text) {
            std::string file;
            int line = 0;
            if (!cmd->CurrentPosition(file, line)) file.clear();
            tally.Heard(kind * 1000, text, file, line);
        });
        if (!options.openPath.empty()) {
            std::string why;
            if (!quietly([&] { return structure.ReadFromFile(options.openPath, &why); })) {
                vx::SetActiveDocument(nullptr);
                std::fprintf(stderr, "vexa-batch: cannot open the document \"%s\": %s\n", options.openPath.c_str(),
                             why.c_str());
                return kExitNotRun;
            }
            // Parts of the document not used (another save's results) and files cleared away.
            if (!why.empty()) {
                for (size_t start = 0; start < why.size();) {
                    size_t end = why.find("\r\n", start);
                    if (end == std::string::npos) end = why.size();
                    std::fprintf(stderr, "vexa-batch: %s\n", why.substr(start, end - start).c_str());
                    start = end + 2;
                }
                tally.Worsen(kExitWarnings);
            }
        }
        if (!options.baseOpenPath.empty() &&
            !OpenModelBase(structure, modelBase, options.baseOpenPath, quietly, tally)) {
            vx::SetActiveDocument(nullptr);
            return kExitNotRun;
        }
        structure.OpenErrFile(1);

        for (size_t i = 0; i < options.files.size(); ++i) {
            const std::string& file = options.files[i];
            if (options.converts[i]) {
                ConvertOld(structure, file, tally);
                continue;
            }
            if (structure.ReadCommandFile(file, nullptr, 0) == -3) {
                tally.Worsen(kExitEndedEarly);
                break;
            }
        }
        cmd->SetMessageWatcher({});
        structure.SetMessageListener({});
        PrintSummary(tally, CStructure::ErrFileName(docPath), cmd->WrittenListings(), options.language);
        TellStaleUses(structure, tally, options.language);
        if (options.rebuildReport) RebuildReport(structure, docPath);
        if (!options.writePath.empty()) {
            std::string why;
            if (structure.GenerateAsciiFile(options.writePath, 1, 0, &why) != 0) {
                std::fprintf(stderr, "vexa-batch: %s\n", why.c_str());
                tally.Worsen(kExitNotWritten);
            }
        }
        if (!options.savePath.empty()) {
            std::string why;
            if (!quietly([&] { return structure.SaveToFile(options.savePath, &why); })) {
                std::fprintf(stderr, "vexa-batch: cannot save the document \"%s\": %s\n", options.savePath.c_str(),
                             why.c_str());
                tally.Worsen(kExitNotWritten);
            } else {
                if (!why.empty()) std::fprintf(stderr, "vexa-batch: %s\n", why.c_str());
                TellStaleSave(structure, options.savePath, tally, options.language);
            }
        }
        if (!options.baseSavePath.empty()) SaveModelBase(structure, options.baseSavePath, tally, options.language);
        if (!options.printPath.empty()) PrintListings(structure, cmd->WrittenListings(), options.printPath, tally);
        if (!options.designReportPath.empty() && !options.rebuildReport && !DesignReportHoldsContent(structure)) {
            // Printed as it stands, a report that was never built is sheets of placeholders.
            std::fprintf(stderr,
                         "vexa-batch: the design report of this project has not been built: nothing is printed to "
                         "\"%s\"; add --rebuild-report to build it from the model first\n",
                         options.designReportPath.c_str());
            tally.Worsen(kExitNotWritten);
        } else if (!options.designReportPath.empty()) {
            std::string why;
            if (PrintDesignReport(structure, options.designReportPath, why, options.rebuildReport) < 0) {
                std::fprintf(stderr, "vexa-batch: cannot print the design report: %s\n", why.c_str());
                tally.Worsen(kExitNotWritten);
            }
        }
        if (!MakePictures(structure, options)) tally.Worsen(kExitNotWritten);
        if (!options.nffPath.empty()) {
            std::string why;
            if (!structure.MakeVrSurfaceFile(1, 0, 0.0, 0.0, options.nffStep, options.nffColour, options.nffPath,
                                             &why)) {
                std::fprintf(stderr, "vexa-batch: \"%s\" not written: %s\n", options.nffPath.c_str(), why.c_str());
                tally.Worsen(kExitNotWritten);
            }
        }
        // A picture of results the project does not hold would be drawn empty: refused as a
        // settings line it cannot read is, naming what it names and what the project holds.
        const std::string missing =
            options.picturePath.empty() ? std::string() : vx::view::PlottedResultsMissing(structure, viewSettings);
        if (!missing.empty()) {
            std::fprintf(stderr, "vexa-batch: %s: %s: \"%s\" is not written\n", options.viewPath.c_str(),
                         missing.c_str(), options.picturePath.c_str());
            tally.Worsen(kExitNotRun);
        } else if (!options.picturePath.empty()) {
            std::string why;
            const vx::ImageSize image = vx::PageImageSize(kPictureDpi);
            if (!vx::WriteDrawingFile(options.picturePath, vx::FrameDrawing(structure, viewSettings), &why, &image)) {
                std::fprintf(stderr, "vexa-batch: \"%s\" not written: %s\n", options.picturePath.c_str(), why.c_str());
                tally.Worsen(kExitNotWritten);
            }
        }
        // Every file the run could not write fails it, named with the reason: a listing, the
        // error file, a file a calculation leaves beside the project.
        for (const auto& [file, why] : structure.FilesNotWritten()) {
            std::fprintf(stderr, "vexa-batch: \"%s\" not written: %s\n", file.c_str(), why.c_str());
            tally.Worsen(kExitNotWritten);
        }
        // A run holds nothing once it ends: what it did not save ends with it. It leaves the owner
        // flag as it found it, so that no program is refused changes by a run that is over; a flag
        // another holder wrote before the run stays, naming that holder, not this run.
        structure.PutBackFileAdminText(docPath, flagFound);
    }
    vx::SetActiveDocument(nullptr);
    // The font caches a drawing filled belong to the process, not to a device.
    if (!options.pictures.empty() || !options.picturePath.empty()) vx::ReleaseDrawingCaches();
    std::fflush(stdout);
    return tally.Worst();
}
