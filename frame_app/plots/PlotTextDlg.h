#pragma once
// CPlotTextDlg (template 180, "Edit text to be shown on plot:"): the one line of text that goes
// with a plot, edited before the model window prints it or copies it into the report, and by the
// report's chapter dialogs for a figure already there. The dialog stores nothing anywhere: its
// opener takes m_Text after IDOK. The header and footer boxes of the template are never shown
// and their flags stay 0; the Help button does nothing.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CPlotTextDlg : public CDialog {
public:
    static constexpr int kTemplateId = 180;
    static constexpr int kIdLabel = 1106, kIdText = 1048, kIdHeader = 2031, kIdFooter = 2032, kIdHelp = 1628;
    // The opener's mode: 1 the report's dialogs and the print commands, 2 copy to the report.
    enum : int { kModePlot = 1, kModeCopyToDocument = 2 };
    static constexpr const char* kCaption = "Edit text to be shown on plot:";
    static const DlgTemplate& Template();

    // text: copied when given, else the text is empty.
    CPlotTextDlg(CWnd* parent, const char* text, int mode);

    std::string m_Text;
    int m_Mode = kModePlot;
    int m_Header = 0, m_Footer = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
};

}  // namespace vx
