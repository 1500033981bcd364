#pragma once
// A few threads that stay for the whole run, so that work on the processor which keeps a frame waiting can be shared
// out without starting a thread each time. The caller takes part, and goes on once every piece is done.

#include <functional>

namespace Workers {

int Count();  // threads that share a piece of work, the caller's among them

// Calls piece(0) to piece(pieces - 1), each once and in no set order, spread over the threads, and returns when all
// have returned. Pieces must not throw, nor share out work of their own.
void Share(int pieces, const std::function<void(int)>& piece);

}  // namespace Workers
