#include "platform/qt/Anwendungsschleife.h"
#include "ui/CKorvintalApp.h"

int main(int argc, char** argv) {
    korvintal::Anwendungsschleife schleife(argc, argv);
    // The application object comes after Qt's, which its windows need.
    korvintal::CKorvintalApp anwendung;
    return anwendung.Run();
}
