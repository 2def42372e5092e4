#pragma once
// The steps the design report and the frame report share in a model base: the query of one kind of
// record under its leading keys, the texts a field may cut, the thirteen page settings, the text
// block record and the end of a list read. Each report keeps its own record layouts; these take the
// record type and the offsets it gives.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/RecordChecks.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/Utf8.h"

namespace report_records {

// A kind's call on the base: CqStructure::QuObjDesignDocText and the like.
template <class Rec> using QuObj = int (CqStructure::*)(int, int*, long*, long*, Rec*);

// The query of one kind under its leading `keyCount` keys: the key mask and the class codes every
// call of the kind takes.
template <class Rec> class RecordQuery {
public:
    RecordQuery(CqStructure& q, QuObj<Rec> call, int keyCount) : q_(q), call_(call) {
        base_record::Masked(keyCount, mask_);
    }
    int operator()(int op, Rec& rec) { return (q_.*call_)(op, mask_, &code1_, &code2_, &rec); }
    // Runs a code that writes nothing (its answer is not looked at); false, running nothing, for a
    // write or update.
    bool RunUnlessWrite(int op, Rec& rec) {
        if (base_transfer::IsWrite(op)) return false;
        (*this)(op, rec);
        return true;
    }
    // Write new, else update (base_transfer::WriteNewOrUpdate).
    int Write(Rec& rec) {
        return base_transfer::WriteNewOrUpdate(q_, [&](int op) { return (*this)(op, rec); });
    }

private:
    CqStructure& q_;
    QuObj<Rec> call_;
    int mask_[10];
    long code1_ = CVexaBase::kObjectClass;
    long code2_ = CVexaBase::kObjectCode;
};

// One record's transfer: `keys(rec, last)` sets its leading keys, and its own number when `last`
// (the codes that name one record); a code that writes nothing just runs. A write fills the record
// through `fill(rec)`, which answers the extension's values, writes both (a refusal is named
// "<failure> was not written") and answers `after()`, which writes what is stored under it.
template <class Rec, class Keys, class Fill, class After>
int TransferRecord(CVexaBase& base, CqStructure& q, QuObj<Rec> call, int keyCount, int op, Keys keys, Fill fill,
                   const std::string& failure, After after) {
    auto rec = std::make_unique<Rec>();  // some report records run to kilobytes
    RecordQuery<Rec> query(q, call, keyCount);
    keys(*rec, base_transfer::TakesLastKey(op));
    if (query.RunUnlessWrite(op, *rec)) return 1;
    const std::vector<BaseExtValue> ext = fill(*rec);
    if (!query.Write(*rec) || !WriteBaseExtension(q, Rec::kType, ext))
        return base.Fail(failure + " was not written" + base.ErrorCodeText());
    return after();
}

// A text as its field holds it, and for the extension the whole text when the field cuts it
// (empty when it fits).
inline std::string PutWholeText(void* rec, int offset, size_t width, const std::string& text) {
    base_record::PutText(rec, offset, width, text);
    return vx::FirstBytes(text, width - 1) == text ? std::string() : text;
}

// --- The thirteen page settings, in record order from `offset`

constexpr int kDocSettingCount = 13;

template <class Doc, class Rec> void PutDocSettings(const Doc& d, int offset, Rec& rec) {
    const std::array<int, kDocSettingCount> v = {
        d.GetInclHeader(),      d.GetInclFooter(),   d.GetInclPageNumber(), d.GetInclProjectNumber(), d.GetInclDate(),
        d.GetInclResponsible(), d.GetStartPageNo(),  d.GetTopMargin(),      d.GetBottomMargin(),      d.GetLeftMargin(),
        d.GetRightMargin(),     d.GetHeaderHeight(), d.GetFooterHeight()};
    for (int i = 0; i < kDocSettingCount; ++i)
        base_record::Put<int32_t>(&rec, offset + 4 * i, v[static_cast<size_t>(i)]);
}

template <class Doc, class Rec> void TakeDocSettings(const Rec& rec, int offset, Doc& d) {
    std::array<int, kDocSettingCount> v{};
    for (int i = 0; i < kDocSettingCount; ++i)
        v[static_cast<size_t>(i)] = base_record::Get<int32_t>(&rec, offset + 4 * i);
    d.SetInclHeader(v[0]);
    d.SetInclFooter(v[1]);
    d.SetInclPageNumber(v[2]);
    d.SetInclProjectNumber(v[3]);
    d.SetInclDate(v[4]);
    d.SetInclResponsible(v[5]);
    d.SetStartPageNo(v[6]);
    d.SetTopMargin(v[7]);
    d.SetBottomMargin(v[8]);
    d.SetLeftMargin(v[9]);
    d.SetRightMargin(v[10]);
    d.SetHeaderHeight(v[11]);
    d.SetFooterHeight(v[12]);
}

// --- The text block record (both reports lay it out alike)

enum TextOffset { kTextChapter = 12, kTextPart = 16, kTextInclude = 20, kTextTitle = 24 };
constexpr size_t kTitleField = 104;

// The block's fields into its record; the whole title for the extension when the field cuts it.
template <class Text, class Rec> std::string FillTextBlock(const Text& text, Rec& rec) {
    base_record::Put<int32_t>(&rec, kTextChapter, text.GetChapter());
    base_record::Put<int32_t>(&rec, kTextPart, text.GetPart());
    base_record::Put<int32_t>(&rec, kTextInclude, text.GetInclude());
    return PutWholeText(&rec, kTextTitle, kTitleField, text.GetTitle());
}

// The soundness of a text block record just read: its length, chapter 0 to `chapters`, part 0 to
// `parts` and its title, which `title` gets.
template <class Rec>
base_record::Sound TextBlockSound(CqStructure& q, const Rec& rec, int chapters, int parts, std::string& title) {
    base_record::Sound sound;
    if (!base_transfer::WholeRecord<Rec>(q)) sound.why = "its record does not have its length";
    sound.Int(base_record::Get<int32_t>(&rec, kTextChapter), 0, chapters, "chapter");
    sound.Int(base_record::Get<int32_t>(&rec, kTextPart), 0, parts, "part");
    sound.Text(&rec, kTextTitle, kTitleField, title, "title");
    return sound;
}

// The answer of a list read once its steps are done: 1, or 0 with `failure` and the error code
// when the base set one.
inline int ListReadEnd(CVexaBase& base, const std::string& failure) {
    const std::string code = base.ErrorCodeText();
    return code.empty() ? 1 : base.Fail(failure + code);
}

// Numbers the children of a record 1, 2, 3 in list order through `number` (a member setter; a
// null entry is passed over and takes no number) and writes each through `write`; false when any
// was not written, the others still written.
template <class List, class Number, class Write> bool WriteNumbered(List& list, Number number, Write write) {
    bool ok = true;
    int no = 0;
    for (const auto& child : list) {
        if (!child) continue;
        ((*child).*number)(++no);
        if (!write(*child)) ok = false;
    }
    return ok;
}

// The front page shows in the first block of chapter 0 or of a part 1.
template <class Doc> void ShowFrontPage(Doc& doc) {
    for (const auto& text : *doc.GetContentList())
        if (text->GetChapter() == 0 || text->GetPart() == 1) {
            text->SetText(doc.GetFrontPageText());
            break;
        }
}

// Reads the reports stored under a structure into `docs`: `take(rec, doc)` answers why a record
// just read is refused (named with `docKeys(structureNo, docNo)`), else makes `doc` of it; then
// `children(docNo, doc)` reads its blocks and orders. `kinds` names them all when the read fails.
template <class Rec, class Doc, class Keys, class Take, class Children>
int ReadReports(CVexaBase& base, CqStructure& q, QuObj<Rec> call, int structureNo, const char* kinds, Keys docKeys,
                Take take, Children children, std::vector<std::unique_ptr<Doc>>& docs) {
    auto rec = std::make_unique<Rec>();
    RecordQuery<Rec> query(q, call, 1);
    q.qunerr();
    for (int op = CqStructure::Op::kFirst;; op = CqStructure::Op::kNext) {
        rec->structure = structureNo;
        if (!query(op, *rec)) break;
        const int docNo = rec->key2;
        std::unique_ptr<Doc> doc;
        const std::string why = take(*rec, doc);
        if (!why.empty()) return base.Fail(base.GetBaseName() + ": " + docKeys(structureNo, docNo) + ": " + why);
        if (!children(docNo, *doc)) return 0;
        ShowFrontPage(*doc);
        docs.push_back(std::move(doc));
    }
    return ListReadEnd(
        base, vx::Format("%s: the %s of structure %d do not read", base.GetBaseName().c_str(), kinds, structureNo));
}

// Reads the text blocks stored under a report: each one's record must be sound (TextBlockSound)
// and its extension read (else `extFault`), then `take(rec, title, ext)` builds the block and
// answers false to stop the read. A refusal names "text block N of <docKeys>".
template <class Rec, class Take>
int ReadTextBlocks(CVexaBase& base, CqStructure& q, QuObj<Rec> call, int structureNo, int docNo, int chapters,
                   int parts, const char* extFault, const std::string& docKeys, Take take) {
    RecordQuery<Rec> query(q, call, 2);
    Rec rec{};
    q.qunerr();
    for (int op = CqStructure::Op::kFirst;; op = CqStructure::Op::kNext) {
        rec.structure = structureNo;
        rec.key2 = docNo;
        if (!query(op, rec)) break;
        std::string title;
        std::vector<BaseExtValue> ext;
        base_record::Sound sound = TextBlockSound(q, rec, chapters, parts, title);
        if (sound.Ok() && !ReadBaseExtension(q, Rec::kType, ext)) sound.why = extFault;
        if (!sound.Ok())
            return base.Fail(vx::Format("%s: text block %d of ", base.GetBaseName().c_str(), rec.key4) + docKeys +
                             ": " + sound.why);
        if (!take(rec, title, ext)) return 0;
    }
    return ListReadEnd(base,
                       vx::Format("%s: the text blocks of ", base.GetBaseName().c_str()) + docKeys + " do not read");
}

// --- The rows of the table of kinds

// Why a block or an order of a report cannot be given back for its chapter and part: "<what> N is of
// chapter C part P, outside ..."; empty when they lie within 0 to `chapters` and 0 to `parts`.
inline std::string ChapterPartFault(const char* what, size_t no, int chapter, int part, int chapters, int parts) {
    if (chapter >= 0 && chapter <= chapters && part >= 0 && part <= parts) return std::string();
    return vx::Format("%s %zu is of chapter %d part %d, outside chapters 0 to %d and parts 0 to %d", what, no, chapter,
                      part, chapters, parts);
}

// A project's report written through the table of kinds by `write()`, its transfer. A refusal that
// set no error and left out only what `leftOut()` finds (plots without drawing settings, which the
// writer of the base names) is no failure.
template <class Write, class LeftOut>
bool WriteReportRow(CVexaBase& base, const std::string& docKeys, Write write, LeftOut leftOut) {
    if (!base.GetQuaPtr()) return base.Fail(base.GetBaseName() + ": the base is not open"), false;
    if (write()) return true;
    if (!base.LastError().empty()) return false;
    if (leftOut()) return true;
    return base.Fail(base.GetBaseName() + ": " + docKeys + " was not written" + base.ErrorCodeText()), false;
}

}  // namespace report_records
