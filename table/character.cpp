/*
 * Keeps one character's data, its picture scenes and its list of seen pictures. A folder scan
 * loads the character file and indexes the scenes by key, keeping only their descriptions; a scene
 * is loaded when it is asked for and dropped on unload. Pictures are counted from 1 in key order,
 * and the seen list is matched against them by number, file name and size. Event lines are chosen
 * from the character data and then have their placeholders replaced by names.
 */
#include "table/character.h"

#include <algorithm>
#include <cstring>

#include "engine/archive.h"
#include "platform/byte_reader.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "table/character_hooks.h"

namespace zeq {
namespace {

constexpr size_t kTextLimit = kCharacterTextSize - 1;
constexpr std::string_view kPlaceholderStart = "\\chara(";
// 7 + 2 = 9 bytes, as in "\chara(0)".
constexpr size_t kPlaceholderLength = kPlaceholderStart.size() + 2;  // digit and ')'
constexpr int kPlaceholderKinds = 6;

bool HasSuffixIgnoringCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      const auto lower = [](char c) {
                        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
                      };
                      return lower(a) == lower(b);
                    });
}

std::string CutText(std::string text, size_t limit) {
  text.resize(Cp932PrefixLength(text, limit));
  return text;
}

// Where the placeholder of `kind` (0..5; -1: any) first starts at or after `from`.
size_t FindPlaceholder(std::string_view text, int kind, size_t from = 0) {
  for (size_t at = text.find(kPlaceholderStart, from); at != std::string_view::npos;
       at = text.find(kPlaceholderStart, at + 1)) {
    // Something that only begins like a placeholder is passed over and the search goes on one byte
    // later, so "\chara(7)" stays in the text as it is.
    if (at + kPlaceholderLength > text.size() || text[at + kPlaceholderLength - 1] != ')') continue;
    const char digit = text[at + kPlaceholderStart.size()];
    if (kind < 0 ? digit >= '0' && digit < '0' + kPlaceholderKinds : digit == '0' + kind) return at;
  }
  return std::string_view::npos;
}

int CountPlaceholders(std::string_view text) {
  int count = 0;
  // Continues behind the whole placeholder, so each one is counted once.
  for (size_t at = FindPlaceholder(text, -1); at != std::string_view::npos;
       at = FindPlaceholder(text, -1, at + kPlaceholderLength)) {
    ++count;
  }
  return count;
}

int32_t PlaceholderCharacter(int kind, int32_t speakerId) {
  const CharacterSeatQueries& seats = GetCharacterSeatQueries();
  switch (kind) {
    case 0: return AskSeat(seats.randomOther, speakerId);
    case 1: return speakerId;
    case 2: return AskSeat(seats.previous, speakerId);
    case 3: return AskSeat(seats.opposite, speakerId);
    case 4: return AskSeat(seats.next, speakerId);
    default: return RewardSelectedCharacter();
  }
}

}  // namespace

size_t Cp932PrefixLength(std::string_view text, size_t limit) {
  size_t at = 0;
  while (at < text.size()) {
    // At least one byte is taken per step, so the loop moves on even if the character length comes
    // back as 0. With two double-byte characters and a limit of 3 the result is 2.
    const size_t length = std::max(platform::Cp932CharLength(text, at), 1);
    if (at + length > limit) break;
    at += length;
  }
  return at;
}

// Empty input gives an empty list, not nullopt. The name has no stored length, so its end is found
// by searching for the NUL within the bytes that remain.
std::optional<std::vector<SeenEntry>> ParseSeenList(std::span<const uint8_t> bytes) {
  std::vector<SeenEntry> entries;
  platform::ByteReader in(bytes);
  while (!in.AtEnd()) {
    SeenEntry entry;
    entry.pictureNumber = in.I32();
    const std::span<const uint8_t> rest = in.All().subspan(in.Position());
    if (!in.Ok() || rest.empty()) return std::nullopt;
    const void* nul = std::memchr(rest.data(), 0, rest.size());
    if (nul == nullptr) return std::nullopt;
    const size_t length = static_cast<size_t>(static_cast<const uint8_t*>(nul) - rest.data());
    // The extra byte takes the NUL too and leaves the reader at the file size.
    entry.fileName = in.FixedString(length + 1);
    entry.fileSize = in.I32();
    if (!in.Ok()) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void FillPlaceholders(std::string& text, int32_t speakerId, const DisplayNameLookup& names) {
  text.resize(Cp932PrefixLength(text, kTextLimit));
  // Each pass fills at least one placeholder of the line itself, so this many passes fill them
  // all; a name that holds a placeholder is then never filled in again and again.
  for (int passes = CountPlaceholders(text); passes > 0 && FindPlaceholder(text, -1) != std::string::npos;
       --passes) {
    for (int kind = 0; kind < kPlaceholderKinds; ++kind) {
      // The seat is asked anew in each pass, and before the text is searched, so two "\chara(0)"
      // in a line need not get the same name.
      const int32_t id = PlaceholderCharacter(kind, speakerId);
      const size_t at = FindPlaceholder(text, kind);
      if (at == std::string::npos) continue;
      const std::string name = id == kNoCharacterId ? std::string() : CutText(names(id), kTextLimit);
      // The text is cut again after each replacement, so a long name can push the end of the line
      // out, including placeholders not yet filled.
      text = CutText(text.substr(0, at) + name + text.substr(at + kPlaceholderLength), kTextLimit);
    }
  }
}

// The character file is settled before any picture is indexed; a folder without one that reads
// gets no pictures. The first file that loads wins, in the order the folder listing gives.
int Character::LoadFolder(std::string_view folderName) {
  const std::filesystem::path folder = platform::ProgramFolder() / std::string(folderName);
  const std::vector<platform::FolderEntry> entries = platform::ListFolder(folder);
  for (const platform::FolderEntry& entry : entries) {
    if (!entry.isRegularFile || !HasSuffixIgnoringCase(entry.name, ".ce8")) continue;
    auto loaded = std::make_unique<CharacterData>();
    // A file that fails its checks is as good as missing: the next one may still be whole.
    if (LoadCe8File(folder / entry.name, *loaded) != 0) continue;
    data = std::move(loaded);
    characterFile = folder / entry.name;
    break;
  }
  if (!data) return 0;
  for (const platform::FolderEntry& entry : entries) {
    // Counts indexed pictures, not files tried: a scene that fails its checks takes no place.
    if (pictures.size() >= kMaxCharacterPictures) break;
    if (entry.isRegularFile && HasSuffixIgnoringCase(entry.name, ".pg8"))
      IndexPicture(folder / entry.name, entry.name);
  }
  return 1;
}

// Parses the scene only to check it and to copy its texts and number; the parsed scene itself is
// not kept.
void Character::IndexPicture(const std::filesystem::path& path, const std::string& fileName) {
  const std::optional<std::vector<uint8_t>> image = platform::ReadWholeFile(path);
  if (!image) return;
  // Only a whole scene is offered: one that fails its checks could never be played.
  const std::optional<Pg8File> scene = ReadPg8File(*image);
  if (!scene) return;
  PictureInfo picture;
  picture.path = path;
  picture.fileName = fileName;
  picture.caption = scene->caption;
  picture.openingText = scene->openingText;
  // Added as unsigned because the largest int32 would overflow in signed arithmetic.
  picture.pictureNumber = static_cast<int32_t>(static_cast<uint32_t>(scene->pictureNumber) + 1u);
  picture.fileSize = static_cast<int32_t>(static_cast<uint32_t>(image->size()));
  // Files may share a number, so the first free k is taken: two files numbered 5 here get the keys
  // 327680 and 327681. The map therefore orders by number first, then by folder order.
  int k = 0;
  while (pictures.contains(PictureKey(picture.pictureNumber, k))) ++k;
  pictures.emplace(PictureKey(picture.pictureNumber, k), std::move(picture));
}

// Needs the path that LoadFolder stored; without one nothing is tried. Data that is already
// present is not read again.
void Character::EnsureLoaded() {
  if (data || characterFile.empty()) return;
  auto loaded = std::make_unique<CharacterData>();
  if (LoadCe8File(characterFile, *loaded) == 0) data = std::move(loaded);
}

void Character::Unload() {
  data.reset();
  for (auto& [key, picture] : pictures) {
    picture.scene.reset();
    // Clearing the mark lets a file that failed before be tried again after the reset.
    picture.unreadable = false;
  }
}

// A loaded scene and a remembered failure are both answered without touching the file. Otherwise
// the file is read and checked anew, since it may have changed since the scan.
bool Character::LoadPicture(int64_t key) {
  const auto at = pictures.find(key);
  if (at == pictures.end()) return false;
  PictureInfo& picture = at->second;
  if (picture.scene) return true;
  if (picture.unreadable) return false;
  const std::optional<std::vector<uint8_t>> image = GetArchive()->LoadFromPath(picture.path);
  // A scene parsed from a changed file that no longer holds would show nothing and never end.
  if (!image || !ReadPg8File(*image)) {
    picture.unreadable = true;
    return false;
  }
  picture.scene = std::make_unique<Pg8Scene>();
  picture.scene->Parse(*image);
  return true;
}

// The scene still belongs to its picture: the pointer ends with Unload or with UnloadPicture for
// the same n.
Pg8Scene* Character::PictureScene(int n) {
  const std::optional<int64_t> key = PictureKeyAt(n);
  if (!key || !LoadPicture(*key)) return nullptr;
  return pictures.at(*key).scene.get();
}

void Character::UnloadPicture(int n) {
  const std::optional<int64_t> key = PictureKeyAt(n);
  if (!key) return;
  PictureInfo& picture = pictures.at(*key);
  // Cleared before the early return, because an unreadable picture has no scene and would
  // otherwise keep its mark.
  picture.unreadable = false;
  if (!picture.scene) return;
  // The scene's resources are released while it still exists; Unload leaves this step out.
  picture.scene->ReleaseResources();
  picture.scene.reset();
}

// Writes the form ParseSeenList reads, low byte first. An entry takes the name's length plus 9
// bytes: 14 for a five-byte name.
std::vector<uint8_t> Character::SerializeSeenList() const {
  std::vector<uint8_t> out;
  const auto putI32 = [&out](int32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  };
  for (const SeenEntry& entry : seen) {
    putI32(entry.pictureNumber);
    out.insert(out.end(), entry.fileName.begin(), entry.fileName.end());
    out.push_back(0);
    putI32(entry.fileSize);
  }
  return out;
}

bool Character::AppendSeenList(std::span<const uint8_t> bytes) {
  // The bytes are parsed into a separate list first, so a bad tail leaves `seen` as it was.
  // Entries already present are added again, which IsSeen does not mind.
  std::optional<std::vector<SeenEntry>> entries = ParseSeenList(bytes);
  if (!entries) return false;
  seen.insert(seen.end(), std::make_move_iterator(entries->begin()), std::make_move_iterator(entries->end()));
  return true;
}

bool Character::IsSeen(const PictureInfo& picture) const {
  return std::any_of(seen.begin(), seen.end(), [&](const SeenEntry& e) { return e.Matches(picture); });
}

// With nothing seen yet, only the very first picture is offered and the other values stay as the
// caller set them. After that each group is judged on its own, so the first picture of every group
// can be unlocked.
void Character::GetPictureStates(std::span<int32_t> states) const {
  if (seen.empty()) {
    if (!pictures.empty() && !states.empty()) states[0] = kPictureUnlockable;
    return;
  }
  // A picture may be unlocked once every earlier picture of its group (the number's top byte)
  // has been seen.
  std::map<uint32_t, bool> groupSeenSoFar;
  size_t i = 0;
  for (const auto& [key, picture] : pictures) {
    if (i >= states.size()) break;
    const bool isSeen = IsSeen(picture);
    // Inserts true for a group met for the first time and otherwise returns the value already
    // stored.
    auto [group, inserted] =
        groupSeenSoFar.try_emplace(static_cast<uint32_t>(picture.pictureNumber) >> 24, true);
    states[i++] = isSeen ? kPictureSeen : group->second ? kPictureUnlockable : kPictureLocked;
    // Updated after the state is written, so a picture does not lock itself. A group that is seen,
    // unseen, seen, unseen gives 2, 1, 2, 0.
    group->second = group->second && isSeen;
  }
}

void Character::GetSeenFlags(std::span<int32_t> flags) const {
  size_t i = 0;
  for (const auto& [key, picture] : pictures) {
    if (i >= flags.size()) break;
    if (IsSeen(picture)) flags[i] = 1;
    // Counts unseen pictures too, which keeps the flags in step with picture order.
    ++i;
  }
}

const PictureInfo* Character::PictureAt(int n) const {
  if (n < 1 || n > PictureCount()) return nullptr;
  // Position n is found by walking the map, so the same n means another picture if the map gains
  // an earlier key.
  return &std::next(pictures.begin(), n - 1)->second;
}

std::optional<int64_t> Character::PictureKeyAt(int n) const {
  if (n < 1 || n > PictureCount()) return std::nullopt;
  return std::next(pictures.begin(), n - 1)->first;
}

void Character::MarkPictureSeen(int n) {
  if (const PictureInfo* picture = PictureAt(n))
    seen.push_back({picture->pictureNumber, picture->fileName, picture->fileSize});
}

void Character::ListPictureNames(char* destination, size_t size) const {
  constexpr std::string_view kLineBreak = "\\\\";
  size_t slot = 0;
  for (const auto& [key, picture] : pictures) {
    // A slot is written only when it fits whole; the captions that remain are left out.
    if ((slot + 1) * kPictureNameSlotSize > size) break;
    char* out = destination + slot * kPictureNameSlotSize;
    // Leaves room for the two backslashes and the NUL, so a caption keeps at most 253 bytes.
    const size_t length = Cp932PrefixLength(picture.caption, kPictureNameSlotSize - kLineBreak.size() - 1);
    std::memcpy(out, picture.caption.data(), length);
    std::memcpy(out + length, kLineBreak.data(), kLineBreak.size());
    out[length + kLineBreak.size()] = 0;
    ++slot;
  }
}

// `text` is input as well as output: its present content is handed to the choice. Without
// character data that content stays, with its placeholders filled in and its length cut, and
// `lineId` is not changed.
void Character::GetEventLine(int event, int32_t& lineId, char* text, size_t textSize,
                             const DisplayNameLookup& names) const {
  if (text == nullptr || textSize == 0) return;
  std::string line(text, strnlen(text, textSize));
  if (data) data->ChooseEventLine(event, lineId, line);
  line.resize(Cp932PrefixLength(line, kTextLimit));
  if (line.find(kPlaceholderStart) != std::string::npos) FillPlaceholders(line, id, names);
  // Filling in names can lengthen the line, so it is measured again against the caller's buffer,
  // with one byte kept for the NUL.
  const size_t length = Cp932PrefixLength(line, std::min(textSize - 1, kTextLimit));
  std::memcpy(text, line.data(), length);
  text[length] = 0;
}

}  // namespace zeq
