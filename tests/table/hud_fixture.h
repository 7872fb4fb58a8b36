// Drawing the match's 2D layer on the offscreen device from fixture pictures that say where they
// were read: the pixel at picture coordinates (x, y) has red x / 2, green y and blue 200, so a
// pixel read back on screen names the source point drawn there and, by its blue, the alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/player.h"
#include "platform/image.h"
#include "table/table_art_hooks.h"
#include "tests/support/model_scene.h"

namespace zeq::testing {

struct Sample {
  bool drawn = false;
  float x = 0, y = 0;  // the source point
  float alpha = 0;     // 0..1
};

// Opaque source-coordinate pictures up to 511 x 255 pixels.
platform::Image SourceCoordinatePicture(int width, int height);
Sample SampleAt(const platform::Image& frame, int x, int y);

// Records the portraits asked for and answers Latin names from a table.
class RecordingArt : public TableArtHooks {
 public:
  struct Portrait {
    int32_t characterId;
    int animation;
    float x, y, alpha, scaleX, scaleY;
  };
  void DrawPortrait(int32_t characterId, int animation, float x, float y, float alpha, float scaleX,
                    float scaleY) override {
    portraits.push_back({characterId, animation, x, y, alpha, scaleX, scaleY});
  }
  bool CopyLatinName(int32_t characterId, LatinName& name) override {
    if (characterId < 0 || characterId >= static_cast<int32_t>(names.size())) return false;
    name = names[characterId];
    return true;
  }
  std::vector<Portrait> portraits;
  std::vector<LatinName> names;
};

LatinName MakeLatinName(const std::string& text);

// The graphics device, a working folder of fixture pictures, the round's four players seated
// 0..3, the recording art hooks and the pointer far from every panel.
class HudScene {
 public:
  HudScene();
  ~HudScene();
  bool Ready() const { return scene_.Ready(); }
  void AddPicture(const std::string& name, const platform::Image& image);
  void Begin();
  platform::Image End();

  Player players[4];
  RecordingArt art;

 private:
  ModelScene scene_;
};

}  // namespace zeq::testing
