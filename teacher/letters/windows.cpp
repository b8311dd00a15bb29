#include "shell/ui/forms.h"
#include "teacher/letters/scoreletter.h"

// The windows of this area that are opened by name. Their caller fills the
// score arrays, LetterStudentName and LetterTotalText first.
void RegisterLettersWindows()
{
    RegisterForm(QStringLiteral("ch2report"), [] { return ShowForm<ch2report>(); });
    RegisterForm(QStringLiteral("ch3report"), [] { return ShowForm<ch3report>(); });
    RegisterForm(QStringLiteral("ch4report"), [] { return ShowForm<ch4report>(); });
    RegisterForm(QStringLiteral("ch5report"), [] { return ShowForm<ch5report>(); });
}
