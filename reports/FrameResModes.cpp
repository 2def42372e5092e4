// The mode-shape tables of CFrameResOrder: eigenmodes with their frequencies (item 4) and buckling
// modes with their load factors (item 5), node by node. An item interval is read as (model number,
// mode number): from -1 takes every mode of every model, to -1 every mode of model `from`.
//
// A mode's shape normally lives only in the result store: a mode whose displacement list is empty
// has it filled for the time of its block and emptied again, so the listing leaves the model as it
// found it; a mode that already holds its list keeps it untouched.
//
// An eigenmode whose run failed (status -1) has frequency 0 and no stored shape: it is left out
// rather than listed as a zero-frequency mode with an empty table.
#include <algorithm>
#include <climits>
#include <vector>

#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameResListing.h"
#include "reports/FrameResOrder.h"

using vx::Format;

namespace vx::resorder {

namespace {

constexpr int kFailedMode = -1;

// The texts that tell the two tables apart.
struct ModeTexts {
    const char* word;       // after "Model: m"
    const char* shortWord;  // model 0, which has no number in the title
    const char* suffix;
    const char* shortSuffix;
};
const ModeTexts kEigenTexts = {" Eigenmode: ", "Eigenmode: ", " Hz", " Hz"};
const ModeTexts kBucklingTexts = {" Mode: ", "Mode: ", "*Po", "*No"};

// What one block needs of a mode, whichever kind it is.
struct ModeRef {
    int no = 0;
    double value = 0.0;
    CDisplaceList* displ = nullptr;
    CEigenMode* eigen = nullptr;
    CBucklingMode* buckling = nullptr;
    void EmptyDispl() const {
        if (eigen) eigen->EmptyModeDisplaceList();
        if (buckling) buckling->EmptyModeDisplaceList();
    }
};

// The modes of one model that an interval selects, in list order; `modeNo` -1 takes all.
std::vector<ModeRef> SelectModes(CModel& model, bool eigen, int modeNo) {
    std::vector<ModeRef> modes;
    if (eigen) {
        for (const auto& m : *model.GetEigenModeList()) {
            if (!m || m->GetCalcStatus() == kFailedMode) continue;
            if (modeNo != -1 && m->GetEigenModeNo() != modeNo) continue;
            modes.push_back({m->GetEigenModeNo(), m->GetEigenFreq(), m->GetModeDisplList(), m.get(), nullptr});
        }
    } else {
        for (const auto& m : *model.GetBucklingModeList()) {
            if (!m) continue;
            if (modeNo != -1 && m->GetModeNo() != modeNo) continue;
            modes.push_back({m->GetModeNo(), m->GetEigenVal(), m->GetModeDisplList(), nullptr, m.get()});
        }
    }
    return modes;
}

// The model numbers of the structure in from..to, ascending and once each. Walking the numbers
// that exist gives the same blocks as walking every whole number of the span and skipping the
// missing ones, without a loop over a span of billions.
std::vector<int> ModelNumbers(const CStructure& s, long long from, long long to) {
    std::vector<int> numbers;
    const auto* list = s.GetModelList();
    if (!list) return numbers;
    for (const CModel* m : *list)
        if (m && m->GetModelNo() >= from && m->GetModelNo() <= to) numbers.push_back(m->GetModelNo());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

void WriteModes(CFrameResOrder& order, CStructure& s, bool eigen, Chunks& out) {
    const ModeTexts& texts = eigen ? kEigenTexts : kBucklingTexts;
    CMemResBase* store = s.GetMemResBasePtr();
    const int structNo = s.GetNo();
    const std::string dashes = std::string(44, '-') + "\r\n";
    const std::string columns =
        Format("%8s%6s%10s%10s%15s%12s%12s\r\n", "Node no.", "Ux", "Uy", "Uz", "Rx", "Ry", "Rz");
    const std::string units = Format("%15s%10s%10s%15s%12s%12s\r\n", "[mm]", "[mm]", "[mm]", "[rad]", "[rad]", "[rad]");

    // The heading is the same for both items.
    out.Add("Listing of eigenmodes:\r\n\r\n");
    for (const auto& interval : *order.GetItemIntervalList()) {
        if (!interval) continue;
        long long from = interval->GetFrom(), to = from;
        int modeNo = interval->GetTo();
        if (interval->GetFrom() == -1) {
            const auto* list = s.GetModelList();
            if (!list || list->IsEmpty()) continue;
            from = list->GetHead()->GetModelNo();
            to = list->GetTail()->GetModelNo();
            modeNo = -1;
        }
        for (const int m : ModelNumbers(s, from, to)) {
            CModel* model = s.GetModelPtr(m);
            if (!model) continue;
            for (const ModeRef& mode : SelectModes(*model, eigen, modeNo)) {
                std::string block =
                    m != 0 ? Format("%-7s%-4d%-12s%-3d%6.3f%3s\r\n", "Model: ", m, texts.word, mode.no, mode.value,
                                    texts.suffix)
                           : Format("%-11s%-3d%6.3f%3s\r\n", texts.shortWord, mode.no, mode.value, texts.shortSuffix);
                block += dashes + columns + units;
                const bool borrowed = mode.displ->empty();
                if (borrowed && store) {
                    if (eigen)
                        store->RetrieveEigenModeDisplList(0, structNo, m, mode.no, mode.displ);
                    else
                        store->RetrieveBucklingModeDisplList(0, structNo, m, mode.no, mode.displ);
                }
                for (const auto& d : *mode.displ) {
                    if (!d) continue;
                    block += vx::FormatCells("%5d%10.1f%10.1f%10.1f%15.8f%12.8f%12.8f\r\n", d->GetNodeNo(), d->GetUx() * 1000.0,
                                    d->GetUy() * 1000.0, d->GetUz() * 1000.0, d->GetRotx(), d->GetRoty(), d->GetRotz());
                }
                if (borrowed) mode.EmptyDispl();
                out.Add(block + "\r\n");
                out.Check();
            }
        }
    }
}

}  // namespace vx::resorder
