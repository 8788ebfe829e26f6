/*
 * Hands the command-line arguments, without the program name, and the standard streams opened as
 * QFile devices to runCommandLine, whose status becomes the exit code.
 */
#include "cli/commandline.h"

#include <QByteArrayList>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int status = numerilo::cli::runCommandLine(arguments, in, out, err);
    out.close();
    err.close();
    return status;
}
