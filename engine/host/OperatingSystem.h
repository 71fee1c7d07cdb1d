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

/// Has the threads share `count` heaps, the main one among them, and no more. Left to itself, the C library gives
/// threads heaps of their own as they meet contention, and each such heap keeps its high-water mark: over a run of
/// matches the resident size climbs by some tens of megabytes before it levels off. One heap for all is no answer
/// either: the loading threads make the assets of a bundle out of many small blocks, and with one heap they spent most
/// of a load waiting for each other, and the game's thread for them, at its lock. The first threads to allocate after
/// the main one each take a heap of their own until there are `count`; later ones share those. Call once at start-up,
/// before any thread starts, then start the threads that are to have heaps of their own and have each call
/// `TakeHeap`; calling it again changes nothing.
void LimitHeaps(int count);

/// Has the calling thread take its heap now rather than at its first allocation.
void TakeHeap();

/// Names the system's time zone file in TZ where nothing is set there. With TZ unset, the C library looks at that file
/// on the disk again at every conversion of a calendar time to seconds, and opening a bundle converts the time of each
/// file it holds: some six thousand looks in a launch and the tutorial match's load. The zone is the same file's; a
/// change of the system's zone while the game runs is seen at its next launch, as the library's conversions the other
/// way already do. Call once at start-up, before any thread starts.
void KeepTimeZoneRead();

/// Keeps up to 64 MB of freed memory at the top of the heap, rather than handing it back to the system as soon as
/// 128 KB lie free there. The graphics driver frees and takes again several megabytes in every drawn frame; handing
/// them back and taking them again costs over a thousand page faults a frame, some of them in the game's own work.
/// Call once at start-up.
void KeepFreedHeapTop();

/// Hands back to the system the whole pages that lie free inside the heaps, such as those that a load's passing
/// blocks leave in the loading threads' heaps, and keeps the top of the main heap that `KeepFreedHeapTop` keeps. The
/// blocks stay where they are: only the memory under the free ones goes, and comes back, zeroed, when they are used
/// again. Takes each heap's lock in turn, so it belongs where nothing waits for it.
void ReturnFreedPages();

}  // namespace Engine
