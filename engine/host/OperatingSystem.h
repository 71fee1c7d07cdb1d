#pragma once

#include <string>

namespace Engine {

/// The system's name and release, such as "Linux 6.1.0".
std::string DescribeOperatingSystem();

/// The process's resident memory in kilobytes, from the kernel's account of it; 0 where that cannot be read.
long ResidentKilobytes();

/// Keeps large blocks (bundle files, pictures, meshes) in mappings of their own for the whole run, so that the heap
/// stays the same size from one match to the next. Left to itself, the C library raises that threshold once the first
/// such block is freed: from the second match on those blocks land in the main heap, which then grows with every
/// match by what their holes leave unused. Call once at start-up; calling it again changes nothing.
void KeepLargeBlocksMapped();

/// Has every thread allocate from the one main heap. Left to itself, the C library gives threads heaps of their own
/// as they meet contention, and each such heap keeps its high-water mark: over a run of matches the resident size
/// climbs by some tens of megabytes before it levels off. The game's threads allocate little, so sharing costs no
/// measurable time. Call once at start-up, before any thread starts.
void KeepOneHeap();

/// Keeps up to 64 MB of freed memory at the top of the heap, rather than handing it back to the system as soon as
/// 128 KB lie free there. The graphics driver frees and takes again several megabytes in every drawn frame; handing
/// them back and taking them again costs over a thousand page faults a frame, some of them in the game's own work.
/// Call once at start-up.
void KeepFreedHeapTop();

}  // namespace Engine
