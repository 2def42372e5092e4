#pragma once
// The first tab of the cross-section geometry window: it moves the six group texts to and from a
// section input file ("*.sec"). "Export!" writes them, with optional headlines; "Import!" reads
// a file (or any command file) and sorts its lines into the group pages by keyword, adding to or
// replacing their texts. Neither touches the model: imported lines wait in the pages until the
// user applies them.
#include <string>

#include "platform/ui/PropertySheet.h"

class CSectGeomSheet;

class CSectAsciiPrP : public vx::CPropertyPage {
public:
    static constexpr int kTemplateId = 177;
    static constexpr int kIdFile = 1413, kIdBrowse = 1071, kIdAdd = 1050, kIdReplace = 1051, kIdHeadlines = 1421,
                         kIdImport = 1002, kIdExport = 1005;
    // Lines of a file arrive in pieces of at most this many characters.
    static constexpr size_t kPieceChars = 499;
    static const vx::DlgTemplate& Template();
    CSectAsciiPrP();
    // The name without its extension: from the last "." on, when a "." follows the first character.
    static std::string StripExtension(const std::string& name);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    CSectGeomSheet* Sheet() const;
    void OnBrowse();
    void OnImport();
    void OnExport();
    int m_mode = 1;  // 0 add, 1 replace
    std::string m_file;
    int m_headlines = 1;
};
