// The gallery: a column of every registered character; pointing at one shows the captions of
// its pictures in a list of eight rows (seen ones in yellow, the others in white), a click on
// the character makes the list active, and a click on a seen picture plays it full screen
// between two transition scenes. Every level-0 picture is purged and the device reset before
// the picture plays and again after it, so the picture has the texture memory to itself.
// Update reports 10 once the player has left (a right click in the column).
#pragma once

#include <array>
#include <cstdint>

#include "app/screen_layout.h"
#include "engine/text_surface.h"

namespace zeq {

constexpr int kGalleryLeft = 10;

constexpr char kGalleryIntroScene[] = "zeq_gallery01.pg8";
constexpr char kGalleryOutroScene[] = "zeq_gallery01b.pg8";
constexpr char kGalleryBackground[] = "zeqres23.png";

struct GalleryScreen {
  void Enter();
  // 10 once the player has left, else 0.
  int Update();
  // The screen's alpha; steps the transitions, so they move once per drawn frame.
  float GetFade();
  void Draw(float alpha);

  // The list of `character` with the current scroll: rebuilt when the character is not the one
  // last built or when forced.
  void BuildList(int32_t character, bool forced);

  int state = 1;
  int columnUpHover = 0;
  int columnDownHover = 0;
  int pointedSlot = 0;
  int32_t selectedCharacter = 0;
  int columnScroll = 0;
  float pictureFade = 0;
  int listUpHover = 0;
  int listDownHover = 0;
  int listScroll = 0;
  int pointedRow = 0;
  int selectedPicture = 0;
  int pictureCount = -1;
  float columnFade = 1.0f;
  float transitionAlpha = 0;
  std::array<TextSize, kListRows> rowSizes{};
  std::array<int32_t, kMaxListedPictures> seenFlags{};
  int32_t builtCharacter = -1;
  // How many times the list was laid out (tests tell a rebuild by it).
  int listBuilds = 0;

 private:
  void HandleCharacterColumn();
  void HandleListInput();
  void BackToColumn();
  int ListedCount() const;
  void DrawColumn(float alpha);
  void DrawList(float alpha);
  void DrawPicture(float alpha);
};

GalleryScreen* GetGalleryScreen();
void DeleteGalleryScreen();

// Before and after a large picture: every level-0 texture purged, the device reset, and the
// texture addressing set to clamp while the picture plays and back to wrap after it.
void MakeRoomForPicture(bool clamp);

}  // namespace zeq
