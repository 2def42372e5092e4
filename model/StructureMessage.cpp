// Messages of the model and the error file beside the document.
//
// Rules of one message (SendMessageA, Message):
// 1. Message option 1 silences everything: no box, no count, no error-file text.
// 2. Notes, warnings and errors carry a header and are counted; plain text (kind 0) and numbers
//    of 4000 and above are not.
// 3. Mode 1 with option 0 shows a box while the count is at most the limit (5); the message that
//    reaches the limit carries the closing note, in the box and in the error file.
// 4. Mode 2, or option 3, always shows a box.
// 5. Every message that is not silenced is appended to the error file (when one is open).
// 6. Every counted message that is not silenced reaches the message listener, once, as the error
//    file gets it (less the closing note of rule 3). Kinds -2 and -3 are a warning and an error
//    logged as plain text (an analysis logs its own with their caption): written as kind 0, not
//    counted, heard as warnings and errors without the caption.
// 7. While a run is under way its report takes what SendMessageA is given (a vx::CMessageRoute
//    of this structure) and gives it back, which then reaches rules 1 to 5 once.
// The count is reset by ResetErrCount; the error file is (re)opened by OpenErrFile.
#include "model/StructureKinds.h"
#include "platform/ActiveDocument.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/MessageRoute.h"
#include "platform/TextFile.h"

#include <cerrno>
#include <cstring>

namespace {

const char* const kHeaders[] = {"", "\r\n*** Note ***\r\n", "\r\n*** Warning ***\r\n", "\r\n*** Error ***\r\n"};

const char* const kClosingNote =
    "\r\n\r\nFlere feilmeldinger vil ikke bli vist!\r\nSe errorfil for etterfølgende feilmeldinger!\r\n";

struct Text {
    int id;
    const char* text;
};

// The model's own text table; keep in ascending id order.
const Text kTexts[] = {
    {900, "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"},
    {901, "% Project name  :  "},
    {902, "% Database name :  "},
    {903, "% Date          :  "},
    {909, "%%% END OF INPUT"},
    {1000, "% Project name:"},
    {1004, "%%% ALIAS INPUT %%%"},
    {1005, "%%% PROJECT IDENTIFICATION  %%%"},
    {1009, "%%% STEEL MATERIAL INPUT %%%"},
    {1010, "%%% CONCRETE MATERIAL INPUT %%%"},
    {1011, "%%% REINFORCEMENT STEEL MATERIAL INPUT %%%"},
    {1012, "%%% TENDON STEEL MATERIAL INPUT %%%"},
    {1013, "%%% CONCRETE DESIGN PARAMETER INPUT %%%"},
    {1014, "%%% REINFORCEMENT DESIGN PARAMETER INPUT  %%%"},
    {1015, "%%% TENDON DESIGN PARAMETER INPUT  %%%"},
    {1016, "%%% SECTION DESIGN PARAMETER INPUT %%%"},
    {1020, "%%% SECTION INPUT %%%"},
    {1021, "%%% SECTION MEASURE INPUT %%%"},
    {1022, "%%% SECTION POINT INPUT %%%"},
    {1023, "%%% REINFORCEMENT GROUP INPUT %%%"},
    {1024, "%%% REINFORCEMENT AMOUNT INPUT %%%"},
    {1025, "%%% SHEAR REINFORCEMENT INPUT %%%"},
    {1026, "%%% SHEAR REINFORCEMENT AMOUNT INPUT %%%"},
    {1027, "%%% SHEAR REINFORCEMENT POINTS INPUT %%%"},
    {1028, "%%% TENDON INPUT %%%"},
    {1029, "%%% TENDON AMOUNT INPUT %%%"},
    {1030, "%%% SUB AREA INPUT %%%"},
    {1031, "%%% SHEAR AREA INPUT %%%"},
    {1032, "%%% TORSION AREA INPUT %%%"},
    {1033, "%%% DESIGN SETUP INPUT %%%"},
    {1034, "%%% DESIGN SETUP SECTION INPUT %%%"},
    {1035, "%%% DESIGN SETUP COMBINATION INPUT %%%"},
    {1036, "%%% DESIGN SETUP OPTION INPUT %%%"},
    {1037, "%%% CAPACITY CHART INPUT %%%"},
    {1038, "%%% CAPACITY CHART LINE INPUT %%%"},
    {1039, "%%% REINFORCEMENT TYPE INPUT %%%"},
    {1040, "%%% SHEAR REINFORCEMENT TYPE INPUT %%%"},
    {1041, "%%% SECTION FORCE INPUT %%%"},
    {1042, "%%% SECTION POINT FACE CONNECTION INPUT %%%"},
    {1043, "%%% DESIGN CONVERGENCE SETTINGS INPUT %%%"},
    {1044, "%%% SECTION PANEL INPUT %%%"},
    {1045, "%%% SECTION-REFERENCE LINE CONNECTION INPUT %%%"},
    {1046, "%%% WIND SPECTRA INPUT %%%"},
    {1047, "%%% EARTHQUAKE SPECTRA INPUT %%%"},
    {1048, "%%% STEEL DESIGN PARAMETER INPUT %%%"},
    {1120, "%%% NODE INPUT %%%"},
    {1121, "%%% ELEMENT INPUT %%%"},
    {1122, "%%% GEOMETRY SECTION INPUT %%%"},
    {1123, "%%% ELEMENT SPECIFICATION INPUT %%%"},
    {1124, "%%% BOUNDARY CONDITION INPUT %%%"},
    {1125, "%%% JOINT INPUT %%%"},
    {1126, "%%% LOAD INPUT %%%"},
    {1127, "%%% DESIGN SECTION INPUT %%%"},
    {1128, "%%% EXTERNAL DISPLACEMENT INPUT %%%"},
    {1129, "%%% EXTERNAL SECTION FORCES INPUT %%%"},
    {1130, "%%% TRAFFIC LINE INPUT %%%"},
    {1131, "%%% TRAFFIC LOAD INPUT %%%"},
    {1132, "%%% ELEMENT SELECTION INPUT %%%"},
    {1135, "%%% REFERENCE LINES  %%%"},
    {1136, "%%% REFERENCE LINE AXIS  %%%"},
    {1137, "%%% REFERENCE LINE HORIZONTAL SEGMENTS %%%"},
    {1138, "%%% REFERENCE LINE VERTICAL SEGMENTS %%%"},
    {1139, "%%% REFERENCE LINE COORDINATES %%%"},
    {1140, "%%% SUBMODELS  INPUT %%%"},
    {1141, "%%% SUBMODEL MODIFICATION INPUT %%%"},
    {1142, "%%% CALCULATION GROUP INPUT %%%"},
    {1143, "%%% ANALYSES INPUT %%%"},
    {1144, "%%% REFERENCE LINE COLUMN %%%"},
    {1145, "%%% CREEP LOAD INPUT %%%"},
    {1146, "%%% DYNAMIC LOAD INPUT %%%"},
    {1147, "%%% AXIALFORCE LOAD INPUT %%%"},
    {1148, "%%% CREEP COMBINATION INPUT %%%"},
    {1149, "%%% ELEMENT MASS INPUT %%%"},
    {1150, "%%% ELEMENT WIND AREA INPUT %%%"},
    {1151, "%%% ORDINARY COMBINATION INPUT %%%"},
    {1152, "%%% SORTED COMBINATION INPUT %%%"},
    {1153, "%%% SORTED  LINE COMBINATION  INPUT %%%"},
    {1160, "%%% TENDON INPUT %%%% "},
    {1161, "%%% TENDON GROUP INPUT %%%% "},
    {1162, "%%% TENDON GEOMETRY TYPE INPUT %%%% "},
    {1163, "%%% TENDON GEOMETRY INPUT %%%% "},
    {1164, "%%% TENDON LOSSES INPUT %%%% "},
    {1165, "%%% TENDON STRESSING INPUT %%%% "},
    {1170, "%%% MEMBER INPUT %%%% "},
    {1171, "%%% BUCKLING INPUT %%%% "},
    {1172, "%%% BUCKLING LENGTHS FOR DESIGN %%%% "},
    {1173, "%%% ANALYSIS SETUP INPUT %%%% "},
    {1174, "%%% CONSTRUCTION SEQUENCE INPUT %%%% "},
    {1220, "%       LineNo  E1  E2  dE  PosNo  Name\r\n"},
    {1221, "%       LoadNo TrackNo LineNo Dir  E-min  Emax  Q   P1   P2    P3    distA   distB    Name\r\n"},
    {1222, "%       RfLNo   Type  Name\r\n"},
    {1223, "%       AxisNo RfLNo  StationNo  Name\r\n"},
    {1224, "%       HorSeg RfLNo Type StationNo  Stat1   X1   Y1   Stat2  X2  Y2  R1  R2  A\r\n"},
    {1225, "%       VerSegNo  RfLNo Type Stat1 Z1 Stat2  Z2  R\r\n"},
    {1226, "%       CoordNo  RfLNo Type  Stat    X   Y  Z\r\n"},
    {1230, "%      No  UMod. Code E1  E2  dE  Name\r\n"},
    {1231, "%         No Code   D1   D2  D3  D4  D5  D6\r\n"},
    {1232, "%         No AnType F.Lc T.Lc dLc  Name\r\n"},
    {1233, "%          No Mod.No CalcG.No  Time   Name\r\n"},
    {1234, "%       ColRflNo RfLNo Type   St/Ax  Offs   Angle  Top   Bot  Name\r\n"},
    {1235, "%       E1  E2  dE  M-Type   Dir    A1      A2\r\n"},
    {1236, "%       No  LC1 Fac1    LC2  Fac2    LC3   Fac3  Name\r\n"},
    {1237, "%          N1  N2   dN   StartX    StartY   StartZ    DeltaX    DeltaY   DeltaZ\r\n"},
    {1238, "%          E1 E2   dE 1.Nod 2.Nod Incr\r\n"},
    {1239, "%       No  Type E-Mod Poisson  A1         A2         A3         A4       Name\r\n"},
    {1240, "%         E1  E2  dE S.No Incr Type  A1  A2\r\n"},
    {1241, "%         N1  N2  dN   XTr  YTr  ZTr  XRot YRot ZRot\r\n"},
    {1242, "%       E1  E2  dE  FirstCode  SecondCode\r\n"},
    {1243, "%        No  E1  E2  dE Type Dir     A1         A2         A3        A4     Name\r\n"},
    {1244, "%        E1    E2   dE   From  To  Step\r\n"},
    {1245, "%       Type No  NodeNo  dL    dM    dN   RL   RM   RN    Name\r\n"},
    {1246, "%       Type  No ElNo  PL        PM        PN        ML        MM        MN      Name\r\n"},
    {1247, "%       E1  E2  dE    L-D    L-L0   L-L1      N-D    N-L0    N-L1\r\n"},
    {1248, "%       E1  E2  dE  Type     A1    A2     A3    A4    A5    A6\r\n"},
    {1249, "%      No   ModeF  ModeTo   Spectra    A1  A2   A3    A4    A5   Name\r\n"},
    {1250, "%       No  E1  E2  dE  CreCmb  Type   A1    A2    A3   Name\r\n"},
    {1251, "%        No  LState Type    LC1 Fac1    LC2   Fac2    LC3   Fac3 Name\r\n"},
    {1252, "%        No  LState Type  Met     LC1  Fac1   LC2  Fac2   LC3  Fac3  Name\r\n"},
    {1253, "%        No  LState      E1      E2     dE     SC1  SC2  dSC   Code  Name\r\n"},
    {1260, "%       No  Type  MatNo  DesNo   Area   Duct  G.Fck  Name\r\n"},
    {1261, "%       No  NoOfTen Space-L  Space-N   RelTo  Off-L  Off-N\r\n"},
    {1262, "%       No  GeoType  RfLNo    RelCode  PointNo\r\n"},
    {1263, "%       No  Curve  From  To     Step     Off-A   Off-B    C\r\n"},
    {1264, "%       No  Friction  Wobble   Wedge   Creep   Shrink    S1   S2   T2   \r\n"},
    {1265, "%       No  End1    End2    First\r\n"},
    {1270, "%       No  Type    E1   E2   dE   \r\n"},
    {1271, "%       No    Buckl  \r\n"},
    {1272, "%       \r\n"},
    {1273, "%       \r\n"},
    {1274, "%       No  E1  E2  dE   Birth   Term.  Name\r\n"},
    {2010, "Processing elements using section"},
    {2011, "Prosessing element"},
    {2012, "Processing reference line"},
    {2013, "Processing external loadcombinations for section"},
    {2014, "Station"},
    {2015, ""},
    {2510, "Minimum thicknesss is smaller than or equal to 0!"},
    {2511, "Inclination angle is not within required limits for this sub area type!"},
    {2512, "Width/height ratio is too small for this sub area type!"},
    {2513, "Height/width ratio is too small for this sub area type!"},
    {3101, "Unable to generate cross section for reference line"},
    {3102, "at station"},
    {3103, "because previous and following section do not have the same number of section points!"},
    {3104, "Calculation of cross section for reference line"},
    {3105, "was not completed successfully!\r\nPlease check geometry and reinforcement data!"},
    {3500, "Unable to complete calculation for specified concrete strain interval!"},
    {3501, "Required axial force (N) smaller (larger negative value) than section capacity for given strain limits!"},
    {3502, "Required axial force (N) larger than section capacity for given strain limits!"},
    {3503, "Unable to calculate strain value!"},
    {3900, "No convergence!"},
    {9999, "Unknown warning or error"},
    {41129, "You have given too large cover values for this group."},
};

unsigned IconOfKind(int kind) {
    if (kind == 2) return vx::MB_ICONWARNING;
    if (kind == 3) return vx::MB_ICONERROR;
    return vx::MB_ICONINFORMATION;
}

// Message kind (1 note, 2 warning, 3 error, 0 none) of a message number.
int KindOfNumber(int no) {
    if (no < 2000) return 1;
    if (no < 3000) return 2;
    if (no < 4000) return 3;
    return 0;
}

}  // namespace

std::string CStructure::GetString(int id) {
    for (const Text& t : kTexts)
        if (t.id == id) return t.text;
    return std::string();
}

int CStructure::SetMsgOption(int option) {
    const int old = m_MsgOption;
    m_MsgOption = option;
    return old;
}

void CStructure::ResetErrCount() {
    m_MsgCount = 0;
    if (m_Cmd) m_Cmd->ResetErrCount();
}

int CStructure::OpenErrFile(int create) {
    vx::IActiveDocument* doc = GetDocumentPtr();
    if (!doc) return 0;
    const std::string name = ErrFileName(doc->GetPathName());
    if (name.empty()) return 0;
    m_ErrFileOpen = false;
    // Created or emptied with `create`, else created only when missing; its content stays.
    if (!vx::WriteTextFile(name, std::string(), create == 0)) {
        NoteFileNotWritten(name, std::strerror(errno));
        vx::MessageBox("Klarer ikke å åpne fil", "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    m_ErrFilePath = name;
    m_ErrFileOpen = true;
    return 1;
}

void CStructure::AddErrMessage(const std::string& text) {
    if (!m_ErrFileOpen) return;
    if (vx::WriteTextFile(m_ErrFilePath, text, true)) return;
    // Said once, and the file is given up until it is opened again: a full disk would otherwise
    // repeat the complaint for every later message. The message that failed is cut back off.
    m_ErrFileOpen = false;
    NoteFileNotWritten(m_ErrFilePath, std::strerror(errno));
    const bool norwegian = m_Cmd && m_Cmd->GetLanguage() == 1;
    const std::string what = norwegian ? "Meldinger kunne ikke skrives til feilfilen \"" + m_ErrFilePath + "\"; senere meldinger går tapt."
                                       : "Messages could not be written to the error file \"" + m_ErrFilePath + "\"; later ones are lost.";
    vx::MessageBox(what, "", vx::MB_OK | vx::MB_ICONERROR);
}

void CStructure::NoteFileNotWritten(const std::string& path, const std::string& why) {
    for (const auto& [file, reason] : m_FilesNotWritten)
        if (file == path) return;
    m_FilesNotWritten.emplace_back(path, why);
}

// Lines are joined without their line ends, as the error dialogs take the text.
void CStructure::LoadErrFileToString(std::string* out) {
    if (!OpenErrFile(0)) return;
    std::vector<std::string> lines;
    if (!vx::ReadTextLines(m_ErrFilePath, lines)) return;
    std::string all;
    for (const std::string& line : lines) all += line;
    if (out) *out = all;
}

// Shows a box of the message subject to the option, the mode and the limit; may add the closing
// note to the text (which then also reaches the error file).
static void ShowBox(std::string& text, int mode, int option, int count, int limit, unsigned icon, int app) {
    const char* caption = app == 1 ? "VexaDesign" : (app == 2 ? "VexaFrame" : "");
    if (mode == 1 && option == 0) {
        if (count == limit) text += kClosingNote;
        if (count <= limit) vx::MessageBox(text, caption, vx::MB_OK | icon);
    } else if (mode == 2 || option == 3) {
        vx::MessageBox(text, caption, vx::MB_OK | icon);
    }
}

void CStructure::SendMessageA(const std::string& message, int kind, int mode) {
    if (vx::CMessageRoute::Deliver(this, message, kind, mode)) return;
    if (m_MsgOption == 1) return;
    const bool counted = kind >= 1 && kind <= 3;
    const std::string header = counted ? kHeaders[kind] : "";
    if (counted) ++m_MsgCount;
    std::string text = message;
    if (counted && m_MessageListener) m_MessageListener(kind, header + text + "\r\n");
    if ((kind == -2 || kind == -3) && m_MessageListener) {
        // Heard without the caption that leads the logged text: the header says it.
        const std::string caption = kind == -2 ? "Warning" : "Error";
        const size_t skip = text.compare(0, caption.size(), caption) == 0 ? caption.size() : 0;
        m_MessageListener(-kind, kHeaders[-kind] + text.substr(skip) + "\r\n");
    }
    ShowBox(text, mode, m_MsgOption, m_MsgCount, m_MsgLimit, IconOfKind(kind), m_AppId);
    AddErrMessage(counted ? header + text + "\r\n\r\n" : text);
}

void CStructure::Message(int no, int mode, int iValue, double dValue, std::string*) {
    if (m_MsgOption == 1) return;
    const int kind = KindOfNumber(no);
    const std::string header = kHeaders[kind];
    if (kind != 0) ++m_MsgCount;
    std::string text;
    if ((no >= 2510 && no <= 2513) || (no >= 3500 && no <= 3503) || no == 3900) {
        text = GetString(no) + "\r\n";
    } else if (no == 3100) {
        text = vx::Format("%s %d %s %.3lf %s\r\n", GetString(3101).c_str(), iValue, GetString(3102).c_str(), dValue,
                          GetString(3103).c_str());
    } else if (no == 3101) {
        text = vx::Format("%s %d %s %.3lf %s\r\n", GetString(3104).c_str(), iValue, GetString(3102).c_str(), dValue,
                          GetString(3105).c_str());
    } else {
        // Also 3000, which has no text of its own.
        text = GetString(9999) + "\r\n";
    }
    const unsigned icon = no < 2000 ? vx::MB_ICONINFORMATION : (no < 3000 ? vx::MB_ICONWARNING : vx::MB_ICONERROR);
    if (kind != 0 && m_MessageListener) m_MessageListener(kind, header + text);
    ShowBox(text, mode, m_MsgOption, m_MsgCount, m_MsgLimit, icon, m_AppId);
    AddErrMessage(header + text + "\r\n\r\n");
}
