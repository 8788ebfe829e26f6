#include "mainunit.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
