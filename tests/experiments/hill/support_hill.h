#pragma once
// The Random() values that make a Hill generate draw given numbers, shared by
// the cipher's and the sheet's tests.

// The value that makes Truncate(9 * r) the key entry e.
inline double Entry(int e) { return (e + 0.5) / 9.0; }
// The value that makes Truncate(26 * r + 65) the letter c.
inline double Letter(char c) { return (c - 'A' + 0.5) / 26.0; }
