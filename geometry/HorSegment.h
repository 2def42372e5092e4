#pragma once
// CHorSegment: one element of the horizontal alignment of a reference line: a straight (type 1), a
// circular arc (2) or a clothoid (3) in plan, each also chained to the segment before it (11, 12,
// 13: the line copies the previous end station, point and direction into the start before it
// validates). A positive radius turns left (the direction angle grows along the segment), a negative
// one right; a clothoid radius of 0 is a straight end. Angles in radians from X towards Y; stations,
// coordinates and radii in metres. The line owns its segments; the line pointer is not owned.
#include <string>

class CRefLine;

class CHorSegment {
public:
    enum Kind { STRAIGHT = 1, ARC = 2, CLOTHOID = 3, CHAINED_STRAIGHT = 11, CHAINED_ARC = 12, CHAINED_CLOTHOID = 13 };

    CHorSegment() = default;
    // Values in the order of the command line: start station, start X, start Y, end station, end X,
    // end Y, start radius, end radius, clothoid parameter.
    CHorSegment(int no, CRefLine* refLine, int type, double startStation, double startX, double startY,
                double endStation, double endX, double endY, double startR, double endR, double klotoideParam);
    CHorSegment(const CHorSegment&) = default;
    CHorSegment& operator=(const CHorSegment&) = delete;
    virtual ~CHorSegment() = default;

    void SetRefLinePtr(CRefLine* line) { m_refLine = line; }
    CRefLine* GetRefLinePtr() const { return m_refLine; }
    void SetRefLineNo(int no) { m_refLineNo = no; }
    int GetRefLineNo() const { return m_refLineNo; }
    void SetHorSegNo(int no) { m_horSegNo = no; }
    int GetHorSegNo() const { return m_horSegNo; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetStartStation(double v) { m_startStation = v; }
    double GetStartStation() const { return m_startStation; }
    void SetStartX(double v) { m_startX = v; }
    double GetStartX() const { return m_startX; }
    void SetStartY(double v) { m_startY = v; }
    double GetStartY() const { return m_startY; }
    void SetStartR(double v) { m_startR = v; }
    double GetStartR() const { return m_startR; }
    void SetEndStation(double v) { m_endStation = v; }
    double GetEndStation() const { return m_endStation; }
    void SetEndX(double v) { m_endX = v; }
    double GetEndX() const { return m_endX; }
    void SetEndY(double v) { m_endY = v; }
    double GetEndY() const { return m_endY; }
    void SetEndR(double v) { m_endR = v; }
    double GetEndR() const { return m_endR; }
    void SetKlotoideParam(double v) { m_klotoideParam = v; }
    double GetKlotoideParam() const { return m_klotoideParam; }
    int GetSegmCalc() const { return m_segmCalc; }
    void SetStartUnitX(double v) { m_startUnitX = v; }
    double GetStartUnitX() const { return m_startUnitX; }
    void SetStartUnitY(double v) { m_startUnitY = v; }
    double GetStartUnitY() const { return m_startUnitY; }
    void SetEndUnitX(double v) { m_endUnitX = v; }
    double GetEndUnitX() const { return m_endUnitX; }
    void SetEndUnitY(double v) { m_endUnitY = v; }
    double GetEndUnitY() const { return m_endUnitY; }
    void GetValidateMessage(std::string* out) const { if (out) *out = m_validateMessage; }

    // Validates the defining values and derives the unit vectors (and, chained, the end point);
    // failures and warnings are appended to the validation message. Returns the calculated flag.
    int CalculateAndValidate();
    // Plan point / unit tangent at a station; 1, or 0 with xy untouched when the station lies outside
    // the segment, the segment is shorter than 0.0001, the data give no point there, or the type is
    // unknown.
    int CalcXYCoord(double station, double xy[2]) const;
    int CalcXYDirVector(double station, double dir[2]) const;

    // Local clothoid series from the origin (zero curvature) at arc length l, parameter A.
    double CalcClotoideXCartesian(double l) const;
    double CalcClotoideYCartesian(double l) const;
    double CalcClotoideAccumAngle(double l) const;
    // Clothoid point and unit tangent through the model database routine; 0 when the station lies
    // outside the clothoid the radii and parameter give.
    int CalcClotoideXYByZintra(double station, double xy[2]) const;
    int CalcClotoideDirVector(double station, double dir[2]) const;

    int ListHorSegData(std::string* out, int withHeader) const;
    int ConvertToASCII(std::string* out, int unused = 0) const;

private:
    // One call of the database clothoid routine; 1 with the point and the direction in radians.
    int ClotoidePoint(double station, double* x, double* y, double* direction) const;
    // Length of the clothoid between the two radii (0 when it has none).
    double ClotoideLength() const;
    int ValidateStraight();
    int ValidateArc();
    int ValidateClothoid();
    int ValidateChainedClothoid();

    CRefLine* m_refLine = nullptr;
    int m_refLineNo = 0;
    int m_horSegNo = 0;
    int m_type = 0;
    double m_startStation = 0.0;
    double m_startX = 0.0;
    double m_startY = 0.0;
    double m_startR = 0.0;
    double m_endStation = 0.0;
    double m_endX = 0.0;
    double m_endY = 0.0;
    double m_endR = 0.0;
    double m_klotoideParam = 0.0;
    int m_segmCalc = 0;
    double m_startUnitX = 0.0;
    double m_startUnitY = 0.0;
    double m_endUnitX = 0.0;
    double m_endUnitY = 0.0;
    std::string m_validateMessage;
};
