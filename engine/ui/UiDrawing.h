// Small pieces every canvas graphic draws with: placing a picture's quad over a rectangle of the
// graphic's local space, and asking an SVG texture for the raster density it is shown at.
#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;
class Texture;
class UiGraphic;
struct MaterialQuad;

// Sets the quad's origin and axes: `local` (in the graphic's local space) mapped into the
// canvas's space.
void PlaceQuad(MaterialQuad& quad, const UiGraphic& graphic, Rect local);
// Asks `texture` for enough raster pixels to show `referencePixels` of it over `localSize`
// canvas units of the graphic on this frame's target.
void RequestRasterScale(const DrawList& list, const UiGraphic& graphic, Texture* texture, Vec2 localSize,
                        Vec2 referencePixels);

}  // namespace engine
