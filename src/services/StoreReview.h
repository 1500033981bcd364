#pragma once
// Asks the store to offer its review prompt. The store decides whether to show one and tells nothing back; a desktop
// has none, so here the request only goes to the log.

namespace StoreReview {

void Request();

}  // namespace StoreReview
