/*
 * Writes one line to the log and does nothing else.
 */
#include "services/StoreReview.h"

#include "engine/core/Log.h"

void StoreReview::Request() { Log::Info("the store's review prompt was requested"); }
