#pragma once
// The beam wizard's pictures: the introduction, the section with and without stirrups, and the
// system of each span count with its cantilevers and clamped ends, one bitmap resource each,
// all drawn by one painter from what the picture shows.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

inline constexpr int kBeamWizIntroPicture = 134;
inline constexpr int kBeamWizSectionPicture = 184;  // without stirrups
inline constexpr int kBeamWizStirrupPicture = 203;  // with stirrups

// The system picture of `spans` (1 … 5) spans; a clamp counts only where its end has no
// cantilever.
int BeamWizSystemPicture(int spans, bool leftCant, bool rightCant, bool leftClamped, bool rightClamped);

// Every picture, for the dialog library's resource module.
std::span<const BitmapResource> BeamWizBitmaps();

}  // namespace vx
