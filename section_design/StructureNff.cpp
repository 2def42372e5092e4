// The outer surface of the structure along its reference lines as a polygon model in the Neutral
// File Format 2.0: per line one object of vertex rings (the section outline at a sequence of
// stations), triangles joining neighbouring rings, and faces closing the outlines at the first
// station and at every key section.
//
// Each outline is the section interpolated at its station made into a work section: no element
// of the model needs to stand there and any material will do. Vertices are written as X, -Z, Y,
// so that the file's second axis points down.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "section_design/WorkSection.h"

namespace {

// The interpolated section of an outline: geometry only.
constexpr int kInterpolatedLevel = 2;
// Stations of the key sections' range and of a line's extent closer than this are one.
constexpr double kSameStation = 1e-5;

struct Colours {
    std::string side, end;
};

Colours ColoursOf(int index) {
    static const char* const kSide[] = {"0xfff", "0xccc", "0x999", "0x555"};
    static const char* const kEnd[] = {"0xccc", "0x999", "0x555", "0x111"};
    if (index < 0 || index > 3) return {};
    return {kSide[index], kEnd[index]};
}

// One object of the file under construction.
class NffObject {
public:
    NffObject(CStructure& structure, CRefLine& line, const Colours& colours)
        : m_structure(structure), m_line(line), m_colours(colours) {}

    // The outline at station t as a ring of vertices; false with the reason when no outline can
    // be made there.
    bool Ring(double t, std::string* why) {
        std::unique_ptr<CKeySection> key = m_line.CreateKeySection(t, kInterpolatedLevel);
        if (!key) return Fail(t, why);
        CWorkSection section(&m_structure, *key, nullptr);
        if (!section.Update(1)) return Fail(t, why);
        double d[3] = {1.0, 0.0, 0.0}, p[3] = {0.0, 0.0, 0.0};
        if (!m_line.CalcDirByStation(t, d) || !m_line.CalcCoordByStation(t, p)) return Fail(t, why);
        const double th = std::atan2(d[1], d[0]);
        const double ph = std::atan2(d[2], std::sqrt(d[0] * d[0] + d[1] * d[1]));

        double cx = 0.0, cy = 0.0;
        const int connect = section.GetConnectType();
        if (connect == 1 || connect == 2) {
            cx = section.GetCoG(1);
            cy = section.GetCoG(2);
        } else if (connect == 3 || connect == 4) {
            if (const CSectPoint* c = section.GetPointNo(section.GetConnectSectPointNo())) {
                cx = c->GetX();
                cy = c->GetY();
            }
        }
        if (connect == 2 || connect == 4) {
            cx += section.GetDeltaX();
            cy += section.GetDeltaY();
        }

        m_previousStart = m_ringStart;
        m_previousCount = m_ringCount;
        m_ringStart = m_vertexCount;
        m_ringCount = 0;
        for (const auto& point : *section.GetSectPointList()) {
            if (!point || point->IsRadius()) continue;
            const double u = point->GetX() - cx, v = point->GetY() - cy;
            double X = p[0], Y = p[1], Z = p[2];
            if (m_line.GetType() == 2) {
                X += u;
                Y += v;
            } else {
                X -= std::sin(th) * u;
                Y += std::cos(th) * u;
                Z += v;
                if (m_line.GetType() == 3) {
                    const double w = std::sin(ph) * v;
                    X -= std::cos(th) * w;
                    Y -= std::sin(th) * w;
                }
            }
            m_vertices += vx::Format("%.6lf %.6lf %.6lf\r\n", X, -Z, Y);
            ++m_ringCount;
            ++m_vertexCount;
        }
        m_faced = false;
        return true;
    }

    // Joins the last two rings by triangles when they have as many vertices; otherwise each gets
    // a face, so that the solid stays closed.
    void Join(bool previousFaced) {
        if (m_previousCount != m_ringCount) {
            if (!previousFaced) Face(m_previousStart, m_previousCount);
            Face();
            return;
        }
        const int n = m_ringCount;
        for (int i = m_previousStart; i <= m_previousStart + n - 2; ++i) {
            Triangle(i, i + n, i + n + 1);
            Triangle(i, i + n + 1, i + 1);
        }
    }
    // A face over the last ring, once.
    void Face() {
        if (!m_faced) Face(m_ringStart, m_ringCount);
        m_faced = true;
    }
    bool Faced() const { return m_faced; }

    std::string Text() const {
        return vx::Format("\r\nstructure1\r\n%d\r\n", m_vertexCount) + m_vertices +
               vx::Format("%d\r\n", m_polygonCount) + m_polygons;
    }

private:
    static bool Fail(double t, std::string* why) {
        if (why) *why = vx::Format("no section outline can be made at station %g", t);
        return false;
    }
    void Face(int start, int count) {
        if (count <= 0) return;
        std::string line = vx::Format("%d  ", count);
        for (int i = start; i < start + count; ++i) line += vx::Format("%d ", i);
        m_polygons += line + vx::Format("%s both id=%d\r\n", m_colours.end.c_str(), m_polygonCount++);
    }
    void Triangle(int a, int b, int c) {
        m_polygons += vx::Format("%d %d %d %d %s both id=%d\r\n", 3, a, b, c, m_colours.side.c_str(), m_polygonCount++);
    }

    CStructure& m_structure;
    CRefLine& m_line;
    Colours m_colours;
    std::string m_vertices, m_polygons;
    int m_vertexCount = 0, m_polygonCount = 0;
    int m_ringStart = 0, m_ringCount = 0, m_previousStart = 0, m_previousCount = 0;
    bool m_faced = false;
};

}  // namespace

int CStructure::MakeNffString(int refLineNo, double from, double to, double step, int colour, std::string& text,
                              std::string* why) {
    CRefLine* line = GetRefLinePtr(refLineNo);
    if (!line) {
        if (why) *why = vx::Format("there is no reference line %d", refLineNo);
        return 0;
    }
    const CKeySectionList& keys = *line->GetKeySectionList();
    if (keys.size() < 2) {
        if (why) *why = vx::Format("reference line %d has fewer than two key sections", refLineNo);
        return 0;
    }
    // A step that does not advance would never reach the next key section.
    if (!(step > 0.0)) {
        if (why) *why = vx::Format("the step %g is not above 0", step);
        return 0;
    }
    // The key section the range starts in, and the next one.
    size_t start = 0;
    while (start + 1 < keys.size() && keys[start + 1]->GetStationNo() < from) ++start;
    size_t next = start + 1;
    if (next >= keys.size()) start = keys.size() - 1;
    double s = keys[start]->GetStationNo() <= from ? from : keys[start]->GetStationNo();

    NffObject object(*this, *line, ColoursOf(colour));
    std::string reason;
    auto failed = [&] {
        if (why) *why = vx::Format("reference line %d: %s", refLineNo, reason.c_str());
        return 0;
    };
    if (!object.Ring(s, &reason)) return failed();
    object.Face();
    while (s < to && next < keys.size()) {
        double t;
        bool key = false;
        if (keys[next]->GetStationNo() <= s + step) {
            t = keys[next]->GetStationNo();
            ++next;
            key = true;
        } else {
            s += step;
            t = s > to ? to : s;
        }
        const bool previousFaced = object.Faced();
        if (!object.Ring(t, &reason)) return failed();
        object.Join(previousFaced);
        if (key) object.Face();
    }
    text += object.Text();
    return 1;
}

int CStructure::MakeVrSurfaceFile(int all, int refLineNo, double from, double to, double step, int colour,
                                  const std::string& path, std::string* why) {
    ObjList<CRefLine>* lines = GetRefLineList();
    if (!lines || lines->GetCount() == 0) return 1;
    if (!(step > 0.0)) {
        if (why) *why = vx::Format("the step %g is not above 0", step);
        return 0;
    }
    std::string text = "nff\r\nversion 2.0\r\n";
    if (all == 0) {
        if (to - from > kSameStation && !MakeNffString(refLineNo, from, to, step, colour, text, why)) return 0;
    } else {
        for (CRefLine* line : *lines) {
            if (!line || line->GetNo() <= 0) continue;
            const CKeySectionList& keys = *line->GetKeySectionList();
            if (keys.size() < 2) continue;
            const double first = keys.front()->GetStationNo(), last = keys.back()->GetStationNo();
            if (last - first <= kSameStation) continue;
            if (!MakeNffString(line->GetNo(), first, last, step, colour, text, why)) return 0;
        }
    }
    vx::CFileReplacement file;
    if (!file.Open(path, false, why)) return 0;
    file.Write(text);
    return file.Commit(why) ? 1 : 0;
}
