#pragma once
// The road-model import page ("ZELP") of the reference-line sheet: it reads the road lines of an
// outside road-model base, lists them, lists the geometry of one and copies the geometry of one
// into a reference line of the model through the copy dialog. Its road lines are its own and
// never part of the model; the page holds no command text and takes no part in apply all.
//
// The base is read through a road-model source. Until the project can read road-model bases the
// page has none of its own: Browse then says so and lists nothing (a test gives it a source).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PropertySheet.h"

class CRefLine;

namespace vx {

class CInputSheet;

// What the page reads of a road-model base.
class IRoadModelSource {
public:
    virtual ~IRoadModelSource() = default;
    // The names of the base's road lines; false when the base cannot be read.
    virtual bool ReadLineNames(const std::string& base, std::vector<std::string>& names) = 0;
    // Adds the horizontal and vertical segments of the road line of that name to line.
    virtual void ReadSegments(const std::string& base, const std::string& name, CRefLine& line) = 0;
};

class CRefLineZelpPrP : public CPropertyPage {
public:
    static constexpr int kIdPath = 1668, kIdBrowse = 1201, kIdList = 1749, kIdListProps = 1099, kIdCopy = 1100;
    // Road-line names are cut to this many characters, in the list and when the base is searched.
    static constexpr size_t kNameLength = 24;
    static constexpr const char* kNoBases = "Road-model bases cannot be read yet.";
    static constexpr const char* kFilter = " Database files (*.gdd)|*.gdd| All files (*.*)|*.*||";

    CRefLineZelpPrP();
    ~CRefLineZelpPrP() override;
    static const DlgTemplate& Template();

    // The source the page reads bases through (not owned; null: none).
    void SetRoadModelSource(IRoadModelSource* source) { m_source = source; }
    // What the sheet does with the RFLHORI and RFLVERT lines of a line the copy dialog made.
    using CopyHandOver = std::function<void(const std::string& horLines, const std::string& verLines)>;
    void SetCopyHandOver(CopyHandOver handOver) { m_handOver = std::move(handOver); }
    const std::vector<std::unique_ptr<CRefLine>>& RoadLines() const { return m_lines; }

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
    IRoadModelSource* m_source = nullptr;
    CopyHandOver m_handOver;
    std::vector<std::unique_ptr<CRefLine>> m_lines;
};

}  // namespace vx
