#pragma once
// CProgInfo (template 181, "Program info"): a plain modal dialog that shows a longer text its
// caller gives in a read-only box that scrolls; "OK" or Escape closes it. No command of the frame
// program opens it yet; it is ready for an informative text. Owns only its copy of the text.
#include <string>

#include "platform/ui/Dialog.h"

namespace vx {

class CProgInfo : public CDialog {
public:
    static constexpr int kTemplateId = 181;
    static constexpr int kIdText = 1369;
    static const DlgTemplate& Template();

    explicit CProgInfo(CWnd* parent = nullptr);

    std::string m_Text;  // the text shown, set before DoModal

protected:
    bool OnInitDialog() override;
};

}  // namespace vx
