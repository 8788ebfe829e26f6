// A program that keeps a notebook as the window does and adds an exercise
// every few milliseconds, telling each on standard output with the time it
// was added (milliseconds since the epoch): what notebook_survives_kill.sh
// kills at random moments. usage: notebook_writer PATH RUN

#include "calc/catalogue.h"
#include "notebook/keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: notebook_writer PATH RUN\n");
        return 2;
    }
    using namespace numerilo;
    const QString run = QString::fromLocal8Bit(argv[2]);
    Notebook notebook;
    NotebookKeeper keeper(&notebook);
    keeper.keepIn(QString::fromLocal8Bit(argv[1]));
    const Calculation &circle = *catalogue::calculation(u"CrugSAct");
    int added = 0;
    QTimer runs;
    QObject::connect(&runs, &QTimer::timeout, [&] {
        const QString radius = run + QString::number(100000 + ++added);
        notebook.add(runCalculation(circle, {radius}, u','));
        std::printf("%s %lld\n", qPrintable(radius), QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
    });
    runs.start(15);
    return application.exec();
}
