// Where the great-circle line from the station with a given bearing crosses
// a chosen latitude, within 180 degrees of the station.
#pragma once

// Derive the radian values, sines and cosines of each input once it is read.
void DeriveStationValues();
void DeriveBearingValues();
void DeriveCrossingLatValues();

// Finds the crossings of CrossingLat: sets CrossingCount (0, 1 or 2),
// Rejection, HighestLatDeg, FirstCrossingLon and SecondCrossingLon (the
// single point is always the second). On a rejection writes its message at
// the cursor and waits for a key.
void ComputeCrossings();
