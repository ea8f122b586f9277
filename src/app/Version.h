#pragma once

namespace app {

// "0.1.0", from the build.
const char* Version();
// The commit the build was made from ("3f2a9c1d0b7e"), or "" when it was not built from a checkout.
const char* BuildCommit();
// What --version prints: "deckbound 0.1.0 (commit 3f2a9c1d0b7e)".
const char* VersionLine();

}  // namespace app
