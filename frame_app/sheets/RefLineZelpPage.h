#pragma once
// The road-model import page ("ZELP") of the reference-line sheet: it reads the road lines of an
// outside road-model base, lists them, lists the geometry of one and copies the geometry of one
// into a reference line of the model through the copy dialog. Its road lines are its own and
// never part of the model; the page holds no command text and takes no part in apply all.
//
// The page owns the binding of the last base it read (base 5 of the frame program) and the road
// lines read from it; the base is open only while Browse reads it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ObjList.h"
#include "platform/ui/PropertySheet.h"

class CRefLine;
class CVexaBase;

namespace vx {

class CInputSheet;

class CRefLineZelpPrP : public CPropertyPage {
public:
    static constexpr int kIdPath = 1668, kIdBrowse = 1201, kIdList = 1749, kIdListProps = 1099, kIdCopy = 1100;
    // Road-line names are cut to this many characters, in the list and when the base is searched.
    static constexpr size_t kNameLength = 24;
    // A base is named by its data file, whose extension the suite writes in capitals (".GDD"):
    // the filter shows it in either case.
    static constexpr const char* kFilter = " Database files (*.gdd)|*.gdd;*.GDD| All files (*.*)|*.*||";

    // Said when a base opens and holds no road line, with the base's name.
    static constexpr const char* kNoRoadLines =
        "The base %s holds no road line.\r\n\r\nRoad lines come from the road-model base of a road-design "
        "program (its horizontal road geometry). The model bases VexaFrame and vexa-batch --base-save write "
        "hold projects, not road lines: a project's reference lines are read from them with vexa-batch "
        "--base-open.";

    CRefLineZelpPrP();
    ~CRefLineZelpPrP() override;
    static const DlgTemplate& Template();

    // What the sheet does with the RFLHORI and RFLVERT lines of a line the copy dialog made.
    using CopyHandOver = std::function<void(const std::string& horLines, const std::string& verLines)>;
    void SetCopyHandOver(CopyHandOver handOver) { m_handOver = std::move(handOver); }
    const ObjList<CRefLine>& RoadLines() const { return m_lines; }
    // The binding of the last base read (null before the first Browse).
    CVexaBase* GetOutsideBase() const { return m_base.get(); }

    // The buttons as the user presses them.
    void OnBrowse();
    void OnListProperties();
    void OnCopyGeometry();
    // Reads the base of the path into the list, as Browse does once its dialog closed.
    void ReadBase();

    std::string m_path;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillList();
    CRefLine* SelectedLine() const;
    CInputSheet* Sheet() const;
    CopyHandOver m_handOver;
    std::unique_ptr<CVexaBase> m_base;
    ObjList<CRefLine> m_lines;
};

}  // namespace vx
