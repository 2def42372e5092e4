#pragma once
// CvZintra: the handle of one model database ("base"). One object holds the whole state of one
// base; the class library makes one per base it binds and deletes it after closing.
//
// So far the handle holds only its identity (base name, open state, error word) and the road-geometry
// clothoid routine, which needs no open base: the horizontal segments of a reference line make a
// handle, ask it for one clothoid point and delete it. The destructor closes nothing.
//
// Coordinates in the road-geometry routines: the first plane coordinate and the second plane
// coordinate of a point (the class library passes X and Y); directions are measured from the first
// axis towards the second, in gon (400 to the full turn); stations and lengths in metres; radii
// signed, a magnitude below 0.0009 meaning an infinite radius (a straight end).
#include <string>

class CvZintra {
public:
    CvZintra() = default;
    CvZintra(const CvZintra&) = delete;
    CvZintra& operator=(const CvZintra&) = delete;
    virtual ~CvZintra() = default;

    int IsOpen() const { return m_openState; }
    const std::string& GetBaseName() const { return m_baseName; }
    int GetErrorWord() const { return m_errorWord; }

    // The point and tangent direction at `station` on a clothoid segment given by its start and end
    // stations, start and end radii, parameter a and the coordinates of its start and end points
    // (first[0], second[0]) and (first[1], second[1]). The clothoid of parameter a between the two
    // radii is placed so that its points at the two radii fall on the two given points.
    // *found := 1 with the outputs set; *found := 0 and the outputs untouched when the station lies
    // outside the clothoid between the two radii (before the start, at or beyond the end) or the
    // data place no clothoid (both radii give the same length).
    void QlFindOnePtOnClotoide(double station, const double stations[2], const double radii[2], double a,
                               const double first[2], const double second[2], double* outStation,
                               double* outFirst, double* outSecond, double* outDirection, int* found) const;

    // Building blocks. Unit clothoid series at tangent angle tau (radians) for parameter a: the
    // distance along the initial tangent and across it.
    static double qlxklo(double tau, double a);
    static double qlyklo(double tau, double a);
    // Similarity transformation through two local points (u, v) onto two global points (x, y):
    // a local point maps to x = tx + ra * v - rb * u, y = ty + rb * v + ra * u. Returns 0 when the
    // two local points coincide (no transformation), else 1.
    static int qlhklo(const double u[2], const double v[2], const double x[2], const double y[2], double* ra,
                      double* rb, double* tx, double* ty);
    // Direction (radians, 0 to 2 pi) of the vector (a, b), from the first axis towards the second.
    static double qldrei(double a, double b);

private:
    std::string m_baseName = "@$$@";  // the mark of a handle that never named a base
    int m_openState = 0;
    int m_errorWord = 0;
};
