#include "app/application.h"
#include "app/display_check.h"
#include "app/unit1.h"

int main(int argc, char* argv[]) {
    if (!app::CanShowAWindow(argc, argv, [] { return Application != nullptr; })) return 1;
    TApplication application(argc, argv);
    TForm1 form;
#ifdef Q_OS_WASM
    // The page gives the window a place of its size, and its caption; it fills that place.
    form.showFullScreen();
#else
    form.show();
#endif
    return application.exec();
}
