// The reference-line groups of the converter.
//
// REFLINE declares the project's reference lines: each valid command pends a line (number, type,
// name); after a pass that found a REFLINE, MergeRefLines brings the model into line with the
// pending lines in two walks:
//  1. every model line numbered 1 or more that no REFLINE named (neither a pending line nor a
//     refused command that read the number) is offered for deletion: Yes deletes it (change 99);
//  2. every pending line not numbered 0: a missing one is added (the model reports the addition,
//     the merge reports it again: change 5); one of the same type takes the new name (change 5 when
//     the name differs); one of another type asks: Yes keeps its data under the new type and name,
//     No replaces it by an empty line (change 5 either way).
// The questions go through vx::MessageBox (caption "Reference Line Input", Yes and No, the question
// icon); a batch run answers so that no data is lost (vx::convert::KeepingAnswer).
//
// RFLAXIS, RFLHORI, RFLVERT and RFLCOORD give an existing line axes, horizontal and vertical
// segments or coordinate points; a line is described by segments or by points, never by both.
// RFLCOLUM makes a line of type 2 a column on a base line (PlaceColumn, shared with the
// interpreter).
#include <memory>

#include "command/ColumnOnLine.h"
#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kRefLine = 300,
    kRflAxis = 301,
    kRflHori = 302,
    kRflVert = 303,
    kRflCoord = 304,
    kRflColum = 305,
};

const char* const kLineNo = "Reference Line  no.: ";
const char* const kCantBeZero = "can't be zero. This command will not be executed.  \r\n";
const char* const kNotValid = "is not valid.\r\n ";
const char* const kCaption = "Reference Line Input";

// The texts of the two segment groups: the syntax error, the surplus warning, the object and the
// command.
const char* const kHoriTexts[4] = {"RFLHORI command no. ", "To many numbers. ", "Hor. Segment no. ",
                                   "in RFLHORI command no. "};
const char* const kVertTexts[4] = {"RFLVERT command no. ", "To many numbers. ", "Ver. Segment no. ",
                                   "in RFLVERT command no. "};

// A segment of either kind from the command's values, on `line`.
std::unique_ptr<CHorSegment> MakeSegment(const CHorSegment*, const int* i, const double* r, CRefLine* line) {
    return std::make_unique<CHorSegment>(i[0], line, i[2], r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
}

std::unique_ptr<CVerSegment> MakeSegment(const CVerSegment*, const int* i, const double* r, CRefLine* line) {
    return std::make_unique<CVerSegment>(i[0], line, i[2], r[0], r[1], r[2], r[3], r[4]);
}

bool HasSegment(const CRefLine& line, const CHorSegment*, int no) { return line.GetHorSegmPtr(no) != nullptr; }
bool HasSegment(const CRefLine& line, const CVerSegment*, int no) { return line.GetVerSegmPtr(no) != nullptr; }

}  // namespace

namespace vx::convert {

int KeepingAnswer(const std::string& question) {
    return question.find("is about to be deleted") != std::string::npos ? IDNO : IDYES;
}

}  // namespace vx::convert

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadRefLineCommands() {
    static const GroupKeyword kKeywords[] = {{kRefLine, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRefLineCommand,
                                 &CFrameConvert::ApplyRefLineCommand, false};
    m_refLineCommands = 0;
    const int result = RunPass(kGroup);
    // A text without REFLINE declares no lines: it must not offer the model's lines for deletion.
    if (m_refLineCommands > 0) MergeRefLines();
    return result;
}

int CFrameConvert::ReadRflAxisCommands() {
    static const GroupKeyword kKeywords[] = {{kRflAxis, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRflAxisCommand,
                                 &CFrameConvert::ApplyRflAxisCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadRflHoriCommands() {
    static const GroupKeyword kKeywords[] = {{kRflHori, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRflHoriCommand,
                                 &CFrameConvert::ApplyRflHoriCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadRflVertCommands() {
    static const GroupKeyword kKeywords[] = {{kRflVert, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRflVertCommand,
                                 &CFrameConvert::ApplyRflVertCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadRflCoordCommands() {
    static const GroupKeyword kKeywords[] = {{kRflCoord, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRflCoordCommand,
                                 &CFrameConvert::ApplyRflCoordCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadRflColumCommands() {
    static const GroupKeyword kKeywords[] = {{kRflColum, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckRflColumCommand,
                                 &CFrameConvert::ApplyRflColumCommand, false};
    return RunPass(kGroup);
}

void CFrameConvert::RefuseRefLineCommand(const char* object, bool withNumber, int number, const char* inCommand, int no,
                                         const char* tail, int* error) {
    *error = 1;
    Put(Kind::kError, object);
    if (withNumber) PutNo(Kind::kError, number);
    Put(Kind::kError, inCommand);
    PutNo(Kind::kError, no);
    Put(Kind::kError, tail);
}

bool CFrameConvert::CheckRefLineCommandStart(const char* syntax, const char* syntaxEnd, const char* surplus,
                                             const char* inCommand, int status, int tooMany, int no, int* error,
                                             int* warning) {
    *error = *warning = 0;
    return CheckCommandStart(status, tooMany, no, syntax, syntaxEnd, std::string(surplus) + inCommand, error, warning);
}

// ---------------------------------------------------------------------------------------------------
// REFLINE and the merge

void CFrameConvert::CheckRefLineCommand(int, int status, int, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    ++m_refLineCommands;
    const int number = m_int[0], type = m_int[1];
    bool pending = false;
    for (const auto& line : m_pendingRefLines) pending = pending || line->GetNo() == number;
    if (status == 0) {
        *error = 1;
        Put(E, "REFLINE command no. ");
        PutNo(E, no);
        Put(E, "is not valid. \r\n ");
    } else if (pending) {
        RefuseRefLineCommand(kLineNo, true, number, "in REFLINE command no. ", no,
                             "is already defined. This command will not be executed.\r\n", error);
    } else if (type < 0 || type > 3) {
        RefuseRefLineCommand(kLineNo, true, number, "in REFLINE command no. ", no, "is of illegal type.\r\n", error);
    }
    // A number the command did read is one the text names: a typo in the rest of the line must not
    // offer that line for deletion. A number that could not be read is below 1 and protects nothing.
    if (*error) m_refusedRefLineNos.push_back(number);
}

void CFrameConvert::ApplyRefLineCommand(int insert, int) {
    if (!insert) return;
    m_pendingRefLines.push_back(std::make_unique<CRefLine>(m_int[0], vx::Cp1252ToUtf8(m_workString), m_int[1]));
    m_pendingRefLineAt.push_back(m_commandLine);
}

void CFrameConvert::ReportRefLineChange(int no, int action) {
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_structure->GetNo());
    id->SetNo(2, no);
    id->SetCode(CID_REF_LINE);
    id->SetAction(action);
    m_structure->AddChange(m_structure->ActiveApp(), std::move(id));
    m_changes.push_back(ConvertChange{CID_REF_LINE, no, action});
}

void CFrameConvert::MergeRefLines() {
    if (!m_structure || !m_structure->GetRefLineList()) return;
    const unsigned style = vx::MB_YESNO | vx::MB_ICONQUESTION;
    const auto named = [&](int no) {
        for (const auto& line : m_pendingRefLines)
            if (line->GetNo() == no) return true;
        for (int refused : m_refusedRefLineNos)
            if (refused == no) return true;
        return false;
    };
    // 1. Lines no command named, in list order (the walk works on a copy: Yes deletes).
    std::vector<CRefLine*> model;
    for (CRefLine* line : *m_structure->GetRefLineList()) model.push_back(line);
    for (CRefLine* line : model) {
        const int no = line->GetNo();
        if (no < 1 || named(no)) continue;
        const std::string text =
            kLineNo + vx::Format("%6d", no) + "   is about to be deleted. \r\n" +
            "All data for this reference line will be lost! \r\nContinue with deleting reference line?";
        if (vx::MessageBox(text, kCaption, style) != vx::IDYES) continue;
        m_structure->DeleteRefLine(line);
        ReportRefLineChange(no, BASE_DELETE);
    }
    // 2. The pending lines, in command order.
    for (size_t i = 0; i < m_pendingRefLines.size(); ++i) {
        const CRefLine& wanted = *m_pendingRefLines[i];
        const int no = wanted.GetNo();
        if (no == 0) continue;
        const auto fresh = [&] {
            m_structure->AddRefLine(std::make_unique<CRefLine>(no, wanted.GetName(), wanted.GetType()), 1);
            ReportRefLineChange(no, BASE_WRITE);
        };
        CRefLine* there = m_structure->GetRefLinePtr(no);
        if (!there) {
            fresh();
        } else if (there->GetType() == wanted.GetType()) {
            if (there->GetName() == wanted.GetName()) continue;
            there->SetName(wanted.GetName());
            ReportRefLineChange(no, BASE_WRITE);
        } else {
            m_commandLine = m_pendingRefLineAt[i];
            const std::string text = kLineNo + vx::Format("%6d", no) + ", type is about to be changed!\r\n" +
                                     "YES: keep all data given for reference line.\r\nNO:  delete all data for this "
                                     "reference line.";
            if (vx::MessageBox(text, kCaption, style) == vx::IDYES) {
                there->SetName(wanted.GetName());
                there->SetType(wanted.GetType());
                ReportRefLineChange(no, BASE_WRITE);
            } else {
                m_structure->DeleteRefLine(there);
                fresh();
            }
        }
    }
    // Nodes, elements and key sections may have pointed into a deleted line.
    m_structure->RebindIfStale();
}

// ---------------------------------------------------------------------------------------------------
// RFLAXIS

void CFrameConvert::CheckRflAxisCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const char* const inCommand = "in RFLAXIS command no. ";
    const int axis = m_int[0], lineNo = m_int[1];
    if (!CheckRefLineCommandStart("RFLAXIS command no. ", kNotValid, "To many numbers.", inCommand, status, tooMany, no,
                                  error, warning))
        return;
    const CRefLine* line = m_structure->GetRefLinePtr(lineNo);
    if (lineNo == 0)
        RefuseRefLineCommand(kLineNo, false, 0, inCommand, no, kCantBeZero, error);
    else if (!line)
        RefuseRefLineCommand(kLineNo, true, lineNo, inCommand, no, kNotValid, error);
    else if (axis == 0)
        RefuseRefLineCommand("Axis no.: ", false, 0, inCommand, no, kCantBeZero, error);
    else if (line->GetAxisPtr(axis))
        RefuseRefLineCommand("Axis no.: ", true, axis, inCommand, no,
                             "is already defined. This command will not be executed. \r\n ", error);
}

void CFrameConvert::ApplyRflAxisCommand(int insert, int) {
    CRefLine* line = m_structure->GetRefLinePtr(m_int[1]);
    if (insert && line) line->AddAxis(std::make_unique<CAxis>(m_int[0], vx::Cp1252ToUtf8(m_workString), m_real[0]));
}

// ---------------------------------------------------------------------------------------------------
// RFLHORI and RFLVERT

// The checks both segment groups make, in order; the trial segment is made from the command's
// values, validated and always deleted.
template <class Segment>
void CFrameConvert::CheckSegmentCommand(const char* const (&texts)[4], int status, int tooMany, int no, int* error,
                                        int* warning) {
    const int segNo = m_int[0], lineNo = m_int[1];
    if (!CheckRefLineCommandStart(texts[0], "is not valid .\r\n ", texts[1], texts[3], status, tooMany, no, error,
                                  warning))
        return;
    CRefLine* line = m_structure->GetRefLinePtr(lineNo);
    if (segNo == 0) {
        RefuseRefLineCommand(texts[2], false, 0, texts[3], no, kCantBeZero, error);
    } else if (lineNo == 0) {
        RefuseRefLineCommand(kLineNo, false, 0, texts[3], no, kCantBeZero, error);
    } else if (!line) {
        RefuseRefLineCommand(kLineNo, true, lineNo, texts[3], no, "is not valid .\r\n ", error);
    } else if (HasSegment(*line, static_cast<const Segment*>(nullptr), segNo)) {
        RefuseRefLineCommand(texts[2], true, segNo, texts[3], no,
                             "is already defined. This command will not be executed.\r\n ", error);
    } else if (!line->GetCoordList()->empty()) {
        RefuseRefLineCommand(texts[2], true, segNo, texts[3], no, "Geometry already defined by Coordinates.\r\n ",
                             error);
    } else {
        const auto trial = MakeSegment(static_cast<const Segment*>(nullptr), m_int, m_real, line);
        if (trial->CalculateAndValidate() != 0) return;
        *error = 1;
        std::string why;
        trial->GetValidateMessage(&why);
        Put(Kind::kError, texts[2]);
        PutNo(Kind::kError, segNo);
        Put(Kind::kError, ". Input values don't make sence. Segment is ignored.\r\n ");
        Put(Kind::kError, why);
    }
}

void CFrameConvert::CheckRflHoriCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    CheckSegmentCommand<CHorSegment>(kHoriTexts, status, tooMany, no, error, warning);
}

void CFrameConvert::CheckRflVertCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    CheckSegmentCommand<CVerSegment>(kVertTexts, status, tooMany, no, error, warning);
}

// Types above 10 are taken as given, without the segment's own calculation; the line then chains
// them to the segments before them, as a line of today's syntax does, so that a chained segment
// starts where its predecessor ends and the line gives points along all of it.
void CFrameConvert::ApplyRflHoriCommand(int insert, int) {
    CRefLine* line = m_structure->GetRefLinePtr(m_int[1]);
    if (!insert || !line) return;
    auto segment = MakeSegment(static_cast<const CHorSegment*>(nullptr), m_int, m_real, line);
    if (m_int[2] <= 10) segment->CalculateAndValidate();
    line->AddHorSegment(std::move(segment));
    line->RecalcChainedHorSegments();
}

void CFrameConvert::ApplyRflVertCommand(int insert, int) {
    CRefLine* line = m_structure->GetRefLinePtr(m_int[1]);
    if (!insert || !line) return;
    auto segment = MakeSegment(static_cast<const CVerSegment*>(nullptr), m_int, m_real, line);
    if (segment->CalculateAndValidate() != 0) line->AddVerSegment(std::move(segment));
}

// ---------------------------------------------------------------------------------------------------
// RFLCOORD

void CFrameConvert::CheckRflCoordCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const char* const inCommand = "in RFLCOORD command no. ";
    const char* const object = "Coordinate no. ";
    const int pointNo = m_int[0], lineNo = m_int[1];
    if (!CheckRefLineCommandStart("RFLCOORD command no. ", kNotValid, "To many numbers.  ", inCommand, status, tooMany,
                                  no, error, warning))
        return;
    const CRefLine* line = m_structure->GetRefLinePtr(lineNo);
    if (pointNo == 0)
        RefuseRefLineCommand(object, false, 0, inCommand, no, kCantBeZero, error);
    else if (lineNo == 0)
        RefuseRefLineCommand(kLineNo, false, 0, inCommand, no, kCantBeZero, error);
    else if (!line)
        RefuseRefLineCommand(kLineNo, true, lineNo, inCommand, no, kNotValid, error);
    else if (line->GetCoordPtr(pointNo))
        RefuseRefLineCommand(object, true, pointNo, inCommand, no,
                             "is already defined. This command will not be executed.\r\n ", error);
    else if (!line->GetHorSegList()->empty() || !line->GetVerSegList()->empty())
        RefuseRefLineCommand(object, true, pointNo, inCommand, no,
                             "Geometry alredy defined by horizontal/vertical segm.\r\n ", error);
}

void CFrameConvert::ApplyRflCoordCommand(int insert, int) {
    CRefLine* line = m_structure->GetRefLinePtr(m_int[1]);
    if (insert && line)
        line->AddCoord(std::make_unique<CCoord>(m_int[0], line, m_int[2], m_real[0], m_real[1], m_real[2], m_real[3]));
}

// ---------------------------------------------------------------------------------------------------
// RFLCOLUM

void CFrameConvert::CheckRflColumCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const char* const inCommand = "in RFLCOLUM command no. ";
    const char* const columnData = "Column data on RefLine no. ";
    const int columnNo = m_int[0], baseNo = m_int[1], type = m_int[2];
    if (!CheckRefLineCommandStart("RFLCOLUM command no. ", kNotValid, "To many numbers.  ", inCommand, status, tooMany,
                                  no, error, warning))
        return;
    const auto refuseBase = [&](const char* tail) {
        RefuseRefLineCommand(kLineNo, true, baseNo, inCommand, no, tail, error);
    };
    const CRefLine* column = m_structure->GetRefLinePtr(columnNo);
    CRefLine* base = m_structure->GetRefLinePtr(baseNo);
    double c[3] = {0.0, 0.0, 0.0};
    if (columnNo == 0) {
        RefuseRefLineCommand(columnData, false, 0, inCommand, no, kCantBeZero, error);
    } else if (!column) {
        RefuseRefLineCommand(kLineNo, true, columnNo, inCommand, no, kNotValid, error);
    } else if (column->GetType() != CRefLine::ST_VERTICAL) {
        RefuseRefLineCommand(kLineNo, true, columnNo, inCommand, no, ", must be type 2, i.e. vertical projection.\r\n ",
                             error);
    } else if (!column->GetHorSegList()->empty() || !column->GetVerSegList()->empty() ||
               !column->GetCoordList()->empty()) {
        RefuseRefLineCommand(columnData, true, columnNo, inCommand, no,
                             ". Geometry alredy defined for this reference line\r\n ", error);
    } else if (baseNo == 0) {
        RefuseRefLineCommand(kLineNo, false, 0, inCommand, no, kCantBeZero, error);
    } else if (!base || type < 1 || type > 4) {
        refuseBase(kNotValid);
    } else if (type == 1 || type == 3) {
        if (!base->CalcCoordByStation(m_real[0], c)) refuseBase(", cannot be calculated for given station no.\r\n ");
    } else if (const CAxis* axis = base->GetAxisPtr(vx::num::WholeOrZero(m_real[0])); !axis) {
        refuseBase(". Given axis is not defined.\r\n ");
    } else if (!base->CalcCoordByStation(axis->GetStationNo(), c)) {
        refuseBase(", cannot be be calculated for given axis.\r\n ");
    }
}

void CFrameConvert::ApplyRflColumCommand(int insert, int) {
    CRefLine* column = m_structure->GetRefLinePtr(m_int[0]);
    CRefLine* base = m_structure->GetRefLinePtr(m_int[1]);
    if (insert && column && base) PlaceColumn(*column, *base, m_int[2], m_real);
}
