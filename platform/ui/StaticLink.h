#pragma once
// CStaticLink: a text control that opens an address when clicked, as a link on a web page does:
// blue and underlined until it has been opened once, purple after. The address is given at
// construction or, when empty, is the control's own text. The desktop's opener ("xdg-open")
// opens it through platform/Process.h; when it cannot be started the platform beeps
// (MessageBeep) and the colour stays. A pointer over the link shows the hand cursor.
//
// A dialog shows a link by making it the object of a text control of its template
// (CDialog::MakeControlObject); the dialog owns it, as it owns every control.
#include <string>

#include "platform/DrawTypes.h"
#include "platform/ui/Controls.h"

namespace vx {

class CStaticLink : public CStatic {
public:
    static constexpr COLORREF kUnvisitedColor = RGB(0, 0, 255);
    static constexpr COLORREF kVisitedColor = RGB(128, 0, 128);
    static constexpr const char* kOpener = "xdg-open";

    explicit CStaticLink(std::string target = {}) : m_target(std::move(target)) {}

    const std::string& GetTarget() const { return m_target; }
    COLORREF GetTextColor() const { return m_color; }
    bool IsUnderlined() const { return true; }
    HCURSOR GetLinkCursor() const { return IDC_HAND; }

protected:
    // Opens the address; every click opens it again.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;

private:
    std::string m_target;
    COLORREF m_color = kUnvisitedColor;
};

}  // namespace vx
