// The grid index of a base: a square grid over the plane whose cells list the runs of object
// points lying in them.
//
// Invariants:
// 1. ".GDI" word 0 is the next free word, word 1 the cell size (float; 0 no grid). Entries of 4
//    words (first point, last point, owner head, next entry) start at word 2 and are only
//    appended: the next free word grows by 4 (GridEntry).
// 2. Register 4 maps a cell (column i from north, row j from east) to the addresses of its first
//    and last entry; entries of a cell form a chain in the order they were made (GridEntry).
// 3. Withdrawing an object blanks its entries (first, last and owner 0) and keeps every link and
//    every register 4 record: chains are never shortened (WithdrawFromGrid).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "database/Zintra.h"
#include "database/ZintraInternal.h"

using namespace zintra_detail;

namespace {

enum GridError {
    kNoGrid = -1030,
    kNoPoints = -1062,
    kNoEntry = -1080,
    kDamaged = -1086,
};

constexpr int kEntryWords = 4;
constexpr int kGridRegister = 4;
constexpr float kLeastCellSize = 0.001f;  // a smaller magnitude counts as no grid

}  // namespace

int CvZintra::GridCell(double x, float size) {
    const double q = std::trunc(x / size);
    // Cells far outside any bridge model are clamped rather than overflowing.
    const double cell = x < 0 ? q - 1 : q;
    return static_cast<int>(std::clamp(cell, -1.0e9, 1.0e9));
}

int CvZintra::quirut(float* cellSize, int* flag) {
    if (std::fabs(m_cellSize) >= kLeastCellSize) {
        *cellSize = m_cellSize;
        *flag = 0;
        return 0;
    }
    m_cellSize = *cellSize;
    *flag = -1;
    return 0;
}

int CvZintra::qukeyr(double north, double east, int* i, int* j) {
    if (std::fabs(m_cellSize) < kLeastCellSize) return Refuse(kNoGrid);
    *i = GridCell(north, m_cellSize);
    *j = GridCell(east, m_cellSize);
    return 0;
}

int CvZintra::qurast(double north0, double east0, double north1, double east1, std::vector<std::array<int, 2>>* cells) {
    if (std::fabs(m_cellSize) < kLeastCellSize) return Refuse(kNoGrid);
    const float c = m_cellSize;
    int i = GridCell(north0, c), j = GridCell(east0, c);
    const int i1 = GridCell(north1, c), j1 = GridCell(east1, c);
    const int stepI = i1 > i ? 1 : i1 < i ? -1 : 0, stepJ = j1 > j ? 1 : j1 < j ? -1 : 0;
    const double dn = north1 - north0, de = east1 - east0;
    // Parameter along the segment (0 start, 1 end) at which the next column or row line is met.
    const auto next = [c](double from, double d, int cell, int step) {
        if (step == 0 || d == 0) return HUGE_VAL;
        const double line = (step > 0 ? cell + 1.0 : double(cell)) * c;
        return (line - from) / d;
    };
    double tI = next(north0, dn, i, stepI), tJ = next(east0, de, j, stepJ);
    const double dI = stepI && dn != 0 ? c / std::fabs(dn) : HUGE_VAL;
    const double dJ = stepJ && de != 0 ? c / std::fabs(de) : HUGE_VAL;
    cells->clear();
    cells->push_back({i, j});
    // Exactly one step per column or row between the two end cells: the walk cannot overshoot.
    const long steps = std::labs(long(i1) - i) + std::labs(long(j1) - j);
    for (long s = 0; s < steps; ++s) {
        const bool moveI = j == j1 || (i != i1 && tI <= tJ);
        if (moveI) {
            i += stepI;
            tI += dI;
        } else {
            j += stepJ;
            tJ += dJ;
        }
        cells->push_back({i, j});
    }
    return 0;
}

// Appends an entry (point, point, current head, 0) to the chain of cell (i, j); its address.
int CvZintra::GridEntry(int i, int j, int32_t point, int32_t* address) {
    int unit = m_units[2], reg = kGridRegister, status = 0, length = 0;
    const int32_t key[2] = {i, j};
    int32_t out[2], chain[2] = {0, 0};
    const int found = qlearc(&unit, &reg, key, out, chain, &length, &status);
    if (found != kStorageOk && found != kStorageKeyNotFound) return m_errorWord ? m_errorWord : found;
    if (int64_t(m_gridNext) + kEntryWords > INT32_MAX) return Refuse(kDamaged);
    *address = m_gridNext;
    const int32_t entry[kEntryWords] = {point, point, m_head, 0};
    if (WriteWords(3, entry, *address, kEntryWords)) return m_errorWord;
    m_gridNext += kEntryWords;
    if (found == kStorageOk) {
        if (chain[1] < 2 || chain[1] + kEntryWords > m_gridNext) return Refuse(kDamaged);
        if (WriteWords(3, address, chain[1] + 3, 1)) return m_errorWord;
        chain[1] = *address;
    } else {
        chain[0] = chain[1] = *address;
    }
    qlrirc(&unit, &reg, key, chain, &status);
    return status == 0 ? 0 : m_errorWord;
}

int CvZintra::qulprn(int mode, double north0, double east0, double north1, double east1) {
    if (std::fabs(m_cellSize) < kLeastCellSize) return Refuse(kNoGrid);
    if (m_head == 0 || m_point == 0) return Refuse(-1041);
    // A run goes on only within one object's chain.
    if (mode == 1 || m_gridRun.head != m_head) m_gridRun = GridRun{};
    std::vector<std::array<int, 2>> cells;
    if (qurast(north0, east0, north1, east1, &cells)) return m_errorWord;
    const std::array<int, 2> end = cells.back();
    for (const std::array<int, 2>& cell : cells) {
        if (m_gridRun.entry != 0 && m_gridRun.cell == cell) {
            // The run in this cell goes on to the current point when that point lies in it.
            if (cell == end && WriteWords(3, &m_point, m_gridRun.entry + 1, 1)) return m_errorWord;
            continue;
        }
        int32_t address = 0;
        if (GridEntry(cell[0], cell[1], m_point, &address)) return m_errorWord;
        m_gridRun = GridRun{cell, address, m_head};
    }
    return 0;
}

// Enters every segment of the current object's point chain (a lone point as a segment of no
// length); the extent grows by every point when `extent` is set.
int CvZintra::GridObject(bool extent) {
    int32_t p = m_headImage[8];
    double previous[2] = {0, 0};
    for (int64_t step = 0; p != 0; ++step) {
        if (step > m_dataNext / 5 || ReadPoint(p)) return Refuse(kDamaged);
        float rel[2];
        std::memcpy(rel, m_pointImage.data(), 8);
        if (extent) qukmix(rel[0], rel[1]);
        if (std::fabs(m_cellSize) >= kLeastCellSize) {
            if (step == 0) previous[0] = rel[0], previous[1] = rel[1];
            if (qulprn(step == 0 ? 1 : 2, previous[0], previous[1], rel[0], rel[1])) return m_errorWord;
            previous[0] = rel[0], previous[1] = rel[1];
        }
        if (p == m_headImage[9]) break;
        p = m_pointImage[3];
    }
    return 0;
}

// Blanks every entry of the current object in the cells its point chain passes.
int CvZintra::WithdrawFromGrid() {
    if (std::fabs(m_cellSize) < kLeastCellSize || m_headImage[8] == 0) return 0;
    int32_t p = m_headImage[8];
    double previous[2] = {0, 0};
    std::vector<std::array<int, 2>> cells, all;
    for (int64_t step = 0; p != 0; ++step) {
        std::array<int32_t, 5> point;
        if (step > m_dataNext / 5 || CheckData(p, 5) || ReadWords(1, point.data(), p, 5)) return Refuse(kDamaged);
        float rel[2];
        std::memcpy(rel, point.data(), 8);
        if (step == 0) previous[0] = rel[0], previous[1] = rel[1];
        if (qurast(previous[0], previous[1], rel[0], rel[1], &cells)) return m_errorWord;
        all.insert(all.end(), cells.begin(), cells.end());
        previous[0] = rel[0], previous[1] = rel[1];
        if (p == m_headImage[9]) break;
        p = point[3];
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    int unit = m_units[2], reg = kGridRegister, status = 0, length = 0;
    for (const std::array<int, 2>& cell : all) {
        const int32_t key[2] = {cell[0], cell[1]};
        int32_t out[2], chain[2];
        const int found = qlearc(&unit, &reg, key, out, chain, &length, &status);
        if (found == kStorageKeyNotFound) continue;
        if (found != kStorageOk) return m_errorWord ? m_errorWord : found;
        int32_t e = chain[0];
        for (int64_t step = 0; e != 0; ++step) {
            int32_t entry[kEntryWords];
            if (step > m_gridNext / kEntryWords || e < 2 || e + kEntryWords > m_gridNext) return Refuse(kDamaged);
            if (ReadWords(3, entry, e, kEntryWords)) return m_errorWord;
            if (entry[2] == m_head) {
                const int32_t blank[3] = {0, 0, 0};
                if (WriteWords(3, blank, e, 3)) return m_errorWord;
            }
            e = entry[3];
        }
    }
    return 0;
}

// --- Box search

int CvZintra::qusetb(double north0, double east0, double north1, double east1) {
    if (std::fabs(m_cellSize) < kLeastCellSize) return Refuse(kNoGrid);
    m_box.window = {std::min(north0, north1), std::min(east0, east1), std::max(north0, north1), std::max(east0, east1)};
    m_box.range = {GridCell(m_box.window[0], m_cellSize), GridCell(m_box.window[1], m_cellSize),
                   GridCell(m_box.window[2], m_cellSize), GridCell(m_box.window[3], m_cellSize)};
    m_box.cell = {m_box.range[0] - 1, m_box.range[1]};
    m_box.entry = 0;
    m_box.next = 0;
    return 0;
}

int CvZintra::qusaom() {
    m_box.searched = m_box.range;
    m_box.hasSearched = true;
    return 0;
}

int CvZintra::quspom() {
    m_box.hasSearched = false;
    return 0;
}

int CvZintra::quopbx(double* north, double* east, int* end) {
    *end = 0;
    const std::array<int, 4>& r = m_box.range;
    int unit = m_units[2], reg = kGridRegister, status = 0, length = 0;
    for (;;) {
        // Row by row, the column fastest.
        if (++m_box.cell[0] > r[2]) {
            m_box.cell[0] = r[0];
            ++m_box.cell[1];
        }
        if (m_box.cell[1] > r[3]) {
            m_box.cell[0] = r[2];
            m_box.cell[1] = r[3] + 1;
            *end = 1;
            return 0;
        }
        const int i = m_box.cell[0], j = m_box.cell[1];
        const std::array<int, 4>& s = m_box.searched;
        if (m_box.hasSearched && i >= s[0] && i <= s[2] && j >= s[1] && j <= s[3]) continue;
        const int32_t key[2] = {i, j};
        int32_t out[2], chain[2];
        const int found = qlearc(&unit, &reg, key, out, chain, &length, &status);
        if (found == kStorageKeyNotFound) continue;
        if (found != kStorageOk) return m_errorWord ? m_errorWord : found;
        m_box.next = chain[0];
        m_box.entry = 0;
        *north = double(i) * m_cellSize;
        *east = double(j) * m_cellSize;
        return 0;
    }
}

// Steps to the next entry of the box cell that is not blanked (and, `selected`, whose owner is
// in the selected object set); the owner becomes current as `mode` says.
int CvZintra::StepBoxEntry(int mode, bool selected, int* end) {
    *end = 0;
    for (int64_t step = 0; m_box.next != 0; ++step) {
        const int32_t e = m_box.next;
        std::array<int32_t, kEntryWords> entry;
        if (step > m_gridNext / kEntryWords || e < 2 || e + kEntryWords > m_gridNext) return Refuse(kDamaged);
        if (ReadWords(3, entry.data(), e, kEntryWords)) return m_errorWord;
        m_box.next = entry[3];
        if (entry[2] == 0) continue;
        if (selected && m_selectActive && !ObjectSelected(entry[2])) continue;
        if (!IsHeadAddress(entry[2], m_header[0])) return Refuse(kDamaged);
        m_box.entry = e;
        m_gridImage = entry;
        m_gridEntry = e;
        *end = m_box.next == 0 ? 1 : 0;
        if (mode == 0) return 0;
        m_head = entry[2];
        if (mode == 3) {
            m_point = m_attr = 0;
            return 0;
        }
        if (int r = qulahp(nullptr, nullptr, nullptr, nullptr)) return r;
        if (mode == 2 && entry[0] != 0) return ReadPoint(entry[0]);
        return 0;
    }
    *end = 1;
    return Refuse(kNoEntry);
}

int CvZintra::quhbsr(int mode, int* end) { return StepBoxEntry(mode, true, end); }

int CvZintra::quhnbx(int mode, int* end) { return StepBoxEntry(mode, false, end); }

// --- Nearest point per quadrant

int CvZintra::qufpkv(int mode, double north, double east, double radius) {
    if (m_dataNext <= 1) return Refuse(kNoPoints);
    if (std::fabs(m_cellSize) < kLeastCellSize) return Refuse(kNoGrid);
    const double limit0 = radius * radius;
    std::array<double, 4> best;
    best.fill(limit0);
    std::array<int32_t, 4> found{};
    if (qusetb(north - radius, east - radius, north + radius, east + radius)) return m_errorWord;
    const std::array<int, 4> r = m_box.range;
    int unit = m_units[2], reg = kGridRegister, status = 0, length = 0;
    for (int j = r[1]; j <= r[3]; ++j) {
        for (int i = r[0]; i <= r[2]; ++i) {
            // A cell wholly farther than every quadrant's current limit cannot improve one.
            const double reach = *std::max_element(best.begin(), best.end());
            const double dn = std::max({0.0, i * double(m_cellSize) - north, north - (i + 1) * double(m_cellSize)});
            const double de = std::max({0.0, j * double(m_cellSize) - east, east - (j + 1) * double(m_cellSize)});
            if (dn * dn + de * de > reach) continue;
            const int32_t key[2] = {i, j};
            int32_t out[2], chain[2];
            const int hit = qlearc(&unit, &reg, key, out, chain, &length, &status);
            if (hit == kStorageKeyNotFound) continue;
            if (hit != kStorageOk) return m_errorWord ? m_errorWord : hit;
            for (int32_t e = chain[0], step = 0; e != 0; ++step) {
                int32_t entry[kEntryWords];
                if (step > m_gridNext / kEntryWords || e < 2 || e + kEntryWords > m_gridNext) return Refuse(kDamaged);
                if (ReadWords(3, entry, e, kEntryWords)) return m_errorWord;
                e = entry[3];
                if (entry[2] == 0 || (mode != 1 && !ObjectSelected(entry[2]))) continue;
                // The run of the entry: its first point to its last along the chain.
                for (int32_t p = entry[0], n = 0; p != 0; ++n) {
                    int32_t w[5];
                    if (n > m_dataNext / 5 || CheckData(p, 5) || ReadWords(1, w, p, 5)) return Refuse(kDamaged);
                    float v[3];
                    std::memcpy(v, w, 12);
                    const double pn = v[0] - north, pe = v[1] - east;
                    if (std::fabs(pn) <= radius && std::fabs(pe) <= radius && v[2] > -900.0f) {
                        const int q = pn > 0 ? (pe > 0 ? 0 : 1) : (pe > 0 ? 2 : 3);
                        const double d = pn * pn + pe * pe;
                        if (d < best[static_cast<size_t>(q)]) {
                            best[static_cast<size_t>(q)] = d;
                            found[static_cast<size_t>(q)] = p;
                        }
                    }
                    if (p == entry[1]) break;
                    p = w[3];
                }
            }
        }
    }
    int answer = 0;
    for (int q = 0, weight = 1; q < 4; ++q, weight *= 10) {
        m_slots[0][static_cast<size_t>(q)] = found[static_cast<size_t>(q)];
        if (found[static_cast<size_t>(q)] != 0) answer += weight;
    }
    m_slotDepth[0] = std::max(m_slotDepth[0], 4);
    return answer;
}
