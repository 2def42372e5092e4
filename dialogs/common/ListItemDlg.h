#pragma once
// The listing pickers of the dialog library:
// - CListItemDlg (template 1199, "List properties"): a listing group and item of the listing
//   server, an optional number range and the project header; "Make listing!" shows the listing
//   in a CListingDlg owned by this dialog's parent. It owns its listing server from construction
//   until it is destroyed; the caller may give the server a calculation frame and a kind first.
// - CListSectionCoordDlg (template 1025, "List section coordinates"): chosen section points of a
//   reference line's first key section at a range of stations; uses its owner's server and model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CListServer;
class CStructure;

class CListItemDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1199;
    static constexpr int kSectionCoordItem = 424;
    static const vx::DlgTemplate& Template();

    CListItemDlg(CStructure* structure, vx::CWnd* parent);
    ~CListItemDlg() override;
    CListServer& GetServer() { return *m_server; }
    CStructure* GetStructure() const { return m_structure; }
    vx::CWnd* GetParentWnd() const { return m_parentWnd; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    // The help key asks the calling program's help for this dialog's topic.
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void FillItems();
    void OnItemChange();
    void AllRule();
    void OnMakeListing();
    std::unique_ptr<CListServer> m_server;
    CStructure* m_structure;
    vx::CWnd* m_parentWnd;
    int m_from = -1, m_to = 0, m_step = 1;
    int m_all = 1, m_header = 0;
};

class CListSectionCoordDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1025;
    static const vx::DlgTemplate& Template();

    explicit CListSectionCoordDlg(CListItemDlg* owner);
    const std::string& GetText() const { return m_text; }
    // The request of the coordinate listing as the controls stand: [0] line (0 when none is
    // selected; then nothing is listed), [1] with the line's own coordinates, [2] from, [3] to, [4] step, [5] coordinate
    // choice, [9] the rows of the point box, [10 + i] row i's point when selected, else 0.
    std::vector<double> MakeRequest();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillPoints();
    void OnMakeListing();
    CListItemDlg* m_owner;
    double m_from = 0.0, m_to = 0.0, m_step = 0.0;
    int m_coord = 0, m_withLine = 0;
    std::string m_text;
};
