/*
 * Steps the select through its states, one Update at a time: intro scene, choosing by mouse,
 * seating, outro. HandleInput collects ids in `chosen`, gives the four picks to the Table and
 * starts the seating; `result` is set when the way out is known but returned only after the outro.
 * Start must run before each visit, as it resets the state and starts both scenes. GetFade reads
 * the same state and scene progress, so the opacity follows the logic.
 */
#include "app/character_select.h"

#include <algorithm>
#include <memory>

#include "app/screen_layout.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "mahjong/round.h"
#include "table/character_registry.h"
#include "table/table.h"

namespace zeq {
namespace {

std::unique_ptr<CharacterSelect> gCharacterSelect;

// Two backslashes at run time, drawn as a block of their own between the name and the profile
// text.
constexpr char kLineBreak[] = "\\\\";

// The surface the profile is composed on before its uploads.
TextSurface& ProfileSurface() { return GetGraphicsDevice()->textSurfaces[3]; }

}  // namespace

void CharacterSelect::LoadFanText() { fanText.Load(); }

void CharacterSelect::Start() {
  chosen.clear();
  fadingProfiles.clear();
  result = kSelectRunning;
  rosterScroll = 0;
  hoveredSlot = 0;
  hoveredCharacter = 0;
  profileFade = 0;
  upArrowHover = 0;
  downArrowHover = 0;
  state = kSelectIntro;
  seatingStep = 1;
  die1 = 1;
  die2 = 1;
  SceneManager& scenes = *GetSceneManager();
  scenes.Start(kSelectIntroScene);
  // The outro is started here as well, because nothing restarts it on leaving. Draw does not
  // advance it until the state is past the seating.
  scenes.Start(kSelectOutroScene);
}

int CharacterSelect::Update() {
  profileFade = std::min(profileFade + 0.1f, 1.0f);
  FadePictures(fadingProfiles);
  ScrollOffset& scroll = *GetScrollOffset();
  scroll.x -= 5;
  scroll.y += 5;
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case kSelectIntro:
      if (scenes.IsAtEnd(kSelectIntroScene)) state = kSelectChoosing;
      break;
    case kSelectChoosing: HandleInput(); break;
    case kSelectSeatingState:
      if (StepSeating()) {
        state = kSelectOutro;
        result = kSelectStartMatch;
      }
      break;
    case kSelectOutro:
      // The step that sees the outro end still returns kSelectRunning; `result` goes out on the
      // next one.
      if (scenes.IsAtEnd(kSelectOutroScene)) state = kSelectDone;
      break;
    case kSelectLeaving:
      if (scenes.IsAtEnd(kSelectOutroScene)) state = kSelectBack;
      break;
    case kSelectBack:
    case kSelectDone: return result;
    default: break;
  }
  return kSelectRunning;
}

float CharacterSelect::GetFade() const {
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case kSelectIntro: return scenes.GetProgress(kSelectIntroScene);
    case kSelectChoosing:
    case kSelectSeatingState: return 1.0f;
    case kSelectOutro:
    case kSelectLeaving: return 1.0f - scenes.GetProgress(kSelectOutroScene);
    default: return 0;
  }
}

bool CharacterSelect::IsOnChosenSlot(int k, int x, int y) {
  // Slots are 96 high on a pitch of 104: slot 0 covers 96 to 192 and slot 1 starts at 200, so the
  // 8 pixels between them hit neither.
  const auto top = static_cast<float>(96 + 104 * k);
  return IsInsideStrictly({656, top, 752, top + 96}, x, y);
}

void CharacterSelect::HandleInput() {
  InputState& input = *GetInputState();
  input.cursorKind = kCursorPointer;
  const int count = GetCharacterRegistry()->Count();
  // The up arrow has room while rosterScroll is above 0, the down arrow while characters remain
  // below the column. With no more characters than slots, neither has.
  if (StepScrollArrow(kColumnUpArrow, rosterScroll > 0, upArrowHover, true)) --rosterScroll;
  if (StepScrollArrow(kColumnDownArrow, rosterScroll < count - kColumnSlots, downArrowHover, true))
    ++rosterScroll;

  // A slot past the last character is no slot at all: pointing there shows and picks nothing.
  const int slot = ColumnSlotAt(input.x, input.y);
  if (slot >= 0 && rosterScroll + slot < count) {
    PointAtSlot(slot);
  } else {
    LeaveProfile();
  }

  for (size_t k = 0; k < chosen.size(); ++k) {
    if (input.leftClicked && IsOnChosenSlot(static_cast<int>(k), input.x, input.y)) {
      chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(k));
      GetSoundPlayer()->Play(kDropSound);
      // Erasing shifts the later picks up one place, so the loop stops here; going on could drop a
      // second pick with the same click.
      break;
    }
  }

  if (input.rightClicked) {
    GetSoundPlayer()->Play(kDropSound);
    if (chosen.empty()) {
      state = kSelectLeaving;
      result = kSelectBackToTitle;
    } else {
      chosen.pop_back();
    }
  }

  // Tested after both ways of dropping a pick, so a fourth pick taken back in the same step starts
  // nothing. The picks go to the players in order, chosen[0] to players[0], before StartMatch
  // runs.
  if (chosen.size() == kPicks) {
    Table& table = *GetTable();
    for (int k = 0; k < kPicks; ++k)
      SetPlayerCharacter(chosen[static_cast<size_t>(k)], table.players[static_cast<size_t>(k)]);
    table.StartMatch();
    state = kSelectSeatingState;
    result = kSelectSeating;
    hoveredSlot = 0;
    // With no hovered character DrawLists leaves out the profile panel during the seating.
    hoveredCharacter = 0;
  }
}

void CharacterSelect::PointAtSlot(int slot) {
  // With rosterScroll 3 and slot 2 the id is 5; hoveredSlot then becomes 3 and hoveredCharacter 6,
  // since both keep 0 for none.
  const int32_t id = rosterScroll + slot;
  if (hoveredSlot != slot + 1) {
    GetSoundPlayer()->Play(kHoverSound);
    if (hoveredCharacter != 0) fadingProfiles.push_back({1.0f, hoveredCharacter});
    profileFade = 0;
    hoveredCharacter = id + 1;
    ComposeProfile(id);
  }
  hoveredSlot = slot + 1;
  const InputState& input = *GetInputState();
  if (!input.leftClicked || chosen.size() >= kPicks) return;
  // A character can be picked once only; a second click on it is ignored without a sound.
  if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) return;
  GetSoundPlayer()->Play(kPickSound);
  chosen.push_back(id);
}

void CharacterSelect::LeaveProfile() {
  // Only the first call after a profile was shown queues a fade-out; later calls find
  // hoveredCharacter at 0.
  if (hoveredCharacter != 0) {
    fadingProfiles.push_back({1.0f, hoveredCharacter});
    profileFade = 0;
  }
  hoveredSlot = 0;
  hoveredCharacter = 0;
}

void CharacterSelect::ComposeProfile(int32_t id) {
  const Character* character = GetCharacterRegistry()->Find(id);
  if (character == nullptr || character->data == nullptr) return;
  const Ce8Profile& profile = character->data->profile;
  TextSurface& surface = ProfileSurface();
  surface.Clear();
  surface.DrawTextBlock(profile.displayName, 24);
  surface.DrawTextBlock(kLineBreak, 24);
  profileTextSize = surface.DrawTextBlock(profile.profileText, 16);
  surface.UploadToMessageTexture();

  // Reset, not Clear: clearing would blank the message texture just written.
  surface.Reset();
  bool first = true;
  for (int32_t m : profile.specialIds) {
    // A zero id is an empty entry. An id above 112 still counts as the first heading, though
    // FanText returns empty text for it.
    if (m == 0) continue;
    surface.DrawTextAt(fanText.Heading(m), 480, 256, 16, first);
    surface.DrawTextAt(fanText.Description(m), 480, 256, 14, false);
    first = false;
  }
  // The gallery's caption list uses this texture and surface too, so each screen has to compose
  // its own text again after the other.
  surface.UploadToTexture(GetTextureCache()->Find("TEXTURE512_256"));
}

CharacterSelect* GetCharacterSelect() {
  if (gCharacterSelect == nullptr) gCharacterSelect = std::make_unique<CharacterSelect>();
  return gCharacterSelect.get();
}

void DeleteCharacterSelect() { gCharacterSelect.reset(); }

}  // namespace zeq
