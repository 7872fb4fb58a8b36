/*
 * Fetches all of a character's picture captions, then measures and joins the visible ones so that
 * a single call lays them out as one block.
 */
#include "app/caption_list.h"

#include <cstring>
#include <string>
#include <vector>

#include "table/character_registry.h"

namespace zeq {

void LayOutCaptionRows(int32_t character, int first, int listed, TextSurface& surface,
                       std::array<TextSize, kListRows>& sizes) {
  std::vector<char> names(static_cast<size_t>(kMaxListedPictures) * kPictureNameSlotSize, 0);
  GetCharacterRegistry()->ListPictureNames(character, names.data(), names.size());
  std::string joined;
  for (int k = 0; k < kListRows; ++k) {
    const int index = first + k;
    // With first = 5 and listed = 7, rows 0 and 1 are filled; later sizes stay untouched, so the
    // caller clears them beforehand.
    if (index < 0 || index >= listed || index >= kMaxListedPictures) break;
    const char* slot = names.data() + static_cast<size_t>(index) * kPictureNameSlotSize;
    const std::string_view caption(slot, strnlen(slot, kPictureNameSlotSize));
    sizes[static_cast<size_t>(k)] = surface.MeasureTextBlock(caption, 24);
    joined += caption;
  }
  surface.DrawTextBlock(joined, 24);
}

}  // namespace zeq
