#pragma once
// The message sink of the storage layer. CvBaseClass is the base of the storage classes (its class
// name and one error word); CvBasicAPI is the console implementation of the message interface.
// One sink serves every unit of the process: it is made on first use, and a caller (a program
// with a window, a test that records the lines) may install another in its place. The storage
// layer prints only a few lines through it and never asks for input.
#include <string>

class CvBaseClass {
public:
    virtual ~CvBaseClass() = default;
    virtual const char* GetClassName() const { return "CvBaseClass"; }
    int GetError() const { return m_error; }
    void SetError(int error) { m_error = error; }

private:
    int m_error = 0;
};

class CvBasicAPI {
public:
    virtual ~CvBasicAPI() = default;
    // The text between a heading (the caller's, or the default one) and a closing rule; answers 1.
    virtual int API_MessageBox(const char* text, const char* heading = nullptr);
    // The same with the error heading; answers 0.
    virtual int API_ErrorBox(const char* text, const char* heading = nullptr);
    // The text to standard output as it stands.
    virtual void API_Print(const char* text);
    // One line from standard input, without its line end; false at the end of the input.
    virtual bool API_ReadLine(std::string& line);
    virtual int API_Reserved1() { return 0; }
    virtual int API_Reserved2() { return 0; }
    // Not available on a console: both show why and answer 0.
    virtual int API_PickPoint(double* x, double* y);
    virtual int API_TranslatePoint(double* x, double* y);
};

// The sink every unit prints through (made on first use).
CvBasicAPI& StorageMessageSink();
// Installs `sink` (not owned; null puts the console sink back) and answers the one it replaces.
CvBasicAPI* SetStorageMessageSink(CvBasicAPI* sink);
