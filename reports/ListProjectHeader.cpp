// The project-data header: when the text was made, from which model database, with which frame
// material constants and on which operating system. Written before a listing when the server's
// header flag is set, and as the first part of the frame report.
#include "model/Structure.h"
#include "persistence/base/StructureBase.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/SystemInfo.h"
#include "reports/ListServer.h"
#include "reports/ListingText.h"

namespace {

// Longest database name written on one line; the rest goes on the next line after 20 blanks.
constexpr size_t kBaseNameLine = 80;

// The model database's name; empty for a project bound to no base.
std::string DatabaseName(const CStructure* structure) { return structure ? DatabaseNameOf(*structure) : std::string(); }

}  // namespace

std::string CListServer::DatabaseNameText(const std::string& name) {
    const std::string first = vx::listing::FirstChars(name, kBaseNameLine);
    if (first.size() == name.size()) return name;
    return vx::Format("%s\r\n%20s%s", first.c_str(), "", name.substr(first.size()).c_str());
}

int CListServer::MakeProjectDataListing(std::string& text) {
    // One reading of the clock, so that date and time belong to the same moment.
    const vx::LocalTime now = vx::GetLocalTime();
    const std::string date = vx::Format("%d/%d-%d", now.day, now.month, now.year);
    const std::string time = vx::Format("%d:%02d", now.hour, now.minute);

    std::string block;
    block += vx::Format("%6s%-s\r\n", "Date: ", date.c_str());
    block += vx::Format("%6s%-s\r\n", "Time: ", time.c_str());
    block += "\r\n";
    block += "Database file:     " + DatabaseNameText(DatabaseName(m_Structure)) + "\r\n";
    const double e = m_Structure ? m_Structure->GetFrameYModulus() : 0.0;
    const double nu = m_Structure ? m_Structure->GetFramePoisson() : 0.0;
    block += "Youngs modulus: " + vx::Format("%8.0lf MPa\r\n", e);
    block += "Poissons ratio: " + vx::Format("%8.2lf \r\n", nu);
    block += "\r\n";
    const vx::SystemName os = vx::GetSystemName();
    block += os.name + ", " + os.release + "\r\n";
    text += block;
    return 1;
}
