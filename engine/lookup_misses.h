// Tests: a report of every file the program asked for and found nowhere, so that a whole run
// can show that its data set holds every name it uses. None is installed by default; the
// archive reports names that no loose file and no archive holds, the texture cache names of
// pictures it could not make (each time they are asked for).
#pragma once

#include <functional>
#include <string_view>

namespace zeq {

enum class LookupKind { kArchiveFile, kTexture };

// May be called from the loading thread as well as the main thread.
using LookupMissObserver = std::function<void(LookupKind kind, std::string_view name)>;
// An empty function removes the observer.
void SetLookupMissObserver(LookupMissObserver observer);

// Called by the lookups themselves.
void ReportLookupMiss(LookupKind kind, std::string_view name);

}  // namespace zeq
