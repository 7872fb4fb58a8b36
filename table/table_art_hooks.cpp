/*
 * Keeps a hooks pointer that is never null, so callers draw without checking it.
 */
#include "table/table_art_hooks.h"

namespace zeq {
namespace {

TableArtHooks gDefaultHooks;
TableArtHooks* gHooks = &gDefaultHooks;

}  // namespace

TableArtHooks& GetTableArtHooks() { return *gHooks; }

void SetTableArtHooks(TableArtHooks* hooks) { gHooks = hooks ? hooks : &gDefaultHooks; }

}  // namespace zeq
