// The floor numerilo-calc's start-up is measured against: a bare program on
// the same Qt modules and libraries, loaded and bound at start as
// numerilo-calc's are, that prints one line as numerilo-calc prints it.

#include <QByteArray>
#include <QFile>

#include <cstdio>

int main()
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(QByteArray("S = (3*4)/2 = 6\n"));
    return 0;
}
