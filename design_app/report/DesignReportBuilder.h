#pragma once
// CDesignReportBuilder: keeps the design program's calculation report (the model's CDesignDoc) in
// step with the model. UpdateDocument rewrites the chapter texts the model gives (when automatic
// update is on and the caller asks for contents), then renews the include flags, the outline
// numbers of the titles, the page breaks and the table of contents, and tells its owner that the
// report changed.
//
// The design document derives from it and supplies the model, the database path and the page
// layout; vexa-batch uses a plain one. The builder works on the model and the report only: the
// wait cursor, the "Document update" question and the views are its owner's (the hooks below do
// nothing here). It owns nothing but three numbers: automatic update, the update prompt and the
// page count; the report and its blocks belong to the model.
//
// The writers of chapters 1 to 6 plug into the chapter table of the .cpp; chapter 7 is made of
// chart plots, rebuilt whenever the rebuild reaches it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/DrawTypes.h"

class CDesignDoc;
class CDesignDocText;
class CDesignResOrder;
class CStructure;

namespace vx {

class CDesignReportBuilder {
public:
    // The listing of a chapter-8 order: no practical limit of its length.
    static constexpr int kListingLimit = 2100000000;
    // A rebuild that takes more whole seconds than this offers to switch automatic update off.
    static constexpr int kSlowSeconds = 5;
    // Screen start pages from this one on would not fit a 32-bit screen position.
    static constexpr int kLastDrawnStartPage = 2550455;

    CDesignReportBuilder() = default;
    virtual ~CDesignReportBuilder() = default;
    CDesignReportBuilder(const CDesignReportBuilder&) = delete;
    CDesignReportBuilder& operator=(const CDesignReportBuilder&) = delete;

    // ---- The rebuild
    // The first two arguments are not used; `lastChapter` is the last chapter rewritten (8, or 7
    // to leave chapter 8 alone); `contents` 0 skips every chapter text; `prompt` 0 never asks to
    // switch automatic update off. Nothing at all without a report or with a last chapter below 1.
    void UpdateDocument(int, int, int lastChapter, int contents, int prompt);

    // ---- Blocks and orders of the report
    // The block of that chapter and part; null when there is none or no report.
    CDesignDocText* GetDocText(int chapter, int part) const;
    // Puts the block before the first block of a higher chapter, or of the same chapter and a
    // higher part (blocks of the same place keep their order of insertion).
    void InsertDocText(std::unique_ptr<CDesignDocText> text, int chapter, int part);
    // Removes and deletes every block of that chapter and part.
    void RemoveDocText(int chapter, int part);
    // The first result order of that chapter and part; null when there is none.
    CDesignResOrder* FindResOrder(int chapter, int part) const;

    // ---- Writers and finishing steps
    // The report's block 1.1: the database file, project number and name, and the two design codes.
    void MakeProjectDataText(CDesignDocText* text);
    // Chapter 2, the material sets (MaterialChapter.cpp): 2.1 concrete, 2.2 reinforcement steel,
    // 2.3 tendon steel, laid out by the project's concrete design code.
    void MakeConcrMatParText(CDesignDocText* text);
    void MakeReinfMatParText(CDesignDocText* text);
    void MakePrestMatParText(CDesignDocText* text);
    // Chapter 3, the design parameter sets (DesignParChapter.cpp): 3.1 section, 3.2 concrete,
    // 3.3 reinforcement, 3.4 tendon.
    void MakeSectDesParText(CDesignDocText* text);
    void MakeConcrDesParText(CDesignDocText* text);
    void MakeReinfDesParText(CDesignDocText* text);
    void MakePrestDesParText(CDesignDocText* text);
    // Chapter 4, the reference lines with their axes (4.1) and their key sections (4.2)
    // (RefLineChapter.cpp).
    void MakeRefLineText(CDesignDocText* text);
    void MakeConnectedSectionText(CDesignDocText* text);
    // Chapter 5, the design program's cross-sections (types 11 to 13) on every reference line: 5.1
    // their properties and 5.2 their outline points (SectionChapter.cpp); 5.3 their reinforcement,
    // tendons and stirrups (ReinfChapter.cpp); 5.4 sub areas, 5.5 shear areas and 5.6 torsion areas
    // (AreaChapter.cpp).
    void MakeSectPropText(CDesignDocText* text);
    void MakeSectGeomText(CDesignDocText* text);
    void MakeReinfText(CDesignDocText* text);
    void MakeSubAreaText(CDesignDocText* text);
    void MakeShearAreaText(CDesignDocText* text);
    void MakeTorsionAreaText(CDesignDocText* text);
    // Short tables of the same sections that no report part asks for (ReinfChapter.cpp): the
    // parameter set numbers, and the reinforcement, tendon and shear reinforcement groups.
    void MakeSectParNoText(CDesignDocText* text);
    void MakeReinfGroupText(CDesignDocText* text);
    void MakePrestGroupText(CDesignDocText* text);
    void MakeShearReinfGroupText(CDesignDocText* text);
    // Chapter 7 (ChartChapter.cpp): one chart plot per capacity chart, in the part of its type
    // (7.1 to 7.4), made anew on every call; the chapter's blocks exist only while charts do.
    void MakeChartPlots(int unused = 0);
    // Chapter 6, the reinforcement types (6.1) and shear reinforcement types (6.2)
    // (ReinfTypeChapter.cpp).
    void MakeReinfTypeText(CDesignDocText* text);
    void MakeShearReinfTypeText(CDesignDocText* text);
    void UpdateIncludeFlags();
    void UpdateChapterNumbers();
    void UpdatePageBreaks();
    void UpdateTableOfContents();
    // 1 when the first included block after `position` of the content list that is not a chapter
    // heading holds a plot; 0 when it holds none or the list ends.
    int NextPartHasPlots(std::size_t position) const;
    // The name of a concrete design code in block 1.1; "Unknown code" for any other number.
    static const char* ConcreteCodeName(int code);

    // ---- What the rebuild keeps
    int GetAutoUpdate() const { return m_AutoUpdate; }
    void SetAutoUpdate(int v) { m_AutoUpdate = v; }
    int GetUpdatePrompt() const { return m_UpdatePrompt; }
    void SetUpdatePrompt(int v) { m_UpdatePrompt = v; }
    int GetPageCount() const { return m_PageCount; }
    void SetPageCount(int v) { m_PageCount = v; }

    // ---- What the owner supplies
    virtual CStructure* GetStructure() const = 0;
    virtual std::string GetDatabasePath() const = 0;
    // The text body of a sheet (0.1 mm, y up) and the figure height in points.
    virtual CRect GetPrintRect2() const = 0;
    virtual int GetPlotHeightPt() const = 0;

protected:
    // The model's report, or null.
    CDesignDoc* ReportOf() const;
    // Around the rebuild and again around the views' update.
    virtual void BeginWait() {}
    virtual void EndWait() {}
    // The "Document update" question after a slow rebuild: true for Yes. `dontAskAgain` comes in
    // 0 and holds the check box's state when the question ends.
    virtual bool AskToSwitchOffAutoUpdate(int* dontAskAgain) {
        (void)dontAskAgain;
        return false;
    }
    // Every view of the report is told (no sender, hint 0).
    virtual void ReportChanged() {}

private:
    void RewriteChapters(int lastChapter);
    void IncludePrestressingSteel();
    void MakeResultListings();

    int m_AutoUpdate = 0;
    int m_UpdatePrompt = 1;
    int m_PageCount = 0;
};

}  // namespace vx
