#pragma once
// Shared steps of the model records' drawings in the frame view (nodes, supports, loads, masses):
// the drawing quantities read from the settings and the frame, and the turn of model points into
// drawing coordinates. Internal to the drawing code; nothing here changes model data.
#include "platform/DrawDC.h"

class CFrame;
class CFrameDrawAtt;

struct FrameDrawValues {
    CFrameDrawAtt* att = nullptr; // the settings in use: those given, else the frame's own
    double S = 1.0;               // scaling
    double R = 0.0;               // ratio (from the frame)
    double D = 0.0;               // drawing extent (from the frame)
    double E = 0.0;               // the smaller of D and 1545
    int M = 10000;                // map-mode scaling: logical units per metre
    int k = 1;                    // M / 10000
};

// False when there is no frame to draw in.
bool GetFrameDrawValues(CFrameDrawAtt* att, CFrame* frame, FrameDrawValues& v);
// Model point to view point in place: rotated view coordinates times ratio and scaling.
void ToViewPoint(const CFrame* frame, const FrameDrawValues& v, double p[3]);
// CFrame::DrawArrow, and when the arrow was too short to draw, the points are still turned into
// view points so that labels placed at them land in the drawing.
void DrawArrowView(CFrame* frame, vx::CDC* dc, CFrameDrawAtt* att, const FrameDrawValues& v, int style, double p[3],
                   double t[3]);
// Raster display (1.0) or printer and metafile (0.6): the text size factor of the device.
double DeviceTextFactor(const vx::CDC* dc);
// The frame view's label font: the Swiss face of the given height.
vx::CFont FrameLabelFont(double height);
// Height of the result labels (displacements, section forces, design results): the drawing
// extent capped at 1545, /40 (times the scaling when the kind zooms), at least 40, times the
// map-mode factor, the kind's size factor and the device's text factor.
double ResultLabelHeight(const vx::CDC* dc, const CFrameDrawAtt& att, double drawExt, bool zoom, double factor);
// Height of the load values: as the result labels, but the floor of 40 is not multiplied by the
// map-mode factor.
double LoadTextHeight(const vx::CDC* dc, const CFrameDrawAtt& att, double drawExt);
