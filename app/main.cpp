#include "app/application.h"
#include "app/unit1.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    return application.exec();
}
