#pragma once
// Draws a playing ParticleSystem as a short burst: sparks flying out from its position and
// fading over its duration (a looping effect starts a new burst every duration). The effect
// keeps no particles of its own, so the burst is the same for every effect, placed by its
// position and timed by its play time.
//
// The position is in world space; the scene's camera maps it onto the canvas. Without a camera
// it is taken as canvas units. Effects draw over the UI, as the camera sees them in front of it.
#include <cairo.h>

#include "engine/ui/Camera.h"
#include "engine/ui/ParticleSystem.h"
#include "window/CanvasFrame.h"

namespace Window {

class ParticlePainter {
public:
    static constexpr int Sparks = 12;
    static constexpr double BurstRadius = 120;  // canvas units at the end of the burst
    static constexpr Engine::Color SparkColor{1, 0.84f, 0.31f, 1};

    static void Draw(const Engine::ParticleSystem& effect, const Engine::Camera* camera,
                     cairo_t* cr, const CanvasFrame& frame, double alpha);
    // The canvas point that a world position shows at.
    // The pixels that Draw may touch, as a box of the target.
    static PixelBox Bounds(const Engine::ParticleSystem& effect, const Engine::Camera* camera,
                           const CanvasFrame& frame);
    static Engine::Vector2 OnCanvas(const Engine::Vector3& world, const Engine::Camera* camera,
                                    Engine::Vector2 canvas);
};

}  // namespace Window
