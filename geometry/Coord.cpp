/*
 * Builds a reference line's coordinate point and formats it as a fixed-width listing row.
 */
#include "geometry/Coord.h"

#include "geometry/RefLineNo.h"
#include "platform/Format.h"

// The line's number is taken once here; SetRefLinePtr does not refresh it.
CCoord::CCoord(int no, CRefLine* refLine, int type, double x, double y, double z, double station)
    : m_refLine(refLine), m_refLineNo(RefLineNoOf(refLine)), m_coordNo(no), m_type(type),
      m_station(station), m_x(x), m_y(y), m_z(z)
{
}

int CCoord::ListCoordData(std::string* out, int withHeader) const
{
    if (!out)
        return 1;
    std::string text;
    if (withHeader)
        text = vx::Format("%5s%5s%12s%12s%12s%12s\r\n", "No.", "Type", "Station", " X ", " Y ", " Z ");
    // Widths match the header's columns.
    text += vx::Format("%5i%5i%12.3f%12.3f%12.3f%12.3f\r\n", m_coordNo, m_type, m_station, m_x, m_y, m_z);
    *out = text;
    return 1;
}
