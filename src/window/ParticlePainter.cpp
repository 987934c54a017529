/*
 * Draws a particle effect as a ring of shrinking sparks with a short flash at its centre. The
 * picture follows from the play time alone, so no particle is stored between frames. Draw and
 * Bounds place the centre through the same OnCanvas, which keeps the bounds around what is drawn.
 */
#include "window/ParticlePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Window {

Engine::Vector2 ParticlePainter::OnCanvas(const Engine::Vector3& world,
                                          const Engine::Camera* camera, Engine::Vector2 canvas) {
    // Without a usable camera the position is taken as canvas units already; this also avoids
    // dividing by zero below.
    if (!camera || camera->orthographicSize <= 0) return {world.x, world.y};
    // The inverse of Camera::ScreenToWorldPoint.
    const float pixelsPerUnit = canvas.y / (2 * camera->orthographicSize);
    // With a canvas height of 1080 and orthographicSize 5 a world unit is 108 canvas units, so on
    // a canvas 1920 wide a point 2 units right of the camera lands at 960 + 216 = 1176.
    return {canvas.x / 2 + (world.x - camera->position.x) * pixelsPerUnit,
            canvas.y / 2 + (world.y - camera->position.y) * pixelsPerUnit};
}

PixelBox ParticlePainter::Bounds(const Engine::ParticleSystem& effect, const Engine::Camera* camera,
                                 const CanvasFrame& frame) {
    const Engine::Vector2 centre = OnCanvas(effect.position, camera, frame.Canvas());
    // The farthest spark at its largest, or the flash, whichever reaches farther.
    const double reach = frame.Scale() * std::max(BurstRadius + 18.0, 30.0) + 2;
    return {frame.X(centre.x) - reach, frame.Y(centre.y) - reach, 2 * reach, 2 * reach};
}

void ParticlePainter::Draw(const Engine::ParticleSystem& effect, const Engine::Camera* camera,
                           cairo_t* cr, const CanvasFrame& frame, double alpha) {
    if (!effect.IsPlaying() || effect.duration <= 0) return;
    double t = effect.PlayTime() / effect.duration;
    // A looping effect keeps only the fraction, so 2.3 durations show as 0.3.
    if (effect.loop) t -= std::floor(t);
    t = std::clamp(t, 0.0, 1.0);
    const Engine::Vector2 centre = OnCanvas(effect.position, camera, frame.Canvas());
    const double cx = frame.X(centre.x), cy = frame.Y(centre.y);
    // At half time the sparks have covered 0.75 of their way.
    const double travel = 1 - (1 - t) * (1 - t);  // fast out, slowing down
    const double fade = alpha * (1 - t);
    for (int i = 0; i < Sparks; ++i) {
        const double angle = 2 * std::numbers::pi * (i + 0.25 * (i % 2)) / Sparks;
        // Every other spark flies a little shorter, so the burst does not look like a wheel.
        const double distance = BurstRadius * frame.Scale() * travel * (i % 2 ? 0.7 : 1.0);
        const double size = frame.Scale() * (14 * (1 - t) + 4);
        // Sine is subtracted because pixel y grows downwards.
        cairo_arc(cr, cx + std::cos(angle) * distance, cy - std::sin(angle) * distance, size, 0,
                  2 * std::numbers::pi);
        cairo_set_source_rgba(cr, SparkColor.r, SparkColor.g, SparkColor.b, fade);
        cairo_fill(cr);
    }
    // A flash at the centre at the start.
    if (t < 0.3) {
        cairo_arc(cr, cx, cy, frame.Scale() * 30 * (1 - t / 0.3), 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 1, 1, 0.9, alpha * (1 - t / 0.3));
        cairo_fill(cr);
    }
}

}  // namespace Window
