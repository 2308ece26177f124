// What the user reads about the sun on the third prompt row: sunrise, solar
// noon and sunset for a date, the real-time line and the stepped line, and
// the target's information rows before them.
#pragma once

// Sunrise, noon and sunset at the target for the event date, with the sun
// drawn on the map and a key pause at each; or the polar message.
void ShowSunEvents();
// The same line whole at once, without the pauses or the sun on the map
// (for a target that may change any moment).
void ShowSunEventsAtOnce();
// The real-time sun line for the clock just read, and the sun on the map.
void ShowRealTimeSun();
// The target's information rows and the stepped sun line; then empties the
// one-shot texts.
void ShowPositionLines();
