#pragma once
// What the window that opens a score-analysis letter hands it besides the
// score arrays of shell/session.h. The caller fills these before it loads the
// letter; a loaded letter keeps what it read.
#include <QString>

// The student's name (used trimmed).
extern QString LetterStudentName;
// The test total as the caller shows it, chapters 3 to 5 only (used trimmed;
// the letter rates the number the text begins with).
extern QString LetterTotalText;
