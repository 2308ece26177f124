// Mathematical constants shared by both programs and their tests.
#pragma once

constexpr double kPi = 3.14159265358979323846;
