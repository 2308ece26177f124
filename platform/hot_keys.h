// The hot key (SetHotKey in pc.h) for the platform's own waits: its action
// runs when it is the next key, so a wait never reports it as a key.
#pragma once

// Runs the hot key's action for each hot key at the front of the keys.
void TakeWaitingHotKeys();
