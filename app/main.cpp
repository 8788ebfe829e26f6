#include "window/mainunit.h"
#include "window/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    numerilo::setUpApplication();
    numerilo::TForm1 Form1;
    // "numerilo FILE.numerilo", as a file manager opens a notebook.
    const QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty())
        Form1.openAtStart(arguments.constFirst());
    Form1.show();
    return app.exec();
}
