// The translucent black bands that carry the texts of the picture scenes: the message window
// and the opening text on a 96-pixel band, timed messages on a 64-pixel band, each at the
// bottom or the top of the screen, and the caption on a band through the middle. Each draws
// the band as an untextured strip, lays its text out on one of the graphics device's text
// surfaces (which copies it into "MESSAGETEXTURE") and draws that texture over the band.
// Without a drawing device the texts are still laid out, so a script's typing runs headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeq {

// Band numbers: 1 is the timed message's band; any other value the message window's.
constexpr int kMessageWindowBand = 0;
constexpr int kTimedMessageBand = 1;

constexpr int kBandTextPixelHeight = 32;
constexpr int kCaptionPixelHeight = 60;

// The band, then one more character of `text` on text surface 0 (all the rest with `instant`);
// 1 once the whole text has been laid out.
int DrawMessageBand(int band, std::string_view text, bool top, bool instant, float alpha);
// The band and text surface 0 as it stands, copied into the texture again (another band may
// have used it in between). Always 1.
int RedrawMessageBand(int band, bool top, float alpha);
// Text surfaces 0 and 1 emptied (and "MESSAGETEXTURE" with them), so the next text starts
// afresh.
void ResetMessageComposers();
// The centre band and, when a text is given, that text laid out whole on text surface 1 at 60
// pixels; centred on a given width, else from x -8. Only the surface's own columns are drawn.
// Nothing is drawn while the device is lost or waits for its reset, which is never done here.
void DrawCentreBand(std::optional<std::string_view> text, float alpha, std::optional<int> width);

// The band's colour: black at alpha x 0.5.
uint32_t BandColour(float alpha);

}  // namespace zeq
