#include "window/mainunit.h"
#include "window/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    numerilo::setUpApplication();
    numerilo::TForm1 Form1;
    Form1.show();
    return app.exec();
}
