#include "app/application.h"
#include "app/display_check.h"
#include "app/unit1.h"

int main(int argc, char* argv[]) {
    if (!app::CanShowAWindow(argc, argv, [] { return Application != nullptr; })) return 1;
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    return application.exec();
}
