#pragma once

#include <QString>

// Our own names (namespace app): the title the application object derives.

namespace app {

// The application's title, shown on its task-bar button and as the caption of its error boxes:
// the program file's name without folder and without everything from its first full stop on,
// the first character as it is and the rest in lower case. DEMO.EXE gives "Demo", my.demo.exe
// gives "my".
QString ApplicationTitle(const QString& programFile);

}  // namespace app
