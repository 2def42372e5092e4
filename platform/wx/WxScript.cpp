#include "platform/wx/WxScript.h"

#include <cstdlib>

namespace vx::wx {

namespace {

// A step's effect (a window opening, a layout) shows within this time of an idle program.
constexpr auto kStepGap = std::chrono::milliseconds(150);

struct Prefix {
    const char* text;
    ScriptStep::Kind kind;
};
constexpr Prefix kPrefixes[] = {{"Preview:", ScriptStep::Preview},
                                {"Answer:", ScriptStep::Answer},
                                {"Print:", ScriptStep::Print},
                                {"Open:", ScriptStep::Open}};

ScriptStep Parse(const std::string& text) {
    ScriptStep step;
    for (const Prefix& p : kPrefixes) {
        const std::string prefix = p.text;
        if (text.compare(0, prefix.size(), prefix) == 0) {
            step.kind = p.kind;
            step.first = text.substr(prefix.size());
            return step;
        }
    }
    const size_t slash = text.find('/');
    step.kind = ScriptStep::Menu;
    step.first = text.substr(0, slash);
    if (slash != std::string::npos) step.second = text.substr(slash + 1);
    return step;
}

}  // namespace

CWxScript::CWxScript() {
    const char* env = std::getenv("VEXA_GUI_SCRIPT");
    if (!env) return;
    m_active = true;
    const std::string script = env;
    size_t at = 0;
    while (at <= script.size()) {
        const size_t semi = script.find(';', at);
        const std::string text = script.substr(at, semi == std::string::npos ? std::string::npos : semi - at);
        if (!text.empty()) m_steps.push_back(Parse(text));
        if (semi == std::string::npos) break;
        at = semi + 1;
    }
}

const ScriptStep* CWxScript::Due() const {
    if (m_steps.empty() || std::chrono::steady_clock::now() - m_last < kStepGap) return nullptr;
    return &m_steps.front();
}

void CWxScript::Done() {
    if (!m_steps.empty()) m_steps.pop_front();
    m_last = std::chrono::steady_clock::now();
}

bool CWxScript::Take(ScriptStep::Kind kind, std::string& value) {
    if (m_steps.empty() || m_steps.front().kind != kind) return false;
    value = m_steps.front().first;
    Done();
    return true;
}

}  // namespace vx::wx
