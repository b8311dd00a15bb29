/*
 * Holds the two letter texts, both empty until a caller assigns them.
 */
#include "teacher/letters/letter_inputs.h"

QString LetterStudentName;
QString LetterTotalText;
