// Where the sun is at one UT instant (calendar date, UtHour, UtMinute):
// the compact solar model of the program, the sub-solar point, and the
// sun's elevation and azimuth at the target. Point sun, geometric horizon.
#pragma once

// The model's angles, SubsolarLonRad, SunLonDiffRad, SunPass.PositionDayCount.
void ComputeSolarPosition();
// SunSinDec, SunCosDec, SunDeclinationRad from the last ComputeSolarPosition.
void ComputeSunDeclination();
// SunElevationDeg and SunAzimuthDeg at the target (in the real-time and
// stepped modes); outside the real-time mode also the time and date texts.
void ComputeSunElevationAzimuth();
