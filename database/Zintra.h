#pragma once
// CvZintra: the handle of one model database ("base"). One object holds the whole state of one
// base; the class library makes one per base it binds and deletes it after closing.
//
// So far the handle holds its identity (base name, open state, error word), the thin wrappers by
// which it reaches the storage units (database/Storage.h) and the road-geometry clothoid routine,
// which needs no open base: the horizontal segments of a reference line make a handle, ask it for
// one clothoid point and delete it. The destructor closes nothing.
//
// Error word: the first negative code set since it was last cleared stays (qugerr); quterr reads
// and clears it. The storage wrappers set it from the layer's status: every failure of a file
// call, and the record wrappers' failures of the file itself (not the outcomes of a search: a key
// not found, before the first or after the last record, which their callers turn into their own
// codes).
//
// Coordinates in the road-geometry routines: the first plane coordinate and the second plane
// coordinate of a point (the class library passes X and Y); directions are measured from the first
// axis towards the second, in gon (400 to the full turn); stations and lengths in metres; radii
// signed, a magnitude below 0.0009 meaning an infinite radius (a straight end).
#include <cstdint>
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

    // --- Error word
    // Sets the error word to `code` unless an error is already set (the first error wins).
    void qugerr(int code);
    // *out := the error word, which is then cleared; 1 when there was an error, else 0.
    int quterr(long* out);

    // --- Storage units. Each answers the layer's status (0 success) and sets the error word on a
    // failure. Word addresses and counts are in 32-bit words.
    // Opens a plain word file (qloped) or an indexed file (qlopei) for writing by its name;
    // existence 1 "OLD", 2 "NEW", 3 "UNKNOWN" with share "DENYWR", or 5: "OLD" with "DENYNONE".
    // qlopei opens an "UNKNOWN" file as a plain word file: it may not hold registers yet.
    int qloped(int* unit, const char* name, int* existence);
    int qlopei(int* unit, const char* name, int* existence);
    // Close a plain or indexed file; qlclrd and qlclri pass share "DENYNONE".
    int qlclod(int* unit);
    int qlcloi(int* unit);
    int qlclrd(int* unit);
    int qlclri(int* unit);
    // Words of the file into `buffer`; words of `buffer` into the file (refused with -1079 while
    // no base is open); `count` words from one open file to another open for writing.
    int qlearn(int* unit, int32_t* buffer, int* address, int* count);
    int qlrirn(int* unit, const int32_t* buffer, int* address, int* count);
    int qlovrn(int* unitFrom, int* addressFrom, int* count, int* unitTo, int* addressTo);
    // Every open unit into deferred writing; every dirty block of every unit to the disk and every
    // unit into write-through mode.
    void qlfarn();
    int qlslrn();
    // Delete or rename a file; *result is 0 on success (the error word is left alone: a missing
    // file is a normal answer).
    void qldelf(const char* name, int* result);
    void qlrenf(const char* oldName, const char* newName, int* result);

    // --- Registers of an indexed unit (numbered from 1). A null key reads or steps from the
    // current record. *status is 0 on success, -1 on any failure; the answer is the layer's
    // status (-5 key not found, -6 before the first, -7 after the last record, ...).
    int qlasrc(int* unit, int* reg, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlearc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlrvrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlxsrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    // Writes a record (refused with -1078 while no base is open); deletes one logically; empties
    // a register.
    int qlrirc(int* unit, int* reg, const int32_t* key, const int32_t* data, int* status);
    int qleldi(int* unit, int* reg, const int32_t* key, int* status);
    int qlindl(int* unit, int* reg, int* status);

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
    int OpenUnit(int unit, const char* name, int kind, int existence);
    int CloseUnit(int unit);
    int RecordStatus(int unit, int layerStatus, int* status);

    std::string m_baseName = "@$$@";  // the mark of a handle that never named a base
    int m_openState = 0;
    int m_errorWord = 0;
};
